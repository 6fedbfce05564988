/*
 * Shows one giant as a choice for the slot the enclosing page is open for, and on a click changes
 * the record's slotDict, which maps a slot index written as text to a giant id. The row finds its
 * page through its parents at each use, so it must sit under one for a click to have any effect.
 * After a change the record is saved, the additions are recalculated and the page hides itself.
 */
#include "cards/UI_GiantItem_Addition.h"

#include <memory>

#include "cards/CardData.h"
#include "cards/CardManager.h"
#include "cards/CardUtils.h"
#include "cards/SlotUtils.h"
#include "cards/UI_CardSlot.h"
#include "cards/UI_ChooseAdditionGiantPage.h"
#include "cards/UI_Giant.h"
#include "cards/UI_GiantAddition.h"
#include "economy/GameManager.h"

UI_ChooseAdditionGiantPage* UI_GiantItem_Addition::Page() const {
    return GetComponentInParent<UI_ChooseAdditionGiantPage>();
}

void UI_GiantItem_Addition::SetCard(const std::string& giantId, int state) {
    curState_ = state;
    curGiantId_ = giantId;
    CardUtils* cards = CardUtils::Instance();
    const GodCard* row = cards->GetCardByID(giantId, false);
    if (!row) return;
    const UI_ChooseAdditionGiantPage* page = Page();
    if (cardFrame_img) cardFrame_img->sprite(cards->GetCardFrame(row->maxLevel));
    if (headIcon_img) headIcon_img->texture(cards->GetSprite(giantId));
    if (name_txt) name_txt->text(row->GetCardName());
    // With no page above the row, the rate is the one for slot 0.
    if (rate_txt) rate_txt->text(UI_CardSlot::RateText(giantId, page ? page->IndustryIndex() : 0));
    if (starFrame) {
        std::shared_ptr<CardData> data = CardData::Current();
        // A giant without an entry in giantStar shows 0 stars.
        int star = 0;
        if (data)
            if (auto it = data->giantStar.find(giantId); it != data->giantStar.end()) star = it->second;
        CardUtils::FillStarFrame(star, row->maxLevel, starFrame.get());
    }
    // State −1 matches neither test, so both marks stay off.
    if (checkmark0_img) checkmark0_img->SetActive(state == 0);
    if (checkmark1_img) checkmark1_img->SetActive(state == 1);
    if (giant_btn) {
        engine::Ref<UI_GiantItem_Addition> self(this);
        giant_btn->onClick().RemoveAllListeners();
        giant_btn->onClick().AddListener([self] {
            if (self) self->SelectGiant();
        });
    }
}

void UI_GiantItem_Addition::SelectGiant() {
    UI_ChooseAdditionGiantPage* page = Page();
    std::shared_ptr<CardData> data = CardData::Current();
    if (!page || !data) return;
    const std::string key = std::to_string(page->IndustryIndex());
    // A click on the giant already seated here replaces the slot's entry instead of seating it
    // again.
    if (data->GetSlotGiantId(key) == curGiantId_) {
        data->slotDict[key] = "";
    } else {
        // A giant may hold only one slot, so its old entry is overwritten before the new one is
        // set. Moving a giant from slot 2 to slot 0 changes key "2" first, then key "0".
        const int other = SlotUtils::GetSlotIndex(curGiantId_);
        if (other != -1) data->slotDict[std::to_string(other)] = "";
        data->slotDict[key] = curGiantId_;
    }
    data->SetDirty();
    GameManager::Save(true);
    // Runs after slotDict is final, and before the hub's page refreshes, so that page is drawn
    // after the recalculation.
    CardManager::Instance()->CalcAllAddition();
    if (UI_Giant* hub = UI_Giant::Find())
        if (hub->giantAddition) hub->giantAddition->Refresh();
    page->gameObject()->SetActive(false);
}
