// The cloud save of the account manager against a devserver: push and pull between two devices
// of one player, the automatic push's back-off, guests, the "no cloud save" answer at start-up
// and failed pulls, which must never cost a local record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <vector>

#include "data/LocalizationHelper.h"
#include "engine/base/DateTime.h"
#include "engine/base/JsonReflect.h"
#include "engine/net/Crypto.h"
#include "net/AccountInfo.h"
#include "net/ApiService.h"
#include "net/CachePlayer.h"
#include "net/account/AccountFixture.h"
#include "support/KilledProfile.h"
#include "ui/UI_GameArchive.h"
#include "warmap/WarData.h"

namespace accounttest {
namespace {

class CloudSave : public AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The day's refresh is done: the daily turn-over's own push stays out of these pushes.
        Script(ApiService::IsDailyRefresh,
               ordered_json(std::vector<ordered_json>(200, {{"code", 1}, {"data", true}})));
    }
    struct Pulled {
        int calls = 0;
        bool isSuc = false;
        std::string msg;
    };

    // Pulls the logged-in player's own cloud save as the start-up does.
    void Pull(Pulled& out) {
        account->PullSaveData(User{root->PlayerData->ttUserId, ""}, LoginChannel::TapTap, false,
                              [&out](bool isSuc, const std::string& msg) {
                                  ++out.calls;
                                  out.isSuc = isSuc;
                                  out.msg = msg;
                              });
    }
    bool Push(bool silence = true) {
        std::optional<bool> ok;
        account->PushSaveData(
            silence, [&](bool r) { ok = r; }, "test");
        EXPECT_TRUE(Pump([&] { return ok.has_value(); }));
        return ok.value_or(false);
    }
    // The message box, once it shows `text`.
    UI_Message* AwaitBox(const std::string& text) {
        UI_Message* box = nullptr;
        Pump([&] {
            box = UIMgr::Instance()->FindUI<UI_Message>();
            return box && box->gameObject()->activeInHierarchy() && box->tvMessage &&
                   box->tvMessage->text() == text;
        });
        return box && box->tvMessage && box->tvMessage->text() == text ? box : nullptr;
    }
    // The records as the cloud document carries them, member by member.
    static ordered_json Document() {
        std::optional<AccountInfo> info = AccountInfo::getAccountInfo();
        EXPECT_TRUE(info);
        return engine::json::Write(info.value_or(AccountInfo{}));
    }
    // A pull reply as the server gives it: the document's JSON escaped once more.
    static ordered_json PullReply(const ordered_json& document) {
        const std::string quoted = ordered_json(document.dump()).dump();
        return {{"code", 1},
                {"data",
                 {{"updated", "1700000000000"}, {"gameArchiveStr", quoted.substr(1, quoted.size() - 2)}}}};
    }
    // Runs the device's own clock on by `seconds` (the server clock stays where a test pinned it).
    void PassLocalSeconds(double seconds) { runtime->RunSeconds(seconds, 1.0); }
    static int LogLines(const std::string& part) {
        int n = 0;
        for (const engine::LogEntry& line : engine::Debug::Captured())
            n += line.message.find(part) != std::string::npos;
        return n;
    }
    // A new device of a new player (its open id named after `name`) whose every record is
    // loaded and stored, 9 missions claimed in its record; its store as a map.
    MapPrefs* PlayerWithEveryRecordStored(const std::string& name) {
        NewDevice();
        AppSecrets::Set("DesktopOpenId", "open-" + name);
        PlatformLogin();
        MapPrefs* store = UseMapPrefs();
        StartAndLogin();
        root->PlayerData->missionCount = 9;
        (void)Document();
        GameManager::Save(true);
        PumpFrames(3);
        return store;
    }
    // The restarts in place since `from` (a count of the log): each run of the start logs the
    // player's ids once, right after it has loaded the records again.
    static int Restarts(size_t from) {
        const auto& lines = engine::Debug::Captured();
        int runs = 0;
        for (size_t i = from; i < lines.size(); ++i)
            if (lines[i].message.find(" userid: ") != std::string::npos) ++runs;
        return runs;
    }
};

