/*
 * Shows the owned cards by filling the rows already under cardItemRoot and copying the first one
 * when there are too few. OnView rebuilds the list from the activity record and then refreshes the
 * potion count and red points; RefreshUI does only that second part. itemList holds just the rows
 * in use, so RefreshAll passes over hidden ones.
 */
#include "events/im/UI_IMTindelPanel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "events/im/IMActivityData.h"
#include "events/im/IMActivityManager.h"
#include "events/im/IMTindelCardItem.h"
#include "events/im/IMTindelConfig.h"
#include "ui/UIMgr.h"

void UI_IMTindelPanel::Awake() {
    UIBase::Awake();
    engine::Ref<UI_IMTindelPanel> self(this);
    for (engine::Button* button : {closeBtn.get(), bgBtn.get()}) {
        if (!button) continue;
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener([self] {
            if (self) self->Close(false);
        });
    }
    if (additionBtn) {
        additionBtn->onClick().RemoveAllListeners();
        // The bonus summary comes with the card detail screens; it opens by its key.
        additionBtn->onClick().AddListener([] { UIMgr::TryAsyncOpen<UIBase>(kAdditionPanel); });
    }
}

void UI_IMTindelPanel::OnView() {
    UIBase::OnView();
    ShowCardItems();
    RefreshAll();
}

void UI_IMTindelPanel::ShowCardItems() {
    itemList.clear();
    if (!cardItemRoot) return;
    IMActivityManager* im = IMActivityManager::Instance();
    auto record = im->ActivityData();
    const int children = cardItemRoot->childCount();
    // Without a record no row can be filled, so all are hidden and itemList stays empty.
    if (!record) {
        for (int i = 0; i < children; ++i) cardItemRoot->GetChild(i)->gameObject()->SetActive(false);
        return;
    }
    // Sorting works on a copy, which leaves the record's own card order alone.
    std::vector<IMTindelCardInfo> cards = record->tindelCardList;
    auto boosted = [im](const IMTindelCardInfo& card) {
        const IMTindelItem* row = im->GetTindelItemById(card.tindelId);
        // A card without a config row sorts as 0.
        return row ? row->addObj : 0;
    };
    // Stable, so cards boosting the same item keep the record's order.
    std::stable_sort(
        cards.begin(), cards.end(),
        [&boosted](const IMTindelCardInfo& a, const IMTindelCardInfo& b) { return boosted(a) < boosted(b); });
    const int owned = static_cast<int>(cards.size());
    for (int i = 0; i < children; ++i) {
        engine::GameObject* child = cardItemRoot->GetChild(i)->gameObject();
        // With 5 rows and 2 cards, the last 3 rows are hidden and kept for later.
        if (i >= owned) {
            child->SetActive(false);
            continue;
        }
        if (auto* row = child->GetComponent<IMTindelItemUI>()) {
            itemList.emplace_back(row);
            row->Init(cards[static_cast<size_t>(i)]);
        }
        child->SetActive(true);
    }
    // Copies need a first row to be made from.
    if (children == 0) return;
    engine::GameObject* first = cardItemRoot->GetChild(0)->gameObject();
    // With 3 rows and 5 cards, this makes 2 copies; the next showing then finds 5 rows.
    for (int i = children; i < owned; ++i) {
        engine::GameObject* copy = engine::Instantiate(first, cardItemRoot.get(), false);
        copy->SetActive(true);
        if (auto* row = copy->GetComponent<IMTindelItemUI>()) {
            row->Init(cards[static_cast<size_t>(i)]);
            itemList.emplace_back(row);
        }
    }
}

void UI_IMTindelPanel::RefreshAll() {
    auto record = IMActivityManager::Instance()->ActivityData();
    if (expPointTex) expPointTex->text("x" + std::to_string(record ? record->expPoint : 0));
    for (const auto& row : itemList)
        if (row) row->CheckRedPoint();
}
