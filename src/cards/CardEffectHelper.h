// What the player's cards add to other features, as far as the player record asks so far. The
// giant-card work computes these from the owned cards; until then no card grants anything,
// unless a test says otherwise.
#pragma once

class CardEffectHelper {
public:
    // The extra revolution-cooldown skips that the player's cards grant (0 when none).
    static int GetExtraRevCDCount() { return extraRevCDCount_; }
    // Extra giant points per super revolution from the player's cards.
    static int GetExtraSuperRevolutionGiantPoint() { return extraSuperRevolutionGiantPoint_; }

    static void SetForTests(int extraRevCDCount, int extraSuperRevolutionGiantPoint = 0) {
        extraRevCDCount_ = extraRevCDCount;
        extraSuperRevolutionGiantPoint_ = extraSuperRevolutionGiantPoint;
    }
    static void ResetForTests() { SetForTests(0, 0); }

private:
    static inline int extraRevCDCount_ = 0;
    static inline int extraSuperRevolutionGiantPoint_ = 0;
};