TEST_F(CloudSave, APushFromOneDeviceIsRestoredRecordByRecordOnAnotherDeviceOfThePlayer) {
    StartAndLogin();
    const std::string id = root->PlayerData->ttUserId;
    root->PlayerData->missionCount = 77;
    root->PlayerData->objectLevel = {3, 4, 5};
    root->PlayerData->userName = "甲";
    account->OnFirstSeletctPullOver();
    ASSERT_TRUE(testsupport::Settle());  // the daily check and its user-info sync
    ASSERT_TRUE(Push(false));
    const std::string stamp = root->PlayerData->pullSaveDataUpdated;
    ASSERT_NE(stamp, "-1");
    const ordered_json onA = Document();

    NewDevice();
    StartAndLogin();
    ASSERT_EQ(root->PlayerData->ttUserId, id);  // the same open id is the same player
    ASSERT_EQ(root->PlayerData->missionCount, 0);
    const size_t logFrom = engine::Debug::Captured().size();
    Pulled pulled;
    Pull(pulled);
    ASSERT_TRUE(Pump([&] { return pulled.calls == 1; }));
    EXPECT_TRUE(pulled.isSuc);
    EXPECT_EQ(pulled.msg, "10");  // a restart follows
    UI_Message* box = AwaitBox(LocalizationHelper::GetWord("拉取存档成功"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Restarts(logFrom), 0);
    // Until the writing is over, every confirm only says so and the box stays.
    TipManager::ResetForTests();
    box->btnConfirm->onClick().Invoke();
    box->btnConfirm->onClick().Invoke();
    ASSERT_EQ(TipManager::Shown().size(), 2u);
    EXPECT_EQ(TipManager::Shown().back().message, "正在写入！请稍等！");
    EXPECT_TRUE(box->gameObject()->activeInHierarchy());
    ASSERT_TRUE(Pump([&] { return Restarts(logFrom) == 1; }));
    PumpFrames(3);
    EXPECT_FALSE(UIMgr::Instance()->FindUI<UI_Message>() &&
                 UIMgr::Instance()->FindUI<UI_Message>()->gameObject()->activeInHierarchy());

    EXPECT_EQ(root->PlayerData->missionCount, 77);
    EXPECT_EQ(root->PlayerData->userName, "甲");
    EXPECT_EQ(root->PlayerData->pullSaveDataUpdated, stamp);
    ASSERT_TRUE(testsupport::Settle());
    const ordered_json onB = Document();
    ASSERT_EQ(onB.size(), 26u);
    // The start that followed the restore added this device's id to the player record and the
    // IM event's start power to its record (first pushed before any start); the other records
    // are as the first device pushed them.
    EXPECT_EQ(root->PlayerData->cacheDeviceId, std::vector<std::string>{DeviceInfo::getDeviceId()});
    EXPECT_EQ(root->IMActivityData->totalOutput, "10");
    for (auto it = onA.begin(); it != onA.end(); ++it) {
        if (it.key() == "PlayerData" || it.key() == "IMActivityData") continue;
        EXPECT_EQ(onB[it.key()], it.value()) << it.key();
    }

    // Pulling again finds the cloud save current: nothing changes, the start goes on.
    Pulled again;
    Pull(again);
    ASSERT_TRUE(Pump([&] { return again.calls == 1; }));
    EXPECT_TRUE(again.isSuc);
    EXPECT_EQ(again.msg, "2");
}

TEST_F(CloudSave, TheChoiceScreenRestoresTheCloudSaveOrKeepsTheDevicesOwn) {
    StartAndLogin();
    root->PlayerData->missionCount = 77;
    account->OnFirstSeletctPullOver();
    ASSERT_TRUE(Push());
    // The cloud save first: a device that keeps its own pushes it on its schedule.
    for (int choice : {0, 1}) {
        SCOPED_TRACE(choice);
        NewDevice();
        StartAndLogin();
        root->PlayerData->missionCount = 3;
        const size_t logFrom = engine::Debug::Captured().size();
        std::string msg;
        account->PullSaveData(User{root->PlayerData->ttUserId, ""}, LoginChannel::TapTap, true,
                              [&](bool, const std::string& m) { msg = m; });
        UI_GameArchive* screen = nullptr;
        ASSERT_TRUE(Pump([&] { return (screen = UIMgr::Instance()->FindUI<UI_GameArchive>()) != nullptr; }));
        EXPECT_EQ(msg, "10");
        auto select = screen->data().onSelectEvent;
        ASSERT_TRUE(select);
        select(choice);
        if (choice == 1) {
            EXPECT_TRUE(account->firstSeletctPullOver());
            PumpFrames(240);
            EXPECT_EQ(Restarts(logFrom), 0);
            EXPECT_EQ(root->PlayerData->missionCount, 3);
        } else {
            ASSERT_TRUE(Pump([&] { return Restarts(logFrom) == 1; }));
            EXPECT_EQ(root->PlayerData->missionCount, 77);
        }
    }
}

TEST_F(CloudSave, TheAutomaticPushBacksOffFromTwentySecondsAndStopsAfterTheTenthFailure) {
    StartAndLogin();
    account->OnFirstSeletctPullOver();
    ordered_json failures = ordered_json::array();
    for (int i = 0; i < 10; ++i) failures.push_back({{"code", 500}, {"message", "down"}});
    Script(ApiService::UploadSaveData, failures);

    // The stamp "-1" (never pushed) makes the push due at once.
    const engine::DateTime base(2026, 5, 1, 12, 0, 0);
    auto checkAt = [&](double secondsLater) {
        NetTime::SetNowForTests(base.AddSeconds(secondsLater));
        account->CheckAutoPush(0);
        Pump([&] { return !account->isAutoPushing(); });
    };
    checkAt(0);
    ASSERT_EQ(account->autoPushSaveDataFailCount(), 1);
    double failedAt = 0;
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        const double wait = std::pow(2.0, n) * 10;  // 20, 40, …, 5,120 s
        checkAt(failedAt + wait - 1);
        EXPECT_EQ(account->autoPushSaveDataFailCount(), n) << "pushed before " << wait << " s";
        checkAt(failedAt + wait);
        EXPECT_EQ(account->autoPushSaveDataFailCount(), n + 1) << "not pushed at " << wait << " s";
        EXPECT_EQ(account->autoPushSaveDataFailTimeS() - NetTime::GetNowTimeS(), 0);
        failedAt += wait;
    }
    EXPECT_EQ(Hits(ApiService::UploadSaveData), 10);
    checkAt(1e6);
    EXPECT_EQ(Hits(ApiService::UploadSaveData), 10);

    // A push of a feature still goes, and the automatic count stays as it is.
    EXPECT_TRUE(Push());
    EXPECT_EQ(Hits(ApiService::UploadSaveData), 11);
    checkAt(2e6);
    EXPECT_EQ(Hits(ApiService::UploadSaveData), 11);
}

