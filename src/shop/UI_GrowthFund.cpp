/*
 * Shows the growth fund's tiers in a list of reused rows. onRefreshPage hides the list and queries
 * the helper; UpdateUI takes the fund's info, sets the texts and the buy controls, and passes the
 * tiers to SetItem, which shows the list again. The countdown is separate: Update draws it from
 * the helper's own state.
 */
#include "shop/UI_GrowthFund.h"

#include <algorithm>

#include "core/CustomExtension.h"
#include "core/GameUtils.h"
#include "core/TimeUtils.h"
#include "data/LocalizationHelper.h"
#include "economy/GameManager.h"
#include "engine/core/GameObject.h"
#include "shop/UI_GrowthFund_Item.h"
#include "warmap/WarData.h"

UI_GrowthFund* UI_GrowthFund::Live() {
    return engine::FindObjectOfType<UI_GrowthFund>();
}

void UI_GrowthFund::Awake() {
    UIBase::Awake();
    if (item) item->gameObject()->SetActive(false);
    if (buy_btn) {
        buy_btn->gameObject()->SetActive(false);
        engine::Ref<engine::Button> button(buy_btn.get());
        buy_btn->onClick().AddListener([button] {
            if (button)
                CustomExtension::ShowScaleEffect(button.get(),
                                                 [] { GrowthFundHelper::Instance()->BuyFund(); });
        });
    }
    // Kept before UpdateUI changes the height. Since UpdateUI adds to this value and not to the
    // current one, a height of 600 becomes 700 however often it runs.
    if (bg) sizeDelta_y = bg->sizeDelta().y;
}

void UI_GrowthFund::Update() {
    // The helper and its info may both be absent this early, so each is tested before the
    // countdown is drawn.
    GrowthFundHelper* helper = GrowthFundHelper::HeldInstance();
    if (!resttime_tip || !helper || !helper->info || helper->info->buyState == 1 || helper->restShowTime <= 0)
        return;
    resttime_tip->text(LocalizationHelper::GetWord("剩余时间") + ": " +
                       TimeUtils::GetTimeStr(helper->restShowTime));
}

void UI_GrowthFund::onRefreshPage() {
    if (content) content->gameObject()->SetActive(false);
    GrowthFundHelper::Instance()->QueryGrowthFundInfo();
}

void UI_GrowthFund::UpdateUI(const GrowthFundInfoBody& info) {
    GrowthFundHelper* helper = GrowthFundHelper::Instance();
    if (addition_text) addition_text->text(helper->GetAddition());
    if (title_text) title_text->text(LocalizationHelper::GetWord("基金收益提示", helper->GetAllFund()));
    bought = info.buyState == 1;
    SetItem(info.configs, info.gainState, bought);
    helper->getPrice(price_text.get());
    // The other branch covers a bought fund and also an unbought one while the shopping check
    // fails.
    if (!bought && Fennick::GameUtils::Instance()->CheckOpenShopping(false)) {
        if (buy_btn) buy_btn->gameObject()->SetActive(true);
    } else {
        if (resttime_tip) resttime_tip->gameObject()->SetActive(false);
        if (buy_btn) buy_btn->gameObject()->SetActive(false);
        if (bg) bg->sizeDelta({bg->sizeDelta().x, sizeDelta_y + kBoughtExtraHeight});
    }
    // Has the last word on the tip after both branches: it depends on bought alone.
    if (resttime_tip) resttime_tip->gameObject()->SetActive(!bought);
}

// Takes the tiers by value because it sorts them, leaving the caller's list in its order. gainList
// holds the gainIdx values already claimed.
void UI_GrowthFund::SetItem(std::vector<GrowthFundConfigBody> configs, const std::vector<int>& gainList,
                            bool isBought) {
    std::stable_sort(
        configs.begin(), configs.end(),
        [](const GrowthFundConfigBody& a, const GrowthFundConfigBody& b) { return a.gainIdx < b.gainIdx; });
    GameManager* root = GameManager::Instance();
    const int level = root && root->WarData ? root->WarData->curWarLevel : 0;
    for (size_t i = 0; i < configs.size(); ++i) {
        // Row i serves the i-th sorted tier. An existing row is refilled, and an empty slot gets
        // its new copy in place, so the indexes stay aligned.
        if (i >= rows_.size() || !rows_[i]) {
            if (!item || !content) break;
            engine::GameObject* copy = engine::Instantiate(item->gameObject(), content.get());
            // The template was hidden in Awake, so its copy has to be switched on.
            copy->SetActive(true);
            engine::Ref<UI_GrowthFund_Item> row(copy->GetComponent<UI_GrowthFund_Item>());
            if (i < rows_.size())
                rows_[i] = row;
            else
                rows_.push_back(row);
        }
        const GrowthFundConfigBody& c = configs[i];
        const bool gained = std::find(gainList.begin(), gainList.end(), c.gainIdx) != gainList.end();
        // The tier whose gainIdx equals the present war level is marked current; with no war data
        // that level is 0.
        rows_[i]->SetItem(c.gainIdx, c.getRewardList(), c.gainCondition, gained, c.gainIdx == level,
                          isBought);
    }
    if (content) content->gameObject()->SetActive(true);
}

// Rows that are switched off do not count, and the result is null when no row matches.
UI_GrowthFund_Item* UI_GrowthFund::GetItem(int gainIdx) const {
    for (const auto& row : rows_)
        if (row && row->gainIdx == gainIdx && row->gameObject()->activeSelf()) return row.get();
    return nullptr;
}
