// The feed-launch outcomes on the Douyin host stand-in: a feed request per kind with its due
// time, the launch trigger's walk (first passing outcome, its id list, the win's vibrations and
// scene report), a launch that matches nothing, the stamp of the first return, the configuration
// fetched at main-scene entry, and nothing at all on the store host.
#include "platform/DirectOutcomeManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/Config.h"
#include "data/ConfigManager.h"
#include "engine/core/Transform.h"
#include "hub/UI_Main.h"
#include "platform/AppCfg.h"
#include "platform/MiniGameHostFixture.h"
#include "support/AnalyticsLines.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"
#include "warmap/MainFoodItem.h"
#include "warmap/UI_War.h"
#include "warmap/WarData.h"

namespace direct_outcome_manager_test {

using Type = DirectOutcomeType;
using From = DirectFromType;

// The tests lean on what the entries differ in. Entry 1 has an interval of 14400, entry 2 falls
// back from id 2 to id 1, and entries 1 and 3 have a TriggerFailAddS while 2 and 4 have none.
// Changing a scene, an id list or an interval here changes the expected requests and due times
// below.
constexpr const char* kConfig = R"([
  {"TempId": "t_off", "Id": 1, "Scene": "5", "TriggerInterval": 14400,
   "RequestSub2List": [["2", "3-1", "3-4", "3-9"]], "TriggerIdList": [1], "TriggerFailAddS": 7200},
  {"TempId": "t_food", "Id": 2, "Scene": "6", "RequestSub2List": [["1", "3-3"]], "TriggerIdList": [2, 1]},
  {"TempId": "t_war", "Id": 3, "Scene": "7", "RequestSub2List": [["2", "3-5", "3-6", "3-7", "3-8"]],
   "TriggerIdList": [3, 1], "TriggerFailAddS": 3600},
  {"TempId": "t_card", "Id": 4, "Scene": "8", "RequestSub2List": [["1", "3-2"]], "TriggerIdList": [4]}
])";

// The fixture has the name of the class it tests, so the real class must be written with a leading
// :: inside this namespace.
class DirectOutcomeManager : public minigametest::MiniGameHostTest {
protected:
    void SetUp() override {
        MiniGameHostTest::SetUp();
        // Returning from the base SetUp does not end this one, so a skip or fatal failure there
        // has to be checked before the singleton is touched. The test body does not run in either
        // case, so the null manager is not used.
        if (IsSkipped() || HasFatalFailure()) return;
        manager = ::DirectOutcomeManager::Instance();
    }
    // The next launch comes from a feed card of that scene carrying those entry ids.
    void FeedLaunch(const std::string& scene, const std::string& ids) {
        // Here ids is JSON text of a string array, such as ["3", "1"], because the host hands over
        // query values as plain strings.
        host().launch = {"013041", {{"feed_game_scene", scene}, {"feed_game_extra", ids}}};
        // Changing the host's launch alone leaves the old LaunchData in place; this call makes the
        // controller read it again. Tests do this before ResetConfig, since that is where the
        // launch gets decided.
        FeedSubscribeCtrl::Instance()->OnRefreshLaunchOptions();
    }
    // A main screen whose carrot gift is cooling down or not.
    void MainScreen(bool foodCooling) {
        // The screen is put into UICaches by hand under its own name, with the food item as its
        // child, so no real main screen has to be opened.
        auto* main = engine::GameObject::Create("UI_Main")->AddComponent<::UI_Main>();
        auto* food = engine::GameObject::Create("Food");
        food->transform()->SetParent(main->transform(), false);
        food->AddComponent<MainFoodItem>()->isCooldown = foodCooling;
        UIMgr::Instance()->UICaches["UI_Main"] = main;
    }
    std::vector<std::string> FeedRequests() const {
        // The host logs every kind of call, so the list is filtered by operation. It reaches back
        // to the last time a test cleared calls, which is why the looping tests clear it for each
        // case.
        std::vector<std::string> out;
        for (const auto& call : engine::MiniGameHost::Current().calls)
            if (call.op == "requestFeedSubscribe") out.push_back(call.args);
        return out;
    }
    bool AnswerArrived() {
        // The stored time doubles as the sign that the answer came. It has to be empty before the
        // request, or the wait ends at once on the time of an earlier answer.
        return testsupport::PumpUntil([] {
            return !::DirectOutcomeManager::GetDirectOutcomeData("LastRequestSubscribeTimeS").empty();
        });
    }
    static std::vector<std::string> Tracked(const std::string& id) {
        std::vector<std::string> out;
        for (const auto& e : testsupport::AnalyticsLines())
            if (e.eventId == id) out.push_back(e.data);
        return out;
    }

