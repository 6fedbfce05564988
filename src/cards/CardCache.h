// One drawn card in a draw result, and the card an effect credits: which card, and whether it is
// a god card. CardCache{id} is a giant.
#pragma once

#include <string>

#include "engine/base/Reflect.h"

struct CardCache {
    std::string id;
    bool isSuper = false;  ///< a god card
    bool isN = false;      ///< new to the player: not owned before the draw nor earlier in its result
    int cardCount = 0;     ///< copies in one slot of a ten-fold draw

    ENGINE_FIELDS(id, isSuper, isN, cardCount)
};
