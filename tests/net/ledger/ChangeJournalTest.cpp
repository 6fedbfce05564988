// The journal of pending server changes against a devserver of its own, on a profile folder so
// that a kill can be taken as a copy of what the store committed. The change is a ledger grant
// of 10 diamonds whose device part (one step of the player's mission count) only the device
// applies: paid exactly once means 10 diamonds on the server and a count of 1 on the device.
#include "net/ChangeJournal.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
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

class ChangeJournal : public ledgertest::GlobalMgr {
protected:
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
    void Press(::ChangeJournal::Done done = nullptr) {
        for (const PendingChange& open : Journal().Open())
            if (open.action == kCredit) return;
        ordered_json body;
        body["modifyMap"] =
            engine::json::Write(::GlobalMgr::ModifyMap{{UserInfoType::Diamond, 10, UpdateMode::Gain}});
        body["getType"] = "测试";
        Journal().Submit(ApiService::UpdateUserInfo, std::move(body), kCredit, {{"count", 1}},
                         std::move(done));
    }

    // A kill now, then the next start on what the store committed: logged in again, the
    // records read back, the open changes sent.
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
        SignIn(kOpenId);
        Fennick::AppCfg::isHttpLog = true;
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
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

// A resend a day and more later is answered from the server's memory; past that memory the
// journal asks the server rather than sending blind. Charged once, applied once.
TEST_F(ChangeJournal, AResendADayOrAMonthLaterIsChargedAndAppliedOnce) {
    for (const long long later : {25LL * 3600, 31LL * 24 * 3600}) {
        SCOPED_TRACE(later);
        Script(ApiService::UpdateUserInfo, ordered_json::array({{{"stallMs", 8000}}}));
        const int diamonds = ServerDiamonds();
        Press();
        ASSERT_TRUE(Pump([&] { return ServerDiamonds() == diamonds + 10; }));
        KillAndStart(false);  // the entry is open; the device stays off for a while
        AdvanceClock(later);
        NetTime::SetNowForTests(NetTime::Now() + engine::TimeSpan::FromSeconds(static_cast<double>(later)));
        SignIn(kOpenId);
        const int statusAsked = Hits(::ChangeJournal::kStatusRoute);
        Journal().ResendOpen();
        ASSERT_TRUE(Pump([&] { return Settled(); }));
        EXPECT_EQ(ServerDiamonds(), diamonds + 10);
        EXPECT_EQ(Reloaded()->missionCount, player().missionCount);
        EXPECT_EQ(Hits(::ChangeJournal::kStatusRoute) - statusAsked, later > 30LL * 24 * 3600 ? 1 : 0);
        NetTime::SetNowForTests(std::nullopt);
    }
    EXPECT_EQ(player().missionCount, 2);
    EXPECT_EQ(ServerDiamonds(), 20);
}

// Past the server's memory an entry the server never saw is given up, not sent blind: nothing is
// charged and the device applies nothing, at that start and the next.
TEST_F(ChangeJournal, AnOldEntryTheServerNeverSawIsGivenUpAndNotSent) {
    Script(ApiService::UpdateUserInfo, ordered_json::array({{{"code", 500}}}));
    Press();
    ASSERT_TRUE(
        Pump([&] { return Hits(ApiService::UpdateUserInfo) == 1 && engine::WebRequest::InFlight() == 0; }));
    ASSERT_EQ(Journal().Open().size(), 1u) << "a server error keeps the entry";
    KillAndStart(false);
    const long long later = 31LL * 24 * 3600;
    AdvanceClock(later);
    NetTime::SetNowForTests(NetTime::Now() + engine::TimeSpan::FromSeconds(static_cast<double>(later)));
    SignIn(kOpenId);
    Journal().ResendOpen();
    ASSERT_TRUE(Pump([&] { return Settled(); }));
    EXPECT_EQ(Hits(::ChangeJournal::kStatusRoute), 1);
    EXPECT_EQ(Hits(ApiService::UpdateUserInfo), 1) << "asked, never sent again";
    EXPECT_EQ(ServerDiamonds(), 0);
    EXPECT_EQ(Reloaded()->missionCount, 0);
    EXPECT_TRUE(::ChangeJournal::All().empty());
    NetTime::SetNowForTests(std::nullopt);

    KillAndStart();
    Frames(5);
    EXPECT_EQ(Hits(ApiService::UpdateUserInfo), 1);
    EXPECT_EQ(ServerDiamonds(), 0);
    EXPECT_EQ(Reloaded()->missionCount, 0);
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

}  // namespace journaltest
