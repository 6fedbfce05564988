// The daily turn-over against a devserver on the manual clock: a due reset runs its twenty steps
// once, saves, confirms, pushes and announces the day; overlapping checks reset once; a second
// start on the same server day and a check before the first cloud choice reset nothing; a step
// that throws stops the sequence, is reported, and the next check runs it again.
#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/SaveDataMgr.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "data/NetExtraDataMgr.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/MissionData.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "hub/DailyManager.h"
#include "hub/DailyMissionData.h"
#include "hub/DailyMissionManager.h"
#include "net/AccountManager.h"
#include "net/ApiService.h"
#include "support/AnalyticsLines.h"
#include "support/GameServerFixture.h"
#include "warmap/MealData.h"
#include "warmap/WarData.h"

namespace daily_manager_test {

class DailyManager : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ResetHolders();
        PrepareUi();
        const std::string playerId = SignIn("open-daily").id;
        ASSERT_FALSE(playerId.empty());
        engine::GameObject::Create("ConfigManager")->AddComponent<::ConfigManager>()->LoadData();
        ConfigManager::GetConfig()->useOfficialServer = true;  // analytics go out
        engine::GameObject::Create("AccountManager")->AddComponent<AccountManager>();
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        SaveDataMgr* saves = SaveDataMgr::Instance();
        root->PlayerData = saves->LoadPlayerData<::PlayerData>();
        root->PlayerData->ttUserId = playerId;
        root->DailyMissionData = saves->LoadPlayerData<::DailyMissionData>();
        root->MealData = saves->LoadPlayerData<::MealData>();
        root->WarData = saves->LoadPlayerData<::WarData>();
        root->MissionData = saves->LoadPlayerData<::MissionData>();
        Fennick::EventManager::Instance()->RegisterEvent("NotifyRefreshOn5", [this] { ++announced; });
        ::DailyManager::StepHookForTests = [this](int step) { steps.push_back(step); };
        YesterdaysCounters();
    }
    void TearDown() override {
        ResetHolders();
        GameServerFixture::TearDown();
    }
    static void ResetHolders() {
        ::DailyManager::StepHookForTests = nullptr;
        ::DailyMissionManager::ResetForTests();
        ::NetExtraDataMgr::ResetForTests();
        Fennick::EventManager::ResetForTests();
    }
    void YesterdaysCounters() {
        root->DailyMissionData->liveness = 40;
        root->DailyMissionData->intensifyCount = 7;
        root->DailyMissionData->missionStateDict["完成n次强化"] = true;
        root->MealData->finishBreakfast = true;
        root->WarData->dailyPourCounter_CoinCarrot = 3;
    }
    // The account's first cloud choice of the run, as the account manager ends it.
    void FirstChoice() { AccountManager::Instance()->OnFirstSeletctPullOver(); }
    // Runs frames until every request is answered.
    void Settle() { ASSERT_TRUE(testsupport::Settle()); }
    // A later start of the game: a new manager, created by the main screen's view.
    void Restart() {
        ::DailyManager::Close();
        Frames(1);
        steps.clear();
        ::DailyManager::Instance();
    }
    int Tracked(const std::string& event) {
        int n = 0;
        for (const auto& line : testsupport::AnalyticsLines()) n += line.eventId == event;
        return n;
    }
    template <class T>
    static std::shared_ptr<T> Stored() {
        std::string text = PlayerPrefsExtend::GetString(SaveDataMgr::FILEPATH(T().GetFileName()));
        return SaveDataMgr::Instance()->GetPlayerDataByStr<T>(text);
    }
    static std::vector<int> AllSteps() {
        std::vector<int> all;
        for (int i = 1; i <= ::DailyManager::kStepCount; ++i) all.push_back(i);
        return all;
    }

    GameManager* root = nullptr;
    std::vector<int> steps;
    int announced = 0;
};

