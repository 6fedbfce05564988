// An arena fight from a row's button through its win report: the opponent and force kept at the
// start, the device ticket a forced win uses, the straight win of an armyless opponent, the extra
// points of the card effect, the counters of the start and the one report per showing. A picture
// of the win result when SCREENSHOT_DIR is set.
#include "social/UI_ArenaResult.h"

#include <gtest/gtest.h>

#include "ArenaScreenFixture.h"
#include "battle/BattleManager.h"
#include "battle/UI_Battle.h"
#include "cards/CardEffectManager.h"
#include "cards/CardManager.h"
#include "cards/CardSkill.h"
#include "core/EnumExtension.h"
#include "economy/MissionData.h"
#include "economy/MissionMgr.h"
#include "engine/base/Debug.h"
#include "hub/ClueData.h"
#include "hub/ClueManager.h"
#include "hub/DailyMissionData.h"
#include "hub/DailyMissionManager.h"
#include "net/ChangeJournal.h"
#include "platform/CounterHelper.h"
#include "social/ArenaRankItem.h"

namespace arenascreentest {

// Sets up the records that a fight's start and its win change, then offers helpers that lead from
// an opened arena to the result screen. The screen itself is written with a leading ::, since the
// fixture has the same name.
class UI_ArenaResult : public ArenaScreenFixture {
protected:
    void SetUp() override {
        ArenaScreenFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The reset comes first, then the new record, then the initialisation that works on it, so
        // clues reached by an earlier test do not count here.
        ClueManager::ResetForTests();
        root->ClueData = std::make_shared<::ClueData>();
        ClueManager::Instance()->InitClueState();
        root->ArenaData->arenaUserId = "me";
        // The points before any win; the collecting test adds 25 to these 40.
        root->ArenaData->CompetitivePoints = 40;
        root->MissionData = std::make_shared<::MissionData>();
        root->DailyMissionData = std::make_shared<::DailyMissionData>();
    }
    void TearDown() override {
        // These managers are singletons that outlive a test, so their state is dropped before the
        // base takes the rest down.
        ClueManager::ResetForTests();
        ::BattleManager::ResetForTests();
        ArenaScreenFixture::TearDown();
    }
    static int Missions() { return MissionMgr::Instance()->GetProgress(MissionType::今日参与x次竞技场战斗); }
    static int DailyFights() {
        return DailyMissionManager::Instance()->GetProgress(DailyMissonType::进行n次竞技场战斗);
    }
    // The arena open with that many server tickets; "foe" (armyless unless armed) at rank 1, the
    // player at 2.
    ::UI_Arena* OpenWith(int tickets, bool armedFoe = false) {
        ordered_json ranking = Ranking(3, 2, "me");
        // The first entry is replaced after the ranking is built. Whether this foe has an army
        // decides what its button does: without one the win is reported at once, with one a battle
        // has to be fought.
        ranking["rankList"][0] = Entry(1, "foe", armedFoe);
        ScriptArena(Registration("me", tickets), ranking);
        return OpenArena();
    }
    // A press of foe's fight button; the result opens at once. The win answer when given.
    ::UI_ArenaResult* Fight(::UI_Arena* arena, const ordered_json& answer = nullptr) {
        // The answer is scripted before the press, because an armyless foe's win is reported
        // straight from the button. Without an answer no reply is set up.
        if (!answer.is_null())
            Script("arena/battleHistory/battleEnd", ordered_json::array({{{"code", 1}, {"data", answer}}}));
        arena->arenaRankItems[0]->btnBattle->onClick().Invoke();
        // The press sets off several steps in turn, so settling and frames alternate until the
        // report is answered and the result screen is up.
        EXPECT_TRUE(testsupport::Settle());
        Frames(2);
        EXPECT_TRUE(testsupport::Settle());
        Frames(1);
        return UIMgr::Instance()->FindUI<::UI_ArenaResult>();
    }
    // The score is a change, not a new total: 30 on top of 998 is shown as 1028. The rank, total
    // score and ticket fields are fixed.
    static ordered_json Answer(int score, int arenaPoint) {
        return {{"arenaRank", 1},
                {"arenaScore", 0},
                {"arenaTicket", 0},
                {"score", score},
                {"arenaPoint", arenaPoint}};
    }
};

TEST_F(UI_ArenaResult, ForcedWinUsesTheShopTicketAndAWinWithServerTicketsUsesNone) {
    // One device ticket and no server ticket is the case in which a win is sent as forced.
    root->ArenaData->shopArenaTicket = 1;
    ::UI_Arena* arena = OpenWith(0);
    ASSERT_NE(arena, nullptr);
    ::UI_ArenaResult* result = Fight(arena, Answer(30, 20));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(testsupport::PostedField("arena/battleHistory/battleEnd", "force"),
              std::vector<ordered_json>{true});
    EXPECT_EQ(testsupport::PostedField("arena/battleHistory/battleEnd", "enemyId"),
              std::vector<ordered_json>{"foe"});
    EXPECT_EQ(root->ArenaData->shopArenaTicket, 0);
    EXPECT_EQ(root->ArenaData->curEnemyId, "") << "the shown win ends the fight";
    EXPECT_FALSE(root->ArenaData->force);
    EXPECT_EQ(root->ArenaData->cacheArenaBattleCount, 1);
    EXPECT_TRUE(result->WinPanel->activeSelf());
    EXPECT_TRUE(result->back_btn_win->interactable());
    EXPECT_EQ(result->tvOldScore->text(), "998");
    EXPECT_FALSE(result->tvScore->gameObject()->activeSelf());
    // The new score appears with a delay, so it is checked as hidden first and read after these
    // frames.
    Frames(40);
    EXPECT_TRUE(result->tvScore->gameObject()->activeSelf()) << "half a second later";
    EXPECT_EQ(result->tvScore->text(), "1028");
    Shot("UI_ArenaResult_win");

    result->reported = false;
    result->CloseSelf(true);
    Frames(1);
    engine::Debug::ClearCapture();
    // Now it is the other way round: the device holds no ticket and the server gives two, so the
    // fight must not be forced.
    root->ArenaData->shopArenaTicket = 0;
    ::UI_Arena* again = OpenWith(2);
    ASSERT_NE(again, nullptr);
    // A copy of the whole record, not another pointer to it, which would change along with the
    // fight.
    const ArenaData before = *root->ArenaData;
    ASSERT_NE(Fight(again, Answer(30, 20)), nullptr);
    // Just the second fight's report is expected in this list; the true of the first must not be
    // in it.
    EXPECT_EQ(testsupport::PostedField("arena/battleHistory/battleEnd", "force"),
              std::vector<ordered_json>{false});
    EXPECT_EQ(root->ArenaData->shopArenaTicket, before.shopArenaTicket);
    EXPECT_EQ(root->ArenaData->MoreTicketUseCount, before.MoreTicketUseCount);
    EXPECT_EQ(root->ArenaData->TicketGetCount, before.TicketGetCount);
}

TEST_F(UI_ArenaResult, ExtraPointsOfTheCardAreGrantedApartAndCollectedWithTheAnswersPoints) {
    CardSkill extra;
    extra.SkillType = EnumExtension::GetName(EffectType::竞技场胜利获取的竞技场点数增加x);
    extra.skillParam = {5};
    CardManager::Instance()->CalculateAddition({extra}, "g", false, "null", 0);
    // Confirms that the effect is in force before the fight, so that a wrong sum later points to
    // the result screen and not to the card.
    ASSERT_EQ(CardEffectManager::Instance()->GetArenaWinPointAdd(), 5);
    ::UI_Arena* arena = OpenWith(3);
    ASSERT_NE(arena, nullptr);
    ::UI_ArenaResult* result = Fight(arena, Answer(10, 20));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->tvRewardPoint->text(), "x20");
    // The label shows the answer's 20 alone, while the amount to collect includes the card's 5: 20
    // + 5 = 25.
    EXPECT_EQ(result->point, 25);
    EXPECT_EQ(result->tvPoint->text(), "40") << "the points before the win";
    EXPECT_TRUE(testsupport::Settle());
    // The card's extra travels as a change of its own with its own reason, apart from the win
    // report.
    EXPECT_EQ(testsupport::PostedField("user/updateUserInfoCountry", "getType"),
              std::vector<ordered_json>{"战斗胜利额外获得"});
    result->CollectReward();
    // The shown number is waited for because it need not reach its end at once: 40 + 25 = 65.
    EXPECT_TRUE(testsupport::PumpUntil([&] { return result->tvPoint->text() == "65"; }, 5));
    EXPECT_EQ(root->arenaPointTotal, 65);
}