    ::DirectOutcomeManager* manager = nullptr;
};

// It inherits the set-up and the helpers and differs just in the host tag, so the same calls can
// be shown to have no effect there.
class DirectOutcomeManagerOnTheStoreHost : public DirectOutcomeManager {
protected:
    std::string HostTag() const override { return "taptap"; }
};

// The return value and the host request are checked apart, because RequestByType can accept an
// event and still send nothing: WarFood with the data "0" returns true and leaves the host alone.
TEST_F(DirectOutcomeManager, EachKindRequestsItsCardDueAtItsTime) {
    manager->ResetConfig(kConfig);
    const int64_t now = NetTime::GetNowTimeS();
    struct Case {
        Type type;
        From from;
        std::string data;
        bool asked;
        std::string hostRequest;  ///< empty: none
        // Looked at just for cases that expect a host request. Entry 1 derives it from its
        // TriggerInterval, now + 14400, while the other requests take the number passed as data.
        int64_t due;
    } cases[] = {
        {Type::OfflineReward, From::ExitFromPVE, "", true, R"(play 5 ["t_off"])", now + 14400},
        {Type::OfflineReward, From::SingleDrawFinish, "", false, "", 0},
        {Type::MainFood, From::MainFoodCooldown, "1709601000", true, R"(play 6 ["t_food"])", 1709601000},
        {Type::WarFood, From::NextFoodIndexFromGrowup, "0", true, "", 0},
        {Type::WarFood, From::FoodReduceGroupTime, "1709602000", true, R"(play 7 ["t_war"])", 1709602000},
        {Type::CardDraw, From::SingleDrawFinish, "1709603000", true, R"(play 8 ["t_card"])", 1709603000},
        {Type::CardDraw, From::ExitFromPVE, "1709603000", false, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumExtension::GetName(c.type) + " " + std::to_string(static_cast<int>(c.from)));
        // Calls, captured log and stored answer time are all emptied for each case, so the counts
        // of exactly one below belong to this case alone.
        host().calls.clear();
        engine::Debug::ClearCapture();
        ::DirectOutcomeManager::SetDirectOutcomeData("LastRequestSubscribeTimeS", "");
        EXPECT_EQ(manager->RequestByType(c.type, c.from, c.data), c.asked);
        if (c.hostRequest.empty()) {
            EXPECT_TRUE(FeedRequests().empty());
            // With no request there is no answer to wait for, so the rest of the loop would only
            // run into the timeout.
            continue;
        }
        EXPECT_EQ(FeedRequests(), std::vector<std::string>{c.hostRequest});
        EXPECT_EQ(LinesWith(" TimeStampS: " + std::to_string(c.due)).size(), 1u);
        ASSERT_TRUE(AnswerArrived()) << "the feed service answers, and the answer's time is kept";
        EXPECT_EQ(LinesWith("OnRequestSubscribe:").size(), 1u);
        // The line counted above must be this same one with the kind's name in front: one match
        // for the bare text and one for the prefixed text leave no room for an answer logged under
        // another kind.
        EXPECT_EQ(LinesWith(EnumExtension::GetName(c.type) + "OnRequestSubscribe:").size(), 1u);
    }
    // Four of the seven cases name a host request, and each of them reaches the feed service once;
    // the refused and the silent cases add nothing.
    EXPECT_EQ(Hits("side/game/user/readyScenario/send"), 4);
}

