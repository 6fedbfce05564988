/*
 * Draws one giant slot of an industry and opens the page for choosing its giant. Refresh reads the
 * slot's settings and the seated giant from the current CardData, then shows either the card or
 * the empty look; the click later uses the index it stored. The rate helpers take the giant and
 * index as arguments and do not depend on a prior Refresh.
 */
#include "cards/UI_CardSlot.h"

#include <memory>
#include <string>

#include "cards/CardConfig.h"
#include "cards/CardData.h"
#include "cards/CardUtils.h"
#include "cards/UI_ChooseAdditionGiantPage.h"
#include "cards/UI_Giant.h"
#include "cards/UI_GiantAddition.h"
#include "core/Utils.h"

double UI_CardSlot::Rate(const std::string& giantId, int industryIndex) {
    std::shared_ptr<CardData> data = CardData::Current();
    // Star 0 is used when there is no data or the giant has no entry.
    int star = 0;
    if (data)
        if (auto it = data->giantStar.find(giantId); it != data->giantStar.end()) star = it->second;
    return CardUtils::Instance()->CachedSlotRate(giantId, star, industryIndex);
}

std::string UI_CardSlot::RateText(const std::string& giantId, int industryIndex) {
    if (giantId.empty()) return "x";
    return "x" + Utils::GetNumberString(BigNumber(Rate(giantId, industryIndex)), 1);
}

void UI_CardSlot::Refresh(int industryIndex) {
    industryIndex_ = industryIndex;
    CardUtils* cards = CardUtils::Instance();
    const std::vector<SlotConfig>& slots = cards->Settings().slotConfig;
    // industryIndex counts from 1: 1 reads slots[0], and 0 or anything above the size returns with
    // the view unchanged. Testing below 1 first keeps a negative number out of the size_t cast.
    if (industryIndex < 1 || static_cast<size_t>(industryIndex) > slots.size()) return;
    const SlotConfig& slot = slots[static_cast<size_t>(industryIndex - 1)];
    std::shared_ptr<CardData> data = CardData::Current();
    const std::string seated = data ? data->GetSlotGiantId(std::to_string(industryIndex)) : "";
    if (slotIcon_img) slotIcon_img->sprite(CardUtils::LoadSprite(slot.slotIcon));
    if (title_txt) title_txt->text(slot.GetTitle());
    if (type_txt) type_txt->text(slot.GetDes());
    if (rate_txt) rate_txt->text(RateText(seated, industryIndex));
    if (redPoint) redPoint->SetActive(cards->ShowRedPoint_AdditionCardSlot(industryIndex));
    if (cardSlot_btn) {
        engine::Ref<UI_CardSlot> self(this);
        cardSlot_btn->onClick().RemoveAllListeners();
        cardSlot_btn->onClick().AddListener([self] {
            if (self) self->OnCardSlotButtonDown();
        });
    }
    // An id without a config row also gives null, so the card is hidden and the add sign shown as
    // for an empty slot.
    const GodCard* row = seated.empty() ? nullptr : cards->GetCardByID(seated, false);
    if (card_go) card_go->SetActive(row != nullptr);
    if (add_img) add_img->SetActive(row == nullptr);
    if (slotIcon_img) slotIcon_img->gameObject()->SetActive(row == nullptr);
    if (!row) return;
    if (cardFrame_img) cardFrame_img->sprite(cards->GetCardFrame(row->maxLevel));
    if (headicon_img) headicon_img->texture(cards->GetSprite(seated));
    if (name_txt) name_txt->text(row->GetCardName());
}

void UI_CardSlot::OnCardSlotButtonDown() {
    UI_Giant* hub = UI_Giant::Find();
    if (!hub || !hub->giantAddition || !hub->giantAddition->chooseAdditionGiantPage) return;
    UI_ChooseAdditionGiantPage* page = hub->giantAddition->chooseAdditionGiantPage.get();
    page->gameObject()->SetActive(true);
    page->Refresh(industryIndex_);
}
