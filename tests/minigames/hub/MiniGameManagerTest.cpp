// The hub's table, play counts and progress in the extra record, and the hand-over to a game's
// scene and back, against a devserver.
#include "minigames/hub/MiniGameManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MiniGameHubFixture.h"
#include "engine/base/Debug.h"
#include "hub/UI_Main.h"
#include "minigames/cogmarch/CogmarchScene.h"
#include "minigames/hub/UI_MiniGame.h"
#include "minigames/hub/UI_MiniGameLevel.h"

namespace minigamehubtest {
namespace {

// Drives the hub through its table load, play counts, stored progress and scene changes, checking
// both the extra record in memory and the number of uploads the devserver received. Each test
// calls Load, which fills the game list from the table; where uploads are counted, Settle runs
// before the counter is read again, so that requests under way have ended. The fixture class hides
// the global class of the same name, so static members are written ::MiniGameManager and the
// instance is reached through hub.
class MiniGameManager : public MiniGameHubTest {};

TEST_F(MiniGameManager, TheTableIsSortedBySortThenIdAndMaxLevelDefaultsTo50) {
    ASSERT_TRUE(Load());
    ASSERT_EQ(hub->MiniGameList.size(), 2u);
    EXPECT_EQ(hub->MiniGameList[0].Cfg.Id, 1) << "equal Sort: Id decides";
    EXPECT_EQ(hub->MiniGameList[0].Cfg.Scene, "zizuzevur");
    EXPECT_EQ(hub->MiniGameList[0].Cfg.MaxLevel, 50) << "left out of the table";
    EXPECT_EQ(hub->MiniGameList[1].Cfg.Id, 2);
    EXPECT_EQ(hub->MiniGameList[1].Cfg.MaxLevel, 10);

    // Sort 1 holds the ids 3 and 1, Sort 2 holds 7 and 5. Ordering each group by Id gives 1, 3 and
    // then 5, 7.
    std::vector<MiniGameCfg> list(4);
    const int ids[] = {7, 3, 5, 1}, sorts[] = {2, 1, 2, 1};
    for (int i = 0; i < 4; ++i) list[i].Id = ids[i], list[i].Sort = sorts[i];
    ::MiniGameManager::SortCfgs(list);
    std::vector<int> order;
    for (const MiniGameCfg& c : list) order.push_back(c.Id);
    EXPECT_EQ(order, (std::vector<int>{1, 3, 5, 7}));
}

TEST_F(MiniGameManager, FirstSeenGamesGetTheirDailyPlaysWithOneUpload) {
    // Read before Load, because the upload under test follows from loading the table.
    const int before = Hits(kUpload);
    ASSERT_TRUE(Load());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Hits(kUpload) - before, 1) << "once, not once per game";
    EXPECT_EQ(Game(1).RemainCount(), 3);
    EXPECT_EQ(Game(2).RemainCount(), 5);
    // The record is keyed by the game's id as text and holds exactly the games of the table.
    EXPECT_EQ(Extra().miniGameRemainCountDict, (std::map<std::string, int>{{"1", 3}, {"2", 5}}));

    // Nothing missing: a rebuild uploads nothing.
    hub->RefreshMiniGameData();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Hits(kUpload) - before, 1);
}

TEST_F(MiniGameManager, TheDailyResetRefillsEveryGameWithOneUpload) {
    ASSERT_TRUE(Load());
    // A surplus and an empty count must both end at the daily plays, 9 at 3 and 0 at 5, so the
    // refill sets the count and neither adds to it nor only tops it up.
    Extra().miniGameRemainCountDict["1"] = 9;  // more than its daily plays
    Extra().miniGameRemainCountDict["2"] = 0;
    NetExtraDataMgr::Instance()->ResetDaily();
    ASSERT_TRUE(Settle());
    // Read after the requests of ResetDaily have settled, so the one upload counted below belongs
    // to the event.
    const int before = Hits(kUpload);
    Fennick::EventManager::Instance()->DispatchEvent("NotifyRefreshOn5");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Hits(kUpload) - before, 1);
    EXPECT_EQ(Game(1).RemainCount(), 3);
    EXPECT_EQ(Game(2).RemainCount(), 5);

    // Destroyed, the hub no longer listens.
    hub->DestroyInstance();
    // A hub still listening would find both games missing, fill them in and upload. The empty
    // dictionary and the unchanged counter show that it does not.
    Extra().miniGameRemainCountDict.clear();
    Fennick::EventManager::Instance()->DispatchEvent("NotifyRefreshOn5");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Hits(kUpload) - before, 1);
    EXPECT_TRUE(Extra().miniGameRemainCountDict.empty());
}