TEST_F(DirectOutcomeManager, BrokenEntriesRequestNothingAndFailNothing) {
    // Entry 2 is missing, entry 4 has a scene and a due time that are no numbers.
    manager->ResetConfig(R"([{"TempId": "t_off", "Id": 1, "Scene": "5"},
                             {"TempId": "t_card", "Id": 4, "Scene": "eight"}])");
    EXPECT_EQ(manager->GetDirectOutcomeByType(Type::MainFood), nullptr);
    EXPECT_FALSE(manager->RequestByType(Type::MainFood, From::MainFoodCooldown, "1709601000"));
    // True means that the kind handles this event, not that a request went out. The unreadable due
    // time is found later, is logged, and stops the request.
    EXPECT_TRUE(manager->RequestByType(Type::CardDraw, From::SingleDrawFinish, "tomorrow"));
    EXPECT_TRUE(FeedRequests().empty());
    EXPECT_TRUE(engine::Debug::CaptureContains("the due time is no number: tomorrow"));
    // Text that does not parse empties the list instead of keeping the entries of the previous
    // call, so requests are refused afterwards.
    manager->ResetConfig("not json");
    EXPECT_TRUE(manager->configs().empty());
    EXPECT_FALSE(manager->RequestByType(Type::OfflineReward, From::ExitFromPVE));
}

TEST_F(DirectOutcomeManager, TheFirstPassingOutcomeTriesItsIdsAndAWinVibratesAndReports) {
    // The mode is set before ResetConfig, because that call already runs the triggers and the
    // report that follows a win.
    manager->IsStrict = true;
    MainScreen(true);
    // Scene 6 selects entry 2, whose TriggerIdList is [2, 1]. Id 2 is tried first and fails on the
    // cooldown, then id 1 is tried and wins.
    FeedLaunch("6", R"(["2"])");
    manager->ResetConfig(kConfig);
    EXPECT_TRUE(manager->isTriggerOver());
    EXPECT_EQ(Tracked("straightout"), std::vector<std::string>{R"({"ResumeGame":3})"});
    // The carrot gift cools down, so its own trigger fails and the offline income wins.
    EXPECT_EQ(TipManager::Shown().back().message, "当前处于冷却时间!");
    EXPECT_EQ(LinesWith("CheckTrigger 222222").size(), 2u);
    EXPECT_TRUE(engine::Debug::CaptureContains("CheckTrigger: OfflineReward"));
    // A fatal check, since the next line reads element 0.
    ASSERT_EQ(host().sceneReports.size(), 1u) << "strict mode reports after the win";
    // The ordered JSON type keeps the members as they were written, so begin() really is the first
    // member of the report; the default type would sort them by name.
    nlohmann::ordered_json report = nlohmann::ordered_json::parse(host().sceneReports[0]);
    EXPECT_EQ(report.begin().key(), "sceneId");
    EXPECT_EQ(report["sceneId"], 7001);
    // The cost depends on how long the run took, so only its type can be fixed.
    EXPECT_TRUE(report["costTime"].is_number_integer());
    // Time has to pass for the later vibrations. A little over three seconds covers three of them
    // spaced one second apart.
    Seconds(3.1);
    EXPECT_EQ(host().vibrations, (std::vector<int>{1, 1, 1})) << "three times, a second apart";

    // Decided once per run: a second configuration changes nothing.
    manager->ResetConfig(kConfig);
    EXPECT_EQ(Tracked("straightout").size(), 1u);
}

