// One reward cell of a pass level row: the reward of that level and track with its amount, the
// frame and glow of card and diamond rewards, the claimed tick, the gold lock and the red dot; a
// click claims it when it can be claimed and shows its tips otherwise.
#pragma once

#include "economy/RewardConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/passes/BattlePassType.h"
#include "ui/UIBase.h"

class Item_BattlePassRewardItem : public UIBase {
public:
    static constexpr const char* kTypeName = "Item_BattlePassRewardItem";
    static constexpr const char* kGodFrameMaterial = "Sprites/Card/Card_FX/Mat_Card_cardframe_sssr";
    static constexpr float kGodFrameZ = 50;  ///< a god card's frame sits in front of its neighbours

    engine::Ref<engine::Button> reward_btn;
    engine::Ref<engine::Image> reward_img;
    engine::Ref<engine::Image> tick_img;
    engine::Ref<engine::Image> mask_img;
    engine::Ref<engine::Image> lock_img;
    engine::Ref<engine::Image> giantFrame_img;
    engine::Ref<engine::Text> amount_txt;
    int curLevel = 0;
    RewardConfig bprConfig;
    engine::Ref<engine::GameObject> redPoint;  ///< may be left out
    engine::Ref<engine::GameObject> glowEffect;
    BattlePassType curType = BattlePassType::Free;

    void Refresh(int level, BattlePassType type);
    void GainReward(BattlePassType type);
    void ShowTips(const RewardConfig& config, BattlePassType type);
    // Whether the cell's click claims it (reached, unclaimed, and the track owned).
    bool CanClaim() const;
    void OnDisable() override;

    ENGINE_COMPONENT_FIELDS(Item_BattlePassRewardItem, UIBase, reward_btn, reward_img, tick_img, mask_img,
                            lock_img, giantFrame_img, amount_txt, redPoint, glowEffect)

private:
    bool tipOpen_ = false;
};
