/*
 * Switches the store between its two pages and keeps the diamond balance and the pass badge
 * current. Each tab handler sets both tab highlights, closes the other page by its key and opens
 * its own inside the container. The balance is polled, while the badge changes only when
 * RefreshRedPoint is called, here on showing and by the pass page after each of its redraws.
 */
#include "events/im/UI_IMStorePanel.h"

#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PrefabLoader.h"
#include "engine/ui/TemplateFields.h"
#include "events/im/IMActivityManager.h"
#include "events/im/UI_IMRewardPanel.h"
#include "events/im/UI_IMStore_BattlePassPanel.h"
#include "events/im/UI_IMStore_GiftPanel.h"
#include "events/im/UI_IMTurntablePanel.h"
#include "ui/ButtonClick.h"
#include "ui/UIMgr.h"

// Covers more than this screen: the rows and cells of both pages, the reward popup and the
// turntable are registered here too.
void UI_IMStorePanel::RegisterComponents() {
    engine::PrefabLoader::RegisterComponent<UI_IMStorePanel>();
    engine::PrefabLoader::RegisterComponent<UI_IMStore_BattlePassPanel>();
    engine::PrefabLoader::RegisterComponent<IMItem_BattlePass>();
    engine::PrefabLoader::RegisterComponent<IMItem_BattlePassReward>();
    engine::PrefabLoader::RegisterComponent<UI_IMStore_GiftPanel>();
    engine::PrefabLoader::RegisterComponent<IMItem_ADGift>();
    engine::PrefabLoader::RegisterComponent<IMItem_DiamondGift>();
    engine::PrefabLoader::RegisterComponent<IMItem_PurchaserGift>();
    engine::PrefabLoader::RegisterComponent<IMItem_Reward>();
    engine::PrefabLoader::RegisterComponent<UI_IMRewardPanel>();
    engine::PrefabLoader::RegisterComponent<UI_IMTurntablePanel>();
}

void UI_IMStorePanel::Awake() {
    engine::Ref<UI_IMStorePanel> self(this);
    ReplaceClick(closeBtn.get(), [self] {
        if (self) self->Close();
    });
    ReplaceClick(btnGift.get(), [self] {
        if (self) self->OpenGiftPanel();
    });
    ReplaceClick(btnBattlePass.get(), [self] {
        if (self) self->OpenBattlePassPanel();
    });
}

void UI_IMStorePanel::OnView() {
    UIBase::OnView();
    // Also closes a pass page left open from the previous showing, because OpenGiftPanel does that
    // first.
    OpenGiftPanel();
    RefreshRedPoint();
}

void UI_IMStorePanel::OpenGiftPanel() {
    if (tabBattlePass) tabBattlePass->setSelect(false);
    if (tabGift) tabGift->setSelect(true);
    UIMgr* ui = UIMgr::Instance();
    // The pages share one container, so the other one is closed before this one opens. The key
    // must be the one it was opened with.
    ui->CloseUI(kPassPage);
    ui->TryAsyncOpenUI2<UI_IMStore_GiftPanel>(kGiftPage, kTypeName, container.get());
}

void UI_IMStorePanel::OpenBattlePassPanel() {
    if (tabGift) tabGift->setSelect(false);
    if (tabBattlePass) tabBattlePass->setSelect(true);
    UIMgr* ui = UIMgr::Instance();
    ui->CloseUI(kGiftPage);
    ui->TryAsyncOpenUI2<UI_IMStore_BattlePassPanel>(kPassPage, kTypeName, container.get());
}

void UI_IMStorePanel::RefreshRedPoint() {
    if (redBattlePass) redBattlePass->SetActive(IMActivityManager::Instance()->CheckBPReward());
}

// Reading the balance on each fixed step means that spending or buying on either page needs no
// call to this screen.
void UI_IMStorePanel::FixedUpdate() {
    GameManager* root = GameManager::Instance();
    if (txtDiamond && root && root->PlayerData) txtDiamond->text(std::to_string(root->PlayerData->diamond));
}
