// The scene singleton that runs every battle, as far as the soldiers need it so far: whether a
// battle is running and whether it is a sea battle. The battle runtime completes it.
#pragma once

#include "core/MonoSingleton.h"

class BattleManager : public MonoSingleton<BattleManager> {
public:
    // From the battle's begin to its end; units, weapons and AIs act only while it holds.
    bool InBattle() const { return inBattle_; }
    void InBattle(bool value) { inBattle_ = value; }

    bool inSea = false;  ///< the battle is fought at sea

private:
    bool inBattle_ = false;
};
