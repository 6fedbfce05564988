/*
 * Indexes the stage rewards by name and answers lookups by stage and epoch. The stage lookups find
 * nothing until Init has run, and the pointers they give aim into rewardList, so any change to
 * that list calls for another Init.
 */
#include "events/passes/LinkageConfig.h"

#include "data/Vector3Json.h"  // varkelPosition travels in the asset
#include "engine/base/JsonReflect.h"
#include "engine/core/Resources.h"

ENGINE_REGISTER_ASSET(LinkageConfig);

void LinkageConfig::Init() {
    // The maps point into rewardList, so a second call rebuilds them rather than keep stale ones.
    linkageStageRewardMap.clear();
    stageNeedLinkagePointMap.clear();
    totalLinkagePoint = 0;
    // Points are counted only when the stage is new. Entries 1:10, 2:20, 2:50, 3:30 total 60, with
    // cumulative needs of 10, 30 and 60.
    for (const LinkageStageReward& r : rewardList)
        if (linkageStageRewardMap.emplace(r.stage, &r).second) totalLinkagePoint += r.needLinkagePoint;
    stageNeedLinkagePointMap.emplace("0", 0);
    int sum = 0;
    for (const LinkageStageReward& r : rewardList) {
        if (stageNeedLinkagePointMap.count(r.stage)) continue;
        sum += r.needLinkagePoint;
        stageNeedLinkagePointMap.emplace(r.stage, sum);
    }
}

const LinkageStageReward* LinkageConfig::GetStageReward(const std::string& stage) const {
    auto it = linkageStageRewardMap.find(stage);
    return it == linkageStageRewardMap.end() ? nullptr : it->second;
}

int LinkageConfig::GetStageNeed(const std::string& stage) const {
    auto it = stageNeedLinkagePointMap.find(stage);
    return it == stageNeedLinkagePointMap.end() ? 0 : it->second;
}

const EpochProperty* LinkageConfig::GetEpochProperty(int epoch) const {
    // Epochs count from 1, so epoch 1 reads index 0 and an empty list rejects every epoch.
    if (epoch < 1 || epoch > static_cast<int>(epochProperties.size())) return nullptr;
    return &epochProperties[static_cast<size_t>(epoch - 1)];
}
