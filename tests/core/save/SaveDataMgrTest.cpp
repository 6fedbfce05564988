/*
 * Checks how game records are kept as text in the preferences: a flag character, then either plain
 * JSON or JSON that is enciphered and Base64 encoded. A load caches one object for a record type,
 * SetDirty marks it, and later frames write it out. Text that can't be read is copied to a backup
 * folder, its record is marked as damaged and the default takes its place. The later tests carry
 * this over process ends, with forked children and with folder copies taken as if at a kill. The
 * holders are static, so ResetStatics must run before a new runtime loads anything.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>

#include "TestRecord.h"
#include "core/AppSecrets.h"
#include "core/CommonPlayerPrefsExtendImpl.h"
#include "core/PlayerPrefsExtend.h"
#include "core/SaveDataMgr.h"
#include "engine/base/Debug.h"
#include "engine/net/Crypto.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/EngineFixture.h"
#include "support/KilledProfile.h"

using engine::Debug;
using engine::LogType;
using Mgr = ::SaveDataMgr;

namespace suite {

// The keys are written out here and not asked of the manager, so a change of key, which would
// leave existing saves unfound, fails the tests.
const std::string kKey = "onlinetindel/Save/TestRecord.json";
const std::string kOtherKey = "onlinetindel/Save/OtherRecord.json";
const std::string kMarksKey = "onlinetindel/Save/DamagedRecords";
const std::string kVersionKey = "onlinetindel/Save/SaveVersion.json";

// Counts string writes, to see how many writes a pass makes.
class CountingPrefs : public IPlayerPrefs {
public:
    // The first load writes the default and is counted too, so tests set this to 0 after loading.
    int stringWrites = 0;
    bool SetInt(const std::string& k, int32_t v) override { return inner.SetInt(k, v); }
    int32_t GetInt(const std::string& k, int32_t d) override { return inner.GetInt(k, d); }
    void SetFloat(const std::string& k, float v) override { inner.SetFloat(k, v); }
    float GetFloat(const std::string& k, float d) override { return inner.GetFloat(k, d); }
    void SetString(const std::string& k, const std::string& v) override {
        ++stringWrites;
        inner.SetString(k, v);
    }
    std::string GetString(const std::string& k, const std::string& d) override {
        return inner.GetString(k, d);
    }
    void DeleteKey(const std::string& k) override { inner.DeleteKey(k); }
    void DeleteAll(bool a) override { inner.DeleteAll(a); }
    void Save() override { inner.Save(); }
    bool HasKey(const std::string& k) override { return inner.HasKey(k); }
    // The real implementation does the storing, so values can still be read back after being
    // counted.
    CommonPlayerPrefsExtendImpl inner;
};

// Clears what a process would lose at its end, so that a runtime built next in this process knows
// only what its profile folder holds.
void ResetStatics() {
    ::PlayerPrefsExtend::ResetForTests();
    AppSecrets::ResetForTests();
    Mgr::ResetForTests();
}

class SaveDataMgr : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ResetStatics();
    }
    // The base teardown runs while the manager and the preferences are still in place; the holders
    // are emptied only afterwards.
    void TearDown() override {
        EngineTest::TearDown();
        ResetStatics();
    }
    Mgr& mgr() { return *Mgr::Instance(); }
    // Builds a stored value by hand in the enciphered form: the flag '1', then the Base64 of the
    // AES output under the current save key.
    static std::string Stored(const std::string& json) {
        auto c = engine::Crypto::AesEcbEncrypt(AppSecrets::Get("SaveAesKey"), json);
        return "1" + engine::Crypto::Base64Encode(*c);
    }
    // The reverse of Stored, for keys that hold an enciphered value. A missing key gives an empty
    // string, on which substr(1) throws. The ordered JSON type keeps the members in their written
    // order, which some tests check.
    static nlohmann::ordered_json StoredJson(const std::string& key) {
        std::string s = ::PlayerPrefsExtend::GetString(key, "");
        auto bytes = engine::Crypto::Base64Decode(s.substr(1));
        auto plain = engine::Crypto::AesEcbDecrypt(AppSecrets::Get("SaveAesKey"), *bytes);
        return nlohmann::ordered_json::parse(*plain);
    }
};

TEST_F(SaveDataMgr, FirstStartWritesTheDefaultAtOnceAndRunsTheHook) {
    auto r = mgr().LoadPlayerData<TestRecord>();
    EXPECT_TRUE(r->isFirstLoad());
    // 7 is the level of a fresh TestRecord; the tests below read it as the sign that the default
    // was used.
    EXPECT_EQ(r->level, 7);
    EXPECT_EQ(r->firstLoads, 1);
    std::string stored = ::PlayerPrefsExtend::GetString(kKey, "");
    // Stops here on an empty value, since the next line reads its first character.
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(stored[0], '1');
    auto j = StoredJson(kKey);
    EXPECT_EQ(j.begin().key(), "GetFileName");
    EXPECT_EQ(j["GetFileName"], "TestRecord.json");
    EXPECT_EQ(j["isFirstLoad"], true);
    EXPECT_EQ(j["level"], 7);
    EXPECT_EQ(j["kind"], 0);  // enumerations as numbers
    // A second load answers the same object and runs no hook.
    auto again = mgr().LoadPlayerData<TestRecord>();
    EXPECT_EQ(again, r);
    EXPECT_EQ(r->firstLoads, 1);
}

TEST_F(SaveDataMgr, StoredJsonEscapesNonAsciiAndKeepsUnknownMembers) {
    ::PlayerPrefsExtend::SetString(
        kKey,
        Stored(R"({"GetFileName":"x","isFirstLoad":false,"level":3,"future":{"a":[1,2]},"title":"王"})"));
    auto r = mgr().LoadPlayerData<TestRecord>();
    EXPECT_EQ(r->level, 3);
    EXPECT_EQ(r->title, "王");
    EXPECT_FALSE(r->isFirstLoad());
    EXPECT_EQ(r->items, std::vector<int>{});  // missing members keep the constructor's values
    // Gives the record in the form in which it is stored, flag included, without going through the
    // store.
    std::string text = mgr().GetHandlePlayerData(*r);
    auto bytes = engine::Crypto::Base64Decode(text.substr(1));
    std::string plain = *engine::Crypto::AesEcbDecrypt(AppSecrets::Get("SaveAesKey"), *bytes);
    // The character 王 is U+738B and must appear as this escape, never as its own bytes.
    EXPECT_NE(plain.find("\\u738b"), std::string::npos) << plain;
    EXPECT_EQ(plain.find("王"), std::string::npos);
    auto j = nlohmann::ordered_json::parse(plain);
    // The record has no such member; it was carried along from the loaded text, so saving doesn't
    // lose data that this build doesn't know.
    EXPECT_EQ(j["future"]["a"][1], 2);
    EXPECT_EQ(std::prev(j.end()).key(), "future");  // written back after the record's own members
}

TEST_F(SaveDataMgr, PlainFlagReadsJsonFromTheSecondCharacter) {
    ::PlayerPrefsExtend::SetString(kKey, R"(0{"level":12})");
    EXPECT_EQ(mgr().LoadPlayerData<TestRecord>()->level, 12);
}

// The backups live in the profile folder, beside the store.
std::string BackupFile(const testsupport::TempDir& dir, const std::string& name) {
    // A file that isn't there gives an empty string, which no case expects, so a missing backup
    // fails the comparison.
    std::ifstream in(dir.path() / "backup" / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(SaveDataMgr, BadStoredValuesAreBackedUpDamagedAndStartFromTheDefault) {
    struct Case {
        const char* name;
        std::string stored;
    };
    // The cases fail at different steps: in deciphering, in parsing the JSON, and in fitting a
    // valid array to a record.
    for (const Case& c : {Case{"truncated Base64", "1QUJD"},
                          Case{"wrong cipher", "1" + engine::Crypto::Base64Encode("0123456789abcdef")},
                          Case{"flag with bad JSON", "2{nope"}, Case{"wrong shape", "0[1,2,3]"}}) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir dir;
        ResetStatics();
        // Backups are files in the profile folder, so each case gets a new folder and runtime.
        // Backups or marks left by one case would change the names and sets expected in the next.
        runtime.reset();
        engine::RuntimeOptions o;
        o.profileDir = dir.str();
        runtime = std::make_unique<engine::Runtime>(o);
        ::PlayerPrefsExtend::SetString(kKey, c.stored);
        ::PlayerPrefsExtend::SetString("onlinetindel/Save/OtherRecord.json", R"(0{"note":"fine"})");
        auto r = mgr().LoadPlayerData<TestRecord>();
        EXPECT_EQ(r->level, 7);
        EXPECT_TRUE(Debug::CaptureContains("TestRecord.json", LogType::Error));
        EXPECT_EQ(BackupFile(dir, "TestRecord.json.backup"), c.stored);
        // One unreadable record must not spoil its neighbour, which loads normally and isn't
        // marked.
        EXPECT_EQ(mgr().LoadPlayerData<OtherRecord>()->note, "fine");
        EXPECT_EQ(mgr().DamagedRecords(), std::set<std::string>{"TestRecord.json"});
        // The default replaced the broken value, so the next start reads it cleanly; the mark
        // is stored beside it.
        EXPECT_EQ(StoredJson(kKey)["level"], 7);
        EXPECT_EQ(::PlayerPrefsExtend::GetString(kMarksKey, ""), R"(["TestRecord.json"])");
        // The folder object ends with this pass of the loop, so the runtime that uses it has to
        // end before it.
        runtime.reset();
    }
}

TEST_F(SaveDataMgr, BackupsSurviveTheWipeUnlessItAsksForThemAndDamageLastsTheRun) {
    testsupport::TempDir dir;
    runtime.reset();
    ResetStatics();
    engine::RuntimeOptions o;
    o.profileDir = dir.str();
    runtime = std::make_unique<engine::Runtime>(o);
    auto loadDamaged = [&](const std::string& stored) {
        // The wipe also empties the cache. Without it the load below would answer the cached
        // record and never look at the damaged text.
        Mgr::ClearSaveJsonDataRealTime(false);
        ::PlayerPrefsExtend::SetString(kKey, stored);
        mgr().LoadPlayerData<TestRecord>();
    };
    loadDamaged("0{first");
    Mgr::ClearSaveJsonDataRealTime(false);  // as an account restart does
    EXPECT_EQ(BackupFile(dir, "TestRecord.json.backup"), "0{first");
    EXPECT_TRUE(mgr().HasDamagedRecord());
    EXPECT_FALSE(::PlayerPrefsExtend::HasKey(kKey));

    // A later, different damaged value never overwrites the first copy; the same one is not kept twice.
    loadDamaged("0{second");
    loadDamaged("0{second");
    EXPECT_EQ(BackupFile(dir, "TestRecord.json.backup"), "0{first");
    // The first copy keeps the plain name and a different text gets the number 2. The repeated one
    // matches that copy, so no file with a 3 appears.
    EXPECT_EQ(BackupFile(dir, "TestRecord.json.2.backup"), "0{second");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "backup" / "TestRecord.json.3.backup"));

    // With true the wipe takes the backup folder as well.
    Mgr::ClearSaveJsonDataRealTime(true);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "backup"));
    // The mark outlives the wipe of the store and the backups, since this run did lose a record.
    EXPECT_TRUE(mgr().HasDamagedRecord()) << "damaged for the rest of the run";
    runtime.reset();
}

TEST_F(SaveDataMgr, DecodeParsesWithoutTouchingTheStoreAndRestoreWritesAtOnce) {
    struct Case {
        const char* name;
        std::string text;
        bool reads;
        int level;  ///< when it reads
    } cases[] = {
        {"empty: the default", "", true, 7},
        {"enciphered", Stored(R"({"level":4})"), true, 4},
        {"plain", R"(0{"level":5})", true, 5},
        {"under another key",
         "1" + engine::Crypto::Base64Encode(
                   *engine::Crypto::AesEcbEncrypt("another-key-0016", R"({"level":4})")),
         false, 0},
        {"not JSON", "0{level", false, 0},
        {"a field of the wrong type", R"(0{"level":"four"})", false, 0},
    };
    auto cached = mgr().LoadPlayerData<TestRecord>();
    // The stored text and the cached object are noted first, so the checks after the loop can show
    // that no decoding changed either.
    const std::string before = ::PlayerPrefsExtend::GetString(kKey, "");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        std::shared_ptr<TestRecord> r = mgr().DecodePlayerData<TestRecord>(c.text, error);
        ASSERT_EQ(r != nullptr, c.reads) << error;
        if (r) {
            EXPECT_EQ(r->level, c.level);
        } else {
            // A refusal has to give a reason; null alone would leave the caller nothing to report.
            EXPECT_FALSE(error.empty());
        }
    }
    EXPECT_EQ(::PlayerPrefsExtend::GetString(kKey, ""), before);
    EXPECT_EQ(mgr().LoadPlayerData<TestRecord>(), cached);

    std::string error;
    std::shared_ptr<TestRecord> restored =
        mgr().DecodePlayerData<TestRecord>(Stored(R"({"level":9})"), error);
    // The restored object itself becomes the cached one and is stored without waiting for a frame.
    // A pointer taken before, such as the one in cached, now refers to a record that is no longer
    // in use.
    mgr().RestorePlayerData(typeid(TestRecord), restored);
    EXPECT_EQ(mgr().LoadPlayerData<TestRecord>(), restored);
    EXPECT_EQ(StoredJson(kKey)["level"], 9);
}

TEST_F(SaveDataMgr, LoadFromTextAndParseByText) {
    auto cached = mgr().LoadPlayerData<TestRecord>();
    auto same = mgr().LoadPlayerData<TestRecord>(Stored(R"({"level":99})"));
    EXPECT_EQ(same, cached);  // the cached record wins, the text is ignored
    EXPECT_EQ(same->level, 7);

    // No OtherRecord is cached yet, so here the given text is used.
    auto other = mgr().LoadPlayerData<OtherRecord>(Stored(R"({"note":"cloud"})"));
    EXPECT_EQ(other->note, "cloud");
    EXPECT_EQ(StoredJson("onlinetindel/Save/OtherRecord.json")["note"], "cloud");  // written at once

    ::PlayerPrefsExtend::DeleteKey(kKey);
    // Named variables are needed here, because the call takes the text by reference and writes to
    // it.
    std::string empty;
    auto def = mgr().GetPlayerDataByStr<TestRecord>(empty);
    EXPECT_TRUE(def->isFirstLoad());
    // The record is only built, not loaded as a first start, so its hook doesn't run.
    EXPECT_EQ(def->firstLoads, 0);
    EXPECT_FALSE(::PlayerPrefsExtend::HasKey(kKey));  // nothing written
    std::string text = Stored(R"({"level":5})");
    auto parsed = mgr().GetPlayerDataByStr<TestRecord>(text);
    EXPECT_EQ(parsed->level, 5);
    EXPECT_EQ(text, R"({"level":5})");  // the caller's text ends up deciphered, without its flag
}

TEST_F(SaveDataMgr, DirtyTwiceInOneStepIsWrittenOnce) {
    auto counting = std::make_unique<CountingPrefs>();
    // Ownership moves to the preferences on the next line; this pointer is good only while that
    // backend stays in place.
    CountingPrefs* prefs = counting.get();
    ::PlayerPrefsExtend::SetBackend(std::move(counting));
    auto r = mgr().LoadPlayerData<TestRecord>();
    prefs->stringWrites = 0;
    r->level = 8;
    // Saving and marking dirty both ask for a write of the same record, and the one pass below has
    // to serve them together.
    mgr().SavePlayerData(*r);
    r->SetDirty();
    Frames(1, 0.02);
    EXPECT_EQ(prefs->stringWrites, 1);
    EXPECT_FALSE(r->IsDitty());
    Frames(5, 0.02);
    // Five further steps add nothing, because the written record is no longer dirty.
    EXPECT_EQ(prefs->stringWrites, 1);
    EXPECT_EQ(StoredJson(kKey)["level"], 8);
}

TEST_F(SaveDataMgr, FailedWriteStaysDirtyAndIsRetriedWithBackoff) {
    auto counting = std::make_unique<CountingPrefs>();
    CountingPrefs* prefs = counting.get();
    ::PlayerPrefsExtend::SetBackend(std::move(counting));
    auto r = mgr().LoadPlayerData<TestRecord>();
    prefs->stringWrites = 0;
    r->ratio = std::numeric_limits<float>::quiet_NaN();  // JSON can't carry it
    r->SetDirty();
    // One second in 50 steps: enough for several attempts, none of which gets as far as writing a
    // string.
    Frames(50, 0.02);
    EXPECT_TRUE(r->IsDitty());
    EXPECT_EQ(prefs->stringWrites, 0);
    EXPECT_EQ(Debug::CaptureCount(LogType::Error), 2u);  // once per record, not per attempt
    EXPECT_TRUE(Debug::CaptureContains("存档损坏: TestRecord.json", LogType::Error));
    EXPECT_EQ(mgr().DamagedRecords(), std::set<std::string>{"TestRecord.json"});
    // Nothing marks the record dirty again; it goes out only because it stayed dirty through the
    // failures.
    r->ratio = 0.25f;
    // With waits of at most 64 steps, 70 steps are sure to contain another attempt.
    Frames(70, 0.02);  // the back-off has reached 64 steps at most by now
    EXPECT_FALSE(r->IsDitty());
    EXPECT_EQ(prefs->stringWrites, 1);
    EXPECT_FLOAT_EQ(StoredJson(kKey)["ratio"].get<float>(), 0.25f);
}

TEST_F(SaveDataMgr, FrozenWritesAreDroppedNotFailures) {
    auto r = mgr().LoadPlayerData<TestRecord>();
    ::PlayerPrefsExtend::SetIsNotSetData(true);
    // Drops what the load and the freeze logged, so the count below covers the write pass only.
    Debug::ClearCapture();
    r->level = 100;
    r->SetDirty();
    Frames(2, 0.02);
    // A frozen write counts as done. If the record stayed dirty, each pass would try it again and
    // treat it as a failure.
    EXPECT_FALSE(r->IsDitty());
    EXPECT_EQ(Debug::CaptureCount(LogType::Error), 0u);
    // Still the default from the first load: the 100 never reached the store.
    EXPECT_EQ(StoredJson(kKey)["level"], 7);
}

TEST_F(SaveDataMgr, VersionCheck) {
    std::vector<std::pair<std::string, std::string>> calls;
    auto cb = [&](const std::string& a, const std::string& b) {
        calls.emplace_back(a, b);
        // The callback answers the version that the migration reached, and that is what gets
        // stamped.
        return b;
    };
    mgr().JudgeSaveVersionChange(cb);
    ASSERT_EQ(calls.size(), 1u);
    // With no version stored, the migration is told to start from "0.0.0".
    EXPECT_EQ(calls[0], (std::pair<std::string, std::string>{"0.0.0", "1.1.28"}));
    mgr().JudgeSaveVersionChange(cb);
    EXPECT_EQ(calls.size(), 1u);  // stored 1.1.28: no callback
    EXPECT_EQ(mgr().GetVersion()->saveDataVersion, "1.1.28");
    ::PlayerPrefsExtend::SetString("onlinetindel/Save/SaveVersion.json",
                                   Stored(R"({"saveDataVersion":"1.1.0"})"));
    // The older version was put straight into the store, and the check sees it, so it reads the
    // store and not a version remembered from the call before.
    mgr().JudgeSaveVersionChange(cb);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].first, "1.1.0");
}

TEST_F(SaveDataMgr, TheVersionIsStampedOnlyOnceTheMigratedRecordsAreWritten) {
    auto r = mgr().LoadPlayerData<TestRecord>();
    r->ratio = std::numeric_limits<float>::quiet_NaN();  // JSON can't carry it
    // The migration changes a record that can't be written yet, since its ratio is still NaN.
    mgr().JudgeSaveVersionChange([&](const std::string&, const std::string& to) {
        r->level = 30;
        r->SetDirty();
        return to;
    });
    Frames(50, 0.02);
    // A stamp at this point would be wrong after a crash: the store would claim the new version
    // while still holding the old record.
    EXPECT_FALSE(::PlayerPrefsExtend::HasKey(kVersionKey)) << "the record still waits to be written";
    // Makes the record writable again, which lets the stamp follow it.
    r->ratio = 0.25f;
    Frames(70, 0.02);  // the back-off has reached 64 steps at most by now
    EXPECT_EQ(StoredJson(kKey)["level"], 30);
    EXPECT_EQ(StoredJson(kVersionKey)["saveDataVersion"], "1.1.28");
    EXPECT_EQ(mgr().GetVersion()->saveDataVersion, "1.1.28");
}

TEST_F(SaveDataMgr, VersionLessThanTable) {
    struct Case {
        const char* version;
        const char* reference;
        bool less;
    };
    // Parts are compared as numbers, so 1.1.9 is below 1.1.10 although it sorts after it as text.
    // The first part that differs decides: 1.2.0 isn't below 1.1.28, as 2 is more than 1. A
    // missing, empty or non-numeric part in the version makes the answer false in these cases.
    for (const Case& c :
         {Case{"1.1.9", "1.1.10", true}, Case{"1.0.5", "1.1.0", true}, Case{"1.1.10", "1.1.9", false},
          Case{"1.2.0", "1.1.28", false}, Case{"2.0", "1.1.0", false}, Case{"1.1", "1.1.0", false},
          Case{"1.1.28", "1.1.28", false}, Case{"0.0.0", "1.1.28", true}, Case{"1.x.0", "1.1.0", false},
          Case{"", "1.1.0", false}, Case{"1", "1.1", false}})
        EXPECT_EQ(Mgr::VersionLessThan(c.version, c.reference), c.less) << c.version << " < " << c.reference;
}

TEST_F(SaveDataMgr, ClearAndHooks) {
    auto r = mgr().LoadPlayerData<TestRecord>();
    mgr().LoadPlayerData<OtherRecord>();
    mgr().OnLoadAllData();
    // The hook reaches records that are already cached, so both are loaded before the call.
    EXPECT_EQ(r->allLoads, 1);
    Mgr::ClearSaveJsonDataRealTime(true);
    EXPECT_FALSE(::PlayerPrefsExtend::HasKey(kKey));
    EXPECT_TRUE(mgr().CachedRecords().empty());
    // The wipe must not leave writing frozen, or the default of the next load would be lost.
    EXPECT_FALSE(::PlayerPrefsExtend::isNotSetData());
    auto fresh = mgr().LoadPlayerData<TestRecord>();
    // r still owns the old record, so its address can't have been used again and the comparison is
    // sound.
    EXPECT_NE(fresh, r);
    auto reloaded = mgr().ReLoadPlayerData<TestRecord>();
    EXPECT_NE(reloaded, fresh);
    EXPECT_EQ(mgr().LoadPlayerData<TestRecord>(), reloaded);
}

// ---- across processes

class SaveDataMgrProfile : public ::testing::Test {
protected:
    // Shared by the processes or runtimes of one test. The fixture starts no runtime of its own,
    // as each test decides when one opens the folder.
    testsupport::TempDir dir;
    void SetUp() override { ResetStatics(); }
    void TearDown() override { ResetStatics(); }
};

// Runs fn in a child process with its own runtime on the profile; answers the exit status.
template <class F>
int InChild(const std::string& profile, F fn) {
    pid_t pid = fork();
    if (pid == 0) {
        // The child begins with a copy of the parent's memory, including its holders, and has to
        // drop them to count as a new start.
        ResetStatics();
        {
            // The runtime lives in an inner block, so it shuts down before _exit, which runs no
            // destructors.
            engine::RuntimeOptions o;
            o.profileDir = profile;
            engine::Runtime rt(o);
            fn(rt);
        }
        // Leaves without the exit handlers and without returning into the test framework, so the
        // child can't go on with the parent's tests.
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

TEST_F(SaveDataMgrProfile, WrittenByOneProcessReadByTheNext) {
    int st = InChild(dir.str(), [](engine::Runtime& rt) {
        auto r = Mgr::Instance()->LoadPlayerData<TestRecord>();
        r->level = 41;
        r->title = "第二";
        r->SetDirty();
        // Gives the dirty record time to be written and stored before the child shuts down.
        rt.RunSeconds(1.5, 0.02);
    });
    // False if a signal ended the child; the values below would then say nothing about a normal
    // write.
    ASSERT_TRUE(WIFEXITED(st));
    engine::RuntimeOptions o;
    o.profileDir = dir.str();
    engine::Runtime rt(o);
    auto r = Mgr::Instance()->LoadPlayerData<TestRecord>();
    EXPECT_EQ(r->level, 41);
    EXPECT_EQ(r->title, "第二");
    EXPECT_EQ(r->firstLoads, 1);
}

TEST_F(SaveDataMgrProfile, KilledDuringWritePassesEveryRecordDecodesToAWrittenValue) {
    int sawWrites = 0;
    // The rounds share one folder, so the later ones also start from what a kill left behind.
    for (int round = 0; round < 3; ++round) {
        pid_t pid = fork();
        if (pid == 0) {
            ResetStatics();
            engine::RuntimeOptions o;
            o.profileDir = dir.str();
            engine::Runtime rt(o);
            auto a = Mgr::Instance()->LoadPlayerData<TestRecord>();
            auto b = Mgr::Instance()->LoadPlayerData<OtherRecord>();
            // Has no end: the child leaves this loop only through the parent's kill.
            for (int i = 0;; ++i) {
                a->level = 1000 + i;
                // Level and item count come from the same i, so a mix of two writes shows. For i =
                // 60 the level is 1060 and there are 200 + 10 = 210 items.
                a->items.assign(static_cast<size_t>(200 + i % 50), i);
                b->note = std::string(static_cast<size_t>(1000 + i % 300), 'n');
                a->SetDirty();
                b->SetDirty();
                rt.RunFrames(5, 0.25);  // a commit about every frame
            }
        }
        // Waits of 150, 220 and 290 ms let the kill fall at different points of the writing.
        usleep(static_cast<useconds_t>(150000 + round * 70000));
        // SIGKILL can't be caught, so the child gets no chance to flush or close anything.
        kill(pid, SIGKILL);
        int status = 0;
        // Waits until the child is really gone before the same folder is opened here.
        waitpid(pid, &status, 0);

        ResetStatics();
        engine::RuntimeOptions o;
        o.profileDir = dir.str();
        engine::Runtime rt(o);
        engine::Debug::ClearCapture();
        auto a = Mgr::Instance()->LoadPlayerData<TestRecord>();
        auto b = Mgr::Instance()->LoadPlayerData<OtherRecord>();
        EXPECT_EQ(engine::Debug::CaptureCount(LogType::Error), 0u) << "round " << round;
        // 7 means that the kill came before a changed level was stored; a written level is 1000 or
        // more.
        EXPECT_TRUE(a->level == 7 || a->level >= 1000) << a->level;
        if (a->level >= 1000) {
            ++sawWrites;
            // Gets the writer's i back from the level, to work out how many items belong to it.
            int i = a->level - 1000;
            EXPECT_EQ(a->items.size(), static_cast<size_t>(200 + i % 50));
        }
        // The note is a separate record and may stem from another step than the level, so only its
        // content is checked, not its length.
        EXPECT_TRUE(b->note.empty() || b->note.find_first_not_of('n') == std::string::npos);
    }
    // Without a single written level, the rounds would pass having tested nothing but defaults.
    EXPECT_GT(sawWrites, 0);  // the writer got far enough to be killed mid-way
}

// ---- two starts on one profile, the first ended by a kill

// One start of the game on a profile folder: a runtime and holders of its own. Its end is a
// clean shutdown, so a kill is taken before it, as a copy of the folder (CopyAsKilled).
class Start {
public:
    explicit Start(const testsupport::TempDir& profile) {
        ResetStatics();
        engine::RuntimeOptions o;
        o.profileDir = profile.str();
        runtime_ = std::make_unique<engine::Runtime>(o);
    }
    // The runtime ends first, while the holders that it may still use are there.
    ~Start() {
        runtime_.reset();
        ResetStatics();
    }

private:
    std::unique_ptr<engine::Runtime> runtime_;
};

TEST_F(SaveDataMgrProfile, ADamagedRecordStaysDamagedAfterAKillUntilRestoredOrGivenUpByThePlayer) {
    struct Case {
        const char* name;
        // Takes the damage mark away in the one way that the case stands for.
        std::function<void(Mgr&)> clear;
    } cases[] = {
        {"a cloud restore of the record",
         [](Mgr& m) {
             std::string error;
             m.RestorePlayerData(typeid(TestRecord),
                                 m.DecodePlayerData<TestRecord>(R"(0{"level":9})", error));
         }},
        {"the player's choice", [](Mgr& m) { m.ClearDamageMarks({"TestRecord.json"}); }},
    };
    // Stored with the plain flag on purpose: a rewrite would give the enciphered form, so
    // comparing the exact text later shows whether the record was touched.
    const std::string healthy = R"(0{"note":"fine"})";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One folder for each start: the second is a copy of the first at its kill, and the third
        // a copy of the second.
        testsupport::TempDir first, second, third;
        {
            Start run(first);
            ::PlayerPrefsExtend::SetString(kKey, "0{broken");
            ::PlayerPrefsExtend::SetString(kOtherKey, healthy);
            ::PlayerPrefsExtend::Save();
            Mgr::Instance()->LoadPlayerData<TestRecord>();
            Mgr::Instance()->LoadPlayerData<OtherRecord>();
            ASSERT_EQ(Mgr::Instance()->DamagedRecords(), std::set<std::string>{"TestRecord.json"});
            ::PlayerPrefsExtend::Save();  // the frame's commit: the default now stands where the text was
            // Copied while the run is still alive, so its clean shutdown at the end of the block
            // leaves no trace in the second folder.
            testsupport::CopyAsKilled(first.path(), second.path());
        }
        {
            Start run(second);
            // Nothing is loaded yet in this start, so the mark can only come from the stored list.
            EXPECT_EQ(Mgr::Instance()->DamagedRecords(), std::set<std::string>{"TestRecord.json"})
                << "known before the record loads";
            // The default reads without error by now, so the record looks healthy; only the stored
            // mark still tells of the loss.
            EXPECT_EQ(Mgr::Instance()->LoadPlayerData<TestRecord>()->level, 7);
            EXPECT_EQ(Mgr::Instance()->LoadPlayerData<OtherRecord>()->note, "fine");
            EXPECT_EQ(Mgr::Instance()->DamagedRecords(), std::set<std::string>{"TestRecord.json"});
            EXPECT_EQ(::PlayerPrefsExtend::GetString(kOtherKey, ""), healthy)
                << "a healthy record is untouched";
            EXPECT_EQ(BackupFile(second, "TestRecord.json.backup"), "0{broken");
            EXPECT_FALSE(std::filesystem::exists(second.path() / "backup" / "TestRecord.json.2.backup"))
                << "the stored default is no new damage";
            c.clear(*Mgr::Instance());
            // Gone in this run at once; the commit and the third start show that it is gone for
            // good.
            EXPECT_FALSE(Mgr::Instance()->HasDamagedRecord());
            ::PlayerPrefsExtend::Save();
            testsupport::CopyAsKilled(second.path(), third.path());
        }
        Start run(third);
        EXPECT_FALSE(Mgr::Instance()->HasDamagedRecord());
        // The key itself is removed with the last mark, not left holding an empty list.
        EXPECT_FALSE(::PlayerPrefsExtend::HasKey(kMarksKey));
    }
}

TEST_F(SaveDataMgrProfile, AVersionChangeIsStampedAfterTheMigratedRecordsSoAKilledOrFailedOneRunsAgain) {
    struct Case {
        const char* name;
        bool committed;         ///< the frame's commit came before the kill
        const char* reached;    ///< what the first start's migration answers
        int level;              ///< the record as the second start loads it
        const char* rerunFrom;  ///< the version the second start migrates from; empty for none
    } cases[] = {
        {"killed before the commit", false, "1.1.28", 3, "1.1.0"},
        {"killed after the commit", true, "1.1.28", 30, ""},
        {"a later step failed", true, "1.1.5", 30, "1.1.5"},
        {"the first step failed", true, "1.1.0", 30, "1.1.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir first, second;
        {
            Start run(first);
            ::PlayerPrefsExtend::SetString(kVersionKey, R"(0{"saveDataVersion":"1.1.0"})");
            ::PlayerPrefsExtend::SetString(kKey, R"(0{"level":3})");
            ::PlayerPrefsExtend::Save();
            auto r = Mgr::Instance()->LoadPlayerData<TestRecord>();
            // Stands for a migration that changes one record and then reports how far it came,
            // which may be short of the target.
            Mgr::Instance()->JudgeSaveVersionChange([&](const std::string&, const std::string&) {
                r->level = 30;
                Mgr::Instance()->SavePlayerData(*r);
                return std::string(c.reached);
            });
            // Without this commit the copy holds only the first one, with level 3 and version
            // 1.1.0, so the next start has to migrate again.
            if (c.committed) ::PlayerPrefsExtend::Save();
            testsupport::CopyAsKilled(first.path(), second.path());
        }
        Start run(second);
        EXPECT_EQ(Mgr::Instance()->LoadPlayerData<TestRecord>()->level, c.level);
        // Stays empty when no migration runs, which is what the case with the finished stamp
        // expects.
        std::string from;
        Mgr::Instance()->JudgeSaveVersionChange([&](const std::string& old, const std::string& to) {
            from = old;
            return to;
        });
        // A migration that stopped at 1.1.5 goes on from there, and one that answered 1.1.0 starts
        // over, although the changed record was stored in both.
        EXPECT_EQ(from, c.rerunFrom);
        // This time the callback answers the target, so all the cases end at the current version,
        // whether or not it ran.
        EXPECT_EQ(Mgr::Instance()->GetVersion()->saveDataVersion, "1.1.28");
    }
}

}  // namespace suite
