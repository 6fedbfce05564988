/*
 * Switches one header between a giant, a god card and the miracle. Both show methods set the state
 * of both borders, since a reused header may still carry another look.
 */
#include "cards/TindelHeader.h"

#include "cards/CardUtils.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"

void TindelHeader::ShowTindel(const std::string& tindelId, bool isGod) {
    giantId = tindelId;
    // The parameter hides the field of the same name, hence this->.
    this->isGod = isGod;
    if (nameText) {
        const GodCard* card = CardUtils::Instance()->GetCardByID(tindelId, isGod);
        nameText->text(card ? card->GetCardName() : tindelId);
    }
    if (icon) icon->sprite(CardUtils::Instance()->GetPortrait(tindelId, isGod));
    if (godBorder) godBorder->SetActive(isGod);
    // A god card returns here, so no giant border is looked up for it.
    if (isGod) {
        if (border) border->gameObject()->SetActive(false);
        return;
    }
    if (border) {
        border->sprite(CardUtils::Instance()->GetGiantProtaitBorder(tindelId));
        border->gameObject()->SetActive(true);
    }
}

void TindelHeader::ShowMiracle() {
    giantId.clear();
    isGod = false;
    if (nameText) nameText->text("");
    if (border) border->gameObject()->SetActive(false);
    if (godBorder) godBorder->SetActive(false);
    if (icon) icon->sprite(CardUtils::LoadSprite("Sprites/Miracle/Icon_Miracle"));
    transform()->localScale({1.25f, 1.25f, 1});
}
