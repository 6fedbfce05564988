// The revolution guide: from wherever the player stands (main screen, research tab, revolution
// tab) to the button that starts the first revolution; its end unlocks the revolution pack.
#pragma once

#include "engine/core/Object.h"
#include "tutorial/UI_GuideBase.h"

namespace engine {
class GameObject;
}  // namespace engine

class UI_Guide9 : public UI_GuideBase {
public:
    static constexpr const char* kTypeName = "UI_Guide9";
    static constexpr const char* kGuideName = "Guide9";
    static constexpr GuideType kGuide = GuideType::Guide9;
    static constexpr float kMainStepDelay = 0.1f;
    static constexpr float kPracticeDelay = 0.4f;  ///< unscaled

    engine::Ref<engine::GameObject> research_btn;
    engine::Ref<engine::GameObject> revolution_btn;
    engine::Ref<engine::GameObject> beginRevolution_btn;

    GuideType guideType() const override { return kGuide; }
    void Awake() override;
    void Start() override;
    void Update() override;

    void OnResearchButtonDown();
    void OnRevolutionButtonDown();
    void OnBeginRevolutionButtonDown();
    // What its finish gives, also when the skip rule ends it.
    void GrantEnd() override;

    ENGINE_COMPONENT(UI_Guide9, UI_GuideBase)

private:
    bool waitingForResearch_ = false;  ///< the research screen opens a frame after the press
    void CopyRevolutionTab();
    void CopyPractice();
};
