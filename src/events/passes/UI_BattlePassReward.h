// The reward tab of the shop's pass page: one row per level, the period's countdown, and the
// buttons that buy the gold pass and claim every claimable reward at once.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "events/passes/Item_BattlePassReward.h"
#include "ui/UIBase.h"

class UI_BattlePassReward : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_BattlePassReward";
    static constexpr float kButtonsBottom = 170;  ///< the list's bottom offset under the buttons
    static constexpr float kBareBottom = 20;      ///< without any button
    static constexpr const char* kQuickClaimReason = "征战令奖励获取";
    static constexpr const char* kQuickClaimPush = "领取征战令奖励上传";

    engine::Ref<Item_BattlePassReward> rewardItem_go;  ///< the row template, hidden
    engine::Ref<engine::Transform> rewardItem_content;
    engine::Ref<engine::Button> upgradeBattlePass_btn;
    engine::Ref<engine::Text> upgradeBattlePass_btn_text;
    engine::Ref<engine::Button> nextPeriod_btn;
    engine::Ref<engine::Button> quickCliam_btn;
    engine::Ref<engine::Text> cutdown_txt;
    engine::Ref<engine::ScrollRect> rewardList_srollRect;
    std::vector<engine::Ref<Item_BattlePassReward>> tempList;

    void Awake() override;
    void OnEnable() override;
    // The countdown, every frame on the pass manager's clock.
    void Update() override;
    void Refresh();
    void RefreshBtn();
    // Destroys the rows and empties the list.
    void ClearRows();
    void OnUpgradeBattlePassBtn();
    void OnNextPeriodBtn();
    void OnQuickCliamBtn();

    ENGINE_COMPONENT_FIELDS(UI_BattlePassReward, UIBase, rewardItem_go, rewardItem_content,
                            upgradeBattlePass_btn, upgradeBattlePass_btn_text, nextPeriod_btn, quickCliam_btn,
                            cutdown_txt, rewardList_srollRect)
};
