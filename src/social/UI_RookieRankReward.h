// The development list's settlement popup: the player's rank, the giant points it pays and the
// receive button; before the settlement it counts down. The server pays the points.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class UI_RookieRankReward : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_RookieRankReward";
    static constexpr int kFlyingIcons = 10;
    static constexpr float kCloseDelay = 1;  ///< seconds on the timer service before the close

    engine::Ref<engine::GameObject>
        pointObject;  ///< the giant-point counter; its child text shows the points
    engine::Ref<engine::Text> tvCountDown;
    engine::Ref<engine::Text> tvRank;
    engine::Ref<engine::Text> tvRewardDesc;
    engine::Ref<engine::Text> tvReward;
    engine::Ref<engine::Button> btnPullDown;
    int rank = 0;
    int rewardNum = 0;
    float countDown = 0;  ///< seconds of scaled time

    void Awake() override;
    void Update() override;
    void SetReward(int rank, int status, float countDown);
    void CloseSelf(bool destroy = false) override;
    void OnReceive();

    ENGINE_COMPONENT_FIELDS(UI_RookieRankReward, UIBase, pointObject, tvCountDown, tvRank, tvRewardDesc,
                            tvReward, btnPullDown)

private:
    void RefreshPoints();
    void OnReceived();
    void OnReceiveFailed();
};
