/*
 * Shows an offer of pass points for diamonds and carries it out. SetInfo must run before Confirm,
 * because it stores the cost that Confirm checks and the points it buys. BattlePassMgr answers
 * through onBuyRes, which reports the outcome and closes the dialog.
 */
#include "events/passes/UI_BP_BuyLevel.h"

#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "events/passes/BattlePassHelper.h"
#include "events/passes/BattlePassMgr.h"
#include "events/passes/UI_Shopping_BattlePass.h"
#include "net/GlobalMgr.h"
#include "ui/TipManager.h"

void UI_BP_BuyLevel::Awake() {
    UIBase::Awake();
    engine::Ref<UI_BP_BuyLevel> self(this);
    if (ConfirmBtn)
        ConfirmBtn->onClick().AddListener([self] {
            if (self) self->Confirm();
        });
    if (CancelBtn)
        CancelBtn->onClick().AddListener([self] {
            if (self) self->Cancel();
        });
}

void UI_BP_BuyLevel::SetInfo(int low, int high, int restPoint, int diamondCost) {
    if (LowLevelText) LowLevelText->text(std::to_string(low));
    if (HighLevelText) HighLevelText->text(std::to_string(high));
    if (CostText) CostText->text(BattlePassHelper::DiamondCostText(diamondCost));
    if (TipText) TipText->text(LocalizationHelper::GetWord("征战令点数换取提示", diamondCost, restPoint));
    rest_point = restPoint;
    cost = diamondCost;
}

void UI_BP_BuyLevel::Confirm() {
    GameManager* root = GameManager::Instance();
    const int diamonds = root && root->PlayerData ? root->PlayerData->diamond : 0;
    // Having exactly the cost is enough: 100 diamonds pass for a cost of 100, 99 do not. A refusal
    // leaves the dialog open.
    if (diamonds < cost) {
        TipManager::ShowNotification(LocalizationHelper::GetWord("钻石不足"), 2.5f);
        return;
    }
    engine::Ref<UI_BP_BuyLevel> self(this);
    // The dialog can be closed before the answer comes, hence the test; the notices and the page
    // refresh are then skipped.
    BattlePassMgr::Instance()->BuyBPPointByDiamond(rest_point, [self](bool ok, const std::string& message) {
        if (self) self->onBuyRes(ok, message);
    });
}

void UI_BP_BuyLevel::Cancel() {
    CloseSelf();
}

void UI_BP_BuyLevel::onBuyRes(bool success, const std::string& message) {
    if (success) {
        TipManager::ShowNotification(LocalizationHelper::GetWord("征战令点数兑换成功"), 2.5f);
        if (UI_Shopping_BattlePass* page = UI_Shopping_BattlePass::Find()) page->ReInit();
        GlobalMgr::Instance()->SyncUserInfo();
    } else {
        TipManager::ShowNotification(LocalizationHelper::GetWord("征战令点数兑换失败", message), 2.5f);
    }
    // Reached after a failure too, so another try means opening the dialog again.
    CloseSelf();
}