// The win's card extra with its reply stalled past the time-out and the result closed, then a
// restart: the ledger takes it once. A win with giant points sends both kinds as one change.
TEST_F(UI_ArenaResult, AStalledWinChangeWithTheScreenClosedIsPaidOnceAcrossARestart) {
    CardSkill extra;
    extra.SkillType = EnumExtension::GetName(EffectType::竞技场胜利获取的竞技场点数增加x);
    extra.skillParam = {5};
    CardManager::Instance()->CalculateAddition({extra}, "g", false, "null", 0);
    ::UI_Arena* arena = OpenWith(3);
    ASSERT_NE(arena, nullptr);
    ASSERT_EQ(ServerArenaPoints(), 0);
    // Requests made while opening the arena are counted first, so the later checks speak of the
    // additional ones.
    const int sent = Hits(ApiService::UpdateUserInfo);
    ASSERT_NO_FATAL_FAILURE(Script(ApiService::UpdateUserInfo, ordered_json::array({{{"stallMs", 16000}}})));
    // The win report gets its answer normally; the stall above applies to the change that carries
    // the card's points.
    Script("arena/battleHistory/battleEnd", ordered_json::array({{{"code", 1}, {"data", Answer(10, 20)}}}));
    arena->arenaRankItems[0]->btnBattle->onClick().Invoke();
    // The win's change stalls: the screen is waited for, not the network.
    ::UI_ArenaResult* result = nullptr;
    // Both conditions matter: the result must exist so it can be closed, and the change must have
    // reached the server so that it is the stalled one. Settling here would wait for the stalled
    // reply.
    ASSERT_TRUE(testsupport::PumpUntil([&] {
        result = UIMgr::Instance()->FindUI<::UI_ArenaResult>();
        return result && Hits(ApiService::UpdateUserInfo) > sent;
    }));
    // The unanswered change stays in the journal, which is what lets it be finished after its
    // screen is gone.
    ASSERT_EQ(::ChangeJournal::All().size(), 1u);
    result->CloseSelf(true);
    Frames(1);
    HoldReadBack();
    ASSERT_TRUE(AwaitSettledChange(Hits(ApiService::GetUserInfo)));
    // The points are 5 and not 10 although the change was sent twice, since the second try carries
    // the same id.
    EXPECT_EQ(ServerArenaPoints(), 5);
    EXPECT_EQ(Hits(ApiService::UpdateUserInfo), sent + 2) << "the stalled try and its resend under one id";

    Restart();
    ::ChangeJournal::Instance()->ResendOpen();
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(ServerArenaPoints(), 5);
    // Nothing was left open, so resending after the restart adds no request and no points.
    EXPECT_EQ(Hits(ApiService::UpdateUserInfo), sent + 2);

    ::UI_ArenaResult::SubmitWinPoints(5, 12, ::UI_ArenaResult::WinGiantReason());
    ASSERT_TRUE(testsupport::PumpUntil([] { return ::ChangeJournal::All().empty(); }));
    const ordered_json ledger = Direct("GET", ApiService::GetUserInfo)["data"];
    // The earlier 5 and the new 5 make 10 arena points, while the 12 giant points are the first of
    // their kind.
    EXPECT_EQ(ledger.value("arenaPoint", -1), 10);
    EXPECT_EQ(ledger.value("greatPoint", -1), 12);
    EXPECT_EQ(Hits(ApiService::UpdateUserInfo), sent + 3) << "both kinds in one change";
}

