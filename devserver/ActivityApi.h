// The time-limited activities, their damage rankings and the crossover event's open state. The
// activity list is the data folder's "activities.json" when there is one (tests close activities
// by writing it), else the authored schedule (data/Activities.json, compiled in) with its four
// countdowns worked out on the server clock at each request. The crossover event opens per
// account, on the account's own request, for a week.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "devserver/Router.h"

namespace devserver {

class ActivityApi {
public:
    static constexpr const char* ListFile = "activities.json";
    static constexpr double kWeekSeconds = 7 * 24 * 3600;
    // The account value under this prefix + activity id is that account's damage in the weekly
    // boss of the activity (decimal text); the rankings read it.
    static constexpr const char* kBossDamagePrefix = "boss:damage:";
    static constexpr int kMaxRankCount = 100;

    // The instant the schedule's windows of kind "start" count from: kept in the store at the
    // first call, so a fresh server opens their first windows at once and a restart keeps them.
    static std::int64_t ScheduleStart(Store::Session& db, std::int64_t now);

    // Where an activity of the list stands now: open (opened and not ended), in its reward period
    // (ended, reward time left), and the window it is in (an instant that names it, the same from
    // before its opening to the end of its reward period); none for an id the list lacks.
    struct Phase {
        bool open = false;
        bool reward = false;
        std::int64_t window = 0;
    };
    static std::optional<Phase> PhaseOf(ApiContext& ctx, const std::string& id);

    // POST "activity/aliveActivity_v1" {}: the activity list, GameActivityEntity records.
    static ApiReply AliveActivities(ApiContext& ctx);
    // POST "activity/loadActivityRank_v2" {activityId, count}: the first `count` (at most 100)
    // accounts by boss damage in that activity, AcRankInfo rows ranked from 1.
    static ApiReply LoadActivityRank(ApiContext& ctx);
    // POST "test/activities" {id, openIn, expireIn, rewardIn, nextOpenIn} (seconds from now): that
    // activity's dates from now on, a new entry for an id the schedule lacks; {id, remove: true}
    // takes it out of the list.
    static ApiReply SetTestActivity(ApiContext& ctx);
    // POST "linkage/openPlayerVedOzIdorActivity": opens the crossover event for the caller; a
    // second request keeps the first opening.
    static ApiReply OpenLinkage(ApiContext& ctx);
    // GET "linkage/getPlayerVedOzIdorActivityOpenState": {open, duringTime, lastTime}; closed
    // until the caller opened it, and again a week after.
    static ApiReply GetLinkageOpenState(ApiContext& ctx);
    // Seconds left of the caller's crossover window; 0 or less when closed or never opened.
    static double LinkageTimeLeft(ApiContext& ctx);
};

}  // namespace devserver
