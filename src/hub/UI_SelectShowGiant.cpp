/*
 * Lets the player choose which owned giants and god cards fill the showcase slots. Refresh builds
 * one list row per owned card and fills the slots from the stored showcase; pressing a row or a
 * slot's cancel button then calls back into AddShowGiantCard and RemoveShowGiantCard. The working
 * selection lives in showGiantCardData, while a slot's active flag tells whether it is taken, so
 * the two have to change together. Confirm writes the selection to the player data before closing,
 * because closing reports the stored showcase and not the working one.
 */
#include "hub/UI_SelectShowGiant.h"

#include <nlohmann/json.hpp>

#include "cards/CardData.h"
#include "cards/CardUtils.h"
#include "cards/GodCard.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hub/UI_Info.h"
#include "social/RankListManager.h"
#include "ui/UIMgr.h"

// Earlier listeners are removed first, so wiring a button again does not make one press run its
// handler twice. Each listener holds its own copy of self and tests it when pressed, as the window
// may be gone by then.
void UI_SelectShowGiant::Awake() {
    engine::Ref<UI_SelectShowGiant> self(this);
    auto wire = [&self](const engine::Ref<engine::Button>& button, void (UI_SelectShowGiant::*handler)()) {
        if (!button) return;
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener([self, handler] {
            if (self) (self.get()->*handler)();
        });
    };
    wire(sortByRarity_btn, &UI_SelectShowGiant::OnSortByRarityButtonDown);
    wire(sortByStar_btn, &UI_SelectShowGiant::OnSortByStarButtonDown);
    wire(confirm_btn, &UI_SelectShowGiant::OnConfirmButtonDown);
    wire(close_btn, &UI_SelectShowGiant::OnCloseButtonDown);
    if (giantItem_go) giantItem_go->SetActive(false);
}

void UI_SelectShowGiant::OnView() {
    UIBase::OnView();
    Refresh();
}

// Copies the template into the list. The copy is switched on explicitly because the template is
// kept inactive, and it gets its owner here because a pressed row reaches the selection through
// that pointer. Null comes back when the template or the list is not set, or the copy has no item
// component.
UI_ShowGiantItem* UI_SelectShowGiant::NewRow() {
    if (!giantItem_go || !ownGiantList_Content) return nullptr;
    engine::GameObject* go = engine::Instantiate(giantItem_go.get(), ownGiantList_Content.get());
    go->SetActive(true);
    UI_ShowGiantItem* row = go->GetComponent<UI_ShowGiantItem>();
    if (row) row->owner = this;
    return row;
}

