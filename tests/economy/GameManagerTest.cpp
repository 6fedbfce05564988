// The game root on its own: the device quality mark decided at creation, the deferred save flush
// of the per-second block, and the records loading each in its own guard.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "boot/LoadSceneManager.h"
#include "core/PlayerPrefsExtend.h"
#include "core/SaveDataMgr.h"
#include "data/QualityConfig.h"
#include "economy/EconomyFixture.h"
#include "economy/StartScene.h"
#include "engine/assets/AnyAsset.h"
#include "engine/base/Debug.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SystemInfo.h"
#include "engine/core/Time.h"
#include "hub/UI_Main.h"
#include "platform/SdkMgr.h"
#include "support/MapPrefs.h"
#include "ui/UIMgr.h"
#include "warmap/WarData.h"

namespace game_manager_test {

class GameManager : public economytest::EconomyTest {
protected:
    // A root created now, as the start scene creates it (its creation step reads the store).
    ::GameManager* Create() {
        if (root) engine::Object::DestroyImmediate(root->gameObject());
        root = engine::GameObject::Create("GameManager")->AddComponent<::GameManager>();
        root->PlayerData = std::static_pointer_cast<::PlayerData>(::PlayerData().GetDefault());
        return root;
    }
    // The next whole second of real time, and the per-second block that runs in it.
    void NextSecond() {
        const double now = engine::Time::realtimeSinceStartup();
        Seconds(std::floor(now) + 1 - now + 1e-6);
    }
};

TEST_F(GameManager, TheQualityMarkIsTheStoredChoiceElseTheDeviceList) {
    // The shipped table, held by the resource cache, with this machine's model listed or not.
    std::shared_ptr<QualityConfig> quality = engine::Resources::Load<QualityConfig>(QualityConfig::AssetPath);
    ASSERT_TRUE(quality);
    const std::string model = engine::SystemInfo::deviceModel();
    struct Case {
        int stored;  ///< "onlinetindel_LowQualityMark"; -1: none stored
        bool enable, listed;
        bool low;
    } cases[] = {
        {-1, true, true, true}, {-1, true, false, false}, {-1, false, true, false},
        {0, true, true, false}, {1, false, false, true},  {1, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored << " " << c.enable << " " << c.listed);
        if (c.stored < 0)
            PlayerPrefsExtend::DeleteKey(::GameManager::kLowQualityMarkKey);
        else
            PlayerPrefsExtend::SetInt(::GameManager::kLowQualityMarkKey, c.stored);
        quality->Enable = c.enable;
        quality->lowQualityDevices = c.listed ? std::vector<std::string>{model} : std::vector<std::string>{};
        ASSERT_EQ(engine::Resources::Load<QualityConfig>(QualityConfig::AssetPath), quality);
        EXPECT_EQ(Create()->LowQualityMark, c.low);
        EXPECT_FALSE(root->VeryLowQualityMark);
    }
    PlayerPrefsExtend::SetInt(::GameManager::kVeryLowQualityMarkKey, 1);
    EXPECT_TRUE(Create()->VeryLowQualityMark);

    // Low quality switches the high frame rate and the shadows off.
    settings().openHigtFrameRate = true;
    settings().openShadow = true;
    root->LowQualityMark = false;
    root->onQualityConfig();
    EXPECT_TRUE(settings().openHigtFrameRate) << "not in low quality";
    root->LowQualityMark = true;
    root->onQualityConfig();
    EXPECT_FALSE(settings().openHigtFrameRate);
    EXPECT_FALSE(settings().openShadow);
}

TEST_F(GameManager, DeferredSavesFlushOnMultiplesOfSaveDataFixedCount) {
    struct Case {
        int period;   ///< the remote saveDataFixedCount
        int pending;  ///< deferred requests before
        bool flushes;
    } cases[] = {
        {0, 1, false},  // off: no flush, no division by zero
        {1, 1, true},   {-1, 1, true}, {3, 1, true},
        {-3, 1, true},  {60, 1, true},  // at the next whole second that is a multiple of 60
        {60, 0, false},                 // nothing deferred: nothing flushed
        {1, 0, false},
    };
    Create();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.period << " with " << c.pending << " pending");
        Fennick::SdkMgr::Instance()->remotePublishCfg.emplace();
        Fennick::SdkMgr::Instance()->remotePublishCfg->gameCfg->saveDataFixedCount = c.period;
        ::GameManager::saveCount = 0;
        for (int i = 0; i < c.pending; ++i) ::GameManager::Save(false);
        record().ResetDirty();
        const int now = static_cast<int>(engine::Time::realtimeSinceStartup());
        const int step = c.period == 0 ? 7 : std::abs(c.period);
        const int due = (now / step + 1) * step;
        while (static_cast<int>(engine::Time::realtimeSinceStartup()) < due - 1) NextSecond();
        EXPECT_EQ(::GameManager::saveCount, c.pending) << "not before";
        EXPECT_FALSE(record().IsDitty());
        NextSecond();
        EXPECT_EQ(::GameManager::saveCount, c.flushes ? 0 : c.pending);
        EXPECT_EQ(record().IsDitty(), c.flushes) << "the immediate save marks the records";
    }
}

