// The card effects rolled at the moment they apply, as far as the player record asks so far.
// The giant-card work rolls them from the owned cards; until then none fires, unless a test
// makes it.
#pragma once

#include "core/Singleton.h"

class CardEffectManager : public Singleton<CardEffectManager> {
public:
    // The effect that doubles the iron of an industry upgrade: 1 when it fires, else 0.
    int getMoreIron() { return moreIronRoll; }

    int moreIronRoll = 0;  ///< what getMoreIron answers until the card effects exist
};
