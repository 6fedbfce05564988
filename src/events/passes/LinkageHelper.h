// The crossover event's rules, as far as the battle's results need them so far: the next enemy
// army and whether today's challenges are done. The crossover work completes them; until then
// the stored choice stays, today's missions are never all done and a challenge is always left.
#pragma once

#include <string>

class LinkageHelper {
public:
    // The enemy army of the next challenge, stored in the record.
    static std::string GetBattleEnemyConfig();
    static bool FinsihTodayMission() { return false; }
    static bool CanChallenge() { return true; }
};
