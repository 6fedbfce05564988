// The arena record: the ticket ledger the arena screens count with, the epoch competition's
// gate, the season claim, the daily reset and the record's stored keys.
#include "social/ArenaData.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/SaveDataMgr.h"
#include "engine/base/DateTime.h"
#include "engine/core/GameObject.h"
#include "net/NetTime.h"
#include "support/EngineFixture.h"

namespace arena_data_test {

using engine::DateTime;

// Brace order matters: the case tables below fill this by position as shop, used, gained, so {0,
// 3, 1} means no shop ticket, three card extras used and one gained ticket. Empty braces give a
// record with all three at 0.
struct Counters {
    int shop = 0, used = 0, gained = 0;
};

ArenaData WithCounters(const Counters& c) {
    ArenaData a;
    a.shopArenaTicket = c.shop;
    a.MoreTicketUseCount = c.used;
    a.TicketGetCount = c.gained;
    return a;
}

// The total is server + shop + gained + whatever is left of the card extra, and that last part is
// floored at 0. The last row gives 0 + 4 + 2 + (3 - 1) = 8; the row with 3 used of 2 gives 1, not
// 1 + (2 - 3) = 0.
TEST(ArenaData, AvailableTicketsAddTheFourSources) {
    struct Case {
        const char* what;
        int server, extra;
        Counters counters;
        int expected;
    } cases[] = {
        {"a new record: server tickets plus the full card extra", 5, 2, {}, 7},
        {"no card extra", 5, 0, {}, 5},
        {"part of the extra used", 1, 3, {0, 1, 0}, 3},
        {"more extra used than today's extra counts 0", 1, 2, {0, 3, 0}, 1},
        {"every source", 0, 3, {4, 1, 2}, 8},
    };
    for (const Case& c : cases) {
        ArenaData a = WithCounters(c.counters);
        EXPECT_EQ(a.AvailableTickets(c.server, c.extra), c.expected) << c.what;
        // The floor is checked on its own as well, because the total alone would not show which of
        // the sources was clamped.
        EXPECT_GE(a.UnusedMoreTickets(c.extra), 0) << c.what;
    }
}

// The border lies between 0 and 1: a server count of 0 or below forces the fight, a count of 1 or
// more does not. The enemy id is stored in both cases.
TEST(ArenaData, AFightIsForcedExactlyWithoutAServerTicket) {
    struct Case {
        int server;
        bool forced;
    } cases[] = {{0, true}, {-1, true}, {1, false}, {5, false}};
    for (const Case& c : cases) {
        ArenaData a;
        a.StartFight("enemy-7", c.server);
        EXPECT_EQ(a.force, c.forced) << c.server;
        EXPECT_EQ(a.curEnemyId, "enemy-7");
    }
}

// One call spends at most one ticket and stops at the first source that has one. Shop and gained
// tickets count down, while the card extra is spent by counting its use up, so the second row goes
// from 0 used to 1 used.
TEST(ArenaData, AForcedWinUsesTheShopThenTheCardExtraThenTheGainedTickets) {
    struct Case {
        const char* what;
        int extra;
        Counters before, after;
    } cases[] = {
        {"shop first", 1, {2, 0, 1}, {1, 0, 1}},
        {"then the card extra", 1, {0, 0, 1}, {0, 1, 1}},
        {"then a gained ticket", 1, {0, 1, 1}, {0, 1, 0}},
        {"extra over-used: gained", 1, {0, 3, 1}, {0, 3, 0}},
        {"nothing left changes nothing", 1, {0, 1, 0}, {0, 1, 0}},
        {"nothing at all", 0, {0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        ArenaData a = WithCounters(c.before);
        // The argument is the card extra, compared with the use count: with extra 1, a count of 0
        // leaves one to spend, while counts of 1 and 3 both fall through to the gained tickets.
        a.UseDeviceTicket(c.extra);
        EXPECT_EQ(a.shopArenaTicket, c.after.shop) << c.what;
        EXPECT_EQ(a.MoreTicketUseCount, c.after.used) << c.what;
        EXPECT_EQ(a.TicketGetCount, c.after.gained) << c.what;
        // The record is marked for saving even in the two rows where no counter moved.
        EXPECT_TRUE(a.IsDitty()) << c.what;
    }
}

// The first argument limits the device's own gains, measured against ResetCDCount; the second and
// third are the server's gains so far and their limit. With 2, 0, 2 the first two calls are local,
// then 1 of 2 still allows a server gain, and 2 of 2 allows none.
TEST(ArenaData, TicketsAreGainedOnTheDeviceUntilItsGainsRunOutThenByTheServer) {
    ArenaData a;
    EXPECT_EQ(a.GainTicket(2, 0, 2), ArenaData::TicketGain::Local);
    EXPECT_EQ(a.GainTicket(2, 0, 2), ArenaData::TicketGain::Local);
    EXPECT_EQ(a.ResetCDCount, 2);
    EXPECT_EQ(a.TicketGetCount, 2);
    EXPECT_EQ(a.GainTicket(2, 1, 2), ArenaData::TicketGain::Server);
    EXPECT_EQ(a.GainTicket(2, 2, 2), ArenaData::TicketGain::None);
    EXPECT_EQ(a.ResetCDCount, 2) << "a server gain changes no device counter";
    EXPECT_EQ(a.TicketGetCount, 2);
    // Server tickets and card extra are both 0 here, so the 2 can only be the two gained on the
    // device.
    EXPECT_EQ(a.AvailableTickets(0, 0), 2);

    // A device limit of 0 skips the local step at once, and the gained count stays 0 because a
    // server gain is not booked in this record.
    ArenaData noCard;
    EXPECT_EQ(noCard.GainTicket(0, 0, 2), ArenaData::TicketGain::Server);
    EXPECT_EQ(noCard.TicketGetCount, 0);
}

// All four counters start above 0, so each assertion shows either a real clearing or a real
// survival: used 2, gained 4 and ResetCDCount 1 go to 0, while the 3 shop tickets stay.
TEST(ArenaData, TheDailyResetForgetsTheDaysCountersButKeepsShopTickets) {
    ArenaData a = WithCounters({3, 2, 4});
    a.ResetCDCount = 1;
    a.ResetCache();
    EXPECT_EQ(a.ResetCDCount, 0);
    EXPECT_EQ(a.MoreTicketUseCount, 0);
    EXPECT_EQ(a.TicketGetCount, 0);
    EXPECT_EQ(a.shopArenaTicket, 3);
    EXPECT_FALSE(a.IsDitty()) << "the daily reset saves afterwards";
}

// The best rank is the smaller of the stored and the claimed one, since 1 is the top. A claim at
// rank 1 raises rankOneCount even if the best was already 1, as the last row shows: the count
// follows claims, not improvements.
TEST(ArenaData, ASeasonClaimAlwaysMarksTheRecord) {
    struct Case {
        int bestRank, rank, bestAfter, rankOnes;
    } cases[] = {
        {20, 5, 5, 0},
        {5, 8, 5, 0},  // a worse rank keeps the best, but the claim still has to be saved
        {3, 1, 1, 1},
        {1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        ArenaData a;
        a.bestRank = c.bestRank;
        a.SynvBestRank(c.rank);
        EXPECT_EQ(a.bestRank, c.bestAfter) << c.rank;
        EXPECT_EQ(a.rankOneCount, c.rankOnes) << c.rank;
        EXPECT_EQ(a.rewardClaimed, 1) << c.rank;
        EXPECT_TRUE(a.IsDitty()) << c.rank;
    }
}

TEST(ArenaData, FightsAndStoreRowsAreCounted) {
    ArenaData a;
    // A server count of 0 makes this fight forced, so the check after RemoveEnemy proves that the
    // flag is cleared along with the enemy id.
    a.StartFight("x", 0);
    a.RemoveEnemy();
    EXPECT_FALSE(a.force);
    EXPECT_EQ(a.curEnemyId, "");
    a.AddGameCount();
    a.AddGameCount();
    EXPECT_EQ(a.gameCount, 2);
    a.GetArenaStore(3);
    a.GetArenaStore(5);
    // Row 3 comes a second time and must not be added again; the list keeps the order of first
    // purchase.
    a.GetArenaStore(3);
    EXPECT_EQ(a.boughtCache, (std::vector<int>{3, 5}));
}

class ArenaDataClock : public ::testing::Test {
protected:
    // The pinned time is shared by the whole process. Releasing it here, which gtest does even
    // after a failed assertion, keeps it from reaching later tests.
    void TearDown() override { NetTime::SetNowForTests(std::nullopt); }
};

// The gate needs a group id first. State 0 then shows whatever the close time says, state 1 shows
// up to and including the close time, and other states do not show.
TEST_F(ArenaDataClock, TheCompetitionShowsWhileOpenOrUntilItsCloseTime) {
    const DateTime now(2026, 12, 29, 12, 0, 0);
    NetTime::SetNowForTests(now);
    // The record keeps its close time as the decimal text of ToBinary, so the cases build the same
    // text. One tick to either side pins the border exactly: equal to now still shows, one tick
    // less does not.
    const std::string at = std::to_string(now.ToBinary());
    const std::string tickBefore = std::to_string(now.AddTicks(-1).ToBinary());
    const std::string tickAfter = std::to_string(now.AddTicks(1).ToBinary());
    struct Case {
        const char* what;
        std::string group;
        int state;
        std::string closeTime;
        bool shows;
    } cases[] = {
        {"not enrolled", "", 0, "0", false},
        {"not enrolled while closing", "", 1, tickAfter, false},
        {"open, never closing", "g1", 0, "0", true},
        {"open, a past close time", "g1", 0, tickBefore, true},
        {"closing at this instant", "g1", 1, at, true},
        {"closing a tick later", "g1", 1, tickAfter, true},
        {"closed a tick ago", "g1", 1, tickBefore, false},
        {"closing, no close time", "g1", 1, "0", false},
        {"closing, an unreadable close time", "g1", 1, "soon", false},
        {"state 2", "g1", 2, tickAfter, false},
        {"state 7", "g1", 7, tickAfter, false},
    };
    for (const Case& c : cases) {
        // A new record for each row keeps the group, state and close time of one case out of the
        // next.
        ArenaData a;
        a.comGroupId = c.group;
        a.comState = c.state;
        a.comCloseTime = c.closeTime;
        EXPECT_EQ(a.ShouldOpenCom(), c.shows) << c.what;
    }
    // One tick on: the close time has passed.
    ArenaData a;
    a.comGroupId = "g1";
    a.comState = 1;
    a.comCloseTime = at;
    NetTime::SetNowForTests(now.AddTicks(1));
    // Only the clock differs from the row that closes at this instant: the gate compares with
    // NetTime when asked, so the competition disappears without any write to the record, whose
    // state is still 1.
    EXPECT_FALSE(a.ShouldOpenCom());
}

// The whole key list is compared, so adding, renaming or moving a stored field fails here and has
// to be a deliberate change.
TEST(ArenaData, TheRecordKeepsItsKeysInOrderThroughARoundTrip) {
    ArenaData fresh;
    std::string text;
    ASSERT_TRUE(fresh.ToJsonText(text));
    // ordered_json keeps the keys as they stand in the text; the plain json type would sort them
    // and hide a changed order.
    auto doc = nlohmann::ordered_json::parse(text);
    std::vector<std::string> keys;
    for (const auto& [key, value] : doc.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"GetFileName",
                                              "isFirstLoad",
                                              "hasPullDownArenaReward",
                                              "cacheRewardArena",
                                              "arenaUserId",
                                              "arenaUserName",
                                              "arenaId",
                                              "curEnemyId",
                                              "oldScore",
                                              "force",
                                              "CompetitivePoints",
                                              "TicketGetCount",
                                              "ResetCDCount",
                                              "MoreTicketUseCount",
                                              "shopArenaTicket",
                                              "gameCount",
                                              "boughtCache",
                                              "bestRank",
                                              "cacheArenaID",
                                              "cacheArenaBattleCount",
                                              "rewardClaimed",
                                              "rankOneCount",
                                              "comGroupId",
                                              "comState",
                                              "comCloseTime"}));
    EXPECT_EQ(doc["GetFileName"], "ArenaData.json");
    // A fresh record starts at best rank 20, not 0. Since smaller is better, a start of 0 could
    // not be beaten by any claim.
    EXPECT_EQ(doc["bestRank"], 20);
    EXPECT_EQ(doc["comCloseTime"], "0");
    EXPECT_EQ(doc["arenaUserId"], "");

    ArenaData a;
    a.hasPullDownArenaReward = true;
    a.arenaUserId = "au7";
    a.arenaId = "tindels:s_12:arena:3";
    a.force = true;
    a.CompetitivePoints = 340;
    a.TicketGetCount = 2;
    // The rows are out of numeric order on purpose of the check below: reading back must give 4, 1
    // and not a sorted list.
    a.boughtCache = {4, 1};
    a.bestRank = 3;
    a.rankOneCount = 2;
    a.comGroupId = "g9";
    a.comState = 1;
    // Eighteen digits are more than a double can hold exactly (its whole numbers are exact up to
    // 2^53, about 9.0e15), so the value stays text and is compared digit for digit.
    a.comCloseTime = "638712345678901234";
    ASSERT_TRUE(a.ToJsonText(text));
    ArenaData back;
    ASSERT_TRUE(back.FromJsonText(text));
    EXPECT_TRUE(back.hasPullDownArenaReward);
    EXPECT_EQ(back.arenaUserId, "au7");
    EXPECT_EQ(back.arenaId, "tindels:s_12:arena:3");
    EXPECT_TRUE(back.force);
    EXPECT_EQ(back.CompetitivePoints, 340);
    EXPECT_EQ(back.TicketGetCount, 2);
    EXPECT_EQ(back.boughtCache, (std::vector<int>{4, 1}));
    EXPECT_EQ(back.bestRank, 3);
    EXPECT_EQ(back.rankOneCount, 2);
    EXPECT_EQ(back.comGroupId, "g9");
    EXPECT_EQ(back.comState, 1);
    EXPECT_EQ(back.comCloseTime, "638712345678901234");
}

// The record as the save manager writes it and a new save manager reads it back.
class ArenaDataStore : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SaveDataMgr::ResetForTests();
    }
    // This mirrors SetUp: the manager's game object is destroyed while the engine fixture still
    // stands, and only then is the base torn down.
    void TearDown() override {
        Forget();
        EngineTest::TearDown();
    }
    // Plays the end of the process for the save manager. HeldInstance may be null, in which case
    // there is no object to destroy; the static state is reset either way, so the next Instance
    // call starts anew.
    static void Forget() {
        if (SaveDataMgr* live = SaveDataMgr::HeldInstance())
            engine::Object::DestroyImmediate(live->gameObject());
        SaveDataMgr::ResetForTests();
    }
    // The order carries the test: write what is dirty, drop the manager, then load through a new
    // one. What comes back therefore was read from the store, not handed over from memory. Go on
    // with the returned record, as the earlier one belongs to the dropped manager.
    static std::shared_ptr<ArenaData> Stored() {
        SaveDataMgr::Instance()->WriteDirtyNow();
        Forget();
        return SaveDataMgr::Instance()->LoadPlayerData<ArenaData>();
    }
};

TEST_F(ArenaDataStore, AClaimAtAWorseRankAndAUsedTicketSurviveAReload) {
    std::shared_ptr<ArenaData> arena = SaveDataMgr::Instance()->LoadPlayerData<ArenaData>();
    arena->bestRank = 3;
    arena->shopArenaTicket = 2;
    // Rank 8 does not beat 3, so the claim changes rewardClaimed but not bestRank. If the record
    // were marked only for a better rank, the claim would be lost in the reload.
    arena->SynvBestRank(8);
    std::shared_ptr<ArenaData> back = Stored();
    EXPECT_EQ(back->rewardClaimed, 1);
    EXPECT_EQ(back->bestRank, 3);

    // The reloaded record has seen no other change, so this call alone must mark it. With a card
    // extra of 0, one of the 2 shop tickets is spent and 1 is left after the second reload.
    back->UseDeviceTicket(0);
    EXPECT_EQ(Stored()->shopArenaTicket, 1);
}

}  // namespace arena_data_test
