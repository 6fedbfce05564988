/*
 * Reads the crossover record through LinkageManager and answers the event's rule questions. The
 * enemy army is the one answer that writes back: it is drawn when the record names none, saved,
 * and looked up by name from then on. The mission draw filters the manager's table against the
 * record and hands the rest to a weighted pick that takes its random source as a parameter. That
 * table must have been read before, since an empty one yields no missions.
 */
#include "events/passes/LinkageHelper.h"

#include <algorithm>
#include <string>

#include "boot/AssetsManager.h"
#include "core/LogMgr.h"
#include "data/BattleEnemyConfig.h"
#include "data/ConfigManager.h"
#include "data/EnemyEcophCollection.h"
#include "economy/GameManager.h"
#include "engine/base/Random.h"
#include "engine/core/Resources.h"
#include "events/passes/LinkageConfig.h"
#include "events/passes/LinkageManager.h"
#include "events/passes/LinkageMissionConfig.h"

std::shared_ptr<BattleEnemyConfig> LinkageHelper::GetBattleEnemyConfig() {
    LinkageManager* linkage = LinkageManager::Instance();
    std::shared_ptr<LinkageData> data = linkage->GetLinkageData();
    if (data->enemyGroup.empty()) {
        auto table = engine::Resources::Load<EnemyEcophCollection>(EnemyEcophCollection::AssetPath);
        GameManager* root = GameManager::Instance();
        const int epoch = root && root->getPlayerData() ? root->getPlayerData()->epoch : 1;
        // The upper bound is exclusive, hence the + 1: epoch 3 gives Range(1, 4), so 1, 2 or 3.
        // The max keeps the range from being empty for an epoch below 1.
        const int drawn = engine::Random::Range(1, std::max(1, epoch) + 1);
        const EnemyEcophData* armies = table ? table->GetEnemyEcophData(drawn) : nullptr;
        std::vector<std::string> candidates;
        if (armies)
            for (size_t i = 0; i < armies->EmemyList.size(); ++i) {
                // The flag columns may be shorter than the army list; an army without a flag
                // counts as neither boss nor sea and stays a candidate.
                const bool boss = i < armies->EnemyIsBoss.size() && armies->EnemyIsBoss[i];
                const bool sea = i < armies->InSea.size() && armies->InSea[i];
                if (!boss && !sea) candidates.push_back(armies->EmemyList[i]);
            }
        // A table that fails to load, an epoch without an entry and a list with every army
        // filtered out all end here. Nothing is stored, so the next call draws again.
        if (candidates.empty()) {
            Fennick::LogMgr::LogError("LinkageHelper: no land army to fight in epoch " +
                                      std::to_string(drawn));
            return nullptr;
        }
        data->enemyGroup =
            candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
        linkage->SaveLinkageData();
    }
    return AssetsManager::Instance()->FindBattleEnemy(data->enemyGroup);
}

// With entries (100 points, level 1), (200, 2) and (300, 3), 100 points give 0, 150 and 200 give
// 1, and 350 gives 3. The entries must stand in rising order of points, as the first match ends
// the search.
int LinkageHelper::GetEnemyExLevel() {
    auto config = engine::Resources::Load<LinkageConfig>(LinkageConfig::AssetPath);
    if (!config || config->enemyLevelRefer.empty()) return 0;
    const int points = LinkageManager::Instance()->GetLinkageData()->linkagePoint;
    const auto& refer = config->enemyLevelRefer;
    for (size_t i = 0; i < refer.size(); ++i)
        if (refer[i].needLinkagePoint >= points) return i == 0 ? 0 : refer[i - 1].exLevel;
    return refer.back().exLevel;
}

std::vector<int> LinkageHelper::GetSkillList() {
    return LinkageManager::Instance()->GetLinkageData()->skillList;
}

namespace {

std::shared_ptr<LinkageConfig> HelperConfig() {
    if (ConfigManager* holder = ConfigManager::Instance(); holder && holder->linkageConfig)
        return holder->linkageConfig;
    return engine::Resources::Load<LinkageConfig>(LinkageConfig::AssetPath);
}

}  // namespace

bool LinkageHelper::FinsihTodayMission() {
    for (const auto& [id, claimed] : LinkageManager::Instance()->GetLinkageData()->todayMissionMap)
        if (!claimed) return false;
    return true;
}

bool LinkageHelper::CanChallenge() {
    std::shared_ptr<LinkageConfig> config = HelperConfig();
    // Without a config the limit is 0, so no challenge is allowed.
    return LinkageManager::Instance()->GetLinkageData()->todayChallengeCount <
           (config ? config->dailyChallengeCount : 0);
}

std::vector<std::string> LinkageHelper::GetTodayMissionId_New() {
    return GetTodayMissionId_New(*LinkageManager::Instance()->GetLinkageData());
}

std::vector<std::string> LinkageHelper::GetTodayMissionId_New(const LinkageData& data) {
    // These point into the manager's mission map, which must not change until the draw is over.
    std::vector<const EachLinkageMissionConfig*> candidates;
    for (const auto& [id, mission] : LinkageManager::Instance()->missionMap)
        if (!data.todayMissionMap.contains(id)) candidates.push_back(&mission);
    std::shared_ptr<LinkageConfig> config = HelperConfig();
    return DrawMissions(std::move(candidates), config ? config->dailyMissionCount : 0,
                        [](int sum) { return engine::Random::Range(0, sum + 1); });
}

std::vector<std::string> LinkageHelper::DrawMissions(std::vector<const EachLinkageMissionConfig*> candidates,
                                                     int count, const std::function<int(int)>& pick) {
    std::vector<std::string> result;
    for (int n = 0; n < count && !candidates.empty(); ++n) {
        int sum = 0;
        // The sum is taken anew each round because the mission drawn before has left the list.
        // Weights 10, 20 and 30 sum to 60; r = 25 passes over 10 and stops at 30, taking the
        // second, and the next round draws from a sum of 40.
        for (const EachLinkageMissionConfig* c : candidates) sum += c->weight;
        const int r = pick(sum);
        int running = 0;
        for (auto it = candidates.begin(); it != candidates.end(); ++it) {
            running += (*it)->weight;
            if (running >= r) {
                result.push_back((*it)->id);
                // Removing the mission keeps it from being drawn twice. The erase invalidates the
                // iterator, so the loop must end right after it.
                candidates.erase(it);
                break;
            }
        }
    }
    return result;
}
