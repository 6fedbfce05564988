// The crossover event's tile on the world page: the time left or why the event is over, a red dot
// while a battle is left today, the rules button, and the checks before the event's screen opens.
#pragma once

#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/passes/LinkageOpenState.h"

class Item_Linkage : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "Item_Linkage";

    engine::Ref<engine::Button> tipBtn;
    engine::Ref<engine::Button> openBtn;
    engine::Ref<engine::Text> leaveTime;
    engine::Ref<engine::GameObject> redPoint;
    LinkageOpenState state;  ///< the answer of the last Init

    void Awake() override;
    // The world page calls it with each fresh state.
    void Init(const LinkageOpenState& openState);
    // A fresh state first; an ended event or all stages claimed keep the screen closed.
    void OnOpen();

    // "活动结束时间提示" with the time left.
    static std::string LeaveTimeText(double duringTime);
    // The dot: a free challenge or an ad-paid battle left today.
    static bool HasBattleLeft();
    // Every stage of the server's map claimed; an empty map counts as all claimed.
    static bool AllClaimed(const std::map<std::string, bool>& stages);

    ENGINE_COMPONENT_FIELDS(Item_Linkage, engine::MonoBehaviour, tipBtn, openBtn, leaveTime, redPoint)
};
