// The Goblins level runner: first entry and restore, offline income, price steps, the reward
// draw, the save throttle, steps and their end, and a level played, left and reloaded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GoblinsManagerFixture.h"
#include "core/EventManager.h"
#include "data/GoblinsBuyCfg.h"
#include "data/GoblinsCard.h"
#include "engine/base/Debug.h"
#include "engine/base/Json.h"
#include "engine/base/JsonReflect.h"
#include "engine/base/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Screen.h"
#include "events/goblins/GLevelSave.h"
#include "events/goblins/Goblins_Drag.h"
#include "platform/AppEvent.h"
#include "support/Screenshot.h"
#include "ui/UIMgr.h"

namespace goblins_manager_test {

using goblins_test::GoblinsFixture;

// The class shares its name with the component, so in this namespace the component is written
// ::GoblinsManager. The objects manager, set, hud and root and the helpers Field, Cell, Mine and
// Enemy come from the base fixture.
class GoblinsManager : public GoblinsFixture {
protected:
    // Drags the army on (r, c) over the cells on the way and drops it on the last one.
    void Drag(int r, int c, std::vector<std::pair<int, int>> way) {
        // The cell is picked without a screen point. It has to be selected before onBeginDrag,
        // which decides from that cell whether an army or the camera moves.
        manager->op_Mode = Op_Mode::Selecting;
        manager->Handle_Op_gObj_Select(Cell(r, c));
        manager->onBeginDrag({});
        // A fatal assertion returns from this helper only; the calling test goes on.
        ASSERT_EQ(manager->op_Mode, Op_Mode::MovingGObject);
        // The cells are selected in turn as a pointer would cross them, so enemies on the way are
        // noticed and the last cell becomes the drop cell.
        for (auto [wr, wc] : way) manager->Handle_Op_gObj_Select(Cell(wr, wc));
        manager->Handle_Op_Drag_End();
    }
};

TEST_F(GoblinsManager, AFirstEntryCreatesTheLevelsEntryAtOnceWithTheMoneyAndTheStamp) {
    ASSERT_TRUE(manager->LoadLevel("level_1"));
    EXPECT_TRUE(manager->loadedLevel);
    GLevelSave* entry = goblins().FindLevelSave("level_1");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->totalBenifits, BigNumber(100).ToString());
    EXPECT_EQ(entry->lastestOnline, gametest::kNow.Ticks());
    EXPECT_EQ(manager->buildings.size(), 1u);
    EXPECT_EQ(manager->enemyArmys.size(), 3u);
    EXPECT_EQ(manager->curStepTargetCounter(), 1) << "step 0 (rows 0–3) holds only the building";

    Frames(1);  // the forced write goes out
    std::shared_ptr<GoblinsSaveData> stored = Stored();
    ASSERT_NE(stored->FindLevelSave("level_1"), nullptr);
    EXPECT_EQ(stored->FindLevelSave("level_1")->lastestOnline, gametest::kNow.Ticks());
    EXPECT_EQ(stored->FindLevelSave("level_1")->buildingStatus.size(), 1u);
}

// 59 seconds away opens no panel; 60 seconds gives 4 × 60 = 240 and pauses the game until the
// income is taken.
TEST_F(GoblinsManager, OfflineIncomeShowsFromSixtySecondsAwayAsIncomeTimesSeconds) {
    for (const auto& [away, shown] : std::vector<std::pair<double, bool>>{{59, false}, {60, true}}) {
        SCOPED_TRACE(away);
        ASSERT_TRUE(manager->LoadLevel("level_1"));
        manager->buildings[0]->occupied = true;  // building 4 at level 1: 4 a second
        hud->offline_ui->HideOffline();
        // The stamp is moved back after the load and the check is requested by hand; the next
        // frame makes the check and drops the flag.
        manager->SafelyGetLvData().lastestOnline = gametest::kNow.Ticks() - Ticks(away);
        manager->checkOffBft = true;
        Frames(1);
        EXPECT_FALSE(manager->checkOffBft);
        EXPECT_EQ(hud->showOfflineUI(), shown);
        EXPECT_EQ(manager->gamePause, shown);
        if (shown) {
            EXPECT_EQ(hud->offline_ui->totalBenifits, BigNumber(240));
        }
    }
    const BigNumber before = manager->totalBenifits;
    hud->offline_ui->gainOffline();
    EXPECT_FALSE(manager->gamePause);
    Seconds(3);  // the coins land
    EXPECT_EQ(manager->totalBenifits, before + BigNumber(240));
}

