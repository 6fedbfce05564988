/*
 * Builds the lookup maps over the loaded mission and chest lists.
 */
#include "hub/DailyMissionConfig_AssetItem.h"

#include "engine/base/JsonReflect.h"
#include "engine/core/Resources.h"

ENGINE_REGISTER_ASSET(DailyMissionConfig_AssetItem);

void DailyMissionConfig_AssetItem::Init() {
    // The map points into eachDailyMission, so that vector must not grow or be replaced
    // afterwards.
    for (const EachDailyMission& m : eachDailyMission) dailyMissionDict.emplace(m.type, &m);
    for (size_t i = 0; i < liveness.size() && i < award.size(); ++i)
        livenessAwardDict.emplace(std::to_string(liveness[i]), award[i]);
}
