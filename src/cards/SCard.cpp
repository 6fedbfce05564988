/*
 * Answers level questions from the god-card row, looked up by CardID on each call, so no row
 * pointer is kept.
 */
#include "cards/SCard.h"

#include "cards/CardUtils.h"

SCard::SCard(const std::string& cardId) : CardID(cardId) {
    if (const GodCard* row = GETSuperCard()) level = row->initLevel;
}

const GodCard* SCard::GETSuperCard() const {
    return CardUtils::Instance()->GetCardByID(CardID, true);
}

bool SCard::ReachMaxLevel() const {
    const GodCard* row = GETSuperCard();
    return row && level >= row->maxLevel;
}
