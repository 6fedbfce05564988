// The top-up page of the shop: one row per reward tier of the server's accumulated top-up
// information, the player's top-up experience and what the next tier still needs. A claim of a
// tier holding a card choice first has the player pick the card; the server credits its kept
// kinds and the page grants the rest, then reloads.
#pragma once

#include <vector>

#include "economy/RewardConfig.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "shop/Item_RechargeReward.h"
#include "shop/RechargeInfo.h"
#include "ui/UIBase.h"

class UI_RechargePanel : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_RechargePanel";
    static constexpr const char* kGetType = "累计充值获取";
    static constexpr int kTiersBeforeReset = 3;  ///< received before the claim that restarts them

    engine::Ref<engine::GameObject> scroll;  ///< "Scroll"
    engine::Ref<engine::Transform> content;  ///< "Scroll/Viewport/Content", one row per tier
    engine::Ref<engine::Text> expCount;      ///< "Mask/Bg/Count"
    engine::Ref<engine::Text> hintCount;     ///< "Mask/Count"
    engine::Ref<engine::GameObject> tip;     ///< the reward tip

    std::optional<RechargeInfo> rechargeInfo;
    int awardID = 0;
    std::vector<RewardConfig> rewardConfigs;  ///< the tier's rewards as shown, after the choice

    void OnView() override;
    void GetInfo();
    void RefreshView();
    void ReceiveReward(int id);
    void OpenChoiceGiant(bool isGod);
    void ChoiceOver(const std::string& cardid);
    void RewardPost();
    void ShowRewardTip(const RewardConfig& rewardConfig, engine::Transform* tf);
    bool IsReceived(int index) const;
    bool IsCanReceive(int index) const;
    // The bar of tier index: from the next tier's threshold up to its own, clamped to [0, 1]; a
    // tier as high as the next is full once reached.
    static float RateOf(const RechargeInfo& info, int index);

    ENGINE_COMPONENT_FIELDS(UI_RechargePanel, UIBase, scroll, content, expCount, hintCount, tip)

private:
    // Giant points of an owned giant chosen in this claim: shown merged into the tier's points,
    // but granted as a gain of their own, since the server credited only the tier's rows.
    int duplicatePoints_ = 0;
};
