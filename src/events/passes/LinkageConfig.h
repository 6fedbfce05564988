// The crossover event's settings: where the guest hero stands and the battle strength of each
// enemy epoch, the extra enemy levels by points, and the stage rewards with the points each stage
// needs, indexed in Init.
#pragma once

#include <map>
#include <string>
#include <vector>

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

struct LinkageStageReward {
    std::string stage;         ///< "1" to "4"
    int needLinkagePoint = 0;  ///< points from the previous stage to this one
    ENGINE_FIELDS(stage, needLinkagePoint)
};

class LinkageConfig {
public:
    static constexpr const char* AssetPath = "Config/Linkage/LinkageConfig";

    engine::Vector3 varkelPosition{0, 0, -4};      ///< where the guest hero stands in battle
    std::vector<EpochProperty> epochProperties;    ///< indexed by enemy epoch - 1
    std::vector<EnemyLevelRefer> enemyLevelRefer;  ///< ascending by points
    int challengeGainLinkagePoint = 0;
    std::vector<LinkageStageReward> rewardList;

    std::map<std::string, const LinkageStageReward*> linkageStageRewardMap;  ///< built by Init
    std::map<std::string, int> stageNeedLinkagePointMap;  ///< stage → cumulative points; "0" → 0
    int totalLinkagePoint = 0;                            ///< built by Init

    // The first entry per stage wins; a later call keeps the entries it already has.
    void Init();

    // The epoch's entry; none out of range.
    const EpochProperty* GetEpochProperty(int epoch) const;

    ENGINE_FIELDS(varkelPosition, epochProperties, enemyLevelRefer, challengeGainLinkagePoint, rewardList)
};
