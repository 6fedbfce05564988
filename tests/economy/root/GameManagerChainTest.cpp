// The game root's start-up chain against a devserver of its own, started the way the program
// starts it: the start scene, its root's first frame, login, cloud pull, extras, the main scene,
// the server clock, the prepared records and the power task; a pull that hands over, a failed
// pull, and the restart in place.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/SaveDataMgr.h"
#include "core/SaveVersion.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/StartScene.h"
#include "engine/base/Debug.h"
#include "engine/base/Utf16.h"
#include "engine/core/SceneManager.h"
#include "net/ApiService.h"
#include "net/NetTime.h"
#include "net/account/AccountFixture.h"
#include "warmap/UI_FoodDoublePopups.h"
#include "warmap/WarManager.h"

namespace game_manager_chain_test {

using nlohmann::ordered_json;

class GameManager : public accounttest::AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        Prepare();
    }
    void TearDown() override {
        Http::ReleaseServerOverride.clear();
        AccountFixture::TearDown();
    }
    void Prepare() {
        StartScene::Register();
        Http::ReleaseServerOverride = ApiUrl("");
    }
    // The start scene loads, as after the loading scene; its root starts on its first frame.
    void Launch() {
        engine::SceneManager::LoadScene(StartScene::kName);
        ASSERT_TRUE(Pump([] { return ::GameManager::Instance() != nullptr; }));
        root = ::GameManager::Instance();
        account = AccountManager::Instance();
    }
    bool Started() {
        return Pump([this] { return root->isStarted; }, 20);
    }
    // The chain's lines of the log, in order, from `from` on.
    static std::vector<std::string> ChainLines(size_t from = 0) {
        std::vector<std::string> lines;
        const auto& captured = engine::Debug::Captured();
        for (size_t i = from; i < captured.size(); ++i) {
            const std::string& m = captured[i].message;
            for (const char* mark :
                 {"GameManager_LoadMainScne", "TryLoadSceneAgain", "offlineTime StartPower"})
                if (auto at = m.find(mark); at != std::string::npos) lines.push_back(m.substr(at));
        }
        return lines;
    }
    static std::string Scene() { return engine::SceneManager::GetActiveScene().name; }
    UI_Message* Box(const std::string& text) {
        UI_Message* box = nullptr;
        Pump([&] {
            box = UIMgr::Instance()->FindUI<UI_Message>();
            return box && box->gameObject()->activeInHierarchy() && box->tvMessage->text() == text;
        });
        return box && box->tvMessage->text() == text ? box : nullptr;
    }
};

TEST_F(GameManager, TheChainRunsItsStepsInOrderIntoTheMainScene) {
    Launch();
    ASSERT_TRUE(Started());
    EXPECT_EQ(Scene(), "Main");
    EXPECT_EQ(ChainLines(), (std::vector<std::string>{
                                "GameManager_LoadMainScne 1111, ",
                                "GameManager_LoadMainScne PullSaveData, ",
                                "GameManager_LoadMainScne 222,  True,  0,  False, ",
                                "GameManager_LoadMainScne 3333,  False, ",
                                "GameManager_LoadMainScne 4444,  False, ",
                                "TryLoadSceneAgain isAddTaskSuc: ,  True, ",
                                "GameManager_LoadMainScne InitGame, ",
                                "GameManager_LoadMainScne OnGetRquestServer, ",
                                "GameManager_LoadMainScne onEnterMain, ",
                                "offlineTime StartPower, ",
                            }));
    // The neighbours were asked once each, the server clock before the prepared step.
    EXPECT_EQ(Hits(ApiService::PlayerRegister), 1);
    EXPECT_EQ(Hits(ApiService::PullSaveData), 1);
    EXPECT_EQ(Hits(ApiService::PullExtraData), 1);
    EXPECT_GE(Hits(ApiService::GetTimeStamp), 1);
    EXPECT_TRUE(NetTime::isFirsSynctOver());
    EXPECT_TRUE(account->firstSeletctPullOver());

    PlayerData& player = *root->PlayerData;
    EXPECT_TRUE(root->isloadedData);
    EXPECT_TRUE(player.isFirstStart);
    EXPECT_FALSE(player.isFirstLoaded);
    EXPECT_EQ(player.EnterMainCount, 1);
    EXPECT_FALSE(player.regTime.empty());
    EXPECT_FALSE(player.GMT.empty());
    // A new player has no valid name: the last five characters of the server's id stand in.
    const std::string& id = player.playerId;
    ASSERT_GE(engine::utf16::Length(id), 5u);
    EXPECT_EQ(player.userName, engine::utf16::Substring(id, engine::utf16::Length(id) - 5));
    // The balance is the record's; the income task pays it each second of game time.
    const BigNumber before = root->curPower;
    Seconds(3);
    EXPECT_EQ(root->curPower, before + root->powerPerSec * 3.0);
}