TEST_F(CloudSave, TheAutomaticPushIsDueAnIntervalAfterTheLastCloudStampInAnyTimeZone) {
    StartAndLogin();
    account->OnFirstSeletctPullOver();
    for (const char* zone : {"Asia/Shanghai", "UTC", "America/New_York"}) {
        SCOPED_TRACE(zone);
        setenv("TZ", zone, 1);
        tzset();
        root->PlayerData->pullSaveDataUpdated = "1777777777123";  // Unix ms of the last cloud save
        // The last zone's push is an interval ago on the local clock too; the pinned server
        // clock keeps the game's own checks from pushing meanwhile.
        NetTime::SetNowForTests(NetTime::BaseTime().AddSeconds(1777777777));
        PassLocalSeconds(60);
        const int before = Hits(ApiService::UploadSaveData);
        for (double later : {0.0, 59.0}) {
            NetTime::SetNowForTests(NetTime::BaseTime().AddSeconds(1777777777 + later));
            account->CheckAutoPush(0);
            EXPECT_FALSE(account->isAutoPushing()) << later;
        }
        NetTime::SetNowForTests(NetTime::BaseTime().AddSeconds(1777777777 + 60));
        account->CheckAutoPush(0);
        EXPECT_TRUE(account->isAutoPushing());
        ASSERT_TRUE(Pump([&] { return !account->isAutoPushing(); }));
        EXPECT_EQ(Hits(ApiService::UploadSaveData), before + 1);
    }
}

