#include "events/passes/ItemActivity_Festival.h"

#include "events/passes/ActivityManager.h"

void ItemActivity_Festival::SetUp() {
    activity = ActivityManager::Instance()->GetActivityByID(kActivityId);
}
