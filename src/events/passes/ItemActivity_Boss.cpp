#include "events/passes/ItemActivity_Boss.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "events/passes/ActivityManager.h"
#include "events/passes/UI_Boss.h"

void ItemActivity_Boss::SetUp() {
    activity = ActivityManager::Instance()->GetActivityByID(id);
    auto* button = gameObject()->GetComponent<engine::Button>();
    if (!button) return;
    button->onClick().RemoveAllListeners();
    const std::string activityId = id;
    button->onClick().AddListener([activityId] { UI_Boss::Open(activityId, false); });
}