// Rebuilds everything from stored data in a fixed order: old rows go, slots are emptied, giants
// and then god cards are listed, and the last used sort is applied at the end, once all rows
// exist.
void UI_SelectShowGiant::Refresh() {
    if (ownGiantList_Content)
        for (int i = ownGiantList_Content->childCount() - 1; i >= 0; --i) {
            // The loop counts down because DestroyImmediate takes the child out at once, which
            // would shift the later indexes of an upward loop. The template may sit in the same
            // list and has to survive, since NewRow copies it.
            engine::GameObject* child = ownGiantList_Content->GetChild(i)->gameObject();
            if (child != giantItem_go.get()) engine::Object::DestroyImmediate(child);
        }
    tempOwnList.clear();
    showGiantCardData.clear();
    for (size_t i = 0; i < showCards.size(); ++i) {
        if (!showCards[i]) continue;
        // Hiding marks the slot as empty for FindEmptySlot. This has to come before the rows are
        // built, because AddShowGiantCard shows the slots that are in use again.
        showCards[i]->gameObject()->SetActive(false);
        showCards[i]->slotId = static_cast<int>(i);
        showCards[i]->owner = this;
    }
    CardUtils* cards = CardUtils::Instance();
    const size_t giantCount = cards->GetGiantCards().size();
    for (size_t i = 1; i <= giantCount; ++i) {
        // Giant ids are the numbers from 1 up to the giant count as text: with three giants, "1",
        // "2" and "3" are tried.
        const std::string id = std::to_string(i);
        if (!cards->OwnGiant(id)) continue;
        UI_ShowGiantItem* row = NewRow();
        if (!row) return;
        const bool selected = IsSelected(CardType::Giant, id);
        // The row is filled before it is added to a slot, because AddShowGiantCard copies the id,
        // type and star out of the row. The level -1 asks for the player's current star.
        row->SetGiantCard(id, selected ? CardShowType::Selected : CardShowType::UnSelected, -1);
        if (selected) AddShowGiantCard(row, GetSlotId(CardType::Giant, id));
        tempOwnList.emplace_back(row);
    }
    // Several owned copies can share one Id, and the list shows one row per Id. Copies at levels
    // 2, 5 and 3 leave the level 5 one; a copy of equal level does not replace the one already
    // held.
    if (std::shared_ptr<CardData> data = CardData::Current())
        for (const auto& [key, card] : data->SuperCardDict) {
            auto it = ownGodCards.find(card.Id);
            if (it == ownGodCards.end())
                ownGodCards.insert_or_assign(card.Id, card);
            else if (card.level > it->second.level)
                it->second = card;
        }
    for (const auto& [id, card] : ownGodCards) {
        UI_ShowGiantItem* row = NewRow();
        if (!row) return;
        const bool selected = IsSelected(CardType::God, id);
        row->SetGodCard(card, selected ? CardShowType::Selected : CardShowType::UnSelected);
        if (selected) AddShowGiantCard(row, GetSlotId(CardType::God, id));
        tempOwnList.emplace_back(row);
    }
    // A player without cards is told so rather than shown an empty list.
    if (engine::Transform* empty = transform()->Find("Panel/List/Empty"))
        empty->gameObject()->SetActive(tempOwnList.empty());
    // The stored sort runs through the button handlers, so the button colours match it too. With
    // any value other than 1 or 2 the rows stay as built, giants before god cards.
    std::shared_ptr<CardData> data = CardData::Current();
    if (data && data->sortType == 1)
        OnSortByRarityButtonDown();
    else if (data && data->sortType == 2)
        OnSortByStarButtonDown();
}

bool UI_SelectShowGiant::IsSelected(CardType type, const std::string& id) const {
    return GetSlotId(type, id) != -1;
}

// Looks the card up in the stored showcase, not in the working selection, so it answers for the
// state at the last confirm. Type and id must both match, since a giant and a god card could carry
// the same id. The result -1 means the card is not shown.
int UI_SelectShowGiant::GetSlotId(CardType type, const std::string& id) const {
    GameManager* root = GameManager::Instance();
    if (!root || !root->PlayerData || root->PlayerData->showGiantCount == 0) return -1;
    for (const auto& [slot, card] : root->PlayerData->GetAllGiantShowCard())
        if (card.cardType == type && card.cardId == id) return slot;
    return -1;
}

// Compares filled entries with the number of slots. A window without slots counts as full, so
// nothing can be picked there.
bool UI_SelectShowGiant::IsShowGiantFull() const {
    return showGiantCardData.size() >= showCards.size();
}

// The first hidden slot is the free one: if slots 0 and 2 are showing, the result is 1. Unset slot
// references are passed over.
int UI_SelectShowGiant::FindEmptySlot() const {
    for (size_t i = 0; i < showCards.size(); ++i)
        if (showCards[i] && !showCards[i]->gameObject()->activeSelf()) return static_cast<int>(i);
    return -1;
}

