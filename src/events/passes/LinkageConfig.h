// The crossover event's settings: where the guest hero stands and the battle strength of each
// enemy epoch, the extra enemy levels by points, and the stage rewards with the points each stage
// needs, indexed in Init.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "economy/RewardConfig.h"
#include "engine/base/Reflect.h"
#include "engine/core/Math.h"

// One enemy epoch's crossover battle: the enemy soldiers' base level, the guest hero's stats.
struct EpochProperty {
    int Epoch = 1;
    int soldierLevel = 1;
    float varkelAtk = 0;
    float varqelHp = 0;
    ENGINE_FIELDS(Epoch, soldierLevel, varkelAtk, varqelHp)
};

// Levels added to every enemy soldier once the player's points pass the previous entry's.
struct EnemyLevelRefer {
    int needLinkagePoint = 0;
    int exLevel = 0;
    ENGINE_FIELDS(needLinkagePoint, exLevel)
};

// A reward item of the crossover: kind, amount and the card id where the kind needs one.
using RewardItemConfig = RewardConfig;

struct RewardListConfig {
    std::vector<RewardItemConfig> rewardList;
    ENGINE_FIELDS(rewardList)
};

struct LinkageStageReward {
    std::string stage;         ///< "1" to "4"
    int needLinkagePoint = 0;  ///< points from the previous stage to this one
    RewardListConfig reward;
    ENGINE_FIELDS(stage, needLinkagePoint, reward)
};

class LinkageConfig {
public:
    static constexpr const char* AssetPath = "Config/Linkage/LinkageConfig";

    engine::Vector3 varkelPosition{0, 0, -4};      ///< where the guest hero stands in battle
    std::vector<EpochProperty> epochProperties;    ///< indexed by enemy epoch - 1
    std::vector<EnemyLevelRefer> enemyLevelRefer;  ///< ascending by points
    std::vector<int> initSkillList;                ///< skills every player starts with
    int dailyChallengeCount = 0;                   ///< free challenge wins per day
    int dailyAddBattleCount = 0;                   ///< extra battles per day paid by rewarded ads
    int dailyMissionCount = 0;                     ///< missions drawn per day
    int challengeGainLinkagePoint = 0;
    std::vector<LinkageStageReward> rewardList;
    std::vector<std::string> comicList;    ///< the comic's page templates, in order
    std::string ruleKey = "大圣活动规则";  ///< localisation key of the rules text

    std::map<std::string, const LinkageStageReward*> linkageStageRewardMap;  ///< built by Init
    std::map<std::string, int> stageNeedLinkagePointMap;  ///< stage → cumulative points; "0" → 0
    int totalLinkagePoint = 0;                            ///< built by Init

    // Rebuilds the stage maps: the first entry of a stage wins, later ones are skipped; the
    // needs are running sums over those first entries, with "0" → 0.
    void Init();
    // The stage's first reward entry; none for a stage the list lacks.
    const LinkageStageReward* GetStageReward(const std::string& stage) const;
    // The stage's cumulative need; 0 for an unknown stage.
    int GetStageNeed(const std::string& stage) const;

    // The epoch's entry; none out of range.
    const EpochProperty* GetEpochProperty(int epoch) const;

    ENGINE_FIELDS(varkelPosition, epochProperties, enemyLevelRefer, initSkillList, dailyChallengeCount,
                  dailyAddBattleCount, dailyMissionCount, challengeGainLinkagePoint, rewardList, comicList,
                  ruleKey)
};
