// A held super card, stored in the card record under its Id.
#pragma once

#include <string>

#include "engine/base/Reflect.h"

class GodCard;

struct SCard_New {
    std::string Id;      ///< the god-card id
    int level = 0;       ///< from the row's initLevel up to its maxLevel
    int chipCount = 0;   ///< chips held for level steps
    bool isNew = false;  ///< set when first gained; the detail screen clears it

    SCard_New() = default;
    // At the row's initLevel (0 for an unknown id, with the lookup's error line).
    explicit SCard_New(const std::string& id);
    SCard_New(const std::string& id, int cardLevel) : Id(id), level(cardLevel) {}

    // The god-card row; null with an error line for an unknown id.
    const GodCard* GETSuperCard() const;
    // level ≥ the row's maxLevel; false for an unknown id.
    bool ReachMaxLevel() const;

    bool operator==(const SCard_New&) const = default;

    ENGINE_FIELDS(Id, level, chipCount, isNew)
};