// Puts a row's card into the given slot, or into the first free one for -1. A full showcase, a
// slot out of range or an unset slot leaves everything unchanged.
void UI_SelectShowGiant::AddShowGiantCard(UI_ShowGiantItem* item, int slot) {
    if (!item || IsShowGiantFull()) return;
    if (slot == -1) slot = FindEmptySlot();
    if (slot < 0 || slot >= static_cast<int>(showCards.size()) || !showCards[static_cast<size_t>(slot)])
        return;
    showGiantCardData[slot] = ShowGiantCard(item->cardType, item->CurCardId, item->starLevel);
    UI_ShowGiantItem* target = showCards[static_cast<size_t>(slot)].get();
    // A giant is looked up again by id, while a god card is drawn from the copy the row holds.
    // Either call ends in the slot state, which shows the slot and so marks it as taken.
    if (item->cardType == CardType::Giant)
        target->SetGiantCard(item->CurCardId, CardShowType::Slot, -1);
    else
        target->SetGodCard(item->curCard, CardShowType::Slot);
    target->slotId = slot;
    // The link back to the row lets the slot's cancel button clear the row's tick.
    target->parentItem = item;
}

// Drops only the entry; the caller hides the slot itself. Erasing a slot that has no entry changes
// nothing.
void UI_SelectShowGiant::RemoveShowGiantCard(int slot) {
    if (!showGiantCardData.empty()) showGiantCardData.erase(slot);
}

// A god card's star is the level of its highest owned copy, a giant's comes from the player's star
// table. A card found in neither counts as 0 and sorts behind the starred ones.
int UI_SelectShowGiant::RowStar(const UI_ShowGiantItem& row) const {
    if (row.cardType == CardType::God) {
        auto it = ownGodCards.find(row.CurCardId);
        return it == ownGodCards.end() ? 0 : it->second.level;
    }
    std::shared_ptr<CardData> data = CardData::Current();
    if (!data) return 0;
    auto it = data->giantStar.find(row.CurCardId);
    return it == data->giantStar.end() ? 0 : it->second;
}

int UI_SelectShowGiant::RowMaxLevel(const UI_ShowGiantItem& row) {
    const GodCard* card = CardUtils::Instance()->GetCardByID(row.CurCardId, row.cardType == CardType::God);
    return card ? card->maxLevel : 0;
}

// Swaps neighbours only, and the callers ask for a swap when left is strictly smaller, so the
// order is descending and equal rows keep their places. Stars 1, 3, 2 become 3, 1, 2 and then 3,
// 2, 1.
template <class Swap>
void UI_SelectShowGiant::BubbleSort(Swap swap) {
    const size_t n = tempOwnList.size();
    for (size_t pass = 0; pass < n; ++pass)
        for (size_t j = 0; j + 1 < n; ++j) {
            UI_ShowGiantItem* left = tempOwnList[j].get();
            UI_ShowGiantItem* right = tempOwnList[j + 1].get();
            if (!left || !right || !swap(*left, *right)) continue;
            // Both indexes are read before either row moves, because the first move shifts its
            // siblings. The list and the screen order are swapped together so that they stay the
            // same.
            const int li = left->transform()->GetSiblingIndex();
            const int ri = right->transform()->GetSiblingIndex();
            right->transform()->SetSiblingIndex(li);
            left->transform()->SetSiblingIndex(ri);
            std::swap(tempOwnList[j], tempOwnList[j + 1]);
        }
}

// Compares card type first, then the card's maximum level, then its star, each with the larger
// value in front. A row of the higher type therefore leads even when its star is lower.
void UI_SelectShowGiant::OnSortByRarityButtonDown() {
    MarkSortButton(sortByRarity_btn.get(), sortByStar_btn.get(), 0);
    BubbleSort([this](const UI_ShowGiantItem& l, const UI_ShowGiantItem& r) {
        const int lt = static_cast<int>(l.cardType), rt = static_cast<int>(r.cardType);
        if (lt != rt) return lt < rt;
        const int lm = RowMaxLevel(l), rm = RowMaxLevel(r);
        if (lm != rm) return lm < rm;
        return RowStar(l) < RowStar(r);
    });
    StoreSortType(1);
}

