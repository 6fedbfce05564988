// The time-limited activities and the crossover event's open state. The activity list is the
// data folder's "activities.json" when there is one (tests close activities by writing it), else
// the card-draw event "5" and the crossover event "7", open for a week. The crossover event opens
// per account, on the account's own request, for a week.
#pragma once

#include "devserver/Router.h"

namespace devserver {

class ActivityApi {
public:
    static constexpr const char* ListFile = "activities.json";
    static constexpr double kWeekSeconds = 7 * 24 * 3600;

    // POST "activity/aliveActivity_v1" {}: the activity list, GameActivityEntity records.
    static ApiReply AliveActivities(ApiContext& ctx);
    // POST "linkage/openPlayerVedOzIdorActivity": opens the crossover event for the caller; a
    // second request keeps the first opening.
    static ApiReply OpenLinkage(ApiContext& ctx);
    // GET "linkage/getPlayerVedOzIdorActivityOpenState": {open, duringTime, lastTime}; closed
    // until the caller opened it, and again a week after.
    static ApiReply GetLinkageOpenState(ApiContext& ctx);
};

}  // namespace devserver
