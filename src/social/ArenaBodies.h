// The bodies of the arena's game-server calls, with the server's JSON keys. Participants carry
// their army as army JSON text in `detail`, parsed on first use (ArenaArmy).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Reflect.h"
#include "social/ArenaArmy.h"

class GroupSerializeData;

// The player's arena state (the registration answer), also an opponent inside a history entry.
struct RegisterBody {
    std::string id;           ///< arena user id
    std::string name;         ///< player name
    std::string arenaId;      ///< the arena (season group) the player is placed in
    int arenaTicket = 0;      ///< server tickets left today
    int arenaRanking = 0;     ///< not read
    int arenaScore = 0;       ///< not read
    int arenaRemainTime = 0;  ///< seconds until the season ends
    double arenaPower = 0;    ///< not read
    float lastTime = 0;       ///< not read
    int count = 0;            ///< tickets the server granted today through "arena/user/ticketAdd"
    int totalCount = 0;       ///< the most it grants per day that way
    std::string detail;       ///< army JSON of the defence army
    std::string avatar;
    std::string playerPower;  ///< military power as big-number text

    std::shared_ptr<const GroupSerializeData> getModel() const { return Model.Get(detail); }

    ENGINE_FIELDS(id, name, arenaId, arenaTicket, arenaRanking, arenaScore, arenaRemainTime, arenaPower,
                  lastTime, count, totalCount, detail, avatar, playerPower)

private:
    ArenaArmy Model;
};

// One participant of the ranking.
struct Rank {
    int arenaRank = 0;  ///< from 1
    int arenaScore = 0;
    int arenaTicket = 0;    ///< not read
    double arenaPower = 0;  ///< not read
    std::string id;         ///< arena user id
    std::string name;
    std::string detail;   ///< army JSON
    std::string arenaId;  ///< not read
    bool player = true;   ///< not read
    std::string avatar;
    std::string avatarFrame;
    std::string playerPower;  ///< big-number text

    std::shared_ptr<const GroupSerializeData> getModel() const { return Model.Get(detail); }

    ENGINE_FIELDS(arenaRank, arenaScore, arenaTicket, arenaPower, id, name, detail, arenaId, player, avatar,
                  avatarFrame, playerPower)

private:
    ArenaArmy Model;
};

// The ranking of the player's arena: the entry of rank r at position r - 1, and the player's own.
struct RankBody {
    std::vector<Rank> rankList;
    Rank player;

    ENGINE_FIELDS(rankList, player)
};

// One fight of a history page.
struct HistoryBody {
    std::int64_t lastTime = 0;  ///< not read
    int score = 0;              ///< the player's score change; below 0 offers a revenge fight
    RegisterBody enemy;         ///< the other side, with its army

    ENGINE_FIELDS(lastTime, score, enemy)
};

// The answer to a reported win.
struct ArenaEndBody {
    int arenaRank = 0;    ///< the new rank; analytics only
    int arenaScore = 0;   ///< not read
    int arenaTicket = 0;  ///< not read
    int score = 0;        ///< score gained
    int arenaPoint = 0;   ///< arena points won

    ENGINE_FIELDS(arenaRank, arenaScore, arenaTicket, score, arenaPoint)
};

struct PointData {
    int totalPoint = 0;

    ENGINE_FIELDS(totalPoint)
};

// The kinds of a season reward, named on the wire.
enum class ArenaRewardType { gold = 0, frozen = 1 };

struct RewardItem {
    std::string type;  ///< "gold" or "frozen"
    int num = 0;       ///< the amount, shown as arena points

    // The kind that `type` names; none for any other text.
    std::optional<ArenaRewardType> RewardType() const;

    ENGINE_FIELDS(type, num)
};

// A season reward waiting to be claimed.
struct ArenaReward {
    int expireTime = 0;  ///< not read
    int rank = 0;        ///< the settled rank
    RewardItem reward;

    ENGINE_FIELDS(expireTime, rank, reward)
};

// The season settlement state; no `arenaReward` when no reward waits.
struct RewardData {
    int arenaPoint = 0;  ///< not read
    std::optional<ArenaReward> arenaReward;

    ENGINE_FIELDS(arenaPoint, arenaReward)
};

// No call uses it.
struct EmptyBody {
    ENGINE_FIELDS()
};
