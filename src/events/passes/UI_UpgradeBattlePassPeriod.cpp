/*
 * Asks the player to move on to the next period, with text and buttons chosen by whether the
 * record holds the gold pass. Both action buttons close the prompt first, then one opens the gold
 * pass screen and the other has the manager upgrade the period.
 */
#include "events/passes/UI_UpgradeBattlePassPeriod.h"

#include "data/LocalizationHelper.h"
#include "events/passes/BattlePassData.h"
#include "events/passes/BattlePassMgr.h"
#include "events/passes/UI_UpgradeBattlePass.h"
#include "ui/ButtonClick.h"
#include "ui/UIMgr.h"

void UI_UpgradeBattlePassPeriod::Awake() {
    UIBase::Awake();
    engine::Ref<UI_UpgradeBattlePassPeriod> self(this);
    if (close_btn)
        close_btn->onClick().AddListener([self] {
            if (self) self->OnCloseBtn();
        });
}

void UI_UpgradeBattlePassPeriod::OnView() {
    UIBase::OnView();
    Refresh();
}

void UI_UpgradeBattlePassPeriod::Refresh() {
    std::shared_ptr<BattlePassData> record = BattlePassMgr::battlePassData();
    // A missing record counts as not gold, so the purchase offer stays visible.
    const bool gold = record && record->isGold;
    if (des_txt) des_txt->text(LocalizationHelper::GetWord(gold ? "新一期征战令文本2" : "新一期征战令文本1"));
    if (upgradeBattlePass_btn) upgradeBattlePass_btn->gameObject()->SetActive(!gold);
    engine::Ref<UI_UpgradeBattlePassPeriod> self(this);
    // Refresh runs on each view and each Set, so these clicks are replaced rather than added,
    // which would stack handlers; the close button is bound once, in Awake.
    ReplaceClick(upgradeBattlePass_btn.get(), [self] {
        if (self) self->OnUpgradeBattlePassBtn();
    });
    ReplaceClick(nextPeriod_btn.get(), [self] {
        if (self) self->OnNextPeriodBtn();
    });
}

void UI_UpgradeBattlePassPeriod::OnUpgradeBattlePassBtn() {
    CloseSelf();
    UIMgr::Instance()->TryAsyncOpenUI<UI_UpgradeBattlePass>("", true);
}

void UI_UpgradeBattlePassPeriod::OnNextPeriodBtn() {
    CloseSelf();
    BattlePassMgr::Instance()->UpgradePeriod();
}

void UI_UpgradeBattlePassPeriod::OnCloseBtn() {
    CloseSelf();
}