// A forced win against the server's own arena, killed after the server counted it and before its
// answer: the next start settles it under its id, so the device's ticket is used once and the
// card's extra points are paid once, with the server counting one fight.
TEST_F(UI_ArenaResult, AForcedWinKilledAfterTheServerCountedItUsesTheDevicesTicketOnceAtTheNextStart) {
    CardSkill extra;
    extra.SkillType = EnumExtension::GetName(EffectType::竞技场胜利获取的竞技场点数增加x);
    extra.skillParam = {5};
    CardManager::Instance()->CalculateAddition({extra}, "g", false, "null", 0);
    // This test restarts twice and reads the ticket back, so the records have to be ones that are
    // stored.
    UseStoredRecords();
    root->ArenaData->arenaUserId = "";
    ::UI_Arena* arena = OpenArena();  // registered with the server, among its robots
    ASSERT_NE(arena, nullptr);
    ASSERT_TRUE(arena->userBody.has_value());
    std::string foe;
    // Any opponent will do; the loop keeps the last row that is not the player's own.
    for (const auto& item : arena->arenaRankItems)
        if (item && item->m_Rank.id != arena->userBody->id) foe = item->m_Rank.id;
    ASSERT_FALSE(foe.empty());
    root->ArenaData->arenaUserId = arena->userBody->id;
    // Writes by hand what the start of a forced fight leaves behind: the opponent, the force flag
    // and one device ticket. Marking the record dirty gets it stored, so the restarted client
    // finds the ticket.
    root->ArenaData->curEnemyId = foe;
    root->ArenaData->force = true;
    root->ArenaData->shopArenaTicket = 1;
    root->ArenaData->SetDirty();
    // Asks the server for the length of the player's history, so it tells what the server has
    // counted even while the client still waits for its answer. A missing total gives -1, which
    // matches neither 0 nor 1.
    auto fights = [&] {
        return Direct("POST", ApiService::ArenaBattleHistory,
                      {{"id", arena->userBody->id},
                       {"arenaId", arena->userBody->arenaId},
                       {"size", 20},
                       {"page", 1}})["data"]
            .value("total", -1);
    };
    ASSERT_EQ(fights(), 0);
    // The delay keeps the answer back for 8 s, which leaves time to restart between the server's
    // count and the client's hearing of it.
    ASSERT_NO_FATAL_FAILURE(Script(ApiService::ArenaBattleEnd, ordered_json::array({{{"stallMs", 8000}}})));
    UIMgr::TryAsyncOpen<::UI_ArenaResult>("", [](::UI_ArenaResult* screen) {
        if (screen) screen->SubmitArenaWin();
    });
    // The restart must not come sooner: before the server has counted the fight, this would be a
    // win that never arrived.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return fights() == 1; }));
    // Taken after the fight was counted but before the change is settled, so the difference at the
    // end is the card's extra alone.
    const int points = ServerArenaPoints();

    Restart();
    const std::vector<PendingChange> open = ::ChangeJournal::Instance()->Open();
    ASSERT_EQ(open.size(), 1u) << "the win, committed before it left";
    EXPECT_EQ(open[0].route, ApiService::ArenaBattleEnd);
    // The ticket is still there, because it is used when the win is settled and not when it is
    // sent.
    EXPECT_EQ(root->ArenaData->shopArenaTicket, 1);
    HoldReadBack();
    ::ChangeJournal::Instance()->ResendOpen();
    ASSERT_TRUE(testsupport::PumpUntil([] { return ::ChangeJournal::All().empty(); }));

    // The second restart reads the record from storage again, so the used ticket is shown to be
    // saved and not merely changed in memory.
    Restart();
    EXPECT_EQ(root->ArenaData->shopArenaTicket, 0) << "used in the settle's own commit";
    // Two requests reached the server, yet the history still holds one fight.
    EXPECT_EQ(fights(), 1);
    EXPECT_EQ(ServerArenaPoints(), points + 5) << "the card's extra, once";
    EXPECT_EQ(Hits(ApiService::ArenaBattleEnd), 2) << "the win and its resend";
}

