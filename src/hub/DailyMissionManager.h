// The daily missions: the counters that features report, completion and claims, the liveness
// chests with their server-booked diamonds, the main screen's badge, the jump from a mission to
// where it is done and the day's reset.
#pragma once

#include <functional>
#include <string>

#include "core/Singleton.h"
#include "hub/DailyMissonType.h"

class DailyMissionConfig_AssetItem;
struct EachDailyMission;

namespace engine {
class Button;
}

class DailyMissionManager : public Singleton<DailyMissionManager> {
public:
    // code 0 success (message empty), 1 a claim is in progress, 2 the claim failed.
    using TreasureResult = std::function<void(int code, const std::string& message)>;

    // The mission table of the table holder; null before it is loaded.
    const DailyMissionConfig_AssetItem* Config() const;

    // Adds to the day's counter of a kind 1 to 19 (other kinds add nothing) and marks the record
    // dirty; counters are not capped at their targets.
    void SaveDailyMissionData(DailyMissonType type, int addCount);
    // The type's counter; 0 for other types and without a game root or player record.
    int GetProgress(DailyMissonType type) const;
    // Progress at the table's target. A type the table does not list is never complete.
    bool IsComplete(DailyMissonType type) const;
    // Whether the mission was claimed today.
    bool IsClaim(DailyMissonType type) const;
    // The localized description with the target, then the coloured progress and the target;
    // empty for a type the table does not list.
    std::string GetProgressStr(DailyMissonType type) const;
    // Diamonds of chest index 0 to 4; chest 4 adds the card bonus, which `extra` gets (0 otherwise).
    int GetDiamonNumByIndex(int index, int& extra) const;
    // The daily-mission diamond bonus of the active cards.
    static int GetAdditionDiamond();
    // Claims chest index through the change journal (the ledger's claim and the diamonds; the
    // chest is marked taken in the commit that pays it); chest is the screen's button of that
    // chest, which only redraws. Refused with code 1 during a reward flight and while that chest's
    // claim is open.
    void TreasureCliam(int index, int diamonds, engine::Button* chest, TreasureResult callback);
    // Whether a claim of chest index is open in the journal.
    static bool IsTreasureClaiming(int index);
    // A complete mission not claimed, or a reached chest not claimed.
    bool HaveUnClaimAward() const;
    // Closes the daily-mission screen and opens the place where the mission is done.
    void GotoUI(DailyMissonType type);
    // The day's turn-over: liveness, counters and every claim start over; then saves.
    void ResetDaliyMissionData();

    static constexpr int kTreasureTweenId = 10;  ///< the liveness bar's tween id

private:
    const EachDailyMission* Mission(DailyMissonType type) const;
};
