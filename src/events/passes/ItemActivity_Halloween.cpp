#include "events/passes/ItemActivity_Halloween.h"

#include "events/passes/ActivityManager.h"

void ItemActivity_Halloween::SetUp() {
    activity = ActivityManager::Instance()->GetActivityByID(kActivityId);
}
