// The crossover event's rules: today's enemy army (drawn once and kept), the extra enemy level by
// points, the guest hero's skills, today's free challenges and the weighted draw of the missions.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct BattleEnemyConfig;
class LinkageData;
struct EachLinkageMissionConfig;

class LinkageHelper {
public:
    // Today's enemy army. Without a stored one, a non-boss land army of an epoch drawn from 1 to
    // the player's is stored and saved; none (logged) when that epoch has no such army.
    static std::shared_ptr<BattleEnemyConfig> GetBattleEnemyConfig();
    // The first entry of enemyLevelRefer whose points reach the player's: 0 at the first entry,
    // else the entry before's exLevel; past the last, the last's.
    static int GetEnemyExLevel();
    static std::vector<int> GetSkillList();
    // Every mission of today claimed; an empty map counts as all claimed.
    static bool FinsihTodayMission();
    // A free challenge win is left today.
    static bool CanChallenge();
    // The day's missions drawn by weight from the table, skipping the ids in the record's
    // today map; r runs from 0 to the sum inclusive, so r = 0 takes the first remaining one
    // even at weight 0. May hold fewer than the daily count.
    static std::vector<std::string> GetTodayMissionId_New();
    static std::vector<std::string> GetTodayMissionId_New(const LinkageData& data);
    // The draw itself; pick(sum) gives r in 0 … sum.
    static std::vector<std::string> DrawMissions(std::vector<const EachLinkageMissionConfig*> candidates,
                                                 int count, const std::function<int(int)>& pick);
};
