// The crossover event's rules, as far as the battles need them so far: today's enemy army (drawn
// once and kept), the extra enemy level by points, the guest hero's skills, and whether today's
// challenges are done. The crossover work completes them; until then today's missions are never
// all done and a challenge is always left.
#pragma once

#include <memory>
#include <vector>

struct BattleEnemyConfig;

class LinkageHelper {
public:
    // Today's enemy army. Without a stored one, a non-boss land army of an epoch drawn from 1 to
    // the player's is stored and saved; none (logged) when that epoch has no such army.
    static std::shared_ptr<BattleEnemyConfig> GetBattleEnemyConfig();
    // The first entry of enemyLevelRefer whose points reach the player's: 0 at the first entry,
    // else the entry before's exLevel; past the last, the last's.
    static int GetEnemyExLevel();
    static std::vector<int> GetSkillList();
    static bool FinsihTodayMission() { return false; }
    static bool CanChallenge() { return true; }
};