TEST_F(UI_ArenaResult, ArmylessFoeWinsAtOnceAndTheStartCountsTheTenthFightsClue) {
    // Starting from 8, the two fights below are the ninth and the tenth, one on each side of the
    // clue's limit.
    root->ArenaData->gameCount = 8;
    ::UI_Arena* arena = OpenWith(3);
    ASSERT_NE(arena, nullptr);
    ::UI_ArenaResult* result = Fight(arena, Answer(10, 1));
    ASSERT_NE(result, nullptr) << "no battle: the result opens at once";
    EXPECT_EQ(root->ArenaData->gameCount, 9);
    EXPECT_FALSE(ClueManager::Instance()->IsReached(ClueType::PlayTenArena)) << "the ninth start";
    EXPECT_EQ(UIMgr::Instance()->FindUI<::UI_Arena>(), nullptr) << "the arena screen went for the fight";
    // The answer's point is not added yet: the total stays at 40 until the reward is collected.
    EXPECT_EQ(root->arenaPointTotal, 40);

    // A second report while it shows is ignored.
    result->SubmitArenaWin();
    EXPECT_TRUE(testsupport::Settle());
    EXPECT_EQ(testsupport::PostedBodies("arena/battleHistory/battleEnd").size(), 1u);

    result->CloseSelf(true);
    Frames(1);
    ::UI_Arena* again = OpenWith(3);
    ASSERT_NE(again, nullptr);
    ASSERT_NE(Fight(again, Answer(10, 1)), nullptr);
    EXPECT_EQ(root->ArenaData->gameCount, 10);
    EXPECT_TRUE(ClueManager::Instance()->IsReached(ClueType::PlayTenArena));
}