// The server stamps the push on its own clock; one that runs apart from the device's (here the
// stamp always looks hours old) must not make every check push.
TEST_F(CloudSave, AStampFarBehindTheClockPushesOnceAnIntervalOnTheLocalClock) {
    StartAndLogin();
    account->OnFirstSeletctPullOver();
    NetTime::SetNowForTests(NetTime::BaseTime().AddSeconds(4000000000.0));
    root->PlayerData->pullSaveDataUpdated = "1777777777123";
    const int before = Hits(ApiService::UploadSaveData);
    account->CheckAutoPush(0);
    ASSERT_TRUE(account->isAutoPushing());
    ASSERT_TRUE(Pump([&] { return !account->isAutoPushing(); }));
    ASSERT_EQ(Hits(ApiService::UploadSaveData), before + 1);
    // The reply's stamp is the server's wall clock, still far behind the pinned time.
    ASSERT_NE(root->PlayerData->pullSaveDataUpdated, "1777777777123");

    // The game checks once a second while the local clock runs; nothing is due for 60 s.
    PassLocalSeconds(58);
    account->CheckAutoPush(0);
    PumpFrames(3);
    EXPECT_EQ(Hits(ApiService::UploadSaveData), before + 1);

    PassLocalSeconds(2);
    account->CheckAutoPush(0);
    ASSERT_TRUE(Pump([&] { return !account->isAutoPushing(); }));
    EXPECT_EQ(Hits(ApiService::UploadSaveData), before + 2);
    account->CheckAutoPush(0);
    PumpFrames(3);
    EXPECT_EQ(Hits(ApiService::UploadSaveData), before + 2);

    // A manual push is never held back.
    EXPECT_TRUE(Push());
    EXPECT_EQ(Hits(ApiService::UploadSaveData), before + 3);
}

TEST_F(CloudSave, AGuestNeverPushesAndNobodyPushesBeforeTheFirstChoice) {
    StartAndLogin();
    // Before the first cloud choice: refused with a toast.
    TipManager::ResetForTests();
    EXPECT_FALSE(Push());
    ASSERT_FALSE(TipManager::Shown().empty());
    EXPECT_EQ(TipManager::Shown().back().message, "当前第一次选择拉取未结束无法上传存档");

    account->OnFirstSeletctPullOver();
    root->PlayerData->ttUserId.clear();
    EXPECT_FALSE(Push());
    for (int i = 0; i < 3; ++i) {
        NetTime::SetNowForTests(engine::DateTime(2026, 5, 1, 12, 0, 0).AddSeconds(i * 100000));
        account->CheckAutoPush(0);
        PumpFrames(2);
    }
    EXPECT_EQ(Hits(ApiService::UploadSaveData), 0);
}

TEST_F(CloudSave, ThePushCarriesTheLevelSumAndThePullAnEmptyStampAsMinusOne) {
    StartAndLogin();
    account->OnFirstSeletctPullOver();
    root->PlayerData->objectLevel = {1, 2, 30};
    Fennick::AppCfg::isHttpLog = true;  // the request bodies show in the log
    engine::Debug::ClearCapture();
    ASSERT_TRUE(Push());
    EXPECT_TRUE(engine::Debug::CaptureContains("\"level\":\"33\""));

    root->PlayerData->pullSaveDataUpdated = "";
    engine::Debug::ClearCapture();
    Pulled pulled;
    Pull(pulled);
    ASSERT_TRUE(Pump([&] { return pulled.calls == 1; }));
    EXPECT_TRUE(engine::Debug::CaptureContains("\"updated\":\"-1\""));
}

