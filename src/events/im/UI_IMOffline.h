// The IM event's offline reward: power for every second away and experience for every whole
// minute, claimed once with one button; the claimed amounts fly to the main screen's counters.
#pragma once

#include <cstdint>
#include <functional>

#include "core/BigNumber.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class UI_IMOffline : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_IMOffline";
    static constexpr int kIcons = 10;

    engine::Ref<engine::Text> offlineTime, offlineBenefit, offlineExpPoint;
    engine::Ref<engine::Button> claimBtn;
    engine::Ref<engine::Transform> rewardIcon, expRewardIcon;
    BigNumber addNum;
    int expAddNum = 0;
    std::function<void()> callback;

    void ShowMessage(double time, std::function<void()> onClaim);
    void Claim();
    // Experience per minute × whole minutes, worked in 64 bits and held at the counter's top.
    static int OfflineExp(int perMinute, double seconds);

    void Awake() override;

    ENGINE_COMPONENT_FIELDS(UI_IMOffline, UIBase, offlineTime, offlineBenefit, offlineExpPoint, claimBtn,
                            rewardIcon, expRewardIcon)

private:
    bool claimed_ = false;
};
