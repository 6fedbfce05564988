#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/BasePVPAI.h"
#include "battle/BattleGameScene.h"
#include "battle/BattleManager.h"
#include "battle/GroupSerializeData.h"
#include "battle/NormalLevelAI.h"
#include "battle/NormalPVPAI.h"
#include "battle/UI_BattleFormation_New.h"
#include "boot/AssetsManager.h"
#include "boot/LoadSceneManager.h"
#include "core/SaveDataMgr.h"
#include "data/ConfigManager.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/ScreenTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Screen.h"
#include "hub/DailyMissionData.h"
#include "hub/UI_Main.h"
#include "shop/Purchaser.h"
#include "tutorial/GuideData.h"
#include "tutorial/GuideManager.h"
#include "ui/SoundMgr.h"
#include "ui/UIMgr.h"
#include "warmap/UI_War.h"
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
        engine::SceneManager::RegisterScene("Main", [] {});
        auto* configs = engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
        engine::Object::DontDestroyOnLoad(configs->gameObject());
        configs->battleConfig->Init();
        configs->skillConfig->Init();
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        engine::Object::DontDestroyOnLoad(root->gameObject());
        root->PlayerData = std::make_shared<PlayerData>();
        root->PlayerData->epoch = 1;
        root->WarData = std::make_shared<WarData>();
        root->GuideData = std::make_shared<GuideData>();
        root->DailyMissionData = std::make_shared<DailyMissionData>();
        mgr = BattleManager::Instance();
    }
    void TearDown() override {
        WarManager::exitFromBattle = false;
        Purchaser::ResetForTests();
        SoundMgr::ResetForTests();
        LoadSceneManager::ResetForTests();
        UIMgr::ResetForTests();
        AssetsManager::ResetForTests();
        SaveDataMgr::ResetForTests();
        ScreenTest::TearDown();
    }
    // Frames until the running scene load is over.
    void Settle() {
        for (int i = 0; i < 300 && (mgr->underExiting || LoadSceneManager::Instance()->curloadTask); ++i)
            Frames(1);
        Frames(2);
    }
    static std::string Scene() { return engine::SceneManager::GetActiveScene().name; }
    static bool Played(const std::string& clip, float volume) {
        for (const SoundMgr::Request& r : SoundMgr::Played())
            if (r.path == "Sound/" + clip && r.volume == volume && r.loop) return true;
        return false;
    }
    // Whether a screen was opened: it is held, or it was asked for by name.
    static bool Opened(const std::string& name) {
        return UIMgr::Instance()->UICaches.count(name) ||
               engine::Debug::CaptureContains("Can't Find UI by Name = " + name);
    }
    std::string Commander() const {
        BattleGameScene* scene = mgr->GameSceneRoot();
        BasePVPAI* ai = scene ? scene->curPVPAI.get() : nullptr;
        if (dynamic_cast<::NormalLevelAI*>(ai)) return "NormalLevelAI";
        if (dynamic_cast<::NormalPVPAI*>(ai)) return "NormalPVPAI";
        return "none";
    }
    static GroupSerializeData Army(bool sea) {
        GroupSerializeData army;
        army.inSea = sea;
        return army;
    }

    GameManager* root = nullptr;
    BattleManager* mgr = nullptr;
};

