// The level-up mode guide: one press on a copy of the main screen's buy-step button.
#pragma once

#include "engine/core/Object.h"
#include "tutorial/UI_GuideBase.h"

namespace engine {
class GameObject;
}  // namespace engine

class UI_Guide5 : public UI_GuideBase {
public:
    static constexpr const char* kTypeName = "UI_Guide5";
    static constexpr const char* kGuideName = "Guide5";
    static constexpr GuideType kGuide = GuideType::Guide5;

    engine::Ref<engine::GameObject> upgradeMode_btn;

    GuideType guideType() const override { return kGuide; }
    void Awake() override;
    void Start() override;
    void OnUpgradeModePressed();

    ENGINE_COMPONENT(UI_Guide5, UI_GuideBase)
};
