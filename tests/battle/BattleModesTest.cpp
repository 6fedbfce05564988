/*
 * Enters every kind of battle the way the game does and checks scene, music, placement screen and
 * commander, then what the exit reopens. Entry and exit both run over several frames, so each test
 * triggers a step, waits for the load to settle and only then looks at the outcome. Some tests
 * call the manager's entry points directly; others press the buttons from the main screen on, as a
 * player would. Screens are judged by what the UI manager holds and by the captured log, which is
 * why tests clear the log between steps. Soldier templates and data holders must survive the scene
 * changes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BattleSceneFixture.h"
#include "battle/BasePVPAI.h"
#include "battle/BattleExtention.h"
#include "battle/BattleGameScene.h"
#include "battle/BattleHelper.h"
#include "battle/BattleManager.h"
#include "battle/GroupSerializeData.h"
#include "battle/NormalLevelAI.h"
#include "battle/NormalPVPAI.h"
#include "battle/SoldierGroup.h"
#include "battle/SoldierIndex.h"
#include "battle/SoldierProperty.h"
#include "battle/UI_BattleFormation_New.h"
#include "boot/AssetsManager.h"
#include "boot/LoadSceneManager.h"
#include "core/SaveDataMgr.h"
#include "data/BattleEnemyConfig.h"
#include "data/ConfigManager.h"
#include "data/PlayerData.h"
#include "data/WorldBossConfig.h"
#include "economy/GameManager.h"
#include "engine/base/Debug.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/ScreenTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Screen.h"
#include "events/passes/ActivityManager.h"
#include "events/passes/ItemActivity_Boss.h"
#include "events/passes/LinkageManager.h"
#include "events/passes/UI_Boss.h"
#include "events/passes/UI_Linkage.h"
#include "events/passes/UI_LinkagePrebattle.h"
#include "hub/DailyMissionData.h"
#include "hub/UI_Main.h"
#include "military/CrusadeManager.h"
#include "military/CrusadeSaveData.h"
#include "military/UI_Expedition.h"
#include "military/UI_ExpeditionFormation.h"
#include "military/UI_ExpeditionWin.h"
#include "net/ApiService.h"
#include "shop/Purchaser.h"
#include "social/UI_Arena.h"
#include "social/UI_Friend.h"
#include "social/UI_TeacherFriend.h"
#include "support/BattleTestUnit.h"
#include "support/RequestLog.h"
#include "tutorial/GuideData.h"
#include "tutorial/GuideManager.h"
#include "ui/SoundMgr.h"
#include "ui/UIMgr.h"
#include "warmap/UI_War.h"
#include "warmap/UI_World.h"
#include "warmap/WarData.h"
#include "warmap/WarManager.h"

namespace battle_modes_test {

class BattleModes : public uitest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        engine::Screen::SetResolution(750, 1334);
        engine::Debug::ClearCapture();
        UIMgr::Instance();
        BattleGameScene::RegisterScenes();
        // The place every exit returns to. It builds nothing, so the screens found there were
        // opened by the exit itself.
        engine::SceneManager::RegisterScene("Main", [] {});
        auto* configs = engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
        engine::Object::DontDestroyOnLoad(configs->gameObject());
        configs->battleConfig->Init();
        configs->skillConfig->Init();
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        // The player's data hangs on this object and has to last through battle scenes and the
        // return to Main.
        engine::Object::DontDestroyOnLoad(root->gameObject());
        root->PlayerData = std::make_shared<PlayerData>();
        root->PlayerData->epoch = 1;
        root->WarData = std::make_shared<WarData>();
        root->GuideData = std::make_shared<GuideData>();
        root->DailyMissionData = std::make_shared<DailyMissionData>();
        mgr = BattleManager::Instance();
    }
    void TearDown() override {
        // A campaign exit raises this static flag, and nothing else here lowers it again.
        WarManager::exitFromBattle = false;
        Purchaser::ResetForTests();
        LinkageManager::ResetForTests();
        ActivityManager::ResetForTests();
        battletest::ResetBattleHolders();
        ScreenTest::TearDown();
    }
    // Frames until the running scene load is over.
    void Settle() {
        // Waits for a running exit and a running load alike, but no longer than 300 frames, so a
        // stuck load fails in the checks that follow.
        for (int i = 0; i < 300 && (mgr->underExiting || LoadSceneManager::Instance()->curloadTask); ++i)
            Frames(1);
        // Two more frames for whatever the finished load opens or starts.
        Frames(2);
    }
    static std::string Scene() { return engine::SceneManager::GetActiveScene().name; }
    // Exact comparison of the volume is fine because 0.5 and 0.25 have exact float values. A clip
    // that was played without looping does not count.
    static bool Played(const std::string& clip, float volume) {
        for (const SoundMgr::Request& r : SoundMgr::Played())
            if (r.path == "Sound/" + clip && r.volume == volume && r.loop) return true;
        return false;
    }
    // Whether a screen was opened: it is held, or it was asked for by name.
    static bool Opened(const std::string& name) {
        // A screen whose UI cannot be found still leaves this log line, and that counts as opened.
        // Clear the log before the step under test, or an earlier request will satisfy the check.
        return UIMgr::Instance()->UICaches.count(name) ||
               engine::Debug::CaptureContains("Can't Find UI by Name = " + name);
    }
    // Returns "none" for a missing scene or commander, and also for a commander of some other
    // type.
    std::string Commander() const {
        BattleGameScene* scene = mgr->GameSceneRoot();
        BasePVPAI* ai = scene ? scene->curPVPAI.get() : nullptr;
        if (dynamic_cast<::NormalLevelAI*>(ai)) return "NormalLevelAI";
        if (dynamic_cast<::NormalPVPAI*>(ai)) return "NormalPVPAI";
        return "none";
    }
    // Stricter than Opened: the screen must be held, still exist and be active.
    static bool Shown(const std::string& name) {
        auto it = UIMgr::Instance()->UICaches.find(name);
        return it != UIMgr::Instance()->UICaches.end() && it->second &&
               it->second->gameObject()->activeSelf();
    }
    static CrusadeLevelData Level(const std::string& army) {
        CrusadeLevelData level;
        level.battleEnemy = army;
        return level;
    }
    static GroupSerializeData Army(bool sea) {
        GroupSerializeData army;
        army.inSea = sea;
        return army;
    }

    // Test-unit templates for the ids on a side, kept across the scenes the entries load.
    void Templates(std::initializer_list<const char*> ids, SoldierAssetType side) {
        // The base unit is made on first use and then shared. Each derived template is kept across
        // loads, since the battle that spawns from it loads a new scene.
        if (!unit) unit = testsupport::TestUnitTemplate();
        for (const char* id : ids)
            engine::Object::DontDestroyOnLoad(battletest::MakeTemplate(unit, id, side)->gameObject());
    }
    // The soldiers standing in a side's group, in spawn order.
    std::vector<BaseSoldier*> Side(bool pc) const {
        std::vector<BaseSoldier*> out;
        BattleGameScene* scene = mgr->GameSceneRoot();
        engine::Transform* side = scene ? (pc ? scene->PCGroup.get() : scene->AIGroup.get()) : nullptr;
        // The search includes inactive children, so a group that is switched off is still found.
        if (SoldierGroup* group =
                side ? side->gameObject()->GetComponentInChildren<SoldierGroup>(true) : nullptr)
            for (const engine::Ref<BaseSoldier>& soldier : group->soldiers)
                if (soldier) out.push_back(soldier.get());
        return out;
    }
    // Null when the UI manager does not hold the screen. Tests use this to check that a screen has
    // been disposed of and not merely hidden.
    template <class T>
    static T* Screen() {
        return UIMgr::Instance()->FindUI<T>();
    }
    static void Click(engine::Button* button) {
        // Ends only this helper. The test goes on after a missing button and fails at its next
        // check.
        ASSERT_NE(button, nullptr);
        button->onClick().Invoke();
    }

    GameManager* root = nullptr;
    BattleManager* mgr = nullptr;
    engine::GameObject* unit = nullptr;
};

// Each mode: its scene, music, placement screen and commander; then what its exit reopens.
TEST_F(BattleModes, EachModeLoadsItsSceneWithItsMusicAndCommanderAndItsExitReopensItsScreens) {
    // One row for each way into battle. The placement screen comes last and has a default, so only
    // rows with another screen name it.
    struct Case {
        const char* what;
        std::function<void(BattleManager*)> enter;
        const char* scene;
        const char* music;
        float volume;
        const char* commander;
        std::vector<std::string> reopened;
        const char* placement = "UI_BattleFormation_New";
    };
    // The terrain word and the army together pick the scene: Ecoph1_1 on grass is the narrow one,
    // Ecoph1_2 on ocean the forest. Campaign and expedition play bgm2 at 0.5, or bgm3 at 0.25 for
    // a boss; the other modes play bgm3 whatever the army.
    const std::vector<Case> cases = {
        {"campaign",
         [](BattleManager* m) { m->EnterPVE("Ecoph1_1", 1, BigNumber::One(), 1, "grass"); },
         "Scene_grass_narrow",
         "bgm2",
         0.5f,
         "NormalLevelAI",
         {"UI_War"}},
        {"campaign boss",
         [](BattleManager* m) { m->EnterPVE("Ecoph1_2", 1, BigNumber::One(), 1, "ocean"); },
         "Scene_ocean_forest",
         "bgm3",
         0.25f,
         "NormalLevelAI",
         {"UI_War"}},
        {"arena",
         [](BattleManager* m) { m->EnterPVP(Army(false), 1); },
         "Scene_grass_plain",
         "bgm3",
         0.25f,
         "NormalPVPAI",
         {"UI_Main", "UI_World", "UI_Arena"}},
        {"arena at sea",
         [](BattleManager* m) { m->EnterPVP(Army(true), 1); },
         "Scene_ocean_plain",
         "bgm3",
         0.25f,
         "NormalPVPAI",
         {"UI_Main", "UI_World", "UI_Arena"}},
        {"friend",
         [](BattleManager* m) { m->EnterFriendBattle(Army(false)); },
         "Scene_grass_plain",
         "bgm3",
         0.25f,
         "NormalPVPAI",
         {"UI_World", "UI_TeacherFriend"}},
        {"placement",
         [](BattleManager* m) { m->EnterPlaceSoldier(); },
         "Scene_grass_plain",
         "bgm3",
         0.25f,
         "none",
         {"UI_World", "UI_TeacherFriend"}},
        {"expedition",
         [](BattleManager* m) { m->EnterCrusade("grass", Level("Ecoph1_1"), 1, BigNumber::One()); },
         "Scene_grass_narrow",
         "bgm2",
         0.5f,
         "none",
         {"UI_World", "UI_Expedition"},
         "UI_ExpeditionFormation"},
        {"expedition boss at sea",
         [](BattleManager* m) { m->EnterCrusade("ocean", Level("Ecoph1_2"), 1, BigNumber::One()); },
         "Scene_ocean_forest",
         "bgm3",
         0.25f,
         "none",
         {"UI_World", "UI_Expedition"},
         "UI_ExpeditionFormation"},
        {"crossover",
         [](BattleManager* m) {
             // The 0 adds no levels to the enemy, and {1, 2} are the skills handed to the
             // prebattle screen.
             m->EnterLinkage("grass", AssetsManager::Instance()->FindBattleEnemy("Ecoph1_1"), 0, {1, 2});
         },
         "Scene_grass_narrow",
         "bgm3",
         0.25f,
         "none",
         {"UI_Main", "UI_Linkage"},
         "UI_LinkagePrebattle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Log and sound record are emptied for each row, so music or screens of the previous
        // battle cannot pass for this one's.
        engine::Debug::ClearCapture();
        SoundMgr::ResetForTests();
        c.enter(mgr);
        // Checked before any frame has run: the battle rate applies from the moment of entry, not
        // from the end of the load.
        EXPECT_EQ(engine::Application::targetFrameRate(), 30);
        Settle();
        { EXPECT_EQ(Scene(), c.scene); }
        EXPECT_TRUE(Scene().starts_with("Scene_"));
        EXPECT_TRUE(Played(c.music, c.volume));
        EXPECT_TRUE(Shown(c.placement)) << c.placement;
        EXPECT_EQ(Commander(), c.commander);

        // Cleared once more so that only requests made by the exit can count as reopened screens.
        engine::Debug::ClearCapture();
        mgr->ExitBattleScene(false, false);
        Settle();
        EXPECT_EQ(Scene(), "Main");
        EXPECT_FALSE(mgr->underExiting);
        EXPECT_EQ(mgr->CurBattleMode, BattleMode::NOT_IN_BATTLE);
        for (const std::string& name : c.reopened) EXPECT_TRUE(Opened(name)) << name;
    }
}

TEST_F(BattleModes, ACampaignQuitReportsALossAndRebuildsTheMapWithoutOccupying) {
    // Builds the campaign map afresh; the rebuild after a battle further down passes true.
    WarManager::Instance()->Init(false);
    Frames(4);  // the map builds over frames
    std::shared_ptr<WarData> war = root->WarData;
    ASSERT_EQ(war->enemyTransDict.size(), 2u);
    // A copy, not a reference: the win below erases this entry from the map while the key is still
    // needed.
    const std::string key = war->enemyTransDict.begin()->first;
    UI_War::BeginBattle(key);
    EXPECT_EQ(war->curBattleArea, key);
    Settle();
    ASSERT_EQ(mgr->CurBattleMode, BattleMode::PVE);
    // A quit goes through ExitBattle first and then leaves the scene as a loss.
    mgr->ExitBattle();
    mgr->ExitBattleScene(false, false);
    EXPECT_TRUE(engine::Debug::CaptureContains("上报:  stage_battle"));
    EXPECT_TRUE(WarManager::exitFromBattle);
    EXPECT_EQ(war->enemyTransDict.count(key), 1u);
    // operator[] adds a false entry when there is none, so this passes both for a missing tile and
    // for one marked as not taken.
    EXPECT_FALSE(war->areaOccupyDict[key]);
    EXPECT_EQ(war->battleCount, 0);
    EXPECT_EQ(root->DailyMissionData->defeatEnemyCount, 0);
    Settle();
    EXPECT_TRUE(Opened("UI_War"));
    // The guide condition is reached once, by every campaign exit.
    EXPECT_EQ(std::count(root->GuideData->conditionList.begin(), root->GuideData->conditionList.end(),
                         "FirstFinishBattle"),
              1);

    // A win occupies the tile, counts the battle and the daily mission.
    UI_War::BeginBattle(key);
    Settle();
    // The first argument marks a win. It alone makes the difference between this exit and the quit
    // above.
    mgr->ExitBattleScene(true, false);
    EXPECT_EQ(war->enemyTransDict.count(key), 0u);
    EXPECT_TRUE(war->areaOccupyDict[key]);
    EXPECT_EQ(war->curArea, key);
    EXPECT_EQ(war->battleCount, 1);
    EXPECT_EQ(root->DailyMissionData->defeatEnemyCount, 1);
    Settle();
    // The enemy's tile must not come back when the map is laid out again from the stored data.
    WarManager::Instance()->Init(true);
    EXPECT_EQ(war->enemyTransDict.count(key), 0u) << "a rebuild keeps the tile taken";
    EXPECT_EQ(std::count(root->GuideData->conditionList.begin(), root->GuideData->conditionList.end(),
                         "FirstFinishBattle"),
              1);
}

TEST_F(BattleModes, AMissingArmyPutsTheScreensBackAndLoadsNothing) {
    // Starting in Main makes a wrongly started load visible, since the active scene would then
    // change.
    engine::SceneManager::LoadScene("Main");
    Frames(1);
    // Opened so that there is a screen to restore: a refused entry has to leave it active again.
    UI_War* war = UIMgr::Instance()->OpenUI<UI_War>();
    ASSERT_NE(war, nullptr);
    // A valid army whose epoch lies one past the last, which the log reports as epoch 11. It gets
    // through the null check and is refused at the settings lookup.
    auto beyond = std::make_shared<BattleEnemyConfig>();
    beyond->enemyEcoph = Ecoph::Max;  // no crossover settings for it
    struct Case {
        const char* what;
        std::function<void(BattleManager*)> enter;
        const char* log;
    };
    const std::vector<Case> cases = {
        {"campaign", [](BattleManager* m) { m->EnterPVE("NoSuchArmy", 1, BigNumber::One(), 1, "grass"); },
         "没有此敌人组配置文件：NoSuchArmy"},
        {"expedition",
         [](BattleManager* m) { m->EnterCrusade("grass", Level("NoSuchArmy"), 1, BigNumber::One()); },
         "没有此敌人组配置文件：NoSuchArmy"},
        {"crossover without an army", [](BattleManager* m) { m->EnterLinkage("grass", nullptr, 0, {}); },
         "联动：没有敌人组配置"},
        {"crossover epoch out of range",
         [beyond](BattleManager* m) { m->EnterLinkage("grass", beyond, 0, {}); }, "联动：没有第11时代的配置"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Two rows expect the same message, so without clearing the second could pass on the first
        // one's log.
        engine::Debug::ClearCapture();
        c.enter(mgr);
        Settle();
        EXPECT_EQ(Scene(), "Main");
        EXPECT_TRUE(engine::Debug::CaptureContains(c.log));
        EXPECT_TRUE(war->gameObject()->activeSelf()) << "the campaign screen is back";
        EXPECT_EQ(mgr->CurBattleMode, BattleMode::NOT_IN_BATTLE);
        // The entry in the modes test goes to 30 at once; after a refusal the rate must be 60, the
        // value used outside battle.
        EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    }
}

// Saved survivors: only those with health above 0 and a unit at their index stand, with that
// health and their index; a level with none left is won at once, without placement.
TEST_F(BattleModes, AnExpeditionLevelSpawnsItsSavedSurvivorsAndACleanedOutLevelIsWonAtOnce) {
    // The army Ecoph1_1 has two soldiers, and the saves below refer to them by index 0 and 1.
    Templates({"A1", "A2"}, SoldierAssetType::Enemy);
    // Health is saved twice, as text and as a number. The number defaults to 0 here and matters
    // only when the text is below 0.
    auto save = [](const char* bm, double hp = 0) {
        EnemySerializeData e;
        e.curHpBM = bm;
        e.curHp = hp;
        return e;
    };
    struct Stand {
        int index;
        BigNumber hp;  ///< 0: full health
    };
    // An unset save means the level was never fought and everyone stands at full health. That
    // differs from a save in which everyone is dead.
    struct Case {
        const char* what;
        std::optional<std::vector<EnemySerializeData>> saves;
        std::vector<Stand> standing;
    };
    // In the long save "5e1" stands with 50, "0" is dead and "7e0" has no unit at index 2. In the
    // next, "-1e0" falls back to the number 30, while "2e1" gives 20 and ignores 99. In the last,
    // the text "0" is not below 0, so the number 5 is not used.
    const std::vector<Case> cases = {
        {"not fought yet", std::nullopt, {{0, BigNumber::Zero()}, {1, BigNumber::Zero()}}},
        {"a save longer than the army",
         std::vector{save("5e1"), save("0"), save("7e0")},
         {{0, BigNumber(50)}}},
        {"a text below 0 reads the number",
         std::vector{save("-1e0", 30), save("2e1", 99)},
         {{0, BigNumber(30)}, {1, BigNumber(20)}}},
        {"all dead", std::vector{save("0"), save("0", 5)}, {}},
    };
    CrusadeManager* crusade = CrusadeManager::Instance();
    // Read once before the loop, which works because only the last case wins. A case added after
    // it would have to expect the raised level.
    const int levelBefore = crusade->CrusadeLevelIndex();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CrusadeLevelData level = Level("Ecoph1_1");
        level.enemySerializeDatas = c.saves;
        // Kills from earlier tries at the level, which the new battle has to take over as its
        // starting count.
        level.cacheCountableDeadEnemy = 3;
        mgr->EnterCrusade("grass", level, 1, BigNumber::One());
        Settle();
        EXPECT_EQ(mgr->countableDeadEnemy.init, 3) << "the kills of earlier attempts carry over";
        const std::vector<BaseSoldier*> enemies = Side(false);
        // The loop below reads both lists by the same index, so the sizes must agree first.
        ASSERT_EQ(enemies.size(), c.standing.size());
        for (size_t i = 0; i < enemies.size(); ++i) {
            // The index is that of the army and not of the survivors. It keeps a later save
            // matched to the right unit when earlier ones are dead.
            EXPECT_EQ(BattleExtention::GetSoldierIndex(enemies[i])->soldierIndex, c.standing[i].index);
            // Zero stands for full health in the table, so the soldier is then compared with its
            // own maximum.
            const BigNumber& want = c.standing[i].hp == BigNumber::Zero()
                                        ? enemies[i]->soldierProperty->Health
                                        : c.standing[i].hp;
            EXPECT_EQ(enemies[i]->soldierProperty->CurHealth(), want);
        }
        if (!c.standing.empty()) {
            EXPECT_TRUE(Shown("UI_ExpeditionFormation"));
            EXPECT_EQ(crusade->CrusadeLevelIndex(), levelBefore);
            // Leaves the battle so that the next case enters from Main. The return at a loss does
            // not move the level on.
            mgr->ExitBattleScene(false, false);
            Settle();
            continue;
        }
        // With nobody left to fight, the level is won during entry: no placement, no running
        // battle, and the level index already one higher.
        EXPECT_FALSE(Shown("UI_ExpeditionFormation")) << "nothing to place";
        EXPECT_FALSE(mgr->InBattle());
        EXPECT_EQ(crusade->CrusadeLevelIndex(), levelBefore + 1) << "won";
        // The win screen comes up with a delay, so time has to pass before it is looked for.
        Seconds(1.2);
        ASSERT_TRUE(Shown("UI_ExpeditionWin"));
        mgr->ExitBattleScene(true, true);  // as a taken reward leaves
        Settle();
        EXPECT_EQ(Scene(), "Main");
        EXPECT_EQ(Screen<UI_ExpeditionWin>(), nullptr) << "the win screen is disposed";
        EXPECT_TRUE(Shown("UI_World"));
        EXPECT_TRUE(Shown("UI_Expedition"));
    }
}

TEST_F(BattleModes, ACrossoverRaisesTheEnemyAndBringsTheGuestHeroWithItsEpochsStats) {
    Templates({"A1", "A2"}, SoldierAssetType::Enemy);
    // The guest hero stands on the player's side, so its template is cached there and not with the
    // enemies.
    Templates({"_VizoreRod"}, SoldierAssetType::Player);
    // The 2 is added to the enemy's level, 10 + 2 = 12, and {1, 3} must arrive unchanged in the
    // prebattle screen's skill list.
    mgr->EnterLinkage("grass", AssetsManager::Instance()->FindBattleEnemy("Ecoph1_1"), 2, {1, 3});
    Settle();
    const std::vector<BaseSoldier*> enemies = Side(false);
    ASSERT_EQ(enemies.size(), 2u);
    for (BaseSoldier* enemy : enemies) EXPECT_EQ(enemy->soldierLevel(), 12) << "epoch 1's level 10, plus 2";
    const std::vector<BaseSoldier*> mine = Side(true);
    // The hero stands there although the player has placed nobody, and it is the only one on that
    // side.
    ASSERT_EQ(mine.size(), 1u);
    BaseSoldier* hero = mine.front();
    EXPECT_EQ(hero->soldierType, SoldierType::_VizoreRod);
    EXPECT_EQ(hero->soldierProperty->Health, BigNumber(2000));
    // Current health is checked apart from the maximum: setting new stats alone would leave the
    // old amount.
    EXPECT_EQ(hero->soldierProperty->CurHealth(), BigNumber(2000)) << "filled";
    EXPECT_EQ(hero->soldierProperty->Attack, BigNumber(50));
    const engine::Vector3 at = hero->transform()->position();
    EXPECT_FLOAT_EQ(at.z, -4);
    EXPECT_FALSE(mgr->GameSceneRoot()->PlaceArea->gameObject()->activeSelf()) << "the player places nothing";
    auto* prebattle = Screen<UI_LinkagePrebattle>();
    ASSERT_NE(prebattle, nullptr);
    EXPECT_EQ(prebattle->skillList, (std::vector<int>{1, 3}));
    Shot("UI_LinkagePrebattle");
    Click(prebattle->beginBtn.get());
    // The battle may begin a few frames after the press; ten frames are the limit before the check
    // fails.
    for (int i = 0; i < 10 && !mgr->InBattle(); ++i) Frames(1);
    EXPECT_TRUE(mgr->InBattle());
    EXPECT_EQ(Screen<UI_LinkagePrebattle>(), nullptr);
}

TEST_F(BattleModes, AWorldBossThatIsNoWorldBossReturnsToMainAndTheBossScreen) {
    Templates({"A1"}, SoldierAssetType::Enemy);
    WorldBossConfig config;
    config.battleSceneName = "grass";
    SoldierInfo first;
    // An ordinary soldier type in the boss's place, so creating the boss has to fail after the
    // scene has already loaded.
    first.soldierType = SoldierType::A1;
    config.bossEnemyConfig.soldiersInfo.push_back(first);
    // Has to exist before the entry so that the request sent on the way back is recorded.
    testsupport::RequestLogOn requests;
    mgr->EnterWorldBoss(config, "1");
    Settle();
    EXPECT_TRUE(engine::Debug::CaptureContains("无法创建世界Boss"));
    // The failure is seen in the battle scene, and the way back starts a moment later. The first
    // wait covers the load of the battle, this pause the delay, and the second wait the load of
    // Main.
    Seconds(0.2);
    Settle();
    EXPECT_EQ(Scene(), "Main");
    EXPECT_EQ(mgr->CurBattleMode, BattleMode::NOT_IN_BATTLE);
    // The challenge screen's open began: it sent the activity login (this test has no server, and
    // when the refusal takes the mask down again is not the point).
    EXPECT_EQ(testsupport::PostedBodies(ApiService::ActivityUserLogin).size(), 1u);
}

// As a player finds it: the main screen's war bar, the campaign screen, an enemy, the formation.
TEST_F(BattleModes, TheWarBarLeadsThroughTheCampaignScreenIntoACampaignBattle) {
    UI_Main* main = UIMgr::Instance()->OpenUI<UI_Main>();
    ASSERT_NE(main, nullptr);
    ASSERT_NE(main->Bar_War, nullptr);
    Frames(1);
    Shot("UI_Main_war_bar");
    main->Bar_War->onClick().Invoke();
    Frames(2);
    UI_War* war = UIMgr::Instance()->FindUI<UI_War>();
    ASSERT_NE(war, nullptr);
    // Two enemies on the map and none beaten yet, so the tick beside the text is still hidden.
    EXPECT_EQ(war->remainEnemy_txt->text(), "击败敌人：0/2");
    EXPECT_FALSE(war->remainEnemy_txt->transform()->Find("Checkmark_img")->gameObject()->activeSelf());
    Seconds(0.6);  // the clouds around the marker fade out
    Shot("UI_War");
    // The first enemy lies beyond the reveal radius: a tap on the plain tile beside the marker
    // walks there and lifts the enemy's cloud, and a tap on the enemy walks on and starts the battle.
    WarManager* map = WarManager::Instance();
    // Presses a tile through its own click area, the same way a finger would. A missing tile ends
    // only this lambda.
    auto tap = [map](int row, int column) {
        engine::GameObject* tile = map->GetArea(row, column);
        ASSERT_NE(tile, nullptr);
        tile->transform()->Find("ClickArea")->GetComponent<engine::Button>()->onClick().Invoke();
    };
    // The enemy's tile still lies under its cloud, so it cannot be the first one tapped.
    EXPECT_FALSE(map->UnlockMask(2, 3));
    tap(1, 3);
    // Time for the walk. Arriving sets the current area, whose key is row and column joined by a
    // dash.
    Seconds(0.35);
    EXPECT_EQ(root->WarData->curArea, "1-3");
    // Time for the cloud over the neighbouring tile to lift, after which the enemy can be tapped.
    Seconds(0.6);
    EXPECT_TRUE(map->UnlockMask(2, 3));
    tap(2, 3);
    // The battle starts only at the end of the walk, so the walking time has to pass before there
    // is a load to wait for.
    Seconds(0.5);
    Settle();
    EXPECT_EQ(Scene(), "Scene_grass_narrow");
    EXPECT_NE(UIMgr::Instance()->FindUI<UI_BattleFormation_New>(), nullptr);
    EXPECT_EQ(root->WarData->curBattleArea, "2-3");
    Shot("UI_War_battle_formation");
}

// As a player finds them: the world bar, the world page and its entrances, and the battles behind
// the expedition and the world-boss challenge.
TEST_F(BattleModes, TheWorldBarLeadsToTheWorldPagesEntrancesAndTheirBattles) {
    // A bound player past the expedition's level; the boss of the last list received runs.
    root->WarData->curWarLevel = ConfigManager::GetConfig()->unlockExpeditionCondition;
    root->PlayerData->ttUserId = "tt-modes";
    auto boss = std::make_shared<GameActivityEntity>();
    boss->id = UI_World::kBossActivityId;
    boss->opening = true;
    boss->expireTime = 3600;
    // Puts the running boss straight into the list, with no server involved. The crossover gets no
    // such entry and stays hidden on the world page.
    ActivityManager::Instance()->ActivityDatas = {boss};
    UI_Main* main = UIMgr::Instance()->OpenUI<UI_Main>();
    ASSERT_NE(main, nullptr);
    Click(main->Bar_World.get());
    Frames(2);
    UI_World* world = Screen<UI_World>();
    ASSERT_NE(world, nullptr);
    EXPECT_FALSE(world->item_Linkage->gameObject()->activeSelf()) << "no server says the crossover runs";
    Shot("UI_World");

    Click(world->btnArena.get());
    Frames(2);
    ASSERT_TRUE(Shown("UI_Arena"));
    Shot("UI_Arena");
    Click(Screen<UI_Arena>()->quit_btn.get());
    Frames(2);
    EXPECT_FALSE(Shown("UI_Arena"));

    Click(world->teachFriend_btn.get());
    Frames(2);
    ASSERT_TRUE(Shown("UI_TeacherFriend"));
    Shot("UI_TeacherFriend");
    // The open tab's way back, or the container's while no tab is up.
    Frames(2);
    UI_Friend* friends = Screen<UI_TeacherFriend>()->GetComponentInChildren<UI_Friend>();
    // Which of the two buttons applies depends on whether a friend tab is up. The assert below
    // makes sure the chosen one can really be pressed.
    engine::Button* back = friends ? friends->back_btn.get() : Screen<UI_TeacherFriend>()->back_btn.get();
    ASSERT_TRUE(back && back->gameObject()->activeInHierarchy());
    Click(back);
    Frames(2);
    // This screen is disposed of when it closes, while the arena above is only required not to be
    // showing.
    EXPECT_EQ(Screen<UI_TeacherFriend>(), nullptr);
    EXPECT_TRUE(Shown("UI_World"));

    // The first showing of the day binds a run, whose first level's battle opens for placement.
    Click(world->expedition_btn.get());
    Frames(2);
    ASSERT_TRUE(Shown("UI_Expedition"));
    Shot("UI_Expedition");
    CrusadeManager* crusade = CrusadeManager::Instance();
    ASSERT_TRUE(crusade->Binded());
    EXPECT_EQ(crusade->crusadeSave->ecoph, 3) << "below the fourth epoch the run is bound to the third";
    ASSERT_NE(crusade->CursadeLevelData(), nullptr);
    // Looked up before the battle so that the expected scene follows from the army of the run,
    // whichever that is.
    std::shared_ptr<BattleEnemyConfig> army =
        AssetsManager::Instance()->FindBattleEnemy(crusade->CursadeLevelData()->battleEnemy);
    ASSERT_NE(army, nullptr);
    Click(Screen<UI_Expedition>()->battle_btn.get());
    Settle();
    EXPECT_EQ(Scene(), BattleHelper::FromatBattleSceneStr("grass", army->battleSceneType));
    EXPECT_EQ(crusade->enterLevelIndex, 1);
    ASSERT_TRUE(Shown("UI_ExpeditionFormation"));
    Shot("UI_ExpeditionFormation");
    // Leaving from the placement screen counts as a normal exit: back to Main with both screens
    // open again.
    Click(Screen<UI_ExpeditionFormation>()->quit_btn.get());
    Settle();
    EXPECT_EQ(Scene(), "Main");
    EXPECT_TRUE(Shown("UI_World"));
    EXPECT_TRUE(Shown("UI_Expedition"));

    // The challenge screen as its open leaves it for the open boss and one ticket.
    AcTicketInfo ticket;
    ticket.avliableCount = 1;
    ASSERT_NE(world->Item_Boss->GetComponent<ItemActivity_Boss>(), nullptr);
    // Shown directly with the id and the ticket, which puts the screen in the state that the
    // challenge button needs.
    UIMgr::Instance()->OpenUI<UI_Boss>()->Show("1", ticket);
    Frames(2);
    ASSERT_TRUE(Shown("UI_Boss"));
    Shot("UI_Boss");
    Click(Screen<UI_Boss>()->btnChallenge.get());
    Settle();
    EXPECT_EQ(mgr->CurBattleMode, BattleMode::WORLDBOSS);
    // Only the prefix is checked, because the exact scene comes from the boss config and not from
    // this test.
    EXPECT_TRUE(Scene().starts_with("Scene_"));
}

// The crossover screen's challenge enters today's battle; the exit brings the screen back.
TEST_F(BattleModes, TheCrossoverScreensChallengeEntersTodaysBattle) {
    // A fixed seed makes the daily draw of the army the same on every run.
    engine::Random::InitState(3);
    auto* linkage = UIMgr::Instance()->OpenUI<UI_Linkage>();
    ASSERT_NE(linkage, nullptr);
    EXPECT_FALSE(linkage->dailyChallenge_btn_noAd->interactable()) << "closed until the state arrives";
    // Stands in for the server's answer. The button stays closed until Refresh has applied the new
    // state.
    linkage->openState.open = true;
    // Three hours and five seconds, 10805 s, so the rule text has both large and small units to
    // show.
    linkage->openState.duringTime = 3 * 3600 + 5;
    linkage->Refresh();
    EXPECT_EQ(linkage->linkageDescText->text(), UI_Linkage::RuleText(3 * 3600 + 5));
    Shot("UI_Linkage");
    Click(linkage->dailyChallenge_btn_noAd.get());
    Settle();
    {
        // Read back from the saved crossover data and not from the battle, which shows that the
        // draw was stored.
        std::shared_ptr<BattleEnemyConfig> drawn = AssetsManager::Instance()->FindBattleEnemy(
            LinkageManager::Instance()->GetLinkageData()->enemyGroup);
        ASSERT_NE(drawn, nullptr) << "drawn and kept";
        EXPECT_EQ(drawn->enemyEcoph, Ecoph::Ecoph1);
        EXPECT_FALSE(drawn->isBoss || drawn->inSea) << "an ordinary land army of epoch 1";
    }
    EXPECT_EQ(mgr->CurBattleMode, BattleMode::LINKAGE);
    EXPECT_TRUE(Shown("UI_LinkagePrebattle"));
    Click(Screen<UI_LinkagePrebattle>()->quitBtn.get());
    Settle();
    EXPECT_EQ(Scene(), "Main");
    EXPECT_TRUE(Opened("UI_Linkage"));
    // Entering and quitting before the battle begins must not use up a challenge.
    EXPECT_EQ(LinkageManager::Instance()->GetLinkageData()->challengeCount, 0) << "left unfought";
}

// Both refusals return false and start no load. Main is a registered scene but no battle scene,
// and the second name is a path that merely ends in a valid one.
TEST_F(BattleModes, AReplayLoadsOnlyABattleScene) {
    int entered = 0;
    EXPECT_FALSE(mgr->EnterReplay("Main", [&] { ++entered; }));
    EXPECT_FALSE(mgr->EnterReplay("../Scene_grass_plain", [&] { ++entered; }));
    EXPECT_TRUE(mgr->EnterReplay("Scene_grass_river", [&] { ++entered; }));
    // The callback runs during the load, not inside the call. The counter it captures by reference
    // has to live until then, and 1 shows that the refused calls never ran theirs.
    Settle();
    EXPECT_EQ(Scene(), "Scene_grass_river");
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(mgr->CurBattleMode, BattleMode::REPLAY);
}

}  // namespace battle_modes_test