TEST_F(GameManager, APullThatHandsOverNeverLoadsTheMainScene) {
    // The player's first device leaves a cloud save.
    Launch();
    ASSERT_TRUE(Started());
    // A value of the device's own: diamonds would follow the server's sync.
    root->PlayerData->missionCount = 5;
    // The start's own push of a first cloud save is over before this one.
    ASSERT_TRUE(testsupport::Settle());
    std::optional<bool> pushed;
    account->PushSaveData(
        true, [&](bool ok) { pushed = ok; }, "test");
    ASSERT_TRUE(Pump([&] { return pushed.has_value(); }));
    ASSERT_TRUE(*pushed);

    // A second device of the same player: its pull takes the cloud save over, and the account
    // layer restarts the game; this run of the chain goes no further.
    NewDevice();
    Prepare();
    Launch();
    const size_t from = engine::Debug::Captured().size();
    ASSERT_NE(Box(LocalizationHelper::GetWord("拉取存档成功")), nullptr);
    PumpFrames(30);
    EXPECT_NE(Scene(), "Main");
    EXPECT_FALSE(root->isStarted);
    EXPECT_EQ(ChainLines(), (std::vector<std::string>{
                                "GameManager_LoadMainScne 1111, ",
                                "GameManager_LoadMainScne PullSaveData, ",
                            }));
    EXPECT_EQ(Hits(ApiService::PullExtraData), 1) << "only the first device asked for its extras";

    // The restart runs the chain again over the restored records, and that run goes on.
    ASSERT_TRUE(Started());
    EXPECT_EQ(Scene(), "Main");
    EXPECT_EQ(root->PlayerData->missionCount, 5);
    const std::vector<std::string> rerun = ChainLines(from);
    EXPECT_NE(std::find(rerun.begin(), rerun.end(), "GameManager_LoadMainScne 222,  True,  2,  False, "),
              rerun.end());
}

TEST_F(GameManager, AFailedPullGoesOnWithTheLocalRecords) {
    Script(ApiService::PullSaveData, ordered_json::array({{{"code", 500}, {"message", "down"}}}));
    Launch();
    UI_Message* box = Box(LocalizationHelper::GetWord("拉取存档失败"));
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(root->isStarted) << "the chain waits for the player";
    box->btnClose->onClick().Invoke();  // continue with the device's own records
    ASSERT_TRUE(Started());
    EXPECT_EQ(Scene(), "Main");
    EXPECT_FALSE(account->firstSeletctPullOver()) << "nothing is pushed over a cloud save never seen";
    const std::vector<std::string> lines = ChainLines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[2], "GameManager_LoadMainScne 222,  False,  -1,  False, ");
}

TEST_F(GameManager, ARestartReRunsTheChainOnceFromNeutralValues) {
    Launch();
    ASSERT_TRUE(Started());
    Seconds(2);
    ::GameManager::Save(true);
    const std::string stored = root->PlayerData->_power;

    root->clearGame();
    EXPECT_FALSE(root->isStarted);
    EXPECT_FALSE(root->isloadedData);
    EXPECT_EQ(root->curPower, BigNumber::Zero());
    EXPECT_EQ(root->totalPower, BigNumber::Zero());
    EXPECT_EQ(root->powerPerSec, BigNumber::Zero());
    EXPECT_EQ(root->powerPerMult, BigNumber::One());
    EXPECT_TRUE(root->powerObjectSec.empty());
    EXPECT_FALSE(root->PlayerData || root->WarData || root->MissionData || root->MiracleSaveData);
    EXPECT_FALSE(ConfigManager::Instance()->loadFinish) << "the next start reloads the tables";
    Seconds(2);
    EXPECT_EQ(root->curPower, BigNumber::Zero()) << "no income task is left running";

    const size_t from = engine::Debug::Captured().size();
    ::GameManager::StartGameFromPullData();
    ASSERT_TRUE(Started());
    EXPECT_EQ(root->curPower, BigNumber::Parse(stored)) << "the balance is read again from the record";
    const std::vector<std::string> again = ChainLines(from);
    EXPECT_EQ(std::count(again.begin(), again.end(), "GameManager_LoadMainScne 4444,  False, "), 1);
    EXPECT_EQ(std::count(again.begin(), again.end(), "offlineTime StartPower, "), 1);
    // One income task again.
    const BigNumber before = root->curPower;
    Seconds(4);
    EXPECT_EQ(root->curPower, before + root->powerPerSec * 4.0);
}