TEST_F(GoblinsManager, AStampInTheFutureHealsNothing) {
    ASSERT_TRUE(manager->LoadLevel("level_1"));
    GLevelSave& entry = manager->SafelyGetLvData();
    // An hour ahead means -3600 seconds away. At a digging of 10, plain multiplication would add
    // 36000 health, so a negative time has to count as nothing.
    entry.lastestOnline = gametest::kNow.Ticks() + Ticks(3600);
    // Cells are numbered row by row: with five columns, 20 is 4 × 5 + 0 and the 7 below is 1 × 5 +
    // 2.
    GEnemyStatus& hurt = entry.Get_enemyStatus(20);  // (4, 0), level 1: 500 health
    hurt.hp = 100;
    hurt.digging = 10;
    GbuildingStatus& dug = entry.Get_buildingStatus(7);  // building 4 at (1, 2): 4000 work
    dug.lv = 1;
    dug.hp = 300;
    dug.digging = 10;
    ASSERT_TRUE(manager->LoadLevel("level_1"));
    EXPECT_DOUBLE_EQ(Cell(4, 0)->gArmy->curHp, 100);
    EXPECT_DOUBLE_EQ(manager->buildings[0]->CurHp, 300);

    // A past stamp digs on, never beyond the maximum and never killing.
    GLevelSave& again = manager->SafelyGetLvData();
    // 50 seconds at 10 is 500, more than the 100 and the 300 left. The enemy is held at 0.001 and
    // so is still alive after the load, while the building may reach 0.
    again.lastestOnline = gametest::kNow.Ticks() - Ticks(50);
    ASSERT_TRUE(manager->LoadLevel("level_1"));
    EXPECT_DOUBLE_EQ(Cell(4, 0)->gArmy->curHp, 0.001);
    EXPECT_DOUBLE_EQ(manager->buildings[0]->CurHp, 0);
}

TEST_F(GoblinsManager, PriceStepsByBuyCount) {
    // buyCount holds running totals, so the steps cover purchases 0–9, 10–19 and 20 onwards. The
    // cost is the step's buy_init times buy_rate to the power of the purchases already made within
    // that step.
    GoblinsBuyCfg cfg;
    cfg.buyCount = {10, 20, 30};
    cfg.buy_init = {1, 2, 3};
    cfg.buy_rate = {2, 2, 2};
    cfg.buy_lv = {1, 2, 3};
    struct Case {
        int n;
        double cost;
        int level;
    };
    // 19 is nine purchases into the second step: 2 × 2^9 = 1024. The last step has no end: 35 is
    // 15 purchases in, 3 × 2^15 = 98304.
    for (const Case& c : std::vector<Case>{
             {0, 1, 1}, {9, 512, 1}, {10, 2, 2}, {19, 1024, 2}, {20, 3, 3}, {29, 1536, 3}, {35, 98304, 3}}) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(GoblinsConfigEx::GetCurBuyCost(cfg, c.n), BigNumber(c.cost));
        EXPECT_EQ(GoblinsConfigEx::GetCurBuyLevel(cfg, c.n), c.level);
    }
    for (int n = 0; n < 10; ++n) EXPECT_EQ(GoblinsConfigEx::GetStepBuyProgress(cfg, n), 0) << n;
    // 15 is halfway from 10 to 20, and 25 halfway from 20 to 30.
    EXPECT_FLOAT_EQ(GoblinsConfigEx::GetStepBuyProgress(cfg, 15), 0.5f);
    EXPECT_FLOAT_EQ(GoblinsConfigEx::GetStepBuyProgress(cfg, 25), 0.5f);

    // The authored steps through the manager's properties, with the cache.
    EXPECT_EQ(manager->maxArmyLevel(), 32);
    EXPECT_EQ(manager->curBuyCost(), BigNumber(100));
    EXPECT_EQ(manager->curBuyLevel(), 1);
    EXPECT_FLOAT_EQ(manager->curBuyLvUpProgoress(), 0);
    // Price and level have been read once by now, so a cache that ignored the count would still
    // answer 100 and level 1.
    manager->curBuyCount = 10;
    EXPECT_EQ(manager->curBuyCost(), BigNumber(5000));
    EXPECT_EQ(manager->curBuyLevel(), 3);
    EXPECT_TRUE(manager->CanBuyArmy() == false);
}

