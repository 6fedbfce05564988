/*
 * Fills one result row, showing the raw card id when the god-card table has no such row.
 */
#include "cards/SuperCardConvertItem.h"

#include "cards/CardUtils.h"

void SuperCardConvertItem::ShowCard(const std::string& cardId, int count) {
    const GodCard* row = CardUtils::Instance()->GetCardByID(cardId, true);
    if (cardName) cardName->text(row ? row->GetCardName() : cardId);
    if (chipCount) chipCount->text(std::to_string(count));
}
