/*
 * Rebuilds the store list on each showing: old rows are destroyed, one row is cloned from the
 * template for each unlocked table entry, and bought giants are moved to the end. The point total
 * comes from the arena record, and items holds the rows so that RefreshOrder can sort them again
 * without a rebuild.
 */
#include "social/UI_ArenaStore.h"

#include <algorithm>

#include "data/ConfigManager.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "social/ArenaData.h"
#include "social/ArenaStoreItem.h"
#include "ui/ButtonClick.h"

namespace {

std::shared_ptr<ArenaData> StoreRecord() {
    GameManager* root = GameManager::Instance();
    return root ? root->GetArenaData() : nullptr;
}

}  // namespace

void UI_ArenaStore::OnView() {
    UIBase::OnView();
    RefreshPoint();
    engine::Ref<UI_ArenaStore> self(this);
    ReplaceClick(btnClose.get(), [self] {
        if (self) self->CloseSelf();
    });
    // Counts down because DestroyImmediate removes the child at once; counting up would shift the
    // later children and skip some.
    if (Content)
        for (int i = Content->childCount() - 1; i >= 0; --i)
            engine::Object::DestroyImmediate(Content->GetChild(i)->gameObject());
    items.clear();
    GameManager* root = GameManager::Instance();
    ConfigManager* config = ConfigManager::Instance();
    // Without player data the epoch is 0, so rows that require a higher one stay out.
    const int epoch = root && root->PlayerData ? root->PlayerData->epoch : 0;
    if (config && config->Config && ItemStore && Content)
        // The table's own order, not the index's id order.
        for (const ArenaStore& row : config->Config->Stores) {
            if (row.requireEpoch > epoch) continue;
            engine::GameObject* go = engine::Instantiate(ItemStore.get(), Content.get(), false);
            go->SetActive(true);
            ArenaStoreItem* item = go->GetComponent<ArenaStoreItem>();
            if (!item) continue;
            item->store = self;
            items.emplace_back(item);
            item->SetUp(row);
        }
    // The call inside RefreshPoint above ran before these rows existed, so the new ones are
    // ordered here.
    RefreshOrder();
}

void UI_ArenaStore::OnDisView() {
    UIBase::OnDisView();
}

void UI_ArenaStore::RefreshPoint() {
    std::shared_ptr<ArenaData> data = StoreRecord();
    totalPoint = data ? data->CompetitivePoints : 0;
    if (tvPoint) tvPoint->text(std::to_string(totalPoint));
    RefreshOrder();
}

void UI_ArenaStore::RefreshOrder() {
    // Moving each bought row to the end in turn keeps their relative order: A, B (bought), C, D
    // (bought) becomes A, C, B, D.
    for (const engine::Ref<ArenaStoreItem>& item : items)
        if (item && item->IsBoughtGiant()) item->transform()->SetAsLastSibling();
}
