// The crossover event's settings: the stage rewards with the points each stage needs, indexed
// in Init.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Reflect.h"

struct LinkageStageReward {
    std::string stage;         ///< "1" to "4"
    int needLinkagePoint = 0;  ///< points from the previous stage to this one
    ENGINE_FIELDS(stage, needLinkagePoint)
};

class LinkageConfig {
public:
    static constexpr const char* AssetPath = "Config/Linkage/LinkageConfig";

    int challengeGainLinkagePoint = 0;
    std::vector<LinkageStageReward> rewardList;

    std::map<std::string, const LinkageStageReward*> linkageStageRewardMap;  ///< built by Init
    std::map<std::string, int> stageNeedLinkagePointMap;  ///< stage → cumulative points; "0" → 0
    int totalLinkagePoint = 0;                            ///< built by Init

    // The first entry per stage wins; a later call keeps the entries it already has.
    void Init();

    ENGINE_FIELDS(challengeGainLinkagePoint, rewardList)
};
