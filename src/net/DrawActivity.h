// The state of a card-draw activity, the data part of "draw/getDrawActivityInfo" and of its
// crossover ("linkage/...") and seasonal ("halloween/...") twins. Keys the client does not read
// (isOpen, superList) may be absent.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Reflect.h"

struct ActivityGiantInfo {
    std::string id;  ///< card id
    double coe = 0;  ///< shown by the crossover draw's tip with the featured card

    ENGINE_FIELDS(id, coe)
};

struct DrawActivityInfoBody {
    int cutdown = 0;  ///< seconds left of this part of the activity
    bool isOpen = false;
    std::vector<ActivityGiantInfo> list;  ///< featured cards, in display order
    std::vector<ActivityGiantInfo> superList;

    ENGINE_FIELDS(cutdown, isOpen, list, superList)
};

struct DrawActivity {
    DrawActivityInfoBody giant;
    DrawActivityInfoBody superGiant;  ///< its first listed card is the featured god card
    int discountCount = 0;            ///< half-price draws still open to a newcomer
    int sacrificeRemain = 0;          ///< single draws left until the guaranteed top rarity
    int worshipRemain = 0;            ///< multi draws left until the guaranteed featured god card
    double worshipPrice = 0;          ///< diamonds per multi draw
    double tenworshipPrice = 0;       ///< diamonds per ten-fold multi draw
    int tenworshipRemain = 0;

    ENGINE_FIELDS(giant, superGiant, discountCount, sacrificeRemain, worshipRemain, worshipPrice,
                  tenworshipPrice, tenworshipRemain)
};
