// The second offline claim: the amount a long absence stored, claimed once more after a rewarded
// video within its hour.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class UI_DoubleOfflineReward : public UIBase {
public:
    static constexpr const char* kAdPosition = "多倍奖励_重新领取双倍离线奖励";
    static constexpr const char* kCoinIcon = "Prefabs/UI/UI_Coin";
    static constexpr int kAdPositionType = 3;

    engine::Ref<engine::Button> claim_btn;
    engine::Ref<engine::Button> close_btn;
    engine::Ref<engine::Text> coin_txt;

    void Awake() override;
    void OnView() override;

    // Asks for the rewarded video.
    void OnClaim();
    // The video's result: the stored amount, or the buttons back.
    void OnReward(bool couldReward);

    ENGINE_COMPONENT_FIELDS(UI_DoubleOfflineReward, UIBase, claim_btn, close_btn, coin_txt)

private:
    void SetButtons(bool on);
    void Grant();
};