TEST_F(UI_ArenaResult, AnAttackCountsBothFightMissionsAndARevengeOnlyTheDailyOne) {
    ::UI_Arena* arena = OpenWith(3);
    ASSERT_NE(arena, nullptr);
    // Set to true beforehand, so that finding it false afterwards proves that the attack cleared
    // it.
    CounterHelper::Instance()->arenaBattleFromChallenge = true;
    ::UI_ArenaResult* result = Fight(arena, Answer(10, 1));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(Missions(), 1);
    EXPECT_EQ(DailyFights(), 1);
    EXPECT_FALSE(CounterHelper::Instance()->arenaBattleFromChallenge) << "a ranking attack";

    result->CloseSelf(true);
    Frames(1);
    ::UI_Arena* again = OpenWith(3);
    ASSERT_NE(again, nullptr);
    // Set again because the attack cleared it; the revenge is expected to leave it as it is.
    CounterHelper::Instance()->arenaBattleFromChallenge = true;
    Script("arena/battleHistory/battleEnd", ordered_json::array({{{"code", 1}, {"data", Answer(10, 1)}}}));
    RegisterBody enemy;
    enemy.id = "foe";
    // Calls the revenge directly on a ranking row with nothing but the enemy's id, which spares
    // the test from opening a history.
    again->arenaRankItems[0]->OnRevenge(enemy);
    EXPECT_TRUE(testsupport::Settle());
    Frames(2);
    EXPECT_TRUE(testsupport::Settle());
    EXPECT_NE(UIMgr::Instance()->FindUI<::UI_ArenaResult>(), nullptr);
    EXPECT_EQ(Missions(), 1) << "a revenge is not an arena participation";
    // The daily count goes from 1 to 2 while the other mission stays at 1 from the attack.
    EXPECT_EQ(DailyFights(), 2);
    EXPECT_TRUE(CounterHelper::Instance()->arenaBattleFromChallenge) << "a revenge leaves the flag";
}

TEST_F(UI_ArenaResult, ALostBattleSendsNothingAndKeepsTheOpponent) {
    root->ArenaData->shopArenaTicket = 1;
    // A win raises this count, as the first test shows from 0 to 1, so a 3 that stays 3 tells that
    // no win was booked.
    root->ArenaData->cacheArenaBattleCount = 3;
    root->ArenaData->cacheArenaID = "x:s_12:y:7";  // the same arena: the login keeps the count
    ::UI_Arena* arena = OpenWith(0, true);
    ASSERT_NE(arena, nullptr);
    arena->arenaRankItems[0]->btnBattle->onClick().Invoke();
    EXPECT_TRUE(testsupport::Settle());
    Frames(5);
    EXPECT_TRUE(testsupport::Settle());
    // The flag is set when the fight starts, but the ticket it stands for is used by a win, so
    // both can be seen side by side here.
    EXPECT_TRUE(root->ArenaData->force) << "no server ticket left at the start";
    // Ends the battle as lost through its own screen, the path on which no win report may be sent.
    if (UI_Battle* hud = BattleManager::Instance()->battleUI.get()) hud->ShowPVPResult(false);
    EXPECT_TRUE(testsupport::Settle());
    Frames(2);
    EXPECT_TRUE(testsupport::PostedBodies("arena/battleHistory/battleEnd").empty());
    EXPECT_EQ(UIMgr::Instance()->FindUI<::UI_ArenaResult>(), nullptr);
    // A shown win clears the opponent; after a loss it stays in the record.
    EXPECT_EQ(root->ArenaData->curEnemyId, "foe");
    EXPECT_EQ(root->ArenaData->shopArenaTicket, 1) << "no ticket used";
    EXPECT_EQ(root->ArenaData->cacheArenaBattleCount, 3);
}

}  // namespace arenascreentest
