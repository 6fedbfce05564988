// The world page's tile of a ranked event: the lock, the opening and end countdowns and the red
// dot (stepped once a second on real time while the tile is active), and the first checks of a
// tap (the lock, the client version). Each event's tile then asks its own server whether a
// settlement waits and either lets the player in or opens the settlement screen.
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

class EventTile : public engine::MonoBehaviour {
public:
    static constexpr float kStepSeconds = 1;  ///< of real time between countdown passes
    static constexpr float kToastSeconds = 2.5f;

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
    // Whether an app of `version` may enter an activity of `minVersion`.
    static bool VersionPasses(const std::string& version, const std::string& minVersion);
    void OnTileClick();
    void OnPause(bool paused);

protected:
    virtual std::string ActivityId() const = 0;
    // The word list key of the rules the tips button shows.
    virtual const char* RulesKey() const = 0;
    // The record's settlement state (1: a settlement waits), or -1 without a record.
    virtual int RewardClaimState() const = 0;
    // After the shared checks of a tap pass, with the tile made inert: ask the event server.
    virtual void AskRewardState() = 0;
    // The cheat button's press beyond opening the timed events' cheat panel.
    virtual void OnCheatPress() {}
    // The end of a countdown pass, for what one event does beyond the texts.
    virtual void AfterStep(GameActivityEntity&) {}

    void SetInteractable(bool on);
    static std::string UnlockText();

private:
    static engine::Routine DelayAction(engine::Ref<EventTile> self);

    engine::Coroutine stepTask_;
};