TEST_F(GoblinsManager, CardLevelsAreReadThroughTheColumnGettersAndKept) {
    // Card 1 at level 3. The texts are comma lists read by index: "2,40" gives 2 at index 0 and 40
    // at index 1, and an index past the end gives zero instead of failing.
    const GCardLvParam* one = GoblinsConfigEx::GetGCardLvParam(*manager->goblinsCardCfg, 1, 3);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->lvParamStr, "3");
    EXPECT_EQ(one->lvCostStr, "2,40");
    EXPECT_EQ(one->getParam(0), BigNumber(3));
    EXPECT_EQ(one->getParam(1), BigNumber::Zero()) << "past the list";
    EXPECT_EQ(one->getCost(0), 2);
    EXPECT_EQ(one->getCost(1), 40);
    EXPECT_EQ(one->getCost(3), 0) << "past the list";
    EXPECT_EQ(GoblinsConfigEx::GetGCardLvParam(*manager->goblinsCardCfg, 1, 3), one) << "kept";
    EXPECT_EQ(GoblinsConfigEx::GetGCardLvParam(*manager->goblinsCardCfg, 1, 11), nullptr) << "limit 10";
    EXPECT_EQ(GoblinsConfigEx::GetGCardLvParam(*manager->goblinsCardCfg, 9999, 1), nullptr) << "no such card";
}

TEST_F(GoblinsManager, TheRewardDrawWalksTheWeightsAndBrokenListsGiveNone) {
    // A seed whose first draw in 0..4 is 0.
    int seed = 0;
    // Range excludes its upper end, and 5 is the sum of the weights 0 and 5 in the list drawn from
    // below.
    for (;; ++seed) {
        engine::Random::InitState(seed);
        if (engine::Random::Range(0, 5) == 0) break;
    }
    // The search has used up this seed's first draw; seeding again makes GetRewardRandom draw that
    // same 0.
    engine::Random::InitState(seed);
    // A draw of 0 stops at the first entry although its weight is 0, so the order of the entries
    // matters.
    std::optional<GoblinRandomReward> first =
        ::GoblinsManager::GetRewardRandom("TreasureKey,1,0;ExpPoint,7,5");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->rewardType, GoblinRewardType::TreasureKey);

    // An entry reads type, count, weight, and the list keeps the order of the text.
    std::optional<std::vector<GoblinRandomReward>> list =
        ::GoblinsManager::ConvertToRewardList("ExpPoint,5,10;TreasureKey,1,2;Gold,1,5");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 3u);
    EXPECT_EQ((*list)[2].rewardType, GoblinRewardType::Gold);
    EXPECT_EQ((*list)[0].count, 5);
    EXPECT_EQ((*list)[1].weight, 2);
    // One bad entry voids the whole list: a missing field, an unknown type, a count that is no
    // number, or the empty entry after a closing semicolon.
    for (const char* broken : {"coins_10", "", "Gold,1", "Gems,1,1", "Gold,x,1", "Gold,1,1;"})
        EXPECT_FALSE(::GoblinsManager::GetRewardRandom(broken)) << broken;
}

TEST_F(GoblinsManager, NonForcedSavesAreThrottledToOneInFiveSecondsAndForcedOnesAlwaysWrite) {
    // The wait puts the first request beyond the throttle window. It falls at second 6, the
    // refused one at 9 and the last at 11.1.
    Seconds(6);
    manager->SaveData(Op_SaveMode::SyncBenefit, false);
    EXPECT_TRUE(manager->_frameSave);
    manager->_frameSave = false;
    Seconds(3);
    manager->SaveData(Op_SaveMode::SyncBenefit, false);
    EXPECT_FALSE(manager->_frameSave) << "3 s after the last throttled request";
    manager->SaveData(Op_SaveMode::SyncBenefit, true);
    EXPECT_TRUE(manager->_frameSave);
    manager->_frameSave = false;
    Seconds(2.1);
    // Neither the refused request nor the forced one restarted the window, or 2.1 seconds would be
    // too short. The mode differs from the first request's, so the modes share one window.
    manager->SaveData(Op_SaveMode::Other, false);
    EXPECT_TRUE(manager->_frameSave) << "5 s after the first";
}