TEST_F(DailyManager, TheCreationAndTheFirstChoiceTogetherResetOnceAndConfirmIt) {
    // The first choice is the first to ask for the manager: its creation checks, then the hook.
    FirstChoice();
    Settle();
    EXPECT_EQ(steps, AllSteps());
    EXPECT_EQ(Hits(ApiService::IsDailyRefresh), 1) << "the hook's check joined the creation's";
    EXPECT_EQ(Hits(ApiService::DailyRefreshSuccess), 1);
    EXPECT_GE(Hits(ApiService::UploadSaveData), 1) << "the cloud save is pushed";
    EXPECT_GE(Hits("user/getUserInfoCountry"), 1) << "the server-kept counters follow";
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(Tracked("dailyRefresh"), 1);
    EXPECT_FALSE(::DailyManager::Instance()->Checking());

    Frames(5);  // the dirty records reach the store
    auto player = Stored<::PlayerData>();
    EXPECT_EQ(player->total_active_days, 1);
    EXPECT_NE(player->last_refresh_time, 0);
    auto daily = Stored<::DailyMissionData>();
    EXPECT_EQ(daily->liveness, 0);
    EXPECT_EQ(daily->intensifyCount, 0);
    EXPECT_EQ(daily->missionStateDict.at("完成n次强化"), false) << "the key stays";
    EXPECT_FALSE(Stored<::MealData>()->finishBreakfast);
    EXPECT_EQ(Stored<::WarData>()->dailyPourCounter_CoinCarrot, 0);

    // A second start on the same server day asks and resets nothing.
    YesterdaysCounters();
    Restart();
    Settle();
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(Hits(ApiService::IsDailyRefresh), 2);
    EXPECT_EQ(Hits(ApiService::DailyRefreshSuccess), 1);
    EXPECT_EQ(root->PlayerData->total_active_days, 1);
    EXPECT_EQ(root->DailyMissionData->intensifyCount, 7);
    EXPECT_EQ(announced, 1);
}

TEST_F(DailyManager, BeforeTheFirstChoiceACheckOnlyLogs) {
    ::DailyManager* manager = ::DailyManager::Instance();
    Settle();
    EXPECT_TRUE(engine::Debug::CaptureContains("第一次选择存档未结束不给刷新每日！"));
    // The periodic check keeps refusing until the choice is made.
    Seconds(301, 1.0);
    Settle();
    EXPECT_EQ(Hits(ApiService::IsDailyRefresh), 0);
    EXPECT_TRUE(steps.empty());
    EXPECT_FALSE(manager->Checking());
    EXPECT_EQ(root->PlayerData->total_active_days, 0);
}

TEST_F(DailyManager, TheGameOpenAcrossFiveOClockResetsAtTheNextPeriodicCheck) {
    FirstChoice();
    Settle();
    ASSERT_EQ(announced, 1);
    steps.clear();
    // The server's clock moves to the next 05:00 UTC+8.
    const long long now = static_cast<long long>(std::time(nullptr));
    const long long day = 24 * 3600;
    const long long sinceTurn = ((now + 8 * 3600 - 5 * 3600) % day + day) % day;
    AdvanceClock(day - sinceTurn + 5);
    SignIn("open-daily");  // the old token expired with the jump
    Seconds(299, 1.0);
    Settle();
    EXPECT_TRUE(steps.empty()) << "no check before 300 s of real time";
    Seconds(2, 1.0);
    Settle();
    EXPECT_EQ(steps, AllSteps());
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(root->PlayerData->total_active_days, 2);
}

TEST_F(DailyManager, AStepThatThrowsSkipsTheRestAndTheNextCheckRunsItAll) {
    ::DailyManager::StepHookForTests = [this](int step) {
        steps.push_back(step);
        if (step == 6) throw std::runtime_error("crusade record broken");
    };
    FirstChoice();
    Settle();
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Hits(ApiService::DailyRefreshSuccess), 0) << "the server is not told";
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(Tracked("dailyRefresh"), 0);
    bool reported = false;
    for (const auto& line : testsupport::AnalyticsLines())
        if (line.eventId == "dailyRefresh_ex")
            reported = nlohmann::json::parse(line.data).value("msg", "") == "crusade record broken";
    EXPECT_TRUE(reported);
    EXPECT_FALSE(::DailyManager::Instance()->Checking()) << "the next check may run";

    ::DailyManager::StepHookForTests = [this](int step) { steps.push_back(step); };
    steps.clear();
    Seconds(301, 1.0);
    Settle();
    EXPECT_EQ(steps, AllSteps());
    EXPECT_EQ(Hits(ApiService::DailyRefreshSuccess), 1);
    EXPECT_EQ(announced, 1);
}

TEST_F(DailyManager, AFailedAskResetsNothingAndTheUserInfoSyncStillRuns) {
    Script(ApiService::IsDailyRefresh, nlohmann::ordered_json::array({{{"code", 500}, {"message", "down"}}}));
    FirstChoice();
    Settle();
    EXPECT_TRUE(steps.empty());
    EXPECT_GE(Hits("user/getUserInfoCountry"), 1);
    EXPECT_FALSE(::DailyManager::Instance()->Checking());
}

}  // namespace daily_manager_test
