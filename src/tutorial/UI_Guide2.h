// The second forced guide: open research from the bottom bar, then research the first entry.
#pragma once

#include "engine/core/Object.h"
#include "tutorial/UI_GuideBase.h"

namespace engine {
class GameObject;
}  // namespace engine

class UI_Guide2 : public UI_GuideBase {
public:
    static constexpr const char* kTypeName = "UI_Guide2";
    static constexpr const char* kGuideName = "Guide2";
    static constexpr GuideType kGuide = GuideType::Guide2;
    static constexpr float kFirstStepDelay = 0.1f;
    static constexpr float kRowDelay = 0.5f;
    static constexpr float kEndSeconds = 1.5f;

    engine::Ref<engine::GameObject> research_btn;   ///< the copy of the bottom bar's Research button
    engine::Ref<engine::GameObject> intensifyItem;  ///< the copy of the first research row

    GuideType guideType() const override { return kGuide; }

    void Start() override;
    void Update() override;

    void ShowResearchButton();
    void OnResearchPressed();
    void ShowFirstRow();
    void OnRowPressed();

    ENGINE_COMPONENT(UI_Guide2, UI_GuideBase)
};
