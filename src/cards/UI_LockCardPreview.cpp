/*
 * Writes the localized description of the card's GainWay into the pop-up's text, if present.
 */
#include "cards/UI_LockCardPreview.h"

#include "cards/GodCard.h"
#include "core/EnumExtension.h"
#include "data/LocalizationHelper.h"

void UI_LockCardPreview::ShowGainWay(const GodCard& card) {
    if (getwayText) getwayText->text(LocalizationHelper::GetWord(EnumExtension::ToDescription(card.GainWay)));
}
