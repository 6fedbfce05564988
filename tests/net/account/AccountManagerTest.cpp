// Registration, login, binding and the account restart against the devserver's gateway.
#include <gtest/gtest.h>

#include "AccountFixture.h"
#include "data/ConfigManager.h"
#include "engine/base/Debug.h"
#include "engine/base/JsonReflect.h"
#include "engine/sdk/AdsMediation.h"
#include "net/ApiService.h"
#include "net/CachePlayer.h"
#include "platform/AnalyticsCtrl.h"
#include "platform/TTImpl.h"
#include "support/AnalyticsLines.h"
#include "support/RecordingPlatform.h"

namespace accounttest {
namespace {

// Drives the account object through registration, login, binding, adoption and restart against a
// devserver, and checks the callbacks as well as the state they leave. A test usually starts the
// game root, makes a request, then pumps until a callback has run. Results are read from the
// root's player record and from the static address and tokens in Http. A known address is answered
// without a request, so tests that want a second login empty it first. In this namespace the plain
// name AccountManager means the fixture, and the class under test is written ::AccountManager.
class AccountManager : public AccountFixture {};

TEST_F(AccountManager, RegistersThenLogsInOnceForEveryCallerInTheOrderOfAsking) {
    StartGame();
    ASSERT_TRUE(root->PlayerData->playerId.empty());
    std::vector<int> answered;
    // The index is copied because the callbacks run after the loop has ended; by reference they
    // would read a dead variable.
    for (int i = 1; i <= 3; ++i) account->getRequestServer([&answered, i] { answered.push_back(i); });
    // True while the callers wait; the same query reads false at the end of this block, once they
    // have been answered.
    EXPECT_TRUE(account->requestServer());
    ASSERT_TRUE(Pump([&] { return answered.size() == 3; }));
    // The extra frames give a surplus callback the chance to show: a fourth entry would break the
    // comparison below.
    PumpFrames(3);
    EXPECT_EQ(answered, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Hits(ApiService::PlayerRegister), 1);
    EXPECT_EQ(Hits(ApiService::PlayerLogin), 1);
    EXPECT_FALSE(account->requestServer());

    // The login reply decides both ids, the channel and the game server.
    const std::string id = account->registerUser().playerId;
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(root->PlayerData->playerId, id);
    EXPECT_EQ(root->PlayerData->ttUserId, id);
    EXPECT_EQ(root->PlayerData->loginType, "TapTap");
    EXPECT_EQ(Http::AccountServer, BaseUrl() + "/");
    EXPECT_FALSE(Http::token.empty());
    EXPECT_FALSE(Http::refreshToken.empty());

    // Known address: answered at once, nothing sent.
    bool atOnce = false;
    account->getRequestServer([&] { atOnce = true; });
    EXPECT_TRUE(atOnce);
    EXPECT_EQ(Hits(ApiService::PlayerRegister), 1);
}

TEST_F(AccountManager, ARegisteredDeviceLogsInAgainAsTheSameAccount) {
    StartAndLogin();
    const std::string id = root->PlayerData->playerId;
    GameManager::Save(true);
    PumpFrames(3);  // the record reaches the store

    // The next start of the same device: the login values are gone, the record stays.
    Http::AccountServer.clear();
    Http::token.clear();
    StartGame();
    EXPECT_EQ(root->PlayerData->playerId, id);
    bool done = false;
    // The emptied address is what makes this call log in again. With it still set the caller would
    // be answered at once and no login would be tested.
    account->getRequestServer([&] { done = true; });
    ASSERT_TRUE(Pump([&] { return done; }));
    EXPECT_EQ(account->registerUser().playerId, id);
    EXPECT_EQ(root->PlayerData->ttUserId, id);
}

TEST_F(AccountManager, AFreshLoginLogsTheAnalyticsInAgainARefreshDoesNotAndAFailureClearsThePlatformAction) {
    AnalyticsCtrl::ResetForTests();
    ConfigManager::GetConfig()->useOfficialServer = true;  // the "login" event is gated
    StartAndLogin();
    const std::string id = root->PlayerData->playerId;
    const auto conversions = testsupport::AnalyticsLines("conversion");
    ASSERT_EQ(conversions.size(), 1u);  // a new player: one "CreateRole"
    EXPECT_EQ(conversions[0].eventId, "create_role");
    EXPECT_EQ(conversions[0].data, nlohmann::ordered_json({{"role_name", id}}).dump());
    // A running total over the whole test, so a count that is still 1 after the refresh proves
    // that the refresh sent no login event.
    auto logins = [] {
        int n = 0;
        for (const auto& e : testsupport::AnalyticsLines()) n += e.eventId == "login";
        return n;
    };
    EXPECT_EQ(logins(), 1);
    // The ads SDK names the player by the analytics distinct id.
    EXPECT_EQ(engine::AdsMediation::AnalyticsUserId(), "phtu360767");

    // A marker: a login of the analytics would overwrite it with the distinct id, so finding it
    // intact afterwards shows that the refresh left the ads SDK alone.
    engine::AdsMediation::AnalyticsSetUserId("before-refresh");
    bool refreshed = false;
    account->Login(
        {{"playerId", id}}, [&](const RegisterUser&) { refreshed = true; }, true);
    ASSERT_TRUE(Pump([&] { return refreshed; }));
    EXPECT_EQ(logins(), 1);
    EXPECT_EQ(engine::AdsMediation::AnalyticsUserId(), "before-refresh");

    // Set to something other than None, or the clearing done by the failed login could not be
    // seen.
    TTImpl::_loginType = LoginType::SwitchAccount;
    Script(ApiService::PlayerLogin, ordered_json::array({{{"code", 403}, {"message", "refused"}}}));
    bool failed = false;
    account->Login({{"playerId", id}}, nullptr, false, [&] { failed = true; });
    ASSERT_TRUE(Pump([&] { return failed; }));
    EXPECT_EQ(TTImpl::_loginType, LoginType::None);
    TTImpl::ResetForTests();
    AnalyticsCtrl::ResetForTests();
}

TEST_F(AccountManager, ACallerDuringTheLoginAfterRegistrationWaitsForTheToken) {
    StartGame();
    // The stall opens a window of 300 ms in which the address is known and the token is not.
    Script(ApiService::PlayerLogin, ordered_json::array({{{"stallMs", 300}}}));
    std::vector<std::string> tokenWhenAnswered;
    // Keeps the token as it is when the callback runs; a caller answered too early would leave an
    // empty string here.
    auto note = [&] { tokenWhenAnswered.push_back(Http::token); };
    account->getRequestServer(note);
    // The registration has answered (the address is known); the login is still in flight.
    ASSERT_TRUE(Pump([] { return !Http::AccountServer.empty(); }));
    ASSERT_TRUE(Http::token.empty());
    // Joins inside that window. A known address alone must not count as logged in, and the single
    // login hit at the end shows that both callers shared one request.
    account->getRequestServer(note);
    EXPECT_TRUE(tokenWhenAnswered.empty());
    ASSERT_TRUE(Pump([&] { return tokenWhenAnswered.size() == 2; }));
    for (const std::string& token : tokenWhenAnswered) EXPECT_FALSE(token.empty());
    EXPECT_EQ(Hits(ApiService::PlayerLogin), 1);
}

TEST_F(AccountManager, WithoutAPlayerRecordNothingIsSent) {
    // Built by hand instead of through StartGame, so there is no game root to supply a player
    // record.
    engine::GameObject::Create("AccountManager")->AddComponent<::AccountManager>();
    bool called = false;
    ::AccountManager::Instance()->getRequestServer([&] { called = true; });
    PumpFrames(5);
    EXPECT_FALSE(called);
    EXPECT_FALSE(::AccountManager::Instance()->requestServer());
    EXPECT_EQ(Hits(ApiService::PlayerRegister), 0);
}

// A failed step opens the retry dialog; retry resends the same request, close gives up.
TEST_F(AccountManager, AFailedRegistrationOrLoginOffersRetryInsteadOfLeavingTheCallerWaiting) {
    // Each failing step is run once with retry and once with close. Two callers wait every time,
    // so the expected total is two successes or two failures.
    struct Case {
        const char* failingPath;
        bool retry;
    } cases[] = {{ApiService::PlayerRegister, true},
                 {ApiService::PlayerLogin, true},
                 {ApiService::PlayerRegister, false},
                 {ApiService::PlayerLogin, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.failingPath) + (c.retry ? " retry" : " close"));
        // A retried case ends logged in with the address set; without this the next case would be
        // answered at once and never reach its failing step.
        Http::AccountServer.clear();
        StartGame();
        // Hits add up over the cases, so the checks compare with this starting value: the refused
        // request and its repeat give before + 2, a closed dialog gives before + 1.
        int before = Hits(c.failingPath);
        // One refusal is scripted, so the request sent by the retry gets the devserver's normal
        // answer.
        Script(c.failingPath, ordered_json::array({{{"code", 403}, {"message", "refused"}}}));
        int succeeded = 0, failed = 0;
        account->getRequestServer([&] { ++succeeded; }, [&] { ++failed; });
        account->getRequestServer([&] { ++succeeded; }, [&] { ++failed; });
        ASSERT_TRUE(Pump([] { return UI_Retry::IsOpen(); }));
        EXPECT_EQ(succeeded + failed, 0);
        // The last part of the path with its slash, as "/b" from "a/b"; the dialog text has to
        // name the request that failed.
        const std::string action = std::string(c.failingPath).substr(std::string(c.failingPath).rfind('/'));
        EXPECT_NE(UI_Retry::Text().find(action), std::string::npos) << UI_Retry::Text();
        if (c.retry) {
            UI_Retry::ClickRetry();
            ASSERT_TRUE(Pump([&] { return succeeded == 2; }));
            EXPECT_EQ(Hits(c.failingPath), before + 2);
            EXPECT_FALSE(root->PlayerData->ttUserId.empty());
        } else {
            UI_Retry::ClickClose();
            ASSERT_TRUE(Pump([&] { return failed == 2; }));
            EXPECT_EQ(Hits(c.failingPath), before + 1);
            // The login case is the telling one: registration had already set the address, and
            // giving up has to empty it again so that a later caller starts afresh.
            EXPECT_TRUE(Http::AccountServer.empty());
        }
        EXPECT_FALSE(account->requestServer());
        // Late work runs here, while the counters captured by reference still exist, and not
        // during the next case.
        PumpFrames(3);
    }
}

TEST_F(AccountManager, ABindingSetsBothIdsAndTheChannelAndAFailedOneChangesNothing) {
    StartAndLogin();
    const std::string id = root->PlayerData->playerId;
    // Empty until the callback runs, which keeps "no answer yet" apart from a refusal.
    std::optional<bool> outcome;
    account->AccountBind("platform-user-7", LoginChannel::WX, [&](bool ok) { outcome = ok; });
    ASSERT_TRUE(Pump([&] { return outcome.has_value(); }));
    EXPECT_TRUE(*outcome);
    EXPECT_EQ(root->PlayerData->ttUserId, "platform-user-7");
    EXPECT_EQ(root->PlayerData->playerId, "platform-user-7");
    EXPECT_EQ(root->PlayerData->loginType, "WX");

    // The bound id is no player id of this account any more, so the server refuses a second bind.
    outcome.reset();
    root->PlayerData->playerId = id;
    // The refusal comes from this scripted answer, so what follows tests how the client treats a
    // failed bind: the values of the first one must stand.
    Script(ApiService::PlayerBind, ordered_json::array({{{"code", 403}}}));
    account->AccountBind("platform-user-8", LoginChannel::Apple, [&](bool ok) { outcome = ok; });
    ASSERT_TRUE(Pump([&] { return outcome.has_value(); }));
    EXPECT_FALSE(*outcome);
    EXPECT_EQ(root->PlayerData->ttUserId, "platform-user-7");
    EXPECT_EQ(root->PlayerData->loginType, "WX");
}

TEST_F(AccountManager, AdoptingAnAccountWithoutCloudSaveLeavesOnlyTheCachedPlayer) {
    MapPrefs* store = UseMapPrefs();
    StartAndLogin();
    GameManager::Save(true);
    PumpFrames(3);
    PlayerPrefsExtend::SetString("someFeatureKey", "x");
    PlayerPrefsExtend::SetString(::AccountManager::kCachePlayerKey, "stale");
    // The two keys set by hand are not enough to pass, so records of the login must be in the
    // store as well. That gives the single key left later its meaning.
    ASSERT_GT(store->values.size(), 2u);
    const std::string loggedIn = account->registerUser().playerId;

    account->OnPullNewUserHandel(LoginChannel::DY, "other-account", true);
    ASSERT_EQ(store->values.size(), 1u);
    // Spelled out instead of using the constant, which pins the name under which the next start
    // finds the player.
    ASSERT_EQ(store->values.begin()->first, "CachePlayer");
    CachePlayer cache;
    ASSERT_TRUE(engine::FromJson(store->values.begin()->second, cache));
    EXPECT_EQ(cache.loginType, "DY");
    EXPECT_EQ(cache.ttUserId, "other-account");
    // The cache mixes two accounts: the user id is the adopted one, the player id is still that of
    // the login before.
    EXPECT_EQ(cache.playerId, loggedIn);
    // The teardown dropped the game root's records; the login values stay.
    EXPECT_EQ(root->PlayerData, nullptr);
    EXPECT_FALSE(Http::token.empty());

    // Refusing empties the token pair and changes nothing else.
    account->OnPullNewUserHandel(LoginChannel::DY, "other-account", false);
    EXPECT_TRUE(Http::token.empty());
    EXPECT_TRUE(Http::refreshToken.empty());
    EXPECT_EQ(store->values.size(), 1u);
}

TEST_F(AccountManager, ReStartClosesScreensAndTimersAndRestartGameRerunsTheStartInPlace) {
    StartGame();
    int fired = 0;
    TimerManager::Instance()->ApplyTimer(0.5f, [&] { ++fired; });
    UI_Message::Show("x", nullptr);
    PumpFrames(2);
    // Makes sure the screen was open, or its absence after the restart would prove nothing.
    ASSERT_TRUE(UIMgr::Instance()->ContainUI("UI_Message"));

    account->ReStart();
    PumpFrames(60);
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(UIMgr::Instance()->ContainUI("UI_Message"));
    EXPECT_EQ(root->PlayerData, nullptr);
    EXPECT_FALSE(SaveDataMgr::Instance()->ExistsValue(SaveDataMgr::FILEPATH("PlayerData.json")));

    // With a game root the start reruns here: the records are loaded again (fresh ones, as the
    // store was wiped). Without one the platform is asked to restart.
    auto host = testsupport::RecordingPlatform::Install();
    ::AccountManager::RestartGame();
    ASSERT_NE(root->PlayerData, nullptr);
    EXPECT_TRUE(root->PlayerData->playerId.empty());
    EXPECT_TRUE(host->kills.empty());
    engine::Object::DestroyImmediate(root->gameObject());
    // The object is gone after DestroyImmediate, so the pointer is dropped with it. The next call
    // then finds no game root and takes the other branch.
    root = nullptr;
    ::AccountManager::RestartGame();
    // Exactly one entry: the restart with a root added none, the one without a root added this.
    EXPECT_EQ(host->kills, std::vector<bool>{true});
}

}  // namespace
}  // namespace accounttest