// Compares the star first and uses the maximum level for ties. Card type plays no part, so giants
// and god cards mix.
void UI_SelectShowGiant::OnSortByStarButtonDown() {
    MarkSortButton(sortByStar_btn.get(), sortByRarity_btn.get(), 1);
    BubbleSort([this](const UI_ShowGiantItem& l, const UI_ShowGiantItem& r) {
        const int ls = RowStar(l), rs = RowStar(r);
        if (ls != rs) return ls < rs;
        return RowMaxLevel(l) < RowMaxLevel(r);
    });
    StoreSortType(2);
}

// The pressed button's text and arrow turn white and the other's black. The background belongs to
// the image on the pressed button's parent, and an index beyond the sprite list leaves it as it
// was.
void UI_SelectShowGiant::MarkSortButton(engine::Button* pressed, engine::Button* other, size_t sprite) {
    auto paint = [](engine::Button* button, engine::Color color) {
        if (!button) return;
        if (engine::Transform* t = button->transform()->Find("txt"))
            if (auto* text = t->gameObject()->GetComponent<engine::Text>()) text->color(color);
        if (engine::Transform* t = button->transform()->Find("Arrow_img"))
            if (auto* image = t->gameObject()->GetComponent<engine::Image>()) image->color(color);
    };
    paint(pressed, engine::Color{1, 1, 1, 1});
    paint(other, engine::Color{0, 0, 0, 1});
    if (pressed && sprite < sprites.size())
        if (engine::Transform* parent = pressed->transform()->parent())
            if (auto* image = parent->gameObject()->GetComponent<engine::Image>())
                image->sprite(sprites[sprite]);
}

// The choice is kept in the card data, which Refresh reads to restore the sort at the next
// opening.
void UI_SelectShowGiant::StoreSortType(int sortType) {
    if (std::shared_ptr<CardData> data = CardData::Current()) {
        data->sortType = sortType;
        data->SetDirty();
    }
    GameManager::Save(true);
}

// The slots are renumbered without gaps on the way out: a selection in slots 0 and 2 is stored
// under "0" and "1", so the second card appears in slot 1 next time.
void UI_SelectShowGiant::OnConfirmButtonDown() {
    std::map<std::string, ShowGiantCard> cards;
    int next = 0;
    for (const auto& [slot, card] : showGiantCardData) cards[std::to_string(next++)] = card;
    if (UIMgr* ui = UIMgr::HeldInstance())
        if (UI_Info* info = ui->FindUI<UI_Info>()) info->SetGiantShow(cards);
    if (GameManager* root = GameManager::Instance(); root && root->PlayerData) {
        // The player data must hold the new cards before CloseWindow runs, because the report it
        // sends is built from there.
        root->PlayerData->SetGiantShow(cards);
        root->PlayerData->SetDirty();
    }
    GameManager::Save(true);
    CloseWindow();
}

void UI_SelectShowGiant::OnCloseButtonDown() {
    CloseWindow();
}

// Shared by confirm and close. After a plain close the report carries the showcase as it was last
// stored.
void UI_SelectShowGiant::CloseWindow() {
    UIMgr::Instance()->CloseUI(kTypeName);
    RankListManager::Instance()->ReportRankInfoToServer(UploadRankInfoType::GiantShowInfo, GiantShowJson());
}

// Without player data or stored cards the result is an empty object, "{}".
std::string UI_SelectShowGiant::GiantShowJson() {
    nlohmann::ordered_json show = nlohmann::ordered_json::object();
    GameManager* root = GameManager::Instance();
    if (root && root->PlayerData)
        for (const auto& [key, card] : root->PlayerData->GetAllGiantShowCardStringKey())
            show[key] = {{"cardType", static_cast<int>(card.cardType)},
                         {"cardId", card.cardId},
                         {"starLevel", card.starLevel}};
    return show.dump();
}