TEST_F(MiniGameManager, ChangeCountRefusesTooFewPlaysAndClampsNothingAbove) {
    ASSERT_TRUE(Load());
    ASSERT_TRUE(Settle());
    // Raised so that the third case crosses it: 8 + 5 ends at 13, although MaxCount is 10.
    Game(2).Cfg.MaxCount = 10;
    struct Case {
        const char* name;
        int id, left, change;
        bool ok;
        int after;
        int uploads;
    } cases[] = {
        {"spend with none left", 2, 0, -1, false, 0, 0},
        {"spend the last", 2, 1, -1, true, 0, 1},
        {"add above MaxCount", 2, 8, 5, true, 13, 1},
        {"an unknown game", 9, 0, 1, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Game dereferences the lookup, so the unknown id 9 must not reach it. Setting the count
        // sends nothing by itself, as the first case with its 0 uploads shows.
        if (hub->GetMiniGameDataByCfgId(c.id)) Game(c.id).RemainCount(c.left);
        const int before = Hits(kUpload);
        EXPECT_EQ(hub->ChangeCount(c.id, c.change), c.ok);
        ASSERT_TRUE(Settle());
        EXPECT_EQ(Hits(kUpload) - before, c.uploads);
        if (hub->GetMiniGameDataByCfgId(c.id)) {
            EXPECT_EQ(Game(c.id).RemainCount(), c.after);
        }
    }
    EXPECT_FALSE(Extra().miniGameRemainCountDict.contains("9"));
}

// A spent play reaches the device's store with the change, whether the upload fails or never
// answers before a kill: the next start's save manager reads it spent.
TEST_F(MiniGameManager, ASpentPlayIsStoredWithTheChangeWhateverTheUploadMeets) {
    ASSERT_TRUE(Load());
    ASSERT_TRUE(Settle());
    for (const char* upload : {R"({"code": 500})", R"({"stallMs": 16000})"}) {
        SCOPED_TRACE(upload);
        // Set back to 3 in each pass, since the pass before left 2. Without this the second pass
        // would end at 1.
        Game(2).RemainCount(3);
        ASSERT_NO_FATAL_FAILURE(
            Script(kUpload, nlohmann::ordered_json::array({nlohmann::ordered_json::parse(upload)})));
        ASSERT_TRUE(hub->ChangeCount(2, -1));
        // No frame is run between the change and this drop, so the stored 2 read below was written
        // by ChangeCount itself and not by a later reply.
        DropProcessMemory();
        std::shared_ptr<NetExtraData> stored = SaveDataMgr::Instance()->LoadPlayerData<NetExtraData>();
        EXPECT_EQ(stored->miniGameRemainCountDict.at(Game(2).Key()), 2);
        // The extra record comes back first and the rebuild second, because the rebuild makes the
        // hub's games from that record.
        NetExtraDataMgr::Instance()->OnNetRefresh();
        hub->RefreshMiniGameData();
        EXPECT_EQ(Game(2).RemainCount(), 2);
    }
}

TEST_F(MiniGameManager, ProgressReadsLevelOneUntilStoredAndStartingWritesNone) {
    ASSERT_TRUE(Load());
    // Level 1 is only what a missing entry reads as. Starting the game must not turn it into a
    // stored one, so the dictionary is still empty below.
    EXPECT_EQ(Game(1).CurrentLevel(), 1);
    EXPECT_EQ(Game(1).MiniGameNetData.CurrentLevel, 1);
    hub->StartMiniGame(1);
    ASSERT_TRUE(SceneLoaded());
    EXPECT_TRUE(Extra().miniGameNetDataDict.empty());

    Game(1).CurrentLevel(4);
    ASSERT_TRUE(Extra().miniGameNetDataDict.contains("1"));
    EXPECT_EQ(Extra().miniGameNetDataDict.at("1").CurrentLevel, 4);
    hub->RefreshMiniGameData();
    EXPECT_EQ(Game(1).MiniGameNetData.CurrentLevel, 4) << "the rebuild copies the stored record";
}

TEST_F(MiniGameManager, StartingLoadsTheGamesSceneAndOnlyZizUzevurGetsTheLevelScreen) {
    ASSERT_TRUE(Load());
    UIMgr::TryAsyncOpen<UI_MiniGame>();
    ASSERT_TRUE(testsupport::PumpUntil([] { return Opened<UI_MiniGame>() != nullptr; }));

    int called = 0;
    hub->StartMiniGame(2, [&](const std::optional<std::string>& text) {
        ++called;
        EXPECT_FALSE(text.has_value());
    });
    // Checked before any frame runs: the id is set and the menu is gone when StartMiniGame
    // returns, while the scene has to be waited for.
    EXPECT_EQ(hub->CurRunMiniGameCfgId, 2);
    EXPECT_EQ(UIMgr::Find<UI_MiniGame>(), nullptr) << "disposed";
    ASSERT_TRUE(SceneLoaded());
    // Extra frames give a second callback or a wrongly opened level screen time to show up.
    Frames(5);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "cogmarch");
    EXPECT_EQ(UIMgr::Find<UI_MiniGameLevel>(), nullptr);
    EXPECT_NE(engine::GameObject::Find(MiniGame::Cogmarch::CogmarchScene::kRootName), nullptr);

    hub->StartMiniGame(1);
    ASSERT_TRUE(SceneLoaded());
    ASSERT_TRUE(testsupport::PumpUntil([] { return Opened<UI_MiniGameLevel>() != nullptr; }));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "zizuzevur");
    EXPECT_EQ(hub->CurRunMiniGameCfgId, 1);

    // An id the table lacks changes nothing.
    hub->StartMiniGame(42);
    EXPECT_EQ(LoadSceneManager::Instance()->curloadTask, nullptr);
    EXPECT_EQ(hub->CurRunMiniGameCfgId, 1);
    EXPECT_TRUE(engine::Debug::CaptureContains("42", engine::LogType::Error));
}

