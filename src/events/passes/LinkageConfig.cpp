#include "events/passes/LinkageConfig.h"

#include "engine/base/JsonReflect.h"
#include "engine/core/Resources.h"

ENGINE_REGISTER_ASSET(LinkageConfig);

void LinkageConfig::Init() {
    stageNeedLinkagePointMap.emplace("0", 0);
    int total = 0;
    for (const LinkageStageReward& r : rewardList) {
        linkageStageRewardMap.emplace(r.stage, &r);
        total += r.needLinkagePoint;
        stageNeedLinkagePointMap.emplace(r.stage, total);
    }
    totalLinkagePoint = total;
}
