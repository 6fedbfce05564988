// The arena and epoch-competition record: the player's arena identity, the fight in progress, the
// device's ticket counters and the one ticket ledger every arena screen counts with, store
// purchases, season counters and the competition's enrolment.
#pragma once

#include <string>
#include <vector>

#include "core/SaveJsonData.h"

class ArenaData : public SaveJsonData {
public:
    bool hasPullDownArenaReward = false;  ///< kept as stored; nothing reads or sets it
    std::string cacheRewardArena;         ///< the arena id of the first login after it was empty
    std::string arenaUserId;              ///< the player's id in the arena, given by the server
    std::string arenaUserName;            ///< an older copy of the player's name
    std::string arenaId;                  ///< the arena (season group) of the last login
    std::string curEnemyId;               ///< arena user id of the fight in progress's opponent
    int oldScore = 0;                     ///< the arena score when the ranking was last loaded
    bool force = false;                   ///< the fight in progress started without a server ticket
    int CompetitivePoints = 0;            ///< arena points, mirrored from the server's user info
    int TicketGetCount = 0;               ///< tickets gained today on the device, not yet used
    int ResetCDCount = 0;                 ///< ticket gains made today on the device
    int MoreTicketUseCount = 0;           ///< card-effect extra tickets used today
    int shopArenaTicket = 0;              ///< tickets from shop packs, not yet used; never reset
    int gameCount = 0;                    ///< arena fights started, all time
    std::vector<int> boughtCache;         ///< ids of the store rows bought
    int bestRank = 20;                    ///< the best season rank claimed so far; smaller is better
    std::string cacheArenaID;             ///< the arena that cacheArenaBattleCount counts for
    int cacheArenaBattleCount = 0;        ///< fights won and reported in that arena
    int rewardClaimed = 0;                ///< 1 once the season reward was claimed
    int rankOneCount = 0;                 ///< season rewards claimed at rank 1
    std::string comGroupId;               ///< the epoch competition group; empty: not enrolled
    int comState = 0;                     ///< 0 open, 1 closing at comCloseTime, else closed
    std::string comCloseTime = "0";       ///< tick text of the competition's close time

    // The result of a won fight is shown: the fight in progress is over.
    void RemoveEnemy();
    void AddGameCount();
    // Keeps a bought store row's id once and marks the record dirty, so the sold mark survives.
    void GetArenaStore(int id);
    // Forgets the day's device ticket counters; run by the daily reset, which saves afterwards.
    void ResetCache();
    // A season reward of that rank was claimed. The record is marked dirty on every call, since
    // rewardClaimed and rankOneCount change whatever the rank.
    void SynvBestRank(int rank);
    // Whether the epoch competition may be shown, on the clock that ignores device clock changes.
    bool ShouldOpenCom() const;

    // The ticket ledger. `moreTickets` is the day's card-effect extra (getArenaMoreTicket),
    // `resetCD` the day's extra device gains (getArenaResetCD); the overloads without them read
    // the card effects.
    enum class TicketGain {
        Local,   ///< gained on the device; all main records marked for writing
        Server,  ///< the server grants it: the caller sends the ticket request
        None,    ///< no gain left today
    };
    // The card extra not used yet, from 0 to the extra.
    int UnusedMoreTickets(int moreTickets) const;
    // Server tickets plus the unused card extra, the gained and the shop tickets.
    int AvailableTickets(int serverTickets, int moreTickets) const;
    int AvailableTickets(int serverTickets) const;
    // A fight against that opponent starts; it is forced when no server ticket is left, so the
    // device pays one on the win.
    void StartFight(const std::string& enemyId, int serverTickets);
    // A forced win was confirmed: one ticket from the shop, else the card extra, else the gained
    // ones; none left changes nothing. The record is marked dirty.
    void UseDeviceTicket(int moreTickets);
    void UseDeviceTicket();
    // One ticket bought: on the device while its gains last, else by the server while it grants
    // (`count` and `totalCount` of the registration answer).
    TicketGain GainTicket(int resetCD, int serverCount, int serverTotal);
    // Which way the next bought ticket would go, changing nothing; a purchase asks before it pays.
    TicketGain NextTicketGain(int resetCD, int serverCount, int serverTotal) const;
    TicketGain GainTicket(int serverCount, int serverTotal);

    std::string GetFileName() const override { return "ArenaData.json"; }
    std::shared_ptr<SaveJsonData> GetDefault() const override { return std::make_shared<ArenaData>(); }

    // The dump key "arena" of the program's --dump-state.
    static void RegisterStateDump();

    SAVE_JSON_DATA_DECL
    ENGINE_FIELDS_BASE(SaveJsonData, hasPullDownArenaReward, cacheRewardArena, arenaUserId, arenaUserName,
                       arenaId, curEnemyId, oldScore, force, CompetitivePoints, TicketGetCount, ResetCDCount,
                       MoreTicketUseCount, shopArenaTicket, gameCount, boughtCache, bestRank, cacheArenaID,
                       cacheArenaBattleCount, rewardClaimed, rankOneCount, comGroupId, comState, comCloseTime)
};
