/*
 * Checks the battle manager from the loading of a battle scene to the return to the main scene,
 * along with pausing, frame rate, reveal marks at sea and the state dump. A helper sets the mode,
 * loads the scene and then calls the manager's load step, because that step needs the scene root.
 * An exit changes the manager's state at once but finishes over later frames, so tests check one
 * part straight away and the rest after pumping frames. The manager and the other holders are
 * shared by all the tests and are reset after each.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "battle/BaseSoldier.h"
#include "battle/BattleGameScene.h"
#include "battle/BattleManager.h"
#include "battle/LastFormationSave.h"
#include "battle/SoldierGroup.h"
#include "boot/AssetsManager.h"
#include "boot/LoadSceneManager.h"
#include "core/SaveDataMgr.h"
#include "data/ConfigManager.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StateDump.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "platform/SdkMgr.h"
#include "support/BattleTestUnit.h"
#include "support/EngineFixture.h"
#include "ui/SoundMgr.h"
#include "ui/UIMgr.h"

namespace battle_manager_test {

// Marks every registered hostile as revealed, and counts its calls.
class Revealer : public BaseSoldier {
public:
    // Reveals the other side only: a revealer of the player's camp marks the enemy list, any other
    // camp marks the player's. Living weapons are kept apart and are not reached.
    void onAntiInvisable() override {
        ++calls;
        BattleManager* mgr = BattleManager::Instance();
        SoldierRegistry& hostile =
            soldierCamp == BattleCamp::PC ? mgr->aiTotalSoldiers : mgr->pcTotalSoldiers;
        hostile.ForEach([](BaseSoldier* s) { s->ISeeYou(); });
    }
    int calls = 0;
};

// Hides the manager class of the same name, so inside the suite the real one is written
// ::BattleManager.
class BattleManager : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SoundMgr::ResetForTests();  // records the plays a test reads
        engine::Debug::ClearCapture();
        BattleGameScene::RegisterScenes();
        // Counts how often the main scene is really built, which shows whether a repeated exit
        // loads it again.
        engine::SceneManager::RegisterScene("Main", [this] { ++mainBuilt; });
        auto* configs = engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
        // The exit tests change scenes several times, and the config holder has to outlive each
        // change.
        engine::Object::DontDestroyOnLoad(configs->gameObject());
        configs->battleConfig->Init();
        mgr = ::BattleManager::Instance();
    }
    void TearDown() override {
        SoundMgr::ResetForTests();
        LoadSceneManager::ResetForTests();
        UIMgr::ResetForTests();
        AssetsManager::ResetForTests();
        Fennick::SdkMgr::ResetForTests();
        SaveDataMgr::ResetForTests();
        EngineTest::TearDown();
    }
    // The mode has to be set before the load step, which logs it. The one frame in between puts
    // the scene root in place.
    void LoadBattleScene(const std::string& name, BattleMode mode) {
        mgr->SetBattleMode(mode);
        engine::SceneManager::LoadScene(name);
        Frames(1);
        mgr->onLoadBattleScene({});
    }
    // Gives the soldier a camp but does not register it, so a test decides which of the manager's
    // lists it belongs to, if any.
    template <class T = BaseSoldier>
    T* Soldier(BattleCamp camp) {
        auto* s = engine::GameObject::Create("soldier")->AddComponent<T>();
        s->soldierCamp = camp;
        return s;
    }
    // Runs frames until the "Main" scene has been built and its load is over.
    void RunExit() {
        // At most 300 frames, so an exit that hangs shows up as a failed check in the test and not
        // as an endless loop.
        for (int i = 0; i < 300 && (mgr->underExiting || LoadSceneManager::Instance()->curloadTask); ++i)
            Frames(1);
    }

    ::BattleManager* mgr = nullptr;
    int mainBuilt = 0;
};

TEST_F(BattleManager, LoadingABattleSceneMakesBothGroupsAndResetsTheBattle) {
    // Written before the load because the load is expected to hand the saved formation to the
    // manager.
    SaveDataMgr::Instance()->LoadPlayerData<LastFormationSave>()->formationData.saveEcoph = 3;
    // Leftovers of an earlier battle, four kills and double speed, which the load has to clear.
    mgr->countableDeadEnemy.CalCount(4);
    mgr->BattleTimeScale(2);
    LoadBattleScene("Scene_grass_plain", BattleMode::PVE);

    BattleGameScene* scene = mgr->GameSceneRoot();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->PCGroup->childCount(), 1);
    engine::Transform* pc = scene->PCGroup->GetChild(0);
    EXPECT_EQ(pc->gameObject()->name(), "Group");
    ASSERT_NE(pc->GetComponent<SoldierGroup>(), nullptr);
    EXPECT_EQ(pc->GetComponent<SoldierGroup>()->groupCamp, BattleCamp::PC);
    // Looked up by name and not through the scene's field, so the name of this object is part of
    // what is checked.
    engine::GameObject* enemies = engine::GameObject::Find("AIGroups");
    ASSERT_EQ(enemies->transform()->childCount(), 1);
    engine::Transform* ai = enemies->transform()->GetChild(0);
    EXPECT_EQ(ai->gameObject()->name(), "Group");
    EXPECT_EQ(ai->GetComponent<SoldierGroup>()->groupCamp, BattleCamp::AI);
    EXPECT_TRUE(engine::Approximately(ai->forward(), {0, 0, 1})) << "the enemy group is not turned";

    EXPECT_EQ(mgr->countableDeadEnemy.Count(), 0);
    EXPECT_EQ(mgr->BattleTimeScale(), 1);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(mgr->lastFromationData().saveEcoph, 3);
    EXPECT_TRUE(engine::Debug::CaptureContains("Battle Mode = PVE"));
}

// The second call arrives while the first exit is still running and must change nothing. All
// checks before RunExit happen without a single frame, so they cover what the exit does
// immediately.
TEST_F(BattleManager, ExitingTwiceTearsDownOnceAndReturnsToMain) {
    LoadBattleScene("Scene_grass_plain", BattleMode::PVE);
    AssetsManager* assets = AssetsManager::Instance();
    // Registers a template for C11, from which ApplyNewSoldier below can hand out soldiers.
    assets->AddSoldierCache(SoldierAssetType::Player, SoldierType::C11,
                            testsupport::TestUnitTemplate()->GetComponent<BaseSoldier>());
    auto* group = mgr->GameSceneRoot()->PCGroup->GetChild(0)->GetComponent<SoldierGroup>();
    // An engine Ref reads as null once its object is destroyed, which lets the checks below tell a
    // soldier returned to its pool from a destroyed one.
    std::vector<engine::Ref<BaseSoldier>> placed;
    for (int i = 0; i < 2; ++i) {
        BaseSoldier* s = assets->ApplyNewSoldier(SoldierAssetType::Player, "C11");
        ASSERT_NE(s, nullptr);
        group->DirectAddSoldier(s);
        placed.emplace_back(s);
    }
    // Set to the battle rate, so the 60 found later must come from the exit.
    engine::Application::targetFrameRate(30);
    mgr->InBattle(true);
    mgr->BattleTimeScale(2);

    mgr->ExitBattleScene(true, false);
    mgr->ExitBattleScene(false, false);
    EXPECT_EQ(mgr->CurBattleMode, BattleMode::NOT_IN_BATTLE);
    EXPECT_FALSE(mgr->InBattle());
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(mgr->underExiting);
    for (const auto& s : placed) {
        ASSERT_TRUE(s) << "back in its pool, not destroyed";
        EXPECT_FALSE(s->gameObject()->activeSelf());
    }
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    EXPECT_TRUE(Fennick::SdkMgr::Instance()->canSendSubscribe);

    RunExit();
    EXPECT_EQ(mainBuilt, 1);
    EXPECT_FALSE(mgr->underExiting) << "cleared once Main has loaded";
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Main");
    const auto& played = SoundMgr::Played();
    // Exactly one request for the looping main music: the second exit call must not have started
    // it again.
    EXPECT_EQ(std::count_if(played.begin(), played.end(),
                            [](const SoundMgr::Request& r) {
                                return r.path == "Sound/bgm1" && r.volume == 0.5f && r.loop;
                            }),
              1);

    // The guard lasts only as long as an exit is running. Once it is over, the next call goes
    // through in full.
    mgr->ExitBattleScene(false, false);  // a later exit runs again
    RunExit();
    EXPECT_EQ(mainBuilt, 2);
}

TEST_F(BattleManager, PauseAndResumeBringBackTheChosenSpeed) {
    mgr->BattleTimeScale(2);
    EXPECT_EQ(engine::Time::timeScale(), 2);
    mgr->PauseBattle();
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // Pausing stops the engine clock but keeps the chosen speed in the manager; resuming takes it
    // from there.
    EXPECT_EQ(mgr->BattleTimeScale(), 2);
    mgr->ResumeBattle();
    EXPECT_EQ(engine::Time::timeScale(), 2);

    // Changing to a real mode leaves a running battle alone, while changing to NOT_IN_BATTLE ends
    // it.
    mgr->InBattle(true);
    mgr->SetBattleMode(BattleMode::PVP);
    EXPECT_TRUE(mgr->InBattle());
    mgr->SetBattleMode(BattleMode::NOT_IN_BATTLE);
    EXPECT_FALSE(mgr->InBattle()) << "no battle without a mode";
    mgr->InBattle(true);
    mgr->ExitBattle();
    EXPECT_FALSE(mgr->InBattle());
}

TEST_F(BattleManager, TheFrameRateFollowsBattlesUnlessHighRatesAreOn) {
    struct Case {
        bool highRate;
        bool enter;
        int expected;
    };
    for (const Case& c :
         {Case{false, true, 30}, Case{false, false, 60}, Case{true, true, 45}, Case{true, false, 45}}) {
        ConfigManager::GetConfig()->openHigtFrameRate = c.highRate;
        // 45 is neither of the two rates the call sets, so finding it afterwards proves the call
        // left the rate alone.
        engine::Application::targetFrameRate(45);
        ::BattleManager::SetFrameRate(c.enter);
        EXPECT_EQ(engine::Application::targetFrameRate(), c.expected) << c.highRate << " " << c.enter;
    }
}

// Each frame at sea first clears the marks of all registered soldiers and then lets each one
// reveal its enemies. Clearing and revealing one soldier at a time would wipe marks that an
// earlier soldier had just made.
TEST_F(BattleManager, AtSeaTheRevealMarksAreRebuiltEachFrame) {
    auto* seer = Soldier<Revealer>(BattleCamp::PC);
    auto* enemySeer = Soldier<Revealer>(BattleCamp::AI);
    BaseSoldier* hidden = Soldier(BattleCamp::AI);
    BaseSoldier* weapon = Soldier(BattleCamp::AI);
    mgr->pcTotalSoldiers.Add(seer);
    mgr->aiTotalSoldiers.Add(hidden);
    mgr->aiTotalSoldiers.Add(enemySeer);
    mgr->livingWeaponSoldier[BattleCamp::AI].Add(weapon);
    // Marked by hand beforehand. The mark must survive, because the clearing step does not visit
    // living weapons.
    weapon->ISeeYou();
    mgr->InBattle(true);
    mgr->inSea = true;

    Frames(1);
    EXPECT_TRUE(hidden->invisableStatus()) << "every reset comes before every reveal";
    EXPECT_TRUE(seer->invisableStatus());
    EXPECT_EQ(seer->calls, 1);
    EXPECT_EQ(enemySeer->calls, 1);
    EXPECT_TRUE(weapon->invisableStatus()) << "living weapons are not visited";

    // With the player's revealer gone, nobody marks the enemy side any more, so the next clearing
    // sticks. The removed soldier is no longer cleared and keeps its last mark.
    mgr->pcTotalSoldiers.Remove(seer);
    Frames(1);
    EXPECT_FALSE(hidden->invisableStatus()) << "nobody sees it any more";
    EXPECT_TRUE(seer->invisableStatus()) << "unregistered: left as it was";

    // On land, and at sea outside a battle, the marks are never touched.
    hidden->ISeeYou();
    mgr->inSea = false;
    Frames(3);
    mgr->inSea = true;
    mgr->InBattle(false);
    Frames(3);
    EXPECT_TRUE(hidden->invisableStatus());
    // One call for each of the two frames in battle at sea; the six frames after that add none.
    EXPECT_EQ(enemySeer->calls, 2);
}

TEST_F(BattleManager, TheDumpTellsTheModeAndWhetherABattleRuns) {
    ::BattleManager::RegisterStateDump();
    mgr->SetBattleMode(BattleMode::CRUSADE);
    mgr->InBattle(true);
    const std::string dump = engine::StateDump::Collect();
    // Taken out again before the checks, so that a failed parse or check does not leave the
    // entries registered for later tests.
    engine::StateDump::Unregister("battleMode");
    engine::StateDump::Unregister("inBattle");
    const nlohmann::json j = nlohmann::json::parse(dump);
    // The mode is dumped as its number, which is 5 for CRUSADE.
    EXPECT_EQ(j.at("battleMode"), 5) << dump;
    EXPECT_EQ(j.at("inBattle"), true) << dump;
}

}  // namespace battle_manager_test
