// The card effects rolled at the moment they apply and the hero skills they unlock, as far as the
// player record, the ad flow and the battle ask so far.
// The giant-card work rolls them from the owned cards; until then none fires, unless a test
// makes it.
#pragma once

#include <vector>

#include "battle/SoldierType.h"
#include "core/Singleton.h"

class CardEffectManager : public Singleton<CardEffectManager> {
public:
    // The effect that doubles the iron of an industry upgrade: 1 when it fires, else 0.
    int getMoreIron() { return moreIronRoll; }
    // The hero skill ids the cards unlock for a hero type; none so far.
    std::vector<int> GetSoldierSkills(SoldierType /*heroType*/) const { return {}; }

    // The lucky ad skip (effect 20 with the remote share): true when it fires.
    bool getADRandom() { return adRandomRoll; }
    // The total chance of the lucky ad skip, for display.
    float GetTotalAdRandom() const { return totalAdRandom; }

    int moreIronRoll = 0;        ///< what getMoreIron answers until the card effects exist
    bool adRandomRoll = false;   ///< what getADRandom answers until then
    float totalAdRandom = 0.0f;  ///< what GetTotalAdRandom answers until then
};
