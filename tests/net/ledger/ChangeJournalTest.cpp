// The journal of pending server changes against a devserver of its own, on a profile folder so
// that a kill can be taken as a copy of what the store committed. The change is a ledger grant
// of 10 diamonds whose device part (one step of the player's mission count) only the device
// applies: paid exactly once means 10 diamonds on the server and a count of 1 on the device.
#include "net/ChangeJournal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "LedgerFixture.h"
#include "core/PlayerPrefsExtend.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/JsonReflect.h"
#include "engine/core/GameObject.h"
#include "engine/core/StateDump.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/SpawnPool.h"
#include "net/AccountManager.h"
#include "net/ApiService.h"
#include "net/NetTime.h"
#include "net/RequestId.h"
#include "platform/AppCfg.h"
#include "platform/SdkMgr.h"
#include "support/KilledProfile.h"
#include "support/RequestLog.h"
#include "ui/UI_Retry.h"

namespace journaltest {

using ledgertest::kOpenId;
using nlohmann::ordered_json;

constexpr const char* kCredit = "test.credit";
constexpr double kPastTheTimeOut = 40;  ///< wall seconds: one stalled try, the resend, its reply

[[maybe_unused]] const bool kCreditRegistered =
    ::ChangeJournal::RegisterAction(kCredit, [](const PendingChange& change, const HttpEnvelope&, bool made) {
        GameManager* root = GameManager::Instance();
        if (!root || !root->PlayerData) return false;
        if (made) root->PlayerData->missionCount += change.part.value("count", 0);
        root->PlayerData->SetDirty();
        return true;
    });

constexpr const char* kOtherOpenId = "open-ledger-other";
constexpr long long kDay = 24 * 3600;

class ChangeJournal : public ledgertest::GlobalMgr {
protected:
    std::vector<std::string> ExtraArgs() const override {
        return {"--test-routes", "--quiet", "--cheat-allow", kOpenId, "--cheat-allow", kOtherOpenId};
    }
    engine::RuntimeOptions Options() override {
        engine::RuntimeOptions o;
        o.profileDir = profiles.back()->path().string();
        return o;
    }
    void SetUp() override {
        ledgertest::GlobalMgr::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        player().playerId = playerId;
        player().SetDirty();
        SaveDataMgr::Instance()->WriteDirtyNow();
    }

    ::ChangeJournal& Journal() { return *::ChangeJournal::Instance(); }

    // A press of the claim: a change is made only while none of it is open.
    void Press(::ChangeJournal::Done done = nullptr, UpdateMode mode = UpdateMode::Gain) {
        for (const PendingChange& open : Journal().Open())
            if (open.action == kCredit) return;
        Journal().Submit(ApiService::UpdateUserInfo, CreditBody(mode), kCredit, {{"count", 1}},
                         std::move(done));
    }
    static ordered_json CreditBody(UpdateMode mode = UpdateMode::Gain) {
        ordered_json body;
        body["modifyMap"] = engine::json::Write(::GlobalMgr::ModifyMap{{UserInfoType::Diamond, 10, mode}});
        body["getType"] = "测试";
        return body;
    }