TEST_F(GoblinsManager, GoingToTheBackgroundWritesTheWholeLevelAtOnce) {
    ASSERT_TRUE(manager->LoadLevel("level_1"));
    Seconds(6);
    manager->totalBenifits = BigNumber(777);
    manager->SaveData(Op_SaveMode::SyncBenefit, false);  // takes the throttle
    manager->_frameSave = false;
    manager->totalBenifits = BigNumber(888);
    manager->SaveData(Op_SaveMode::SyncLevel, false);  // throttled: not written
    // No frame runs between this event and the checks, so the write has to happen while the event
    // is handled. Finding 888 in the store shows that it passes the throttle which stopped the
    // call before.
    Fennick::EventManager::Instance()->DispatchEvent(Fennick::AppEvent::OnApplicationPauseEvent, true);
    EXPECT_TRUE(manager->checkOffBft);
    EXPECT_FALSE(manager->_frameSave) << "handed to the store at once";
    EXPECT_EQ(Stored()->FindLevelSave("level_1")->totalBenifits, BigNumber(888).ToString());
}

TEST_F(GoblinsManager, StepsShareTheirBorderRowAndTheLastStepLogsItsLimit) {
    // Twelve rows, five columns, steps starting at rows 0, 4 and 8. A step includes the next one's
    // first row: step 0 is rows 0–4, step 1 rows 4–8 and step 2 rows 8–11.
    Field(12, 5, {0, 4, 8});
    EXPECT_TRUE(manager->isCellInCurStep(Cell(4, 0))) << "the next step's first row";
    EXPECT_FALSE(manager->isCellInCurStep(Cell(5, 0)));
    GoblinsArmy* near = Mine(0, 0);
    GoblinsArmy* far = Mine(1, 3);
    Enemy(5, 0);
    // The change carries the armies along: (0, 0) comes before (1, 3) in row order and gets (4,
    // 0), the other gets (4, 1). The targets are counted anew, here the enemy on (5, 0).
    manager->ChangeStep(1);
    EXPECT_EQ(manager->curStepIdx, 1);
    EXPECT_EQ(Cell(4, 0)->gArmy.get(), near) << "moved to the step's first free cells, in row order";
    EXPECT_EQ(Cell(4, 1)->gArmy.get(), far);
    EXPECT_EQ(manager->curStepTargetArmyCounter, 1);
    EXPECT_TRUE(manager->isCellInCurStep(Cell(12 - 1, 0)) == false);

    manager->ChangeStep(2);
    EXPECT_TRUE(manager->isCellInCurStep(Cell(11, 0))) << "the last step runs to the last row";
    engine::Debug::ClearCapture();
    // Asking for a step past the last one leaves the index alone and logs the wanted index 3
    // against the highest, 2.
    manager->ChangeStep(3);
    EXPECT_EQ(manager->curStepIdx, 2);
    EXPECT_TRUE(engine::Debug::CaptureContains("区域索引超过限制:3/2"));
}

TEST_F(GoblinsManager, AnArmyThatFindsNoFreeCellInTheNewStepStaysWhereItIs) {
    Field(4, 2, {0, 2});
    GoblinsArmy* a = Mine(0, 0);
    GoblinsArmy* b = Mine(0, 1);
    GoblinsArmy* c = Mine(1, 0);
    // Step 1 has the four cells of rows 2 and 3. With three locked, (2, 0) is left for the first
    // army in row order.
    for (int r = 2; r < 4; ++r) Cell(r, 1)->Locked(true);
    Cell(3, 0)->Locked(true);
    manager->ChangeStep(1);
    EXPECT_EQ(Cell(2, 0)->gArmy.get(), a);
    EXPECT_EQ(Cell(0, 1)->gArmy.get(), b);
    EXPECT_EQ(Cell(1, 0)->gArmy.get(), c);
}

TEST_F(GoblinsManager, AnArmyOnAnOccupiedCellEndsTheLoadWithALogLine) {
    goblins().gLevels.emplace_back().levelName = "level_1";
    GLevelSave& entry = goblins().gLevels.back();
    GSelfStatus& mine = entry.selfStatus.emplace_back();
    mine.xy = 20;  // (4, 0) holds an enemy
    mine.lv = 1;
    engine::Debug::ClearCapture();
    EXPECT_FALSE(manager->LoadLevel("level_1"));
    EXPECT_FALSE(manager->loadedLevel);
    EXPECT_TRUE(engine::Debug::CaptureContains("Can't Create Army ,Because Cell(4,0,xy=20 is not Empty)"));
}

