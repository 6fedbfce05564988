// The arena's robots: one table shared by every account, listed to anyone and changed only by
// accounts on the debug allow-list, since a robot stands in every player's arena.
#pragma once

#include "devserver/Router.h"

namespace devserver {

class ArenaApi {
public:
    // POST "arena/robot/addRobot" {name, score, arenaPower, detail}: a new robot; its id in "data".
    static ApiReply AddRobot(ApiContext& ctx);
    // GET "arena/robot/getAllRobot": the robots not removed, as the client's robot records.
    static ApiReply GetAllRobot(ApiContext& ctx);
    // POST "arena/robot/removeRobot" {robotId}: marks the robot removed.
    static ApiReply RemoveRobot(ApiContext& ctx);
};

}  // namespace devserver
