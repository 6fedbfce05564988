// The daily mission guide: the daily-mission button, the first shown mission, the activity
// chest bar and the close button of the daily-mission screen.
#pragma once

#include "engine/core/Object.h"
#include "tutorial/UI_GuideBase.h"

namespace engine {
class GameObject;
}  // namespace engine

class UI_Guide6 : public UI_GuideBase {
public:
    static constexpr const char* kTypeName = "UI_Guide6";
    static constexpr const char* kGuideName = "Guide6";
    static constexpr GuideType kGuide = GuideType::Guide6;
    static constexpr float kStepWait = 0.3f;  ///< unscaled

    // How the close step was reached; each reports differently.
    enum class CloseBy { Tap, CountdownB, CountdownC };

    engine::Ref<engine::GameObject> dailyMission_btn;
    engine::Ref<engine::GameObject> missionItem;
    engine::Ref<engine::GameObject> liveness;
    engine::Ref<engine::GameObject> dailyMissionClose_btn;
    engine::Ref<engine::GameObject> claimCopy;  ///< the row copy's "领取", live while the real one can claim

    GuideType guideType() const override { return kGuide; }
    void Awake() override;
    void Start() override;
    void Update() override;

    void ShowDailyButton();
    void OnDailyPressed();
    void ShowMission();
    void ShowChest(bool byTap);
    void ShowClose(CloseBy by);
    void OnClosePressed();

    ENGINE_COMPONENT(UI_Guide6, UI_GuideBase)
};