// The server holds no cloud save for the account (701).
TEST_F(CloudSave, NoCloudSaveAtStartUpKeepsTheDevicesOwnDataAndAdoptsOnlyAnotherAccount) {
    struct Case {
        const char* name;
        std::string stamp;        ///< the record's pullSaveDataUpdated
        bool otherAccountBefore;  ///< the record held another account before this login
        const char* msg;
        bool wiped;
        bool pushed;
        bool refreshFirst = false;  ///< the pull is answered 704 first: a token refresh, then the pull again
    } cases[] = {
        {"a new device", "-1", false, "0", false, false},
        {"the device's own account", "1700000000000", false, "0", false, true},
        {"an account switch", "1700000000000", true, "10", true, false},
        {"the device's own account, the token refreshed", "1700000000000", false, "0", false, true, true},
        {"an account switch, the token refreshed", "1700000000000", true, "10", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewDevice();
        AppSecrets::Set("DesktopOpenId", std::string("open-") + c.name);
        PlatformLogin();
        MapPrefs* store = UseMapPrefs();
        StartAndLogin();
        const std::string id = root->PlayerData->ttUserId;
        // The next start: the record remembers its account and, here, a cloud stamp.
        root->PlayerData->pullSaveDataUpdated = c.stamp;
        root->PlayerData->missionCount = 5;
        if (c.otherAccountBefore) root->PlayerData->ttUserId = "someone-else";
        GameManager::Save(true);
        PumpFrames(3);
        // The next start, with an account manager of its own as a new process has.
        engine::Object::DestroyImmediate(account->gameObject());
        StartGame();
        Http::AccountServer.clear();
        bool loggedIn = false;
        account->getRequestServer([&] { loggedIn = true; });
        ASSERT_TRUE(Pump([&] { return loggedIn; }));
        const size_t logFrom = engine::Debug::Captured().size();
        const int uploadsBefore = Hits(ApiService::UploadSaveData);
        // The refresh login replaces the record's account again; the start's login decides.
        if (c.refreshFirst) Script(ApiService::PullSaveData, ordered_json::array({{{"code", 704}}}));

        Pulled pulled;
        Pull(pulled);
        ASSERT_TRUE(Pump([&] { return pulled.calls == 1; }));
        EXPECT_TRUE(pulled.isSuc);
        EXPECT_EQ(pulled.msg, c.msg);
        if (c.wiped) {
            ASSERT_EQ(store->values.size(), 1u);
            CachePlayer cache;
            ASSERT_TRUE(engine::FromJson(store->values["CachePlayer"], cache));
            EXPECT_EQ(cache.ttUserId, id);
            EXPECT_EQ(cache.loginType, "TapTap");
            EXPECT_EQ(Restarts(logFrom), 0);
            ASSERT_TRUE(Pump([&] { return Restarts(logFrom) == 1; }));  // a second later
        }
        PumpFrames(3);
        ASSERT_TRUE(testsupport::Settle());
        EXPECT_EQ(Hits(ApiService::UploadSaveData), uploadsBefore + (c.pushed ? 1 : 0));
        EXPECT_EQ(account->firstSeletctPullOver(), c.pushed);
        if (!c.wiped) {
            EXPECT_FALSE(store->values.count("CachePlayer"));
            ASSERT_NE(root->PlayerData, nullptr);
            EXPECT_EQ(root->PlayerData->missionCount, 5);
            EXPECT_EQ(Restarts(logFrom), 0);
        }
    }
}

TEST_F(CloudSave, AFailedPullKeepsEveryLocalRecordAndOffersRetryOrContinue) {
    struct Case {
        const char* name;
        ordered_json answer;
        bool retry;
    } cases[] = {
        {"answered 400, continue", {{"code", 400}, {"message", "bad"}}, false},
        {"a document that does not read, continue",
         {{"code", 1}, {"data", {{"updated", "5"}, {"gameArchiveStr", "{\\\"PlayerData\\\":"}}}},
         false},
        {"answered 400, retry", {{"code", 400}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapPrefs* store = PlayerWithEveryRecordStored(c.name);
        const std::map<std::string, std::string> before = store->values;
        ASSERT_GT(before.size(), 20u);

        Script(ApiService::PullSaveData, ordered_json::array({c.answer}));
        Pulled pulled;
        Pull(pulled);
        UI_Message* box = AwaitBox(LocalizationHelper::GetWord("拉取存档失败"));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(pulled.calls, 0);
        PumpFrames(3);
        EXPECT_EQ(store->values, before);
        ASSERT_NE(root->PlayerData, nullptr);
        EXPECT_EQ(root->PlayerData->missionCount, 9);

        if (c.retry) {
            box->btnConfirm->onClick().Invoke();
            ASSERT_TRUE(Pump([&] { return pulled.calls == 1; }));
            EXPECT_TRUE(pulled.isSuc);
            EXPECT_EQ(pulled.msg, "0");  // the second answer is the server's own: no cloud save
            EXPECT_EQ(Hits(ApiService::PullSaveData) >= 2, true);
        } else {
            box->btnClose->onClick().Invoke();
            ASSERT_TRUE(Pump([&] { return pulled.calls == 1; }));
            EXPECT_FALSE(pulled.isSuc);
            EXPECT_EQ(pulled.msg, "-1");
        }
        EXPECT_FALSE(account->firstSeletctPullOver());
        EXPECT_FALSE(Push());
        EXPECT_EQ(root->PlayerData->missionCount, 9);
    }
}

// The restore decodes the whole document before it wipes anything.
TEST_F(CloudSave, ACloudMemberThatDoesNotReadKeepsEveryLocalRecordByteForByteAndPushesNothing) {
    struct Case {
        const char* name;
        const char* member;
        std::function<std::string(std::string)> damage;  ///< from the member's good text
    } cases[] = {
        {"a member enciphered under another key", "WarData",
         [](std::string text) {
             SaveDataMgr::Instance()->GetPlayerDataByStr<WarData>(text);  // the text becomes its plain JSON
             return "1" +
                    engine::Crypto::Base64Encode(*engine::Crypto::AesEcbEncrypt("another-key-0016", text));
         }},
        {"a member that is not JSON", "CardData",
         [](std::string) { return std::string("0{\"giantPoint\":"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapPrefs* store = PlayerWithEveryRecordStored(c.name);
        const std::map<std::string, std::string> before = store->values;
        ASSERT_GT(before.size(), 20u);
        ordered_json document = Document();

        document[c.member] = c.damage(document[c.member].get<std::string>());
        Script(ApiService::PullSaveData, ordered_json::array({PullReply(document)}));
        engine::Debug::ClearCapture();
        Pulled pulled;
        Pull(pulled);
        ASSERT_NE(AwaitBox(LocalizationHelper::GetWord("拉取存档失败")), nullptr);
        EXPECT_EQ(LogLines(std::string("the cloud member ") + c.member + " does not read"), 1);
        EXPECT_EQ(store->values, before);
        EXPECT_EQ(root->PlayerData->missionCount, 9);

        // A minute of the manual clock, checked each whole second as the game root does: the
        // push would be due at once, but none follows.
        root->PlayerData->pullSaveDataUpdated = "-1";
        for (int second = 0; second < 60; ++second) {
            runtime->RunSeconds(1);
            account->CheckAutoPush(0);
        }
        PumpFrames(3);
        EXPECT_EQ(Hits(ApiService::UploadSaveData), 0);
        EXPECT_FALSE(account->firstSeletctPullOver());
    }
}

TEST_F(CloudSave, APushAnsweredWithAStampThatIsNoNumberKeepsTheLastStamp) {
    StartAndLogin();
    account->OnFirstSeletctPullOver();
    root->PlayerData->pullSaveDataUpdated = "1700000000000";
    Script(ApiService::UploadSaveData, ordered_json::array({{{"code", 1}, {"data", "soon"}}}));
    EXPECT_TRUE(Push());
    EXPECT_EQ(root->PlayerData->pullSaveDataUpdated, "1700000000000");
    ASSERT_TRUE(Push());
    EXPECT_NE(root->PlayerData->pullSaveDataUpdated, "1700000000000") << "the server's own stamp is taken";
}

// Backups are files of the profile folder.
class CloudSaveOnDisk : public CloudSave {
protected:
    engine::RuntimeOptions Options() override {
        engine::RuntimeOptions o;
        o.profileDir = profile().str();
        return o;
    }
    const testsupport::TempDir& profile() const { return *profiles.back(); }
    // The next start of this device, logged in again, on what a kill now leaves of its profile.
    void KillAndStartAgain() {
        profiles.push_back(std::make_unique<testsupport::TempDir>());
        testsupport::CopyAsKilled(profiles[profiles.size() - 2]->path(), profile().path());
        NewDevice();
        StartAndLogin();
    }
    // Uploads the automatic push makes in a few checks while it is due.
    int AutomaticPushes() {
        const int before = Hits(ApiService::UploadSaveData);
        root->PlayerData->pullSaveDataUpdated = "-1";  // never pushed: due at once
        for (int i = 0; i < 3; ++i) {
            account->CheckAutoPush(0);
            Pump([&] { return !account->isAutoPushing(); });
        }
        return Hits(ApiService::UploadSaveData) - before;
    }

    std::vector<std::unique_ptr<testsupport::TempDir>> profiles = [] {
        std::vector<std::unique_ptr<testsupport::TempDir>> first;
        first.push_back(std::make_unique<testsupport::TempDir>());
        return first;
    }();
};

TEST_F(CloudSaveOnDisk, ADamagedRecordBlocksTheAutomaticPushAsksBeforeAManualOneAndItsBackupSurvivesReStart) {
    SaveDataMgr::Instance();  // the key root is set with the manager
    const std::string key = SaveDataMgr::FILEPATH("WarData.json");
    PlayerPrefsExtend::SetString(key, "1broken");
    StartAndLogin();
    SaveDataMgr::Instance()->LoadPlayerData<WarData>();
    ASSERT_EQ(SaveDataMgr::Instance()->DamagedRecords(), std::set<std::string>{"WarData.json"});
    account->OnFirstSeletctPullOver();

    engine::Debug::ClearCapture();
    for (int i = 0; i < 5; ++i) {
        account->CheckAutoPush(0);
        PumpFrames(2);
    }
    EXPECT_FALSE(Push(true)) << "a push nobody asked for";
    EXPECT_EQ(Hits(ApiService::UploadSaveData), 0);
    EXPECT_EQ(account->autoPushSaveDataFailCount(), 0) << "a skip is no failure";
    EXPECT_EQ(LogLines("automatic pushes are skipped while these records are damaged: WarData.json"), 1);

    // The player's own push asks first; closing the box sends nothing, confirming sends it.
    for (bool confirm : {false, true}) {
        SCOPED_TRACE(confirm);
        std::optional<bool> ok;
        account->PushSaveData(
            false, [&](bool r) { ok = r; }, "manual");
        UI_Message* box = AwaitBox(LocalizationHelper::GetWord("存档损坏上传提示"));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(Hits(ApiService::UploadSaveData), 0);
        (confirm ? box->btnConfirm : box->btnClose)->onClick().Invoke();
        ASSERT_TRUE(Pump([&] { return ok.has_value(); }));
        EXPECT_EQ(*ok, confirm);
        EXPECT_EQ(Hits(ApiService::UploadSaveData), confirm ? 1 : 0);
    }

    account->ReStart();
    EXPECT_FALSE(PlayerPrefsExtend::HasKey(key));
    std::ifstream in(profile().path() / "backup" / "WarData.json.backup", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "1broken");
}

TEST_F(CloudSaveOnDisk, ADamagedRecordKeepsTheAutomaticPushOffAfterAKillUntilTheStartUpPullRestoresIt) {
    StartAndLogin();
    account->OnFirstSeletctPullOver();
    root->PlayerData->missionCount = 77;
    ASSERT_TRUE(Push());
    const ordered_json cloud = Document();  // the copy the mark guards
    PlayerPrefsExtend::SetString(SaveDataMgr::FILEPATH("WarData.json"), "1broken");
    PlayerPrefsExtend::Save();

    // The first start that reads the broken text, killed after the frame's commit.
    KillAndStartAgain();
    SaveDataMgr::Instance()->LoadPlayerData<WarData>();
    account->OnFirstSeletctPullOver();
    EXPECT_EQ(AutomaticPushes(), 0) << "the first start";
    PlayerPrefsExtend::Save();

    KillAndStartAgain();
    EXPECT_EQ(SaveDataMgr::Instance()->DamagedRecords(), std::set<std::string>{"WarData.json"})
        << "before the record loads";
    account->OnFirstSeletctPullOver();
    EXPECT_EQ(AutomaticPushes(), 0) << "the second start, as the first";

    // The start-up pull restores the cloud copy: the mark goes and the pushes come back.
    Script(ApiService::PullSaveData, ordered_json::array({PullReply(cloud)}));
    const size_t logFrom = engine::Debug::Captured().size();
    Pulled pulled;
    Pull(pulled);
    // Until the restarted start has passed its own first-push check, a never-pushed stamp set
    // below would make that start push too.
    ASSERT_TRUE(Pump([&] {
        const auto& lines = engine::Debug::Captured();
        return Restarts(logFrom) >= 1 &&
               std::any_of(lines.begin() + static_cast<std::ptrdiff_t>(logFrom), lines.end(),
                           [](const engine::LogEntry& line) {
                               return line.message.find("offlineTime StartPower") != std::string::npos;
                           });
    }));
    root = GameManager::Instance();
    account = AccountManager::Instance();
    EXPECT_EQ(root->PlayerData->missionCount, 77);
    EXPECT_TRUE(SaveDataMgr::Instance()->DamagedRecords().empty());
    account->OnFirstSeletctPullOver();
    EXPECT_EQ(AutomaticPushes(), 1);
    PlayerPrefsExtend::Save();

    KillAndStartAgain();
    EXPECT_TRUE(SaveDataMgr::Instance()->DamagedRecords().empty()) << "nor at the next start";
    account->OnFirstSeletctPullOver();
    EXPECT_EQ(AutomaticPushes(), 1);
}

// The player's confirmed push is the choice of this device's records over the cloud copy.
TEST_F(CloudSaveOnDisk, AConfirmedPushOfADamagedRecordEndsItsMarkAndTheAutomaticPushesResume) {
    SaveDataMgr::Instance();  // the key root is set with the manager
    PlayerPrefsExtend::SetString(SaveDataMgr::FILEPATH("WarData.json"), "1broken");
    StartAndLogin();
    SaveDataMgr::Instance()->LoadPlayerData<WarData>();
    account->OnFirstSeletctPullOver();
    EXPECT_EQ(AutomaticPushes(), 0);

    std::optional<bool> ok;
    account->PushSaveData(
        false, [&](bool r) { ok = r; }, "manual");
    UI_Message* box = AwaitBox(LocalizationHelper::GetWord("存档损坏上传提示"));
    ASSERT_NE(box, nullptr);
    box->btnConfirm->onClick().Invoke();
    ASSERT_TRUE(Pump([&] { return ok.has_value(); }));
    EXPECT_TRUE(*ok);
    EXPECT_TRUE(SaveDataMgr::Instance()->DamagedRecords().empty());
    EXPECT_EQ(AutomaticPushes(), 1);
    PlayerPrefsExtend::Save();

    KillAndStartAgain();
    EXPECT_TRUE(SaveDataMgr::Instance()->DamagedRecords().empty());
}

}  // namespace
}  // namespace accounttest