// The first step of the authored test level, played through the manager, left and reloaded.
TEST_F(GoblinsManager, ALevelPlayedLeftAndReloadedComesBackAsItWasSaved) {
    ASSERT_TRUE(manager->LoadLevel("level_test"));
    Seconds(0.5);
    EXPECT_EQ(manager->curStepTargetCounter(), 7) << "six enemies and building 1";
    // Strong armies next to each of step 0's targets.
    const std::vector<std::array<int, 4>> aims{{0, 1, 1, 1}, {0, 8, 1, 8}, {2, 7, 3, 7}, {5, 1, 6, 1},
                                               {6, 5, 7, 5}, {7, 8, 8, 8}, {6, 4, 5, 4}};
    // A row holds the army's cell and then its target's: (0, 1) strikes (1, 1). The last one aims
    // at the building on (5, 4), the others at the six enemies.
    for (const auto& [r, c, tr, tc] : aims) {
        ASSERT_NE(manager->CreateArmy("Goblins/Player/lv20", Cell(r, c)), nullptr) << r << "," << c;
        Aim(r, c, tr, tc);
    }
    ASSERT_EQ(manager->buildings[0]->attackers.size(), 1u);
    Seconds(0.3);
    manager->PauseG();  // no more kills: the rest of the field stays as it is
    EXPECT_EQ(manager->curStepIdx, 1);
    EXPECT_TRUE(manager->buildings[0]->occupied);
    EXPECT_EQ(manager->enemyArmys.size(), 12u);
    // This level has ten columns: (1, 1) is 11, (3, 7) is 37, (8, 8) is 88. The building's 54 is
    // absent because a taken building is no dead enemy.
    EXPECT_EQ(manager->SafelyGetLvData().getDeadEnemies(), (std::vector<int>{11, 18, 37, 61, 75, 88}));
    EXPECT_GE(goblins().expPointCount + goblins().treasureKey, 1) << "rewards granted";
    // Seven targets fell but six counters are sent: taking the building reports no kill.
    const std::vector<nlohmann::ordered_json> counters = EventCounters();
    ASSERT_EQ(counters.size(), 6u) << "one per kill";
    EXPECT_EQ(counters[0]["beType"], "击败敌人");
    Seconds(2);  // the dead leave the field, the armies settle on new targets

    manager->SaveAllData(true);
    // SaveAllData requests the write; this call carries it out without waiting for a frame.
    manager->UpdateSave();
    manager->loadedLevel = false;
    // The entry is copied because Stored returns a temporary record, and a pointer into it would
    // dangle after this statement.
    GLevelSave stored = *Stored()->FindLevelSave("level_test");
    manager->FormatLvSave(stored);  // what a load does first: the dead enemies' statuses go
    const std::string saved = engine::ToJson(stored);
    const auto json = nlohmann::ordered_json::parse(saved);
    EXPECT_EQ(json["curStepIdx"], 1);
    EXPECT_EQ(json["selfStatus"].size(), 7u);

    // The record in memory is swapped for the one read from the store, so the load can't lean on
    // anything that was never written.
    root->GoblinsSaveData = Stored();
    ASSERT_TRUE(manager->LoadLevel("level_test"));
    Seconds(0.5);
    EXPECT_EQ(manager->curStepIdx, 1);
    EXPECT_EQ(manager->curArmyCount, 7);
    EXPECT_TRUE(manager->buildings[0]->occupied);
    // SyncLevel writes the running level back into its entry. Comparing the JSON text catches a
    // difference in any stored field, the armies' targets included.
    manager->SyncLevel();
    EXPECT_EQ(engine::ToJson(manager->SafelyGetLvData()), saved);
}

TEST_F(GoblinsManager, ANewRecordResetsTheMoneyAndCreatesNoManagerWhenNoneLives) {
    manager->totalBenifits = BigNumber(500);
    root->ReloadGoblinsSaveData();
    EXPECT_EQ(manager->totalBenifits, BigNumber(100));

    // HeldInstance answers without creating a manager. The reload has to take the same care, or
    // the object search at the end would find a new one.
    engine::Object::DestroyImmediate(manager->gameObject());
    EXPECT_EQ(::GoblinsManager::HeldInstance(), nullptr);
    root->ReloadGoblinsSaveData();
    EXPECT_EQ(::GoblinsManager::HeldInstance(), nullptr);
    EXPECT_EQ(engine::FindObjectOfType<::GoblinsManager>(), nullptr);
}

