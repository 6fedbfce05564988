#include "events/goblins/ItemActivity_Goblins.h"

#include "events/passes/ActivityManager.h"

void ItemActivity_Goblins::SetUp() {
    activity = ActivityManager::Instance()->GetActivityByID(kActivityId);
}