    // The server's clock, and the client's pinned to a second of it.
    long long ServerNow() { return Direct("GET", ApiService::GetTimeStamp)["data"].value("timeStamp", 0LL); }
    static void PinClientClock(long long unixSeconds) {
        NetTime::SetNowForTests(NetTime::BaseTime().AddSeconds(static_cast<double>(unixSeconds)));
    }
    // A change the server applied whose reply the process never heard: killed while it stalls.
    void PressAndKillAfterTheServersCommit() {
        Script(ApiService::UpdateUserInfo, ordered_json::array({{{"stallMs", 8000}}}));
        Press();
        ASSERT_TRUE(Pump([&] { return ServerDiamonds() == 10; }));
        KillAndStart(false);
    }
    // A change a server error left open: the server holds nothing of it.
    void PressIntoAServerError() {
        Script(ApiService::UpdateUserInfo, ordered_json::array({{{"code", 500}}}));
        bool heard = false;
        Press([&](bool, const HttpEnvelope&) { heard = true; });
        ASSERT_TRUE(Pump([&] { return heard; }));
        ASSERT_EQ(Journal().Open().size(), 1u);
        KillAndStart(false);
    }
    // Changes of the account's own, each keeping a reply under an id of its own.
    void KeepOtherReplies(int count, const std::string& prefix = "other-") {
        for (int i = 0; i < count; ++i) {
            ordered_json nothing = CreditBody();
            nothing["modifyMap"][0]["num"] = 0;
            auto req = engine::WebRequest::Post(ApiUrl(ApiService::UpdateUserInfo), nothing.dump());
            req->SetRequestHeader("Content-Type", "application/json");
            req->SetRequestHeader("Authorization", DirectAuthorization());
            req->SetRequestHeader("X-Request-Id", prefix + std::to_string(i));
            req->timeout(10);
            req->SendWebRequest();
            ASSERT_TRUE(testsupport::PumpUntil([&] { return req->isDone(); }));
        }
    }
    // Another account logs in on this device: the store is wiped (the journal kept) and that
    // account's record loaded.
    testsupport::DevServerPlayer SwitchTo(const std::string& openId) {
        if (!::AccountManager::Instance())
            engine::GameObject::Create("AccountManager")->AddComponent<::AccountManager>();
        ::AccountManager::Instance()->ReStart();
        testsupport::DevServerPlayer account = SignIn(openId);
        Http::tokenAccount = account.id;
        root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
        root->PlayerData->playerId = account.id;
        root->PlayerData->SetDirty();
        SaveDataMgr::Instance()->WriteDirtyNow();
        return account;
    }

    // A kill now, then the next start on what the store committed: logged in again, the
    // records read back, the server's clock known (the start resends after its sync), the open
    // changes sent.
    void KillAndStart(bool resend = true) {
        profiles.push_back(std::make_unique<testsupport::TempDir>());
        testsupport::CopyAsKilled(profiles[profiles.size() - 2]->path(), profiles.back()->path());
        ForgetGameRoot();
        ResetStatics();
        engine::SpawnPool::DestroyAll();
        runtime.reset();
        runtime = std::make_unique<engine::Runtime>(Options());
        PlatformLogin();
        PrepareUi();
        SignIn(openId);
        Fennick::AppCfg::isHttpLog = true;
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
        PinClientClock(ServerNow());
        if (resend) Journal().ResendOpen();
    }
    // The reply stalls past the time-out; a second press comes while it is out; then a
    // restart, before the resend or after the answer. Paid once on both sides either way.
    void StallPressAndRestart(bool killWhileStalled, std::vector<std::string>& ids) {
        Script(ApiService::UpdateUserInfo, ordered_json::array({{{"stallMs", 16000}}}));
        Press();
        ASSERT_TRUE(Pump([&] { return Hits(ApiService::UpdateUserInfo) == 1; }));
        Press();  // the second press while the change is open makes none
        ASSERT_EQ(Journal().Open().size(), 1u);
        if (killWhileStalled) {
            KillAndStart();
            ASSERT_EQ(Journal().Open().size(), 1u) << "the entry was committed before the request left";
            EXPECT_EQ(player().missionCount, 0);
        }
        ASSERT_TRUE(Pump([&] { return Settled(); }, kPastTheTimeOut));
        EXPECT_EQ(ServerDiamonds(), 10);
        EXPECT_EQ(player().missionCount, 1);
        ids = SentIds();
        KillAndStart();
        ASSERT_TRUE(Pump([&] { return Settled(); }));
        EXPECT_EQ(ServerDiamonds(), 10);
        EXPECT_EQ(Reloaded()->missionCount, 1);
        EXPECT_EQ(Hits(ApiService::UpdateUserInfo), 2) << "the stalled try and one resend";
    }
    // The player record as the next start would read it.
    std::shared_ptr<PlayerData> Reloaded() { return Stored<PlayerData>(); }
    bool Settled() { return Journal().Open().empty() && engine::WebRequest::InFlight() == 0; }
    int ServerDiamonds() { return ServerInfo().value("diamond", -1); }
    std::vector<std::string> SentIds() {
        return testsupport::PostedHeader(ApiService::UpdateUserInfo, "X-Request-Id");
    }