TEST_F(DirectOutcomeManager, WarFoodOpensTheFarmWhenAHarvestIsReady) {
    MainScreen(false);
    auto* war = engine::GameObject::Create("UI_War")->AddComponent<UI_War>();
    UIMgr::Instance()->UICaches["UI_War"] = war;
    // This marks a harvest as ready, the state that the WarFood trigger needs in order to win.
    SaveDataMgr::Instance()->LoadPlayerData<WarData>()->foodStateDict["1"] = true;
    std::shared_ptr<Config> config = ConfigManager::GetConfig();
    ASSERT_NE(config, nullptr);
    config->unlockAll = true;  // a harvest needs the farm unlocked
    FeedLaunch("7", R"(["3"])");
    manager->ResetConfig(kConfig);
    // No map stands yet: the farm waits for the map's set-up.
    EXPECT_FALSE(engine::Debug::CaptureContains("UI_War OnFarmButtonDownAutoOpenFood"));
    // The postponed opening hangs on this callback. It is checked first because calling an empty
    // function object would throw instead of failing the test cleanly.
    ASSERT_TRUE(war->onMapInitFinish);
    war->MapInitFinish();
    EXPECT_TRUE(engine::Debug::CaptureContains("UI_War OnFarmButtonDownAutoOpenFood"));
    EXPECT_TRUE(engine::Debug::CaptureContains("CheckTrigger: WarFood"));
    EXPECT_TRUE(host().sceneReports.empty()) << "outside strict mode the entry reported already";
    // The configuration object is shared through ConfigManager, so the unlock is taken back to
    // keep it from reaching other tests.
    config->unlockAll = false;
}

TEST_F(DirectOutcomeManager, ALaunchThatMatchesNothingAsksForTheFirstIdsCardAgain) {
    struct Case {
        const char* ids;
        bool test;
        std::vector<std::string> requests;
    } cases[] = {
        {R"(["3", "1"])", false, {R"(play 7 ["t_war"])"}},  // due TriggerFailAddS from now
        {R"(["2"])", false, {}},                            // no TriggerFailAddS
        {R"(["9"])", false, {}},                            // no such outcome
        {R"(["3"])", true, {}},                             // test mode asks nothing
    };
    // Scene 99 is in none of the entries, so every case goes down the path without a match, and
    // only the ids and the test flag vary.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ids);
        ::DirectOutcomeManager::ResetForTests();
        // The reset drops the instance along with its decision, so the pointer kept by the fixture
        // must be fetched again before use.
        manager = ::DirectOutcomeManager::Instance();
        manager->IsTest = c.test;
        host().calls.clear();
        engine::Debug::ClearCapture();
        FeedLaunch("99", c.ids);
        manager->ResetConfig(kConfig);
        EXPECT_TRUE(manager->isTriggerOver());
        // Only the first id counts. For ["3", "1"] there is one request, for entry 3, although
        // entry 1 has a TriggerFailAddS as well.
        EXPECT_EQ(FeedRequests(), c.requests);
        if (!c.requests.empty()) {
            // The 3600 is the TriggerFailAddS of entry 3, added to the present time.
            EXPECT_EQ(LinesWith(" TimeStampS: " + std::to_string(NetTime::GetNowTimeS() + 3600)).size(), 1u);
        }
        // The launch counts as decided, yet without a winning outcome neither the analytics event
        // nor the scene report may appear.
        EXPECT_TRUE(Tracked("straightout").empty());
        EXPECT_TRUE(host().sceneReports.empty());
    }
}

