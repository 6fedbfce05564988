// What the player's cards add to other features, as far as the player record and the battle
// scene ask so far. The giant-card work computes these from the owned cards; until then no card
// grants anything, unless a test says otherwise.
#pragma once

#include "battle/SoldierType.h"

class CardEffectHelper {
public:
    // The extra revolution-cooldown skips that the player's cards grant (0 when none).
    static int GetExtraRevCDCount() { return extraRevCDCount_; }
    // Extra giant points per super revolution from the player's cards.
    static int GetExtraSuperRevolutionGiantPoint() { return extraSuperRevolutionGiantPoint_; }
    // The extra revolution base that the cards add to the constant factor.
    static double getRevolutionBaseAddition() { return revolutionBaseAddition_; }
    // Whether the cards let the unit's group ignore terrain; no card does so far.
    static bool IgnoreTerrain(SoldierType /*soldierType*/) { return false; }
    // The extra navy population cap the cards grant; none so far.
    static int GetExtraNavyPop() { return 0; }
    // The levels the cards add to a group type; none so far.
    static int GetSoldierAddLevel(int /*group*/, bool /*inSea*/) { return 0; }

    static void SetForTests(int extraRevCDCount, int extraSuperRevolutionGiantPoint = 0,
                            double revolutionBaseAddition = 0) {
        extraRevCDCount_ = extraRevCDCount;
        extraSuperRevolutionGiantPoint_ = extraSuperRevolutionGiantPoint;
        revolutionBaseAddition_ = revolutionBaseAddition;
    }
    static void ResetForTests() { SetForTests(0, 0, 0); }

private:
    static inline double revolutionBaseAddition_ = 0;
    static inline int extraRevCDCount_ = 0;
    static inline int extraSuperRevolutionGiantPoint_ = 0;
};
