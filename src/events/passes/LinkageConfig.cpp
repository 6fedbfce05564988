#include "events/passes/LinkageConfig.h"

#include "data/Vector3Json.h"  // varkelPosition travels in the asset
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

const EpochProperty* LinkageConfig::GetEpochProperty(int epoch) const {
    if (epoch < 1 || epoch > static_cast<int>(epochProperties.size())) return nullptr;
    return &epochProperties[static_cast<size_t>(epoch - 1)];
}