// A store whose text of one record cannot be read back at all.
class BrokenRecordPrefs : public testsupport::MapPrefs {
public:
    // From now on, reading any key that starts with `broken` throws.
    void Break(std::string broken) { broken_ = std::move(broken); }
    std::string GetString(const std::string& k, const std::string& d) override {
        if (!broken_.empty() && k.rfind(broken_, 0) == 0) throw std::runtime_error("damaged chunk");
        return MapPrefs::GetString(k, d);
    }

private:
    std::string broken_;
};

TEST_F(GameManager, ARecordThatThrowsWhileLoadingTakesItsDefaultAndTheRestStillLoad) {
    // Every record is stored once, then the war record's text breaks.
    auto owned = std::make_unique<BrokenRecordPrefs>();
    BrokenRecordPrefs* prefs = owned.get();
    PlayerPrefsExtend::SetBackend(std::move(owned));
    economytest::FreshSaveManager();
    root->LoadAllData();
    root->PlayerData->diamond = 42;
    ::GameManager::Save(true);
    SaveDataMgr::Instance()->WriteDirtyNow();
    prefs->Break(SaveDataMgr::FILEPATH("WarData.json"));
    economytest::FreshSaveManager();
    engine::Debug::ClearCapture();

    Create()->LoadAllData();
    EXPECT_TRUE(engine::Debug::CaptureContains("WarData.json", engine::LogType::Error));
    ASSERT_NE(root->getWarData(), nullptr) << "the broken record starts from its default";
    EXPECT_EQ(root->getWarData()->curWarLevel, 1);
    EXPECT_TRUE(SaveDataMgr::Instance()->HasDamagedRecord()) << "and is kept from the cloud push";
    ASSERT_NE(root->getPlayerData(), nullptr);
    EXPECT_EQ(root->getPlayerData()->diamond, 42) << "the records after it loaded as stored";
    // No accessor answers none.
    EXPECT_TRUE(root->getMilitaryData() && root->getMainMissionData() && root->GetCardData() &&
                root->GetMiracleSaveData() && root->GetFestivalData() && root->GetIMActivityData() &&
                root->GetGoblinsSaveData() && root->GetLastFormationData() && root->GetHalloweenData());
}

// The chain's lines of the log, in order, from `from` on.
std::vector<std::string> ChainLines(size_t from = 0) {
    std::vector<std::string> lines;
    const auto& captured = engine::Debug::Captured();
    for (size_t i = from; i < captured.size(); ++i) {
        const std::string& m = captured[i].message;
        for (const char* mark : {"GameManager_LoadMainScne", "TryLoadSceneAgain", "offlineTime StartPower"})
            if (auto at = m.find(mark); at != std::string::npos) lines.push_back(m.substr(at));
    }
    return lines;
}

TEST_F(GameManager, WithoutAServerTheStartPlaysOnTheLocalRecordsAndAsksAgainForARefusedSceneLoad) {
    StartScene::Register();
    engine::SceneManager::RegisterScene("Elsewhere", [] {});
    Create();
    root->PlayerData.reset();
    root->StartGame();
    ASSERT_TRUE(root->PlayerData) << "the records load at once";
    // Another load is running when the chain asks for the main scene at the end of the frame.
    ASSERT_TRUE(LoadSceneManager::Instance()->LoadSceneWithAssets<engine::AnyAsset>(
        "Elsewhere", std::vector<std::string>(20, "Prefabs/UI/UI_Coin"), nullptr, nullptr, false));
    for (int i = 0; i < 240 && !root->isStarted; ++i) Frames(1);
    ASSERT_TRUE(root->isStarted);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Main");
    EXPECT_EQ(ChainLines(), (std::vector<std::string>{
                                "GameManager_LoadMainScne 3333,  False, ",
                                "GameManager_LoadMainScne 4444,  False, ",
                                "TryLoadSceneAgain isAddTaskSuc: ,  False, ",
                                "TryLoadSceneAgain isAddTaskSuc: ,  True, ",
                                "GameManager_LoadMainScne InitGame, ",
                                "GameManager_LoadMainScne OnGetRquestServer, ",
                                "GameManager_LoadMainScne onEnterMain, ",  // the platform's hook
                                "offlineTime StartPower, ",
                            }));
    EXPECT_TRUE(root->isloadedData);
    EXPECT_TRUE(record().isFirstStart);
    EXPECT_EQ(record().EnterMainCount, 1);
    ASSERT_NE(UIMgr::Instance()->FindUI<UI_Main>(), nullptr) << "the main scene opens the main screen";

    // One income task: five seconds of game time pay five seconds of income.
    const BigNumber before = root->curPower;
    const BigNumber perSecond = root->powerPerSec;
    ASSERT_GT(perSecond, BigNumber::Zero());
    Seconds(5);
    EXPECT_EQ(root->curPower, before + perSecond * 5.0);
    EXPECT_EQ(record().inGameTime, 5.0);
}

}  // namespace game_manager_test