// Entering through the event scene and its HUD, and leaving for the main scene.
class GoblinsManagerScenes : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        goblins_test::ResetGoblins();
        engine::Screen::SetResolution(750, 1334);
        MakeRoot();
        root->GoblinsSaveData = SaveDataMgr::Instance()->LoadPlayerData<GoblinsSaveData>();
        GoblinsSceneSet::RegisterScene();
        // The scene registry can outlast a test, so the main scene is registered only when
        // missing. Its builder is empty: leaving the level just needs a scene to go to.
        if (!engine::SceneManager::HasScene(::GoblinsManager::kMainScene))
            engine::SceneManager::RegisterScene(::GoblinsManager::kMainScene, [] {});
    }
    void TearDown() override {
        goblins_test::ResetGoblins();
        GameTest::TearDown();
    }
};

TEST_F(GoblinsManagerScenes, EnteringBuildsTheLevelUnderTheHudAndLeavingSavesAndDisposesIt) {
    ::GoblinsManager* manager = ::GoblinsManager::Instance();
    manager->EnterGLevel("level_1", 7);
    Seconds(1);
    ASSERT_TRUE(manager->loadedLevel);
    UI_Goblins_Game* hud = UIMgr::Instance()->FindUI<UI_Goblins_Game>(::GoblinsManager::kHudName);
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->tvRank->text(), "7");
    EXPECT_EQ(hud->armyLimit, 30);
    EXPECT_FALSE(hud->mask->activeSelf()) << "the camera fitting is done";
    EXPECT_FALSE(manager->checkOffBft) << "checked on the first frame";
    ASSERT_EQ(manager->buildings.size(), 1u);
    EXPECT_NE(manager->buildings[0]->mark, nullptr);
    // The money changes after the load, so 4321 in the store shows that leaving saved it.
    manager->totalBenifits = BigNumber(4321);
    testsupport::Shot(*runtime, "UI_Goblins_Game");

    manager->ExitGLevel();
    EXPECT_FALSE(manager->loadedLevel);
    Seconds(1);
    EXPECT_EQ(UIMgr::Instance()->FindUI<UI_Goblins_Game>(::GoblinsManager::kHudName), nullptr);
    EXPECT_FALSE(manager->goblinsScene()) << "the event scene is gone";
    std::shared_ptr<GoblinsSaveData> stored = goblins_test::StoredGoblins();
    ASSERT_NE(stored->FindLevelSave("level_1"), nullptr);
    EXPECT_EQ(stored->FindLevelSave("level_1")->totalBenifits, BigNumber(4321).ToString());
}

// ---- player actions

TEST_F(GoblinsManager, DropsOnItsOwnCellALockedCellOrOutsideTheStepGlideBackAndStillSave) {
    Field(8, 3, {0, 4});
    Cell(1, 1)->Locked(true);
    GoblinsArmy* army = Mine(0, 0);
    const std::vector<std::pair<int, int>> drops = {{0, 0}, {1, 1}, {6, 0}};
    for (auto [r, c] : drops) {
        SCOPED_TRACE(std::to_string(r) + "," + std::to_string(c));
        manager->_frameSave = false;
        // The flag and the statuses are emptied for each drop, so a refilled list shows that this
        // very drop was saved.
        manager->SafelyGetLvData().selfStatus.clear();
        Drag(0, 0, {{r, c}});
        EXPECT_EQ(Cell(0, 0)->gArmy.get(), army);
        EXPECT_TRUE(Cell(0, 0)->resetArmyAnima) << "glides back";
        EXPECT_EQ(manager->op_Mode, Op_Mode::Selecting);
        EXPECT_TRUE(manager->_frameSave);
        ASSERT_EQ(manager->SafelyGetLvData().selfStatus.size(), 1u);
        EXPECT_EQ(manager->SafelyGetLvData().selfStatus[0].xy, 0);
    }
}

TEST_F(GoblinsManager, EqualLevelsMergeIntoTheNextOnTheDropCellAndTopLevelsSwap) {
    Field(8, 3, {0});
    Mine(0, 0, 3);
    Mine(0, 1, 3);
    // Mine places armies without raising curArmyCount, so the count is set by hand. The merge
    // takes one off; the swap further down leaves it alone.
    manager->curArmyCount = 2;
    Drag(0, 0, {{0, 1}});
    EXPECT_FALSE(Cell(0, 0)->HasArmy());
    ASSERT_TRUE(Cell(0, 1)->HasArmy());
    EXPECT_EQ(Cell(0, 1)->gArmy->lv, 4);
    EXPECT_EQ(manager->curArmyCount, 1);

    GoblinsArmy* a = Mine(2, 0, 32);
    GoblinsArmy* b = Mine(2, 1, 32);
    Drag(2, 0, {{2, 1}});
    EXPECT_EQ(Cell(2, 0)->gArmy.get(), b) << "32 is the highest merge level";
    EXPECT_EQ(Cell(2, 1)->gArmy.get(), a);
    EXPECT_EQ(manager->curArmyCount, 1);
}

