/*
 * Builds the industry rows once in Awake, then keeps them in step with the game's economy.
 * itemList is the shared state: Awake fills it from the ObjectCaps table, and the refresh, restore
 * and top-row methods walk it, skipping null entries. A row's position in itemList is the index
 * handed to SetupCap, so the order must not change after Awake. The two effect methods don't touch
 * the rows; they move a shared effect to a place on the screen and play it.
 */
#include "economy/UI_Object.h"

#include <algorithm>

#include "data/ConfigManager.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/ObjectCap.h"
#include "economy/ObjectItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "shop/PiggyManager.h"
#include "social/RankListManager.h"
#include "ui/UI_2DEffect.h"

void UI_Object::Awake() {
    itemList.clear();
    if (Content) {
        Content->cellSize({Cell_X, Cell_Y});
        engine::RectOffset padding = Content->padding();
        padding.bottom = static_cast<int>(kBottomPadding);
        Content->padding(padding);
    }
    ConfigManager* tables = ConfigManager::Instance();
    if (Content && ObjectPrefab && tables && tables->ObjectCaps) {
        for (size_t i = 0; i < tables->ObjectCaps->size(); ++i) {
            engine::GameObject* row = engine::Instantiate(ObjectPrefab->gameObject(), Content->transform());
            row->SetActive(true);
            row->name("ObjectItem_" + std::to_string(i + 1));
            if (auto* item = row->GetComponent<ObjectItem>()) itemList.emplace_back(item);
        }
        // Set up in a second pass, once the whole list exists. Indexes start at 0 here while the
        // object names start at 1, so "ObjectItem_1" gets SetupCap(0).
        for (size_t i = 0; i < itemList.size(); ++i)
            if (itemList[i]) itemList[i]->SetupCap(static_cast<int>(i));
    }
    SetupFinished = true;
}

void UI_Object::OnView() {
    UIBase::OnView();
    GameManager* root = GameManager::Instance();
    if (root && root->PlayerData) {
        // The bank opens while its unlock waits for the announcement.
        const auto& funcs = root->PlayerData->FuncUnlocked;
        if (std::find(funcs.begin(), funcs.end(), "Piggy") != funcs.end())
            PiggyManager::Instance()->RegisterPiggy();
    }
}

void UI_Object::OnDisView() {
    UIBase::OnDisView();
    RankListManager::Instance()->ReportDevelopScoreToServer();
}

void UI_Object::RefreshUI() {
    for (size_t i = 0; i < itemList.size(); ++i)
        if (itemList[i]) itemList[i]->SetupCap(static_cast<int>(i));
}

void UI_Object::ReStore() {
    for (const engine::Ref<ObjectItem>& item : itemList)
        if (item) item->ReStore();
}

void UI_Object::ShowUIEffect(engine::Vector3 position) {
    if (!UIEffect) return;
    UIEffect->gameObject()->SetActive(true);
    UIEffect->transform()->position(position);
    UIEffect->Play();
}

void UI_Object::ShowUpgradeEffect(engine::Button* target) {
    if (!UI_UpgradeEffect || !target) return;
    UI_UpgradeEffect->gameObject()->SetActive(true);
    UI_UpgradeEffect->transform()->position(target->transform()->position());
    // Stopped before it is played, so a purchase made while the effect still runs starts it again
    // from the beginning.
    UI_UpgradeEffect->Stop();
    UI_UpgradeEffect->Play();
}

void UI_Object::RefreshFindTopItem() {
    if (itemList.empty()) return;
    GameManager* root = GameManager::Instance();
    if (!root) return;
    // An industry without an entry in powerObjectSec counts as earning zero.
    auto perSec = [root](const ObjectItem& item) {
        auto it = root->powerObjectSec.find(item.Id());
        return it == root->powerObjectSec.end() ? BigNumber::Zero() : it->second;
    };
    size_t top = 0;
    BigNumber best = BigNumber::Zero();
    for (size_t i = 0; i < itemList.size(); ++i) {
        if (!itemList[i]) continue;
        // The >= lets a later equal row win: incomes of 5, 8 and 8 give top = 2. With all incomes
        // at zero the last row is marked.
        if (const BigNumber value = perSec(*itemList[i]); value >= best) {
            best = value;
            top = i;
        }
    }
    // Each row is told whether it is the top one, so the row marked before loses its mark in the
    // same pass.
    for (size_t i = 0; i < itemList.size(); ++i)
        if (itemList[i]) itemList[i]->RefreshByTop(i == top);
}