TEST_F(GameManager, ARecordSavedAtAnOldVersionIsMigratedOnceOnTheWayIn) {
    // A returning player's records, as an older build left them.
    {
        SaveDataMgr* saves = SaveDataMgr::Instance();
        std::shared_ptr<PlayerData> player = saves->LoadPlayerData<PlayerData>();
        player->isFirstStart = true;
        player->equipmentDic = {3};
        player->unlockEquipDic.clear();
        saves->SavePlayerData(*player);
        SaveVersion old;
        old.saveDataVersion = "1.1.0";
        saves->SavePlayerData(SaveDataMgr::RootDataPath + SaveDataMgr::SAVEPATH, old, "");
        saves->WriteDirtyNow();
        engine::Object::DestroyImmediate(saves->gameObject());
        SaveDataMgr::ResetForTests();
    }
    Launch();
    ASSERT_TRUE(Started());
    EXPECT_EQ(Scene(), "Main");
    EXPECT_TRUE(engine::Debug::CaptureContains("存档版本改变,旧版本(1.1.0) => 新版本(1.1.28) "));
    EXPECT_FALSE(engine::Debug::CaptureContains("存档迁移 1.1.0,")) << "the record's own version";
    EXPECT_TRUE(engine::Debug::CaptureContains("存档迁移 1.1.6,"));
    EXPECT_TRUE(engine::Debug::CaptureContains("存档迁移 1.1.28,"));
    PlayerData& player = *root->PlayerData;
    EXPECT_TRUE(player.isLower1410);
    EXPECT_EQ(player.unlockEquipDic, (std::vector<int>{3}));
    EXPECT_TRUE(player.equipmentDic.empty());
    const BigNumber before = root->curPower;
    Seconds(3);
    EXPECT_EQ(root->curPower, before + root->powerPerSec * 3.0);

    // The next start finds the stamped version.
    root->clearGame();
    const size_t from = engine::Debug::Captured().size();
    ::GameManager::StartGameFromPullData();
    ASSERT_TRUE(Started());
    for (size_t i = from; i < engine::Debug::Captured().size(); ++i) {
        const std::string& line = engine::Debug::Captured()[i].message;
        EXPECT_EQ(line.find("存档版本改变"), std::string::npos) << line;
        EXPECT_EQ(line.find("存档迁移"), std::string::npos) << line;
    }
}

TEST_F(GameManager, ANewPlayerIsStampedWithoutMigrating) {
    Launch();
    ASSERT_TRUE(Started());
    EXPECT_FALSE(engine::Debug::CaptureContains("存档版本改变"));
    EXPECT_FALSE(engine::Debug::CaptureContains("存档迁移"));
    bool migrated = false;
    SaveDataMgr::Instance()->JudgeSaveVersionChange([&](const std::string&, const std::string& to) {
        migrated = true;
        return to;
    });
    EXPECT_FALSE(migrated) << "the version was stored";
}

// Four village doublings in the window, then the program closed and started again while the
// server clock is slow to answer: the ledger's read-back, which saves every record, lands before
// the economy is rebuilt from the record, and must not write the neutral multiplier over it.
TEST_F(GameManager, FourVillageDoublingsSurviveARestart) {
    Launch();
    ASSERT_TRUE(Started());
    const BigNumber base = root->powerPerSec;
    ASSERT_GT(base, BigNumber::Zero());
    for (int column = 1; column <= 4; ++column) {
        ::WarManager::Instance()->GetFoodDouble(9, column);
        UI_FoodDoublePopups* pop = nullptr;
        ASSERT_TRUE(
            Pump([&] { return (pop = UIMgr::Instance()->FindUI<UI_FoodDoublePopups>()) != nullptr; }));
        pop->confirm_btn->onClick().Invoke();
        Seconds(2);
    }
    EXPECT_EQ(root->powerPerMult, BigNumber(16.0));
    EXPECT_EQ(root->powerPerSec, base * BigNumber(16.0));

    // The program ends; the next one starts on what the store holds, its clock sync stalled.
    SaveDataMgr::Instance()->WriteDirtyNow();
    ForgetRoot();
    engine::Object::DestroyImmediate(SaveDataMgr::Instance()->gameObject());
    ResetStatics();
    engine::SpawnPool::DestroyAll();
    PlatformLogin();
    PrepareRuntime();
    Prepare();
    Script(ApiService::GetTimeStamp, ordered_json::array({{{"stallMs", 3000}}}));
    const int reads = Hits(ApiService::GetUserInfo);
    Launch();
    ASSERT_TRUE(Started());
    EXPECT_GT(Hits(ApiService::GetUserInfo), reads) << "the read-back came in the window";
    EXPECT_EQ(root->PlayerData->powerPerMult_BigNumber, "1.6e1");
    EXPECT_EQ(root->powerPerMult, BigNumber(16.0));
    EXPECT_EQ(root->powerPerSec, base * BigNumber(16.0));
}
}  // namespace game_manager_chain_test
