// The world page's tile of the Christmas pass: the version and opening checks on the way in, the
// rules, the phase and time left stepped once a second, and the red dot of collectable rewards.
#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/passes/GameActivityEntity.h"

class ItemActivity_Halloween : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "ItemActivity_Halloween";
    static constexpr const char* kActivityId = "7";
    static constexpr const char* kRulesKey = "圣诞节活动玩法说明";

    std::string id = kActivityId;  ///< the activity whose times the tile shows
    engine::Ref<engine::Button> btnActivity;
    engine::Ref<engine::Text> tvTitle;
    engine::Ref<engine::Text> tvBottom;
    engine::Ref<engine::GameObject> bottom;
    engine::Ref<engine::GameObject> RedPoint;
    engine::Ref<engine::GameObject> Mask;
    engine::Ref<engine::Button> btnTips;
    engine::Ref<engine::Button> cheatBtn;
    std::shared_ptr<GameActivityEntity> activity;  ///< at the last SetUp; null when not listed

    // Binds the tile to its activity; the world page calls it after every activity fetch that
    // lists it.
    void SetUp();
    // One step of the once-a-second task.
    void Step();

    ENGINE_COMPONENT_FIELDS(ItemActivity_Halloween, engine::MonoBehaviour, id, btnActivity, tvTitle, tvBottom,
                            bottom, RedPoint, Mask, btnTips, cheatBtn)

private:
    static engine::Routine StepEverySecond(engine::Ref<ItemActivity_Halloween> self);
    engine::Coroutine stepTask_;
};