TEST_F(GoblinsManager, AnEnemyPassedOnTheWayIsAimedAtBeforeTheSearchOrder) {
    Field(8, 3, {0});
    Enemy(1, 0);
    Enemy(1, 2);
    GoblinsArmy* army = Mine(4, 1);
    // (1, 1) lies between the two enemies, so both are next to the army after the drop; crossing
    // (1, 2) on the way decides for the right one.
    Drag(4, 1, {{2, 2}, {1, 2}, {1, 1}});
    ASSERT_EQ(Cell(1, 1)->gArmy.get(), army);
    EXPECT_EQ(army->target.get(), Cell(1, 2)) << "the search would take the left one first";

    // Level 2 keeps it from merging with the army on (1, 1), so the drop swaps the two.
    GoblinsArmy* other = Mine(5, 1, 2);
    Drag(5, 1, {{1, 1}});
    EXPECT_EQ(Cell(1, 1)->gArmy.get(), other) << "swapped";
    EXPECT_EQ(other->target.get(), Cell(1, 2)) << "takes the target the army there had";
    EXPECT_EQ(Cell(5, 1)->gArmy.get(), army);
}

TEST_F(GoblinsManager, TheCameraDragStaysInItsBoundsAndMovesOnShortWindows) {
    Field(8, 3, {0});
    // The allowed z range runs from camera_ZMin up by camera_ZDistance: -10 to 10.
    manager->camera_ZDistance = 20;
    set->camera_ZMin = -10;
    engine::Transform* camera = set->main_camera->transform();
    camera->position({1, 30, -5});
    // A positive delta lowers z: 100 × 0.1 = 10 would lead from -5 to -15, and the bound stops it
    // at -10.
    manager->Handle_Op_Camera_Move(100);
    EXPECT_FLOAT_EQ(camera->position().z, -10);
    manager->Handle_Op_Camera_Move(-1000);
    EXPECT_FLOAT_EQ(camera->position().z, 10);
    EXPECT_FLOAT_EQ(camera->position().x, 1);
    EXPECT_FLOAT_EQ(camera->position().y, 30);

    engine::Screen::SetResolution(1280, 720);
    camera->position({1, 30, 0});
    manager->Handle_Op_Camera_Move(-10);
    EXPECT_NEAR(camera->position().z, 0.539730f, 1e-5) << "10 × 0.1 × 720 / 1334";
}

TEST_F(GoblinsManager, ABuyFillsTheStepFromItsFarEndAndSaves) {
    // Step 0 covers rows 0–4 here, so its far end is the shared row 4, whose first free cell takes
    // the army.
    Field(8, 2, {0, 4});
    manager->totalBenifits = BigNumber(1000);
    manager->BuyArmy();
    ASSERT_TRUE(Cell(4, 0)->HasArmy());
    EXPECT_EQ(Cell(4, 0)->gArmy->lv, 1);
    EXPECT_EQ(manager->totalBenifits, BigNumber(900));
    EXPECT_EQ(manager->curBuyCount, 1);
    EXPECT_EQ(manager->curArmyCount, 1);
    Frames(1);
    std::shared_ptr<GoblinsSaveData> stored = Stored();
    ASSERT_NE(stored->FindLevelSave("field"), nullptr);
    EXPECT_EQ(stored->FindLevelSave("field")->buyArmyCount, 1);
}

TEST_F(GoblinsManager, AtTheLimitOrWithoutAFreeCellABuyChangesNothing) {
    Field(2, 1, {0});
    manager->totalBenifits = BigNumber(1000);
    // Both cells are free, so it is the count of 30 that stops this buy.
    manager->curArmyCount = 30;
    manager->BuyArmy();
    EXPECT_TRUE(Cell(1, 0)->Empty());
    EXPECT_EQ(manager->totalBenifits, BigNumber(1000));

    // Now the count is below the limit and the full field stops the buy. A free cell has to be
    // found before the money is taken, or the price would be lost.
    manager->curArmyCount = 2;
    Mine(0, 0);
    Mine(1, 0);
    manager->BuyArmy();
    EXPECT_EQ(manager->totalBenifits, BigNumber(1000)) << "the money stays";
    EXPECT_EQ(manager->curBuyCount, 0);
    EXPECT_EQ(manager->curArmyCount, 2);
}