TEST_F(DirectOutcomeManager, OnlyTheFirstReturnAfterADecidedLaunchStampsIt) {
    auto resume = [&](int64_t later) {
        // The offset counts from the fixed host time and not from the previous call, so resume(10)
        // and then resume(20) lie ten seconds apart.
        NetTime::SetNowForTests(minigametest::kHostNow.AddSeconds(static_cast<double>(later)));
        // The false says that the pause has ended, which is what the manager counts as a return.
        Fennick::EventManager::Instance()->DispatchEvent("Custom_OnApplicationPauseEvent", false);
    };
    const auto stamp = [] { return ::DirectOutcomeManager::GetDirectOutcomeData("LastTriggerSucTimeS"); };
    FeedLaunch("99", R"(["2"])");
    manager->ResetConfig(kConfig);
    ASSERT_TRUE(manager->isTriggerOver());
    resume(10);
    const std::string first = stamp();
    EXPECT_EQ(first, std::to_string(NetTime::GetNowTimeS()));
    // The clock must have moved on here; at an unchanged time a rewritten stamp would look the
    // same as a kept one.
    resume(20);
    EXPECT_EQ(stamp(), first);
    EXPECT_EQ(manager->resumeCount(), 2);

    // Undecided at the first return (no feed launch yet): no stamp then, nor at a later decision.
    ::DirectOutcomeManager::ResetForTests();
    // The launch data belongs to the feed controller and the stamp to the saved preferences.
    // Resetting the manager clears neither, so both are emptied by hand for the second half.
    FeedSubscribeCtrl::Instance()->LaunchData = {};
    PlayerPrefsExtend::SetString("DirectOutcome_LastTriggerSucTimeS", "");
    manager = ::DirectOutcomeManager::Instance();
    host().launch = {};
    manager->ResetConfig(kConfig);
    EXPECT_FALSE(manager->isTriggerOver());
    // This uses up the first return while nothing is decided, which is why the later decision
    // finds no return left to stamp.
    resume(30);
    EXPECT_EQ(stamp(), "");
    // No refresh is called here: the return itself has to pick up the new launch.
    host().launch = {"013041", {{"feed_game_scene", "99"}, {"feed_game_extra", R"(["2"])"}}};
    resume(40);
    EXPECT_TRUE(manager->isTriggerOver()) << "a return with launch data decides it";
    EXPECT_EQ(stamp(), "");
}

TEST_F(DirectOutcomeManager, MainSceneEntryReportsAndFetchesTheConfiguration) {
    // The domain has to point at the test server before OnEnterMain, which starts the download
    // from it.
    Fennick::AppCfg::CDNDomain(BaseUrl() + "/cdn");
    bool loaded = false;
    manager->OnEnterMain([&](bool ok) { loaded = ok; });
    // Checked before anything is pumped, so the report goes out at once and does not wait for the
    // download.
    EXPECT_EQ(host().sceneReports.size(), 1u) << "outside strict mode the entry reports";
    ASSERT_TRUE(testsupport::PumpUntil([&] { return loaded; }));
    ASSERT_EQ(manager->configs().size(), 4u);
    for (int id = 1; id <= 4; ++id) EXPECT_NE(manager->GetDirectOutcomeByCfgId(id), nullptr) << id;
    // This template name is in the served file and not in kConfig, so it proves that the entries
    // came over the download.
    EXPECT_EQ(manager->GetCfgById(1)->TempId, "feed_tmpl_offline_income");
}

TEST_F(DirectOutcomeManagerOnTheStoreHost, NothingRuns) {
    EXPECT_FALSE(FeedSubscribeCtrl::Instance()->enabled());
    Fennick::AppCfg::CDNDomain(BaseUrl() + "/cdn");
    manager->OnEnterMain(nullptr);
    // A few frames give work put off to a later frame the chance to show up before the list is
    // checked.
    Frames(3);
    EXPECT_TRUE(manager->configs().empty());
    // Even with a configuration handed over directly, requests stay refused, so the missing
    // download is not what stops them.
    manager->ResetConfig(kConfig);
    EXPECT_FALSE(manager->RequestByType(Type::OfflineReward, From::ExitFromPVE));
    EXPECT_TRUE(FeedRequests().empty());
    EXPECT_TRUE(host().sceneReports.empty());
}

}  // namespace direct_outcome_manager_test
