// A super card in the old stored form: one element per copy owned. Only the two super-card
// migrations of the card record read it.
#pragma once

#include <string>

#include "engine/base/Reflect.h"

class GodCard;

struct SCard {
    int id = 0;          ///< carried in old records; no rule reads it
    std::string CardID;  ///< the god-card id
    int level = 0;
    int isNew = 1;  ///< 1 = new

    SCard() = default;
    // At the row's initLevel (0 for an unknown id, with the lookup's error line).
    explicit SCard(const std::string& cardId);
    SCard(const std::string& cardId, int cardLevel) : CardID(cardId), level(cardLevel) {}

    // The god-card row; null with an error line for an unknown id.
    const GodCard* GETSuperCard() const;
    bool ReachMaxLevel() const;

    ENGINE_FIELDS(id, CardID, level, isNew)
};