TEST_F(GoblinsManager, APressPicksTheCellUnderThePointerAndADragOffAnArmyMovesTheCamera) {
    Field(8, 3, {0});
    manager->camera_ZDistance = 20;
    Seconds(1);  // the camera is fitted
    // The cell's centre is projected to the screen, and the press has to lead back to the same
    // cell.
    engine::Vector3 screen = set->main_camera->WorldToScreenPoint(Cell(1, 1)->transform()->position());
    manager->onPointerDown({screen.x, screen.y, 0});
    EXPECT_EQ(manager->emptySelect.get(), Cell(1, 1));

    set->inCamereMoving = true;
    manager->onBeginDrag({});
    EXPECT_EQ(manager->op_Mode, Op_Mode::Selecting) << "not while the camera glides";
    set->inCamereMoving = false;
    manager->onBeginDrag({});
    ASSERT_EQ(manager->op_Mode, Op_Mode::MovingCamera);
    const float z = set->main_camera->transform()->position().z;
    EXPECT_FLOAT_EQ(manager->before_camera_move.z, z);
    engine::PointerEventData event(nullptr);
    event.delta = {0, -20};
    manager->onDrag(event);
    // -20 × 0.1 moves z up by 2, or by less where the upper bound is nearer.
    EXPECT_FLOAT_EQ(set->main_camera->transform()->position().z, std::min(z + 2, set->camera_ZMin + 20));
    manager->_frameSave = false;
    manager->onEndDrag({});
    EXPECT_EQ(manager->op_Mode, Op_Mode::Selecting);
    EXPECT_TRUE(manager->_frameSave);
}

TEST_F(GoblinsManager, ADraggedArmyFollowsThePointerLiftedAndLandsOnTheDropCell) {
    Field(8, 3, {0});
    Seconds(1);  // the camera is fitted
    GoblinsArmy* army = Mine(1, 1);
    auto at = [&](int r, int c) {
        const engine::Vector3 p = set->main_camera->WorldToScreenPoint(Cell(r, c)->transform()->position());
        return engine::Vector2{p.x, p.y};
    };
    manager->onPointerDown({at(1, 1).x, at(1, 1).y, 0});
    manager->onBeginDrag({});
    ASSERT_EQ(manager->op_Mode, Op_Mode::MovingGObject);
    engine::PointerEventData event(nullptr);
    event.position = at(2, 1);
    manager->onDrag(event);
    EXPECT_EQ(manager->movingSelect.get(), Cell(2, 1));
    // The 10 is measured from where the pointer meets the field, not from the cell's own height,
    // so the check leaves some slack.
    EXPECT_GT(army->position().y, Cell(2, 1)->transform()->position().y + 9)
        << "lifted 10 over the hit point";
    manager->onEndDrag({});
    EXPECT_EQ(Cell(2, 1)->gArmy.get(), army);
    EXPECT_FALSE(Cell(1, 1)->HasArmy());
}

class Goblins_Drag : public GoblinsFixture {};

TEST_F(Goblins_Drag, TheRelayPassesScreenPointsAndDragEvents) {
    auto* drag = engine::GameObject::Create("drag")->AddComponent<::Goblins_Drag>();
    std::vector<engine::Vector3> points;
    float dy = 0;
    // Three callbacks are set and the begin one is left out, so the OnBeginDrag call below shows
    // that a missing callback is skipped.
    drag->__onPointerDown = [&](engine::Vector3 p) { points.push_back(p); };
    drag->__onEndDrag = [&](engine::Vector3 p) { points.push_back(p); };
    drag->__onDrag = [&](engine::PointerEventData& e) { dy = e.delta.y; };
    engine::PointerEventData event(nullptr);
    event.position = {12, 34};
    event.delta = {0, -7};
    drag->OnPointerDown(event);
    drag->OnBeginDrag(event);  // no callback set
    drag->OnDrag(event);
    drag->OnEndDrag(event);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0], engine::Vector3(12, 34, 0));
    EXPECT_EQ(dy, -7);
}

}  // namespace goblins_manager_test
