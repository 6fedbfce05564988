// The Goblins event's tile on the world page: the lock, the opening and end countdowns and the red
// badge (stepped once a second on real time while the tile is active), and the way in: a click
// checks the client version, asks the event server whether a settlement waits, and then either
// logs the player into the event and enters its scene or opens the settlement screen.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/im/IMActivityPlayerInfo.h"
#include "events/im/IMRewardState.h"
#include "events/passes/GameActivityEntity.h"

class ItemActivity_Goblins : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "ItemActivity_Goblins";
    static constexpr const char* kActivityId = "4";
    static constexpr const char* kLevelName = "level_test";
    static constexpr float kStepSeconds = 1;  ///< of real time between countdown passes
    static constexpr float kToastSeconds = 2.5f;

    std::string id = kActivityId;
    engine::Ref<engine::Button> btnActivity;
    engine::Ref<engine::Text> tvTitle;
    engine::Ref<engine::Text> tvBottom;
    engine::Ref<engine::GameObject> bottom;
    engine::Ref<engine::GameObject> RedPoint;
    engine::Ref<engine::GameObject> Mask;
    engine::Ref<engine::Button> btnTips;
    engine::Ref<engine::Button> cheatBtn;
    std::shared_ptr<GameActivityEntity> _activityEntity;
    int showRed = -1;  ///< -1 not armed, 0 armed, 1 clicked during this run

    void Awake() override;
    void OnDestroy() override;

    // Binds the tile to its activity; the world page calls it after every activity fetch that
    // lists it.
    void SetUp();
    // One pass of the countdown task.
    void DelayStep();
    // Config.unlockAll, or the campaign reached Config.unlockIMActivityCondition.
    static bool IsUnlocked();
    // Whether an app of `version` may enter an activity of `minVersion`.
    static bool VersionPasses(const std::string& version, const std::string& minVersion);
    void OnTileClick();
    void OnRewardState(std::optional<IMRewardState> state);
    void OnLogin(std::optional<IMActivityPlayerInfo> info);
    // Waits for the rank reward table, then opens the settlement screen; a failed table load
    // frees the tile instead, so the next tap asks again.
    void ClaimRankReward(int rank);
    void OnPause(bool paused);

    ENGINE_COMPONENT_FIELDS(ItemActivity_Goblins, engine::MonoBehaviour, id, btnActivity, tvTitle, tvBottom,
                            bottom, RedPoint, Mask, btnTips, cheatBtn)

private:
    static engine::Routine DelayAction(engine::Ref<ItemActivity_Goblins> self);
    static engine::Routine WaitForRankTable(engine::Ref<ItemActivity_Goblins> self, int rank);
    void SetInteractable(bool on);

    engine::Coroutine stepTask_;
};