TEST_F(MiniGameManager, BackToMainLoadsMainOpensTheMainScreenThenSignals) {
    ASSERT_TRUE(Load());
    hub->StartMiniGame(1);
    ASSERT_TRUE(SceneLoaded());
    ASSERT_TRUE(testsupport::PumpUntil([] { return Opened<UI_MiniGameLevel>() != nullptr; }));

    // Each step notes which scene and screens are there at the moment it is called, since the
    // state at the end could not tell the order.
    std::vector<std::string> steps;
    Fennick::EventManager::Instance()->RegisterEvent(::MiniGameManager::kBackOverEvent, [&] {
        steps.push_back("signal in " + engine::SceneManager::GetActiveScene().name +
                        (Opened<UI_Main>() ? " with UI_Main" : " without UI_Main") +
                        (UIMgr::Find<UI_MiniGameLevel>() ? " and the level screen" : ""));
    });
    hub->BackToMain([&](const std::optional<std::string>&) {
        steps.push_back(Opened<UI_Main>() && !UIMgr::Find<UI_MiniGameLevel>() ? "callback after both"
                                                                              : "callback");
    });
    // Waits for both entries, not just for the scene, as the callback and the signal come after
    // the load.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return steps.size() == 2; }));
    EXPECT_EQ(steps, (std::vector<std::string>{"callback after both", "signal in Main with UI_Main"}));
    EXPECT_EQ(mainBuilds, 1);
}

TEST_F(MiniGameManager, AMissingTableLeavesTheListEmptyAndAnswersFalse) {
    // Has to be set before Load, which reads the table from this address.
    hub->cfgAddress = "Assets/Bundles/NewConfig/MiniGame/NoSuchTable.json";
    EXPECT_FALSE(Load());
    EXPECT_TRUE(hub->MiniGameList.empty());
    EXPECT_TRUE(engine::Debug::CaptureContains("NoSuchTable.json", engine::LogType::Error));
    // With an empty list game 1 is as unknown as any other id, so the change is refused.
    EXPECT_FALSE(hub->ChangeCount(1, -1));
}

}  // namespace
}  // namespace minigamehubtest
