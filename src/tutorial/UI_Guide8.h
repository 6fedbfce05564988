// The double income guide: one press on a copy of the main screen's double-income button.
#pragma once

#include "engine/core/Object.h"
#include "tutorial/UI_GuideBase.h"

namespace engine {
class GameObject;
}  // namespace engine

class UI_Guide8 : public UI_GuideBase {
public:
    static constexpr const char* kTypeName = "UI_Guide8";
    static constexpr const char* kGuideName = "Guide8";
    static constexpr GuideType kGuide = GuideType::Guide8;
    static constexpr float kFirstStepDelay = 0.3f;  ///< game time

    engine::Ref<engine::GameObject> double_btn;

    GuideType guideType() const override { return kGuide; }
    void Awake() override;
    void Start() override;
    void ShowDoubleButton();
    void OnDoublePressed();

    ENGINE_COMPONENT(UI_Guide8, UI_GuideBase)
};
