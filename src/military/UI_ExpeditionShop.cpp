/*
 * Fills the shop list from the config table, filtered by the player's epoch, and shows the coins
 * of the current run. Awake only hides the template and wires the two closing buttons; Refresh
 * builds the rows and can be called again, because it first destroys those kept in tempList.
 */
#include "military/UI_ExpeditionShop.h"

#include <string>

#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "military/CrusadeManager.h"
#include "military/ExpeditionShopItem.h"
#include "ui/ButtonClick.h"
#include "ui/UIMgr.h"

void UI_ExpeditionShop::Awake() {
    if (expeditionShopItem_go) expeditionShopItem_go->SetActive(false);
    auto close = [] { UIMgr::Instance()->DisposeUI(kTypeName); };
    ReplaceClick(mask_btn.get(), close);
    ReplaceClick(close_btn.get(), close);
}

void UI_ExpeditionShop::Refresh() {
    for (auto it = tempList.rbegin(); it != tempList.rend(); ++it)
        if (*it) engine::Object::DestroyImmediate(it->get());
    tempList.clear();
    CrusadeManager* crusade = CrusadeManager::Instance();
    const CrusadeSaveData* run = crusade->GetCrusadeSaveData();
    GameManager* root = GameManager::Instance();
    const int epoch = root && root->PlayerData ? root->PlayerData->epoch : 1;
    if (expeditionShopItem_go && expeditionShopItem_content)
        for (const auto& [id, row] : crusade->shopConfig) {
            if (!row.ReachUnlockCond(epoch)) continue;
            engine::GameObject* copy =
                engine::Instantiate(expeditionShopItem_go.get(), expeditionShopItem_content.get());
            copy->name("Row" + id);
            copy->SetActive(true);
            if (auto* item = copy->GetComponent<ExpeditionShopItem>()) item->Refresh(id);
            tempList.emplace_back(copy);
        }
    // Without a run the coins read 0 and the reordering is skipped, since the bought states are
    // stored in the run.
    if (expeditionCoin_txt) expeditionCoin_txt->text(std::to_string(run ? run->expeditionCoin : 0));
    if (!run) return;
    // Walks tempList, whose order SetAsLastSibling does not touch. Rows A, G, B with giant G
    // bought are shown as A, B, G, and several bought giants keep their order among themselves.
    for (const engine::Ref<engine::GameObject>& copy : tempList) {
        auto* item = copy ? copy->GetComponent<ExpeditionShopItem>() : nullptr;
        if (!item || item->CurShopItemConfig.rewardType != GameRewardType::Giant) continue;
        auto state = run->shopItemState.find(item->CurShopItemConfig.id);
        // An id without an entry in shopItemState counts as not bought and keeps its place.
        if (state != run->shopItemState.end() && state->second) copy->transform()->SetAsLastSibling();
    }
}
