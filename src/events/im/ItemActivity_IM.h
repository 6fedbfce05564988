// The IM event's tile on the world page: the lock, the opening and end countdowns and the red dot
// (stepped once a second on real time while the tile is active), and the way in: a tap checks the
// client version, asks the event server whether a settlement waits, and then either logs the
// player into the event and opens its main screen or opens the settlement screen.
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

class ItemActivity_IM : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "ItemActivity_IM";
    static constexpr const char* kActivityId = "3";
    static constexpr const char* kTitleKey = "元宇宙活动";
    static constexpr float kStepSeconds = 1;  ///< of real time between countdown passes
    static constexpr float kToastSeconds = 2.5f;
    // The settlement's wait for the rank reward table: a resend this often, and a give-up after.
    static constexpr double kTableResendSeconds = 5;
    static constexpr double kTableWaitSeconds = 15;

    engine::Ref<engine::Button> btnActivity;
    engine::Ref<engine::Text> tvBottom;
    engine::Ref<engine::GameObject> bottom;
    engine::Ref<engine::GameObject> RedPoint;
    engine::Ref<engine::GameObject> Mask;
    engine::Ref<engine::Button> btnTips;
    engine::Ref<engine::Button> cheatBtn;
    std::shared_ptr<GameActivityEntity> _activityEntity;  ///< at the last SetUp; null when not listed
    int showRed = -1;  ///< -1 not judged, 0 open and not tapped yet, 1 tapped during this run

    void Awake() override;
    void OnDestroy() override;

    // Binds the tile to its activity and restarts its countdown; the world page calls it after
    // every activity fetch that lists it.
    void SetUp();
    // One pass of the countdown loop.
    void DelayStep();
    // Config.unlockAll, or the campaign reached Config.unlockIMActivityCondition.
    static bool IsUnlocked();
    void OnTileClick();
    void OnRewardState(std::optional<IMRewardState> state);
    void OnLogin(std::optional<IMActivityPlayerInfo> info);
    // Waits (bounded) for the rank reward table, then opens the settlement screen.
    void ClaimRankReward(int rank);
    void OnPause(bool paused);

    ENGINE_COMPONENT_FIELDS(ItemActivity_IM, engine::MonoBehaviour, btnActivity, tvBottom, bottom, RedPoint,
                            Mask, btnTips, cheatBtn)

private:
    static engine::Routine DelayAction(engine::Ref<ItemActivity_IM> self);
    static engine::Routine WaitForRankTable(engine::Ref<ItemActivity_IM> self, int rank);
    void OpenSettlement(int rank);
    void SetInteractable(bool on);

    engine::Coroutine stepTask_;
};
