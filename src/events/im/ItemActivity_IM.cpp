#include "events/im/ItemActivity_IM.h"

#include "events/passes/ActivityManager.h"

void ItemActivity_IM::SetUp() {
    activity = ActivityManager::Instance()->GetActivityByID(kActivityId);
}