    std::string openId = kOpenId;  ///< who the next start logs in
    std::vector<std::unique_ptr<testsupport::TempDir>> profiles = [] {
        std::vector<std::unique_ptr<testsupport::TempDir>> first;
        first.push_back(std::make_unique<testsupport::TempDir>());
        return first;
    }();
};

TEST_F(ChangeJournal, AStalledChangeAnsweredAfterTheResendIsPaidOnce) {
    std::vector<std::string> ids;
    StallPressAndRestart(false, ids);
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(ids[1], ids[0]) << "one id on every send";
}

TEST_F(ChangeJournal, AStalledChangeKilledBeforeItsReplyIsPaidOnceAtTheNextStart) {
    std::vector<std::string> ids;
    StallPressAndRestart(true, ids);
    ASSERT_EQ(ids.size(), 1u) << "the resend went from the next start";
}

// The server committed the change and the process died before its reply: the next start's
// resend is answered with the kept reply, and the device's part is applied once.
TEST_F(ChangeJournal, AKillAfterTheServersCommitIsSettledOnceAtTheNextStart) {
    Script(ApiService::UpdateUserInfo, ordered_json::array({{{"stallMs", 8000}}}));
    Press();
    ASSERT_TRUE(Pump([&] { return ServerDiamonds() == 10; }));
    KillAndStart(false);
    HoldReadBack();  // what the store holds next is the settle's own commit
    const int readBacks = Hits(ApiService::GetUserInfo);
    Journal().ResendOpen();
    ASSERT_TRUE(Pump([&] { return Journal().Open().empty() && Hits(ApiService::GetUserInfo) > readBacks; }));
    EXPECT_EQ(ServerDiamonds(), 10);
    EXPECT_EQ(player().missionCount, 1);
    KillAndStart(false);
    EXPECT_EQ(player().missionCount, 1) << "committed with the entry's removal";
    EXPECT_TRUE(Journal().Open().empty());
    EXPECT_EQ(Hits(ApiService::UpdateUserInfo), 2);
}

// The retry dialog's "again" and the re-login after 704 send the change under its first id.
TEST_F(ChangeJournal, TheRetryDialogAndAReLoginResendTheSameId) {
    ordered_json failures = ordered_json::array();
    for (int i = 0; i < MonoExtension::kMaxFailures; ++i) failures.push_back({{"status", 502}});
    failures.push_back({{"code", 704}});
    Script(ApiService::UpdateUserInfo, failures);
    Http::ReleaseServer = ApiUrl("");  // the re-login's gateway
    engine::GameObject::Create("AccountManager")->AddComponent<AccountManager>();
    // The re-login proves the account with the platform's open id: the player is that one's.
    player().playerId = SignIn(Fennick::SdkMgr::Instance()->loginInfo->openId).id;
    Press();
    ASSERT_TRUE(Pump([&] { return UI_Retry::IsOpen(); }));
    EXPECT_EQ(ServerDiamonds(), 0);
    UI_Retry::ClickRetry();
    ASSERT_TRUE(Pump([&] { return Settled(); }, 20));
    EXPECT_EQ(ServerDiamonds(), 10);
    EXPECT_EQ(player().missionCount, 1);
    const std::vector<std::string> ids = SentIds();
    ASSERT_EQ(ids.size(), static_cast<size_t>(MonoExtension::kMaxFailures + 2))
        << "4 failures, the 704, the resend";
    for (const std::string& id : ids) EXPECT_EQ(id, ids.front());
}

// Final refusals drop the entry (nothing applied); a server error, an unknown code or a 409
// where it is not final keep it for the next start.
TEST_F(ChangeJournal, OnlyTheRoutesFinalRefusalsDropAnEntry) {
    struct Case {
        int code;
        bool dropped;
    };
    int settled = 0;
    for (const Case c :
         {Case{500, false}, Case{777, false}, Case{403, true}, Case{422, true}, Case{409, true}}) {
        SCOPED_TRACE(c.code);
        Script(ApiService::UpdateUserInfo, ordered_json::array({{{"code", c.code}}}));
        bool heard = false;
        Press([&](bool made, const HttpEnvelope&) {
            EXPECT_FALSE(made);
            heard = true;
        });
        ASSERT_TRUE(Pump([&] { return heard; }));
        EXPECT_EQ(Journal().Open().empty(), c.dropped);
        EXPECT_EQ(player().missionCount, settled);
        if (!c.dropped) {
            // The next start settles it.
            Journal().ResendOpen();
            ASSERT_TRUE(Pump([&] { return Settled(); }));
            ++settled;
        }
    }
    EXPECT_EQ(ServerDiamonds(), 20) << "the two kept changes, once each";
    EXPECT_EQ(player().missionCount, 2);
    EXPECT_EQ(::ChangeJournal::IsFinalRefusal("purchase/verifyOrder", 409), false) << "a kept receipt stays";
}

// One change at every horizon of the server's memory and the journal's resend, on the test
// clocks: the server keeps each reply 60 days and each applied id 400, the journal sends blind
// for 30 days on the server's clock and asks the server's status past that or while that clock
// is not known. After the next start settles, reloaded: paid once on both sides (10 diamonds,
// a count of 1), nothing on either side, or past every memory what the README states (the
// server's part stays, the device's is given up).
struct Horizon {
    const char* name;
    long long later;         ///< server seconds from the change to the next start
    bool applied;            ///< the server took it (its reply lost to a kill); else a 500 left it open
    long long deviceBehind;  ///< at that start the device clock this far behind, unsynced; -1: synced
    int otherReplies;        ///< changes of the account kept between
    int diamonds, count;     ///< the server's ledger and the device's record, reloaded
    int sends;               ///< sends of the change at that start
};

void PrintTo(const Horizon& h, std::ostream* os) {
    *os << h.name;
}

class ChangeJournalHorizon : public ChangeJournal, public ::testing::WithParamInterface<Horizon> {};

TEST_P(ChangeJournalHorizon, IsPaidExactlyOnceOrAsTheReadmeStates) {
    const Horizon h = GetParam();
    // A clock that runs 40 days behind the server's at the next start: that start is `later`
    // after the change, so the server is moved back before it.
    if (h.deviceBehind >= 0) {
        AdvanceClock(h.deviceBehind - h.later);
        SignIn(kOpenId);
    }
    const long long made = ServerNow();
    PinClientClock(made);
    if (h.applied)
        PressAndKillAfterTheServersCommit();
    else
        PressIntoAServerError();
    if (HasFatalFailure()) return;
    ASSERT_EQ(::ChangeJournal::All().size(), 1u);
    ASSERT_EQ(::ChangeJournal::All()[0].made, made);
    KeepOtherReplies(h.otherReplies);

    AdvanceClock(h.later);
    SignIn(kOpenId);
    KeepOtherReplies(1, "later-");  // the server's memory as a later change leaves it (pruned)
    if (h.deviceBehind >= 0) {
        NetTime::SetNowForTests(std::nullopt);  // the device's own clock, no sync yet
        NetTime::SetDeviceIsServerForTests(false);
    } else
        PinClientClock(made + h.later);
    const int sendsBefore = Hits(ApiService::UpdateUserInfo);
    Journal().ResendOpen();
    ASSERT_TRUE(Pump([&] { return Settled(); }));
    EXPECT_EQ(ServerDiamonds(), h.diamonds);
    EXPECT_EQ(Reloaded()->missionCount, h.count);
    EXPECT_EQ(Hits(ApiService::UpdateUserInfo) - sendsBefore, h.sends);
    EXPECT_TRUE(::ChangeJournal::All().empty());

    // Settled for good: the start after it sends nothing and pays nothing again.
    const int sends = Hits(ApiService::UpdateUserInfo);
    const int diamonds = ServerDiamonds();
    KillAndStart();
    Frames(5);
    EXPECT_EQ(Hits(ApiService::UpdateUserInfo), sends);
    EXPECT_EQ(ServerDiamonds(), diamonds);
    EXPECT_EQ(Reloaded()->missionCount, h.count);
}

constexpr long long kSynced = -1;

INSTANTIATE_TEST_SUITE_P(
    Horizons, ChangeJournalHorizon,
    ::testing::Values(
        // Within the blind window the kept reply answers the resend, however many came after.
        Horizon{"After2001OtherRepliesAnd29Days", 29 * kDay, true, kSynced, 2001, 10, 1, 1},
        Horizon{"After29Days", 29 * kDay, true, kSynced, 0, 10, 1, 1},
        Horizon{"ASecondBefore30Days", 30 * kDay - 1, true, kSynced, 0, 10, 1, 1},
        // Past it the status is asked: the kept reply settles it, nothing is sent.
        Horizon{"At30Days", 30 * kDay, true, kSynced, 0, 10, 1, 0},
        Horizon{"ASecondAfter30Days", 30 * kDay + 1, true, kSynced, 0, 10, 1, 0},
        Horizon{"After31Days", 31 * kDay, true, kSynced, 0, 10, 1, 0},
        // Never seen by the server within its memory of replies: this send is its first.
        Horizon{"NeverSeenAfter31Days", 31 * kDay, false, kSynced, 0, 10, 1, 1},
        Horizon{"NeverSeenASecondBefore60Days", 60 * kDay - 1, false, kSynced, 0, 10, 1, 1},
        // Past it, never sent again: given up on both sides.
        Horizon{"NeverSeenASecondAfter60Days", 60 * kDay + 1, false, kSynced, 0, 0, 0, 0},
        // The reply kept or gone by the server's second: either way the device's part once.
        Horizon{"ASecondBefore60Days", 60 * kDay - 1, true, kSynced, 0, 10, 1, 0},
        Horizon{"ASecondAfter60Days", 60 * kDay + 1, true, kSynced, 0, 10, 1, 0},
        Horizon{"After61Days", 61 * kDay, true, kSynced, 0, 10, 1, 0},
        Horizon{"After399Days", 399 * kDay, true, kSynced, 0, 10, 1, 0},
        // Past the applied ids' memory the server cannot tell: the server's part stays, the
        // device's is given up, and nothing is sent.
        Horizon{"ASecondAfter400Days", 400 * kDay + 1, true, kSynced, 0, 10, 0, 0},
        // A device clock 40 days behind makes every entry look young: it asks, never sends blind.
        Horizon{"ClockBehindAfter29Days", 29 * kDay, true, 40 * kDay, 0, 10, 1, 0},
        Horizon{"ClockBehindAfter61Days", 61 * kDay, true, 40 * kDay, 0, 10, 1, 0},
        Horizon{"ClockBehindNeverSeenAfter31Days", 31 * kDay, false, 40 * kDay, 0, 10, 1, 1},
        Horizon{"ClockBehindNeverSeenAfter61Days", 61 * kDay, false, 40 * kDay, 0, 0, 0, 0}),
    [](const ::testing::TestParamInfo<Horizon>& info) { return std::string(info.param.name); });

// A refusal the server kept, read back past the blind window, is settled as the refusal it was:
// dropped, nothing applied on either side.
TEST_F(ChangeJournal, AKeptRefusalReadBackPast30DaysIsSettledAsARefusal) {
    Script(ApiService::UpdateUserInfo, ordered_json::array({{{"stallMs", 8000}}}));
    Press(nullptr, UpdateMode::Consume);  // 10 diamonds from a balance of 0: below zero, 409
    ASSERT_TRUE(Pump([&] { return Hits(ApiService::UpdateUserInfo) == 1; }));
    KillAndStart(false);
    const long long made = ::ChangeJournal::All().at(0).made;
    AdvanceClock(31 * kDay);
    SignIn(kOpenId);
    PinClientClock(made + 31 * kDay);
    Journal().ResendOpen();
    ASSERT_TRUE(Pump([&] { return Settled(); }));
    EXPECT_EQ(Hits(::ChangeJournal::kStatusRoute), 1);
    EXPECT_EQ(Hits(ApiService::UpdateUserInfo), 1) << "asked, not sent";
    EXPECT_EQ(ServerDiamonds(), 0);
    EXPECT_EQ(Reloaded()->missionCount, 0);
    EXPECT_TRUE(::ChangeJournal::All().empty()) << "a final refusal drops it";
}

// An account switch in the profile keeps the other account's entries, and sends only the
// logged-in account's; --dump-state lists them all.
TEST_F(ChangeJournal, EntriesBelongToTheirAccountAcrossASwitch) {
    Script(ApiService::UpdateUserInfo, ordered_json::array({{{"code", 500}}}));
    bool heard = false;
    Press([&](bool, const HttpEnvelope&) { heard = true; });
    ASSERT_TRUE(Pump([&] { return heard; }));
    ASSERT_EQ(Journal().Open().size(), 1u);
    ::ChangeJournal::RegisterStateDump();
    const ordered_json dump = ordered_json::parse(engine::StateDump::Collect())["pendingChanges"];
    ASSERT_EQ(dump.size(), 1u);
    EXPECT_EQ(dump[0]["route"], ApiService::UpdateUserInfo);
    EXPECT_EQ(dump[0]["account"], playerId);
    EXPECT_FALSE(dump[0].contains("body"));

    const int asked = Hits(ApiService::UpdateUserInfo);
    engine::GameObject::Create("AccountManager")
        ->AddComponent<::AccountManager>()
        ->ReStart();  // the switch wipes the store
    root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
    root->PlayerData->playerId = "someone-else";
    Journal().ResendOpen();
    Frames(5);
    EXPECT_EQ(Hits(ApiService::UpdateUserInfo), asked) << "not this account's";
    EXPECT_TRUE(Journal().Open().empty());
    EXPECT_EQ(::ChangeJournal::All().size(), 1u);

    root->PlayerData->playerId = playerId;  // back to the first account
    Journal().ResendOpen();
    ASSERT_TRUE(Pump([&] { return Settled(); }));
    EXPECT_EQ(ServerDiamonds(), 10);
    EXPECT_EQ(player().missionCount, 1);
}

// A reply that lands after another account logged in is not settled into that account's record:
// the entry waits, and the first account's return settles it from the server's kept reply.
TEST_F(ChangeJournal, AReplyLandingAfterASwitchIsSettledOnlyOnItsAccountsReturn) {
    Http::tokenAccount = playerId;  // as the login leaves it
    Script(ApiService::UpdateUserInfo, ordered_json::array({{{"stallMs", 6000}}}));
    bool heard = false;
    Press([&](bool made, const HttpEnvelope&) {
        EXPECT_FALSE(made) << "told not made: it waits for its account";
        heard = true;
    });
    ASSERT_TRUE(Pump([&] { return Hits(ApiService::UpdateUserInfo) == 1; }));
    const testsupport::DevServerPlayer other = SwitchTo(kOtherOpenId);
    ASSERT_TRUE(Pump([&] { return heard; }, 20)) << "the reply landed";
    EXPECT_EQ(player().missionCount, 0);
    EXPECT_EQ(Reloaded()->missionCount, 0);
    EXPECT_EQ(ServerDiamonds(), 0) << "the other account's ledger";
    ASSERT_EQ(::ChangeJournal::All().size(), 1u);
    EXPECT_EQ(::ChangeJournal::All()[0].account, playerId);

    SwitchTo(kOpenId);
    Journal().ResendOpen();
    ASSERT_TRUE(Pump([&] { return Settled(); }));
    EXPECT_EQ(ServerDiamonds(), 10);
    EXPECT_EQ(Reloaded()->missionCount, 1);
    EXPECT_EQ(Hits(ApiService::UpdateUserInfo), 2) << "its resend, answered from the kept reply";
    Http::token = other.token;
    EXPECT_EQ(ServerDiamonds(), 0);
}

// A switch while a resend timer is due drops that timer: the journal goes on with the new
// account's changes, never sends the first account's under the new token, and sends it once
// the first account is back.
TEST_F(ChangeJournal, ASwitchDuringAResendTimerLeavesEachAccountItsOwnChangeOnce) {
    Http::tokenAccount = playerId;
    Script(ApiService::UpdateUserInfo, ordered_json::array({{{"status", 502}}}));
    Press();
    ASSERT_TRUE(
        Pump([&] { return Hits(ApiService::UpdateUserInfo) == 1 && engine::WebRequest::InFlight() == 0; }));
    const testsupport::DevServerPlayer other = SwitchTo(kOtherOpenId);
    bool made = false;
    Press([&](bool m, const HttpEnvelope&) { made = m; });
    ASSERT_TRUE(Pump([&] { return made; }));
    Frames(120);  // past the dropped timer's second
    EXPECT_EQ(ServerDiamonds(), 10);
    EXPECT_EQ(Reloaded()->missionCount, 1);
    EXPECT_EQ(Hits(ApiService::UpdateUserInfo), 2) << "the first account's change stayed";

    SwitchTo(kOpenId);
    Journal().ResendOpen();
    ASSERT_TRUE(Pump([&] { return Settled(); }));
    EXPECT_EQ(ServerDiamonds(), 10);
    EXPECT_EQ(Reloaded()->missionCount, 1);
    EXPECT_TRUE(::ChangeJournal::All().empty());
    Http::token = other.token;
    EXPECT_EQ(ServerDiamonds(), 10) << "the other account's own change, once";
}

// A call made under one account's token is never sent under another's: a retry that comes due
// after a login of another account fails without a request, and the 704 re-login is the call's
// own account's.
TEST_F(ChangeJournal, ACallIsNeverSentUnderAnotherAccountsToken) {
    Http::tokenAccount = playerId;
    Script(ApiService::UpdateUserInfo, ordered_json::array({{{"status", 502}}}));
    Press();
    ASSERT_TRUE(
        Pump([&] { return Hits(ApiService::UpdateUserInfo) == 1 && engine::WebRequest::InFlight() == 0; }));
    const testsupport::DevServerPlayer other = SignIn(kOtherOpenId);  // a login of another, timers kept
    Http::tokenAccount = other.id;
    Frames(180);
    EXPECT_EQ(Hits(ApiService::UpdateUserInfo), 1) << "the due retry sent nothing";
    EXPECT_EQ(ServerDiamonds(), 0);
    ASSERT_EQ(::ChangeJournal::All().size(), 1u) << "open for its account";
    SignIn(kOpenId);
    Http::tokenAccount = playerId;
    Journal().ResendOpen();
    ASSERT_TRUE(Pump([&] { return Settled(); }));
    EXPECT_EQ(ServerDiamonds(), 10);
    EXPECT_EQ(player().missionCount, 1);
}

// A damaged journal text keeps every sound entry: the game starts, the good entries are sent
// once, and the text as it was is kept as a backup beside the records'.
TEST_F(ChangeJournal, ADamagedJournalKeepsItsSoundEntriesAndABackup) {
    auto good = [&] {
        return PendingChange{RequestId::New(), playerId,       ApiService::UpdateUserInfo, CreditBody(),
                             kCredit,          {{"count", 1}}, NetTime::GetNowTimeS()}
            .ToJson()
            .dump();
    };
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"a field of the wrong type",
         "[" + good() + R"(,{"id":"typed","account":7,"route":"user/updateUserInfoCountry"},)" + good() +
             "]"},
        {"cut short", "[" + good() + "," + good() + R"(,{"id":"cut","rou)"},
        {"an empty entry among good ones", "[" + good() + ",{}," + good() + "]"},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ++round;
        PlayerPrefsExtend::SetString(::ChangeJournal::kStoreKey, c.text);
        PlayerPrefsExtend::Save();
        const int sends = Hits(ApiService::UpdateUserInfo);
        KillAndStart();
        ASSERT_TRUE(Pump([&] { return Settled(); }));
        EXPECT_EQ(Hits(ApiService::UpdateUserInfo) - sends, 2) << "the two good entries, once each";
        EXPECT_EQ(ServerDiamonds(), 20 * round);
        EXPECT_EQ(Reloaded()->missionCount, 2 * round);
        bool kept = false;
        const std::filesystem::path backups = profiles.back()->path() / SaveDataMgr::kBackupFolder;
        for (const auto& file : std::filesystem::directory_iterator(backups)) {
            std::ifstream in(file.path(), std::ios::binary);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            kept = kept || text == c.text;
        }
        EXPECT_TRUE(kept) << "the damaged text is kept under " << backups;
        EXPECT_TRUE(PlayerPrefsExtend::GetString(::ChangeJournal::kStoreKey).empty());
    }
}

}  // namespace journaltest
