// A popup that ends itself a set time of real time after it was created.
#pragma once

#include <functional>

#include "engine/core/MonoBehaviour.h"

class UI_LuckyPopups_New : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "UI_LuckyPopups_New";

    float showTime = 0;     ///< seconds
    float destroyTime = 0;  ///< seconds of real time after creation
    std::function<void()> onClose;
    bool inShow = false;  ///< the countdown runs

    void Awake() override;
    void Update() override;
    void SetCoe(float destroyTime, std::function<void()> onClose);

    ENGINE_COMPONENT_FIELDS(UI_LuckyPopups_New, engine::MonoBehaviour, showTime, destroyTime, inShow)

private:
    double createdAt_ = 0;  ///< real time since start-up
};
