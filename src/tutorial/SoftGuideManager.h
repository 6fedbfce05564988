// The soft hints' runner on the main screen: one hint at a time in a fixed order, each finished
// state kept in the guide record under the hint's class name.
#pragma once

#include <memory>
#include <vector>

#include "core/MonoSingleton.h"
#include "tutorial/SoftGuideBase.h"

class SoftGuideManager : public MonoSingleton<SoftGuideManager> {
public:
    static constexpr const char* kTypeName = "SoftGuideManager";

    std::vector<std::unique_ptr<SoftGuideBase>> softGuideList;
    SoftGuideBase* CurrentGuide = nullptr;
    bool isAllFinish = false;

    SoftGuideManager();

    // Makes the first unfinished hint whose start holds the current one; nothing while one runs.
    void CheckGuide();
    // The stored state; decided by the hint's CheckIsFinish on the first query of a record.
    bool IsGuideFinish(SoftGuideBase& guide);
    // Marks the current hint finished and starts the next due one.
    void FinishCurrentGuide();
    bool IsAllFinished();

    void Update() override;
};
