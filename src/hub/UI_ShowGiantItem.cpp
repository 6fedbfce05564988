/*
 * Draws one giant or god card and switches it between list row, editor slot and profile slot.
 * SetGiantCard and SetGodCard fill in the card and finish with SetStateByShowType, which sets the
 * tick, the cancel button and the visibility. The stored show type then decides what a press does:
 * a row joins the showcase through its owner, and an own profile slot opens the editor. Cancelling
 * a slot undoes the pick in the slot, its row and the owner.
 */
#include "hub/UI_ShowGiantItem.h"

#include "cards/CardData.h"
#include "cards/CardUtils.h"
#include "cards/GodCard.h"
#include "engine/ui/TextAnchor.h"
#include "hub/UI_SelectShowGiant.h"
#include "ui/UIMgr.h"

// Old listeners are cleared so that a press is handled once, and the captured reference is tested
// because the item can be destroyed while its button still holds the listener.
void UI_ShowGiantItem::Awake() {
    engine::Ref<UI_ShowGiantItem> self(this);
    if (select_btn) {
        select_btn->onClick().RemoveAllListeners();
        select_btn->onClick().AddListener([self] {
            if (self) self->OnSelectPressed();
        });
    }
    if (cancelSelect_btn) {
        cancelSelect_btn->onClick().RemoveAllListeners();
        cancelSelect_btn->onClick().AddListener([self] {
            if (self) self->OnCancelPressed();
        });
    }
}

// The list holds plain pointers, so it is emptied right after the stars are destroyed. Skipping
// this before a refill would leave the previous card's stars beside the new ones.
void UI_ShowGiantItem::ResetState() {
    for (engine::GameObject* star : newStarGoList)
        if (star) engine::Object::DestroyImmediate(star);
    newStarGoList.clear();
}

// Shows a giant at the given level, or at the player's own star for -1. With a stored star of 4,
// -1 shows 4 and 2 shows 2; a giant without an entry shows 0. If the id has no card row, the id,
// star and state are still set, but frame, portrait and name keep what they showed.
void UI_ShowGiantItem::SetGiantCard(const std::string& giantId, CardShowType showType, int level) {
    ResetState();
    cardType = CardType::Giant;
    CurCardId = giantId;
    // The same view may have held a god card before, so its copy is emptied.
    curCard = {};
    if (level == -1) {
        level = 0;
        if (std::shared_ptr<CardData> data = CardData::Current())
            if (auto it = data->giantStar.find(giantId); it != data->giantStar.end()) level = it->second;
    }
    starLevel = level;
    CardUtils* cards = CardUtils::Instance();
    if (const GodCard* row = cards->GetCardByID(giantId, false)) {
        if (cardFrame_img) {
            // The god frame's material is taken off here, or it would stay on a giant shown in a
            // reused slot.
            cardFrame_img->material(nullptr);
            cardFrame_img->sprite(cards->GetCardFrame(row->maxLevel));
        }
        if (headIcon_img) headIcon_img->texture(cards->GetSprite(giantId));
        if (name_txt) {
            name_txt->text(row->GetCardName());
            name_txt->alignment(engine::TextAnchor::LowerCenter);
        }
        newStarGoList = CardUtils::FillStarFrame(starLevel, row->maxLevel, starFrame.get());
    }
    SetStateByShowType(showType);
}

// Keeps a full copy of the card, since the editor fills a slot from the row's curCard. The star
// shown is the card's own level, with no lookup in the player's data.
void UI_ShowGiantItem::SetGodCard(const SCard_New& card, CardShowType showType) {
    ResetState();
    cardType = CardType::God;
    CurCardId = card.Id;
    curCard = card;
    starLevel = card.level;
    CardUtils* cards = CardUtils::Instance();
    if (const GodCard* row = cards->GetCardByID(card.Id, true)) {
        if (cardFrame_img) {
            cardFrame_img->sprite(CardUtils::GetGodFrame());
            cardFrame_img->material(SuperCardMaterial);
        }
        if (headIcon_img) headIcon_img->texture(row->GetAvatar());
        if (name_txt) {
            name_txt->text(row->GetCardName());
            name_txt->alignment(engine::TextAnchor::LowerCenter);
        }
        newStarGoList = CardUtils::FillStarFrame(starLevel, row->maxLevel, starFrame.get());
    }
    SetStateByShowType(showType);
}

// The type is stored before the switch because OnSelectPressed reads it later. Both profile types
// look the same and differ only in what a press does.
void UI_ShowGiantItem::SetStateByShowType(CardShowType showType) {
    curCardShowType = showType;
    switch (showType) {
        case CardShowType::Selected:
            SetSelectedState();
            break;
        case CardShowType::UnSelected:
            SetUnSelectedState();
            break;
        case CardShowType::Slot:
            SetSlotState();
            break;
        case CardShowType::InfoSlot:
        case CardShowType::PlayerInfoSlot:
            SetInfoSlotState();
            break;
    }
}

void UI_ShowGiantItem::SetSelectedState() {
    if (checkmark_img) checkmark_img->SetActive(true);
    if (cancelSelect_btn) cancelSelect_btn->gameObject()->SetActive(false);
    isSelected = true;
}

void UI_ShowGiantItem::SetUnSelectedState() {
    if (checkmark_img) checkmark_img->SetActive(false);
    if (cancelSelect_btn) cancelSelect_btn->gameObject()->SetActive(false);
    isSelected = false;
}

// Activating the object is also what marks the slot as taken for the editor's search for an empty
// one.
void UI_ShowGiantItem::SetSlotState() {
    if (checkmark_img) checkmark_img->SetActive(false);
    if (cancelSelect_btn) cancelSelect_btn->gameObject()->SetActive(true);
    gameObject()->SetActive(true);
}

void UI_ShowGiantItem::SetInfoSlotState() {
    if (checkmark_img) checkmark_img->SetActive(false);
    if (cancelSelect_btn) cancelSelect_btn->gameObject()->SetActive(false);
    gameObject()->SetActive(true);
}

// Editor slots and other players' profiles ignore the press, and an own profile slot opens the
// editor. Only list rows go on to the pick below.
void UI_ShowGiantItem::OnSelectPressed() {
    switch (curCardShowType) {
        case CardShowType::Slot:
        case CardShowType::PlayerInfoSlot:
            return;
        case CardShowType::InfoSlot:
            UIMgr::TryAsyncOpen<UI_SelectShowGiant>();
            return;
        case CardShowType::Selected:
        case CardShowType::UnSelected:
            break;
    }
    // A row without an owner, a full showcase or a row already ticked ends here, so a card cannot
    // be added twice by pressing its row again.
    if (!owner || owner->IsShowGiantFull() || isSelected) return;
    SetStateByShowType(CardShowType::Selected);
    // The -1 leaves the choice of slot to the owner, which takes the first hidden one.
    owner->AddShowGiantCard(this, -1);
}

// Frees the slot in all three places: hiding it makes it available, the row loses its tick, and
// the owner drops the entry so that it no longer counts as full. With three slots taken,
// cancelling slot 1 sends the next pick to slot 1.
void UI_ShowGiantItem::OnCancelPressed() {
    gameObject()->SetActive(false);
    if (parentItem) parentItem->SetStateByShowType(CardShowType::UnSelected);
    if (owner) owner->RemoveShowGiantCard(slotId);
}
