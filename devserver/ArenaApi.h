// The arena: its robots, one table shared by every account, listed to anyone and changed only by
// accounts on the debug allow-list, since a robot stands in every player's arena; and the arena
// users, arenas and seasons, shared by every account and changed only through the caller's own
// arena user. Each account has at most one arena user; a body naming another's id is refused.
#pragma once

#include <cstdint>
#include <optional>

#include "devserver/Router.h"

namespace devserver {

class ArenaApi {
public:
    static constexpr int kSeats = 20;              ///< participants of one arena, robots included
    static constexpr int kTicketsPerDay = 5;       ///< server tickets each server day
    static constexpr int kTicketGrantsPerDay = 2;  ///< tickets "arena/user/ticketAdd" grants a day
    static constexpr int kWinScore = 30;
    static constexpr int kLossScore = 20;   ///< never below 0
    static constexpr int kStartScore = 50;  ///< below every robot's, so a newcomer starts last
    static constexpr std::int64_t kSeasonDays = 7;

    // POST "arena/robot/addRobot" {name, score, arenaPower, detail}: a new robot; its id in "data".
    static ApiReply AddRobot(ApiContext& ctx);
    // GET "arena/robot/getAllRobot": the robots not removed, as the client's robot records.
    static ApiReply GetAllRobot(ApiContext& ctx);
    // POST "arena/robot/removeRobot" {robotId}: marks the robot removed.
    static ApiReply RemoveRobot(ApiContext& ctx);

    // POST "arena/user/register" {id, name, level, avatar, avatarFrame}: the caller's arena user
    // (made by the first call), placed in the season's arena; a RegisterBody.
    static ApiReply Register(ApiContext& ctx);
    // POST "arena/user/rankingList" {arenaId, id}: {rankList, player} by score.
    static ApiReply RankingList(ApiContext& ctx);
    // POST "arena/user/battleUpload" {arenaPower, name, detail, playerPower, id}: the defence army.
    static ApiReply BattleUpload(ApiContext& ctx);
    // POST "arena/battleHistory/battleEnd" {arenaId, enemyId, id, result, force}: a won fight.
    static ApiReply BattleEnd(ApiContext& ctx);
    // POST "arena/battleHistory" and "arena/battleHistory/defenseHistory" {id, arenaId, size,
    // page}: a page of the caller's fights, newest first.
    static ApiReply BattleHistory(ApiContext& ctx);
    static ApiReply DefenseHistory(ApiContext& ctx);
    // POST "arena/user/checkReward": {arenaPoint, arenaReward?}, the season reward waiting.
    static ApiReply CheckReward(ApiContext& ctx);
    // POST "arena/user/confrimReward" {id}: credits the waiting season reward once.
    static ApiReply ConfirmReward(ApiContext& ctx);
    // POST "arena/user/ticketAdd" {id}: one more server ticket, kTicketGrantsPerDay a day.
    static ApiReply TicketAdd(ApiContext& ctx);

    // The season that holds `now`: seasons run seven server days from Monday 05:00 UTC+8.
    static std::int64_t SeasonOf(std::int64_t now);
    // Unix seconds at which that season ends.
    static std::int64_t SeasonEnd(std::int64_t season);
    // The arena points of a season's rank; none for a rank without a reward.
    static std::optional<int> SeasonReward(int rank);
    // The arena points a win pays at the winner's new rank.
    static int WinPoints(int rank);
};

}  // namespace devserver
