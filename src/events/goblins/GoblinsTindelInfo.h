// One Tindel card of the Goblins event: its table row, and the owned state and level data read
// through the meta layer each time (the record is replaced for a new event period).
#pragma once

#include <string>

#include "core/BigNumber.h"

// The cost of a card's next level; both -1 at the card's limit.
struct GoblinsTindelLevelUp {
    int cardCount = -1;  ///< spare cards
    int expPoint = -1;
};

struct GoblinsTindelInfo {
    int id = 0;
    int rare = 1;  ///< 1 upward
    int weight = 0;
    int maxLevel = 0;

    int Level() const;
    int CardCount() const;
    std::string CardName() const;  ///< the giant card's localized name
    std::string CardDesc() const;
    std::string AdditionName() const;
    BigNumber AdditionValue() const;
    BigNumber NextAdditionValue() const;
    GoblinsTindelLevelUp LevelUpCondition() const;
};