// Each mode: its scene, music, placement screen and commander; then what its exit reopens.
TEST_F(BattleModes, EachModeLoadsItsSceneWithItsMusicAndCommanderAndItsExitReopensItsScreens) {
    struct Case {
        const char* what;
        std::function<void(BattleManager*)> enter;
        const char* scene;
        const char* music;
        float volume;
        const char* commander;
        std::vector<std::string> reopened;
    };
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Debug::ClearCapture();
        SoundMgr::ResetForTests();
        c.enter(mgr);
        EXPECT_EQ(engine::Application::targetFrameRate(), 30);
        Settle();
        { EXPECT_EQ(Scene(), c.scene); }
        EXPECT_TRUE(Scene().starts_with("Scene_"));
        EXPECT_TRUE(Played(c.music, c.volume));
        EXPECT_NE(UIMgr::Instance()->FindUI<UI_BattleFormation_New>(), nullptr);
        EXPECT_EQ(Commander(), c.commander);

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
    WarManager::Instance()->Init(false);
    std::shared_ptr<WarData> war = root->WarData;
    ASSERT_EQ(war->enemyTransDict.size(), 2u);
    const std::string key = war->enemyTransDict.begin()->first;
    UI_War::BeginBattle(key);
    EXPECT_EQ(war->curBattleArea, key);
    Settle();
    ASSERT_EQ(mgr->CurBattleMode, BattleMode::PVE);
    mgr->ExitBattle();
    mgr->ExitBattleScene(false, false);
    EXPECT_TRUE(engine::Debug::CaptureContains("上报:  stage_battle"));
    EXPECT_TRUE(WarManager::exitFromBattle);
    EXPECT_EQ(war->enemyTransDict.count(key), 1u);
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
    mgr->ExitBattleScene(true, false);
    EXPECT_EQ(war->enemyTransDict.count(key), 0u);
    EXPECT_TRUE(war->areaOccupyDict[key]);
    EXPECT_EQ(war->curArea, key);
    EXPECT_EQ(war->battleCount, 1);
    EXPECT_EQ(root->DailyMissionData->defeatEnemyCount, 1);
    Settle();
    WarManager::Instance()->Init(true);
    EXPECT_EQ(war->enemyTransDict.count(key), 0u) << "a rebuild keeps the tile taken";
    EXPECT_EQ(std::count(root->GuideData->conditionList.begin(), root->GuideData->conditionList.end(),
                         "FirstFinishBattle"),
              1);
}

TEST_F(BattleModes, AMissingArmyPutsTheScreensBackAndLoadsNothing) {
    engine::SceneManager::LoadScene("Main");
    Frames(1);
    UI_War* war = UIMgr::Instance()->OpenUI<UI_War>();
    ASSERT_NE(war, nullptr);
    mgr->EnterPVE("NoSuchArmy", 1, BigNumber::One(), 1, "grass");
    Settle();
    EXPECT_EQ(Scene(), "Main");
    EXPECT_TRUE(engine::Debug::CaptureContains("没有此敌人组配置文件：NoSuchArmy"));
    EXPECT_TRUE(war->gameObject()->activeSelf()) << "the campaign screen is back";
    EXPECT_EQ(mgr->CurBattleMode, BattleMode::NOT_IN_BATTLE);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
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
    EXPECT_EQ(war->EnemyInfo->text(), "0/2");
    EXPECT_FALSE(war->EnemyDone->activeSelf());
    Shot("UI_War");
    auto* first = war->Enemies->transform()->Find("Enemy1")->GetComponent<engine::Button>();
    EXPECT_FALSE(war->Enemies->transform()->Find("Enemy3")->gameObject()->activeSelf());
    first->onClick().Invoke();
    Settle();
    EXPECT_EQ(Scene(), "Scene_grass_narrow");
    EXPECT_NE(UIMgr::Instance()->FindUI<UI_BattleFormation_New>(), nullptr);
    EXPECT_EQ(root->WarData->curBattleArea, "2-2");
    Shot("UI_War_battle_formation");
}

TEST_F(BattleModes, AReplayLoadsOnlyABattleScene) {
    int entered = 0;
    EXPECT_FALSE(mgr->EnterReplay("Main", [&] { ++entered; }));
    EXPECT_FALSE(mgr->EnterReplay("../Scene_grass_plain", [&] { ++entered; }));
    EXPECT_TRUE(mgr->EnterReplay("Scene_grass_river", [&] { ++entered; }));
    Settle();
    EXPECT_EQ(Scene(), "Scene_grass_river");
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(mgr->CurBattleMode, BattleMode::REPLAY);
}

}  // namespace battle_modes_test
