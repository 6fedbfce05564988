/*
 * Builds the list of pass levels and keeps its buttons in step with the player's pass. Refresh
 * throws the old rows away, clones the hidden template once per level and ends in RefreshBtn,
 * which sets up the button handlers and fits the list's height to the buttons on show. A quick
 * claim goes to BattlePassMgr, and its callback shows the rewards and resets the shop page. Rows
 * are rebuilt on every enable, so nothing may rely on a row surviving in tempList.
 */
#include "events/passes/UI_BattlePassReward.h"

#include <string>
#include <vector>

#include "core/TimeUtils.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "economy/RewardH.h"
#include "engine/ui/RectTransform.h"
#include "events/passes/BattlePassData.h"
#include "events/passes/BattlePassHelper.h"
#include "events/passes/BattlePassMgr.h"
#include "events/passes/UI_Shopping_BattlePass.h"
#include "events/passes/UI_UpgradeBattlePass.h"
#include "events/passes/UI_UpgradeBattlePassPeriod.h"
#include "shop/ShoppingConfig.h"
#include "ui/ButtonClick.h"
#include "ui/UIMgr.h"
#include "ui/UI_RewardShow.h"

void UI_BattlePassReward::Awake() {
    UIBase::Awake();
    // The template is only a source for copies. Since it is switched off here, Refresh has to
    // switch each copy on.
    if (rewardItem_go) rewardItem_go->gameObject()->SetActive(false);
}

void UI_BattlePassReward::OnEnable() {
    Refresh();
}

void UI_BattlePassReward::Update() {
    if (!cutdown_txt) return;
    // The inner cast drops the fraction before formatting, so 59.9 seconds left is passed on as
    // 59.
    cutdown_txt->text(
        LocalizationHelper::GetWord("剩余") +
        TimeUtils::GetTimeStr(static_cast<double>(static_cast<long long>(BattlePassMgr::cutdownSec))));
}

void UI_BattlePassReward::ClearRows() {
    for (auto& row : tempList)
        if (row) {
            // Hidden before it is destroyed, so that an old row can't show beside the new ones
            // should Destroy take effect only later.
            row->gameObject()->SetActive(false);
            engine::Object::Destroy(row->gameObject());
        }
    tempList.clear();
}

void UI_BattlePassReward::Refresh() {
    ClearRows();
    const BattlePassMgr* mgr = BattlePassMgr::Instance();
    // The map's size stands for the highest level: 30 entries give rows 1 to 30, so the levels
    // must run from 1 without gaps. Without a map the list stays empty, and RefreshBtn still runs.
    const int levels = mgr->rewardMap ? static_cast<int>(mgr->rewardMap->size()) : 0;
    if (rewardItem_go && rewardItem_content) {
        tempList.reserve(static_cast<size_t>(levels));
        for (int level = 1; level <= levels; ++level) {
            engine::GameObject* copy =
                engine::Instantiate(rewardItem_go->gameObject(), rewardItem_content.get());
            copy->SetActive(true);
            auto* row = copy->GetComponent<Item_BattlePassReward>();
            row->Refresh(level);
            tempList.emplace_back(row);
        }
    }
    RefreshBtn();
}

void UI_BattlePassReward::RefreshBtn() {
    std::shared_ptr<BattlePassData> record = BattlePassMgr::battlePassData();
    // Without a record the player counts as having no gold pass, so the upgrade button is shown.
    const bool gold = record && record->isGold;
    if (upgradeBattlePass_btn_text) {
        ConfigManager* configs = ConfigManager::Instance();
        const ProductConfig* product = configs && configs->ShoppingConfig
                                           ? configs->ShoppingConfig->getConfigByName("新黄金征战令")
                                           : nullptr;
        upgradeBattlePass_btn_text->text(
            LocalizationHelper::GetWord("ShopAddition", product ? product->addition : ""));
    }
    engine::Ref<UI_BattlePassReward> self(this);
    if (upgradeBattlePass_btn) upgradeBattlePass_btn->gameObject()->SetActive(!gold);
    // RefreshBtn runs again with every Refresh, so the handler is replaced, not added to; a second
    // listener would open the dialog twice for one press.
    ReplaceClick(upgradeBattlePass_btn.get(), [self] {
        if (self) self->OnUpgradeBattlePassBtn();
    });
    // The period's end is the server's business; the prompt stays out of reach.
    if (nextPeriod_btn) nextPeriod_btn->gameObject()->SetActive(false);
    ReplaceClick(nextPeriod_btn.get(), [self] {
        if (self) self->OnNextPeriodBtn();
    });
    const bool claimable = BattlePassHelper::HaveCanClaimLevelReward();
    if (quickCliam_btn) quickCliam_btn->gameObject()->SetActive(claimable);
    ReplaceClick(quickCliam_btn.get(), [self] {
        if (self) self->OnQuickCliamBtn();
    });
    if (rewardList_srollRect)
        if (auto* rect = dynamic_cast<engine::RectTransform*>(rewardList_srollRect->transform())) {
            // The space for the buttons is given up only when both are hidden: gold with nothing
            // to claim gives 20, while gold with a claimable level, or no gold at all, gives 170.
            // The x offset is written back unchanged.
            const float bottom = gold && !claimable ? kBareBottom : kButtonsBottom;
            rect->offsetMin({rect->offsetMin().x, bottom});
        }
}

void UI_BattlePassReward::OnUpgradeBattlePassBtn() {
    UIMgr::Instance()->TryAsyncOpenUI<UI_UpgradeBattlePass>("", true);
}

void UI_BattlePassReward::OnNextPeriodBtn() {
    UIMgr::Instance()->TryAsyncOpenUI<UI_UpgradeBattlePassPeriod>("", true);
}

void UI_BattlePassReward::OnQuickCliamBtn() {
    // The flags and the grant come with the server's success, in the journal; this only redraws.
    BattlePassMgr::Instance()->QuickClaim([](const std::vector<RewardConfig>& list) {
        // Held by value in the next lambda, because the list passed in is only a reference and the
        // pop-up opens asynchronously.
        const std::vector<RewardConfig> shown = RewardConfigEx::Combine(list);
        UIMgr::TryAsyncOpen<UI_RewardShow>("", [shown](UI_RewardShow* show) {
            if (show) show->Set(shown, UISystemType::BattlePass, nullptr);
        });
        // The page may be gone by the time the claim succeeds, and again by the time Init calls
        // back, hence one check here and another on the Ref. Reset waits for Init to finish.
        if (UI_Shopping_BattlePass* page = UI_Shopping_BattlePass::Find()) {
            engine::Ref<UI_Shopping_BattlePass> keep(page);
            page->Init([keep] {
                if (keep) keep->Reset();
            });
        }
    });
}
