/*
 * Reads level bounds from the god-card row, looked up by Id on each call, so no row pointer is
 * stored.
 */
#include "cards/SCard_New.h"

#include "cards/CardUtils.h"

SCard_New::SCard_New(const std::string& id) : Id(id) {
    if (const GodCard* row = GETSuperCard()) level = row->initLevel;
}

const GodCard* SCard_New::GETSuperCard() const {
    return CardUtils::Instance()->GetCardByID(Id, true);
}

bool SCard_New::ReachMaxLevel() const {
    const GodCard* row = GETSuperCard();
    return row && level >= row->maxLevel;
}
