// The cloud document: built from the live records, written as JSON, read back and restored into
// an emptied store, record by record.
#include "net/AccountInfo.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "battle/LastFormationSave.h"
#include "cards/CardData.h"
#include "cards/GiantPropData.h"
#include "core/AppSecrets.h"
#include "core/LogMgr.h"
#include "core/PlayerPrefsExtend.h"
#include "core/SaveDataMgr.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/MainMissionData.h"
#include "economy/MiracleSaveData.h"
#include "economy/MissionData.h"
#include "economy/PlotData.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/net/Crypto.h"
#include "events/goblins/GoblinsSaveData.h"
#include "events/im/IMActivityData.h"
#include "events/passes/BattlePassData.h"
#include "events/passes/ChristmasData.h"
#include "events/passes/FestivalData.h"
#include "events/passes/LinkageData.h"
#include "hub/ClueData.h"
#include "hub/DailyMissionData.h"
#include "hub/SigninData.h"
#include "military/CrusadeSaveData.h"
#include "military/MilitaryData.h"
#include "platform/AppCfg.h"
#include "shop/PurchaseData.h"
#include "social/ArenaData.h"
#include "social/TFData.h"
#include "support/EngineFixture.h"
#include "tutorial/GuideData.h"
#include "warmap/MealData.h"
#include "warmap/WarData.h"

namespace account_info_test {

namespace {

using nlohmann::ordered_json;

// Follows the cloud document from the live records to JSON text and back into an emptied store.
// ChangeAll gives the records values that differ from their defaults, Document collects them as
// texts, and Restore decodes those texts and then loads them. The table from Members holds the
// expected keys, file names and order, and several tests walk it by index. The shared state is the
// save manager's cache with the store behind it. The player record is the exception: it comes from
// the game root when that has one.
SaveDataMgr& Mgr() {
    return *SaveDataMgr::Instance();
}

// Repeated calls must answer the same record: ChangeAll sets the fields of one record through
// several calls and relies on the changes adding up. After a clear the next call loads the record
// anew.
template <class T>
std::shared_ptr<T> Rec() {
    return Mgr().LoadPlayerData<T>();
}

// Gives plain JSON and not the stored form, so comparisons between records do not depend on the
// cipher. A record that does not encode fails the test here.
std::string JsonOf(const SaveJsonData& r) {
    std::string s;
    EXPECT_TRUE(r.ToJsonText(s));
    return s;
}

// One member of the document: its key, the record's key in the store, and the JSON of the
// record the save manager answers now.
struct Member {
    std::string member;
    std::string fileName;
    // Loads the record when called, not when the table is built, so one table yields the values
    // before the clear and again after the restore.
    std::function<std::string()> json;
};

// The record type lives on inside the lambda, which lets one plain list hold records of different
// classes.
template <class T>
Member P(const char* member, const char* fileName) {
    EXPECT_EQ(T().GetFileName(), fileName) << member;  // the store key and the server's copy use it
    return {member, fileName, [] { return JsonOf(*Rec<T>()); }};
}

// In document order.
std::vector<Member> Members() {
    // The order carries meaning beyond the key check. The first twelve entries, PlayerData to
    // SigninData, are the ones that get defaults when their text is empty; from SaveVersion on an
    // empty text is skipped. Keys and file names differ in places, such as "TfData" and
    // "TFData.json", and both are compared literally.
    return {P<PlayerData>("PlayerData", "PlayerData.json"),
            P<WarData>("WarData", "WarData.json"),
            P<MilitaryData>("MilitaryData", "MilitaryData.json"),
            P<MainMissionData>("MainMissionData", "MainMissionData.json"),
            P<DailyMissionData>("DailyMissionData", "DailyMissionData.json"),
            P<GuideData>("GuideData", "GuideData.json"),
            P<PlotData>("PlotData", "PlotData.json"),
            P<CardData>("CardData", "CardData.json"),
            P<ClueData>("ClueData", "ClueData.json"),
            P<ArenaData>("ArenaData", "ArenaData.json"),
            P<MealData>("MealData", "MealData.json"),
            P<SigninData>("SigninData", "SigninData.json"),
            P<SaveVersion>("SaveVersion", "SaveVersion.json"),
            P<LastFormationSave>("LastFormationData", "LastFormation.json"),
            P<CrusadeSaveData>("crusadeSaveData", "CrusadeData.json"),
            P<PurchaseData>("PurchaseData", "PurchaseData.json"),
            P<MissionData>("MissionData", "MissionData.json"),
            P<BattlePassData>("BattlePassData", "BattlePassData.json"),
            P<TFData>("TfData", "TFData.json"),
            P<LinkageData>("LinkageData", "LinkageData.json"),
            P<IMActivityData>("IMActivityData", "IMActivityData.json"),
            P<GoblinsSaveData>("GoblinsSavaData", "GoblinsSave.json"),
            P<GiantPropData>("GiantPropData", "GiantPropData.json"),
            P<ChristmasData>("ChristmasData", "ChristmasData.json"),
            P<MiracleSaveData>("MiracleSaveData", "MiracleSaveData.json"),
            P<FestivalData>("FestivalData", "FestivalData.json")};
}

// Gives every record a member its class does not declare, so each part differs from its
// default and the unknown members have to survive.
template <class T>
void Mark(const std::string& tag) {
    // The tag differs from record to record, so a text restored into the wrong record shows up as
    // well as a lost one.
    Rec<T>()->JsonUnknownMembers().members()["probe"] = {{"tag", tag}, {"n", 7}};
}

void ResetStatics() {
    PlayerPrefsExtend::ResetForTests();
    AppSecrets::ResetForTests();
    SaveDataMgr::ResetForTests();
    Fennick::AppCfg::ResetForTests();
    Fennick::LogMgr::ResetForTests();
}

class AccountInfo : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ResetStatics();
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    }
    void TearDown() override {
        EngineTest::TearDown();
        ResetStatics();
    }

    // Changes every record in memory the way play would.
    void ChangeAll() {
        // The root shares the record the manager caches, so changes made through the root can also
        // be read through Rec.
        root->PlayerData = Rec<PlayerData>();
        root->PlayerData->ttUserId = "u-42";
        root->PlayerData->pullSaveDataUpdated = "1700000000123";
        root->PlayerData->objectLevel = {3, 4, 5};
        root->MainMissionData = Rec<MainMissionData>();
        root->MainMissionData->passLevelCount = 9;
        Rec<WarData>()->commonBucketAmount = 4;
        Rec<WarData>()->areaOccupyDict = {{"1-2", true}, {"2-3", false}};
        Rec<CardData>()->giantPoint = 120;
        Rec<CardData>()->giantStar = {{"11", 2}};
        Rec<ArenaData>()->CompetitivePoints = 33;
        Rec<SigninData>()->todaySigninCount = 1;
        Rec<MissionData>()->researchCounter = 17;
        Rec<CrusadeSaveData>()->expeditionCoin = 250;
        Rec<FestivalData>()->battlePassScore = 12;
        Rec<FestivalData>()->gainGoldRewardLevel = {1, 2};
        // Entry 0 keeps its defaults and entry 1 is filled, so a list that loses its order or
        // length on the way is noticed.
        Rec<GoblinsSaveData>()->gLevels.resize(2);
        Rec<GoblinsSaveData>()->gLevels[1].levelName = "g-2";
        Rec<GoblinsSaveData>()->gLevels[1].selfStatus.resize(1);
        Rec<GoblinsSaveData>()->gLevels[1].selfStatus[0].xy = 5;
        Rec<GoblinsSaveData>()->gLevels[1].selfStatus[0].lv = 2;
        // An unknown member inside a list entry: these have to survive at every depth, not just at
        // the top of a record.
        Rec<GoblinsSaveData>()->gLevels[1].JsonUnknownMembers().members()["probe"] = "level";
        // The version record is reached through GetVersion here, and again when its expected JSON
        // is taken for the round trip.
        Mgr().GetVersion()->saveDataVersion = "1.1.28";
        Mark<PlayerData>("player");
        Mark<WarData>("war");
        Mark<MilitaryData>("military");
        Mark<MainMissionData>("main");
        Mark<DailyMissionData>("daily");
        Mark<GuideData>("guide");
        Mark<PlotData>("plot");
        Mark<CardData>("card");
        Mark<ClueData>("clue");
        Mark<ArenaData>("arena");
        Mark<MealData>("meal");
        Mark<SigninData>("signin");
        Mgr().GetVersion()->JsonUnknownMembers().members()["probe"] = "version";
        Mark<LastFormationSave>("formation");
        // JSON held as text inside JSON; its quotes must be escaped on the way out and come back
        // unchanged.
        Rec<LastFormationSave>()->formationData.groupSerializeData = "{\"groups\":[1,2]}";
        Mark<CrusadeSaveData>("crusade");
        Mark<PurchaseData>("purchase");
        Mark<MissionData>("mission");
        Mark<BattlePassData>("pass");
        Mark<TFData>("tf");
        Mark<LinkageData>("linkage");
        Mark<IMActivityData>("im");
        Mark<GoblinsSaveData>("goblins");
        Mark<GiantPropData>("prop");
        Mark<ChristmasData>("christmas");
        Mark<MiracleSaveData>("miracle");
        Mark<FestivalData>("festival");
    }

    static bool Stored(const std::string& fileName) {
        // Asks the store and not the cache, so a record that is loaded but not yet written counts
        // as absent.
        return PlayerPrefsExtend::HasKey(SaveDataMgr::FILEPATH(fileName));
    }
    static ::AccountInfo Document() {
        std::optional<::AccountInfo> info = ::AccountInfo::getAccountInfo();
        EXPECT_TRUE(info);
        // The expectation above does not stop the function, so an empty result falls back to a
        // default document instead of being dereferenced.
        return info.value_or(::AccountInfo{});
    }
    // Decodes every member, then restores them all.
    static void Restore(const ::AccountInfo& doc) {
        std::string member, error;
        std::optional<::AccountInfo::Records> records = doc.Decode(member, error);
        // A failed assertion returns from this helper, so a document that does not decode is never
        // loaded. The caller itself runs on.
        ASSERT_TRUE(records) << member << ": " << error;
        ::AccountInfo::LoadSaveData(*records);
    }

    GameManager* root = nullptr;
};

TEST_F(AccountInfo, WritesTheTwentySixMembersInOrderAsStoredForms) {
    ChangeAll();
    ordered_json doc = ordered_json::parse(Document().ToJson());
    std::vector<std::string> keys;
    for (auto& [k, v] : doc.items()) {
        keys.push_back(k);
        // Has to stop the test, because reading a value of another type as a string would throw in
        // the next line.
        ASSERT_TRUE(v.is_string()) << k;
        EXPECT_EQ(v.get<std::string>().substr(0, 1), "1") << k;  // enciphered stored form
    }
    std::vector<std::string> want;
    for (const Member& p : Members()) want.push_back(p.member);
    // Comparing the two lists checks names, order and number at once; a member too many or too few
    // fails as well.
    EXPECT_EQ(keys, want);
}

TEST_F(AccountInfo, ARoundTripThroughAnEmptiedStoreRestoresEveryRecord) {
    ChangeAll();
    std::vector<Member> members = Members();
    std::vector<std::string> before;
    // The expected texts are taken before the clear, while the changed records are still in
    // memory.
    for (const Member& p : members)
        before.push_back(p.member == "SaveVersion" ? JsonOf(*Mgr().GetVersion()) : p.json());

    const std::string text = Document().ToJson();
    SaveDataMgr::ClearSaveJsonDataRealTime(true);
    // Store and cache must both be empty here. A record left in either could satisfy the
    // comparisons below without having been restored.
    for (const Member& p : members) ASSERT_FALSE(Stored(p.fileName)) << p.fileName;
    ASSERT_TRUE(Mgr().CachedRecords().empty());

    std::optional<::AccountInfo> doc = ::AccountInfo::FromJson(text);
    ASSERT_TRUE(doc);
    Restore(*doc);
    // One cached record for each member: the restore has loaded all of them, and no further record
    // came in beside them.
    EXPECT_EQ(Mgr().CachedRecords().size(), members.size());
    for (size_t i = 0; i < members.size(); ++i) {
        SCOPED_TRACE(members[i].member);
        EXPECT_TRUE(Stored(members[i].fileName));  // written at once, not at the next fixed step
        EXPECT_EQ(members[i].json(), before[i]);
    }

    // A few values the other features read, and members no class here declares.
    EXPECT_EQ(Rec<PlayerData>()->ttUserId, "u-42");
    EXPECT_EQ(Rec<WarData>()->commonBucketAmount, 4);
    EXPECT_EQ(Rec<FestivalData>()->battlePassScore, 12);
    EXPECT_EQ(Rec<FestivalData>()->gainGoldRewardLevel, (std::vector<int>{1, 2}));
    EXPECT_EQ(Rec<LastFormationSave>()->formationData.groupSerializeData, "{\"groups\":[1,2]}");
    // The reference stays valid after the temporary pointer is gone because the manager's cache
    // still holds the record.
    const auto& goblins = *Rec<GoblinsSaveData>();
    ASSERT_EQ(goblins.gLevels.size(), 2u);
    EXPECT_EQ(goblins.gLevels[1].levelName, "g-2");
    ASSERT_EQ(goblins.gLevels[1].selfStatus.size(), 1u);
    EXPECT_EQ(goblins.gLevels[1].selfStatus[0].xy, 5);
    EXPECT_EQ(goblins.gLevels[1].JsonUnknownMembers().members()["probe"], "level");
    EXPECT_EQ(Rec<MiracleSaveData>()->JsonUnknownMembers().members()["probe"]["tag"], "miracle");
}

TEST_F(AccountInfo, TakesThePlayerRecordFromTheGameRoot) {
    // Two separate records with different ids, so the id found in the document tells which of them
    // was used.
    Rec<PlayerData>()->ttUserId = "cached";
    root->PlayerData = std::make_shared<PlayerData>();
    root->PlayerData->ttUserId = "root";
    ::AccountInfo info = Document();
    std::string text = info.PlayerData;
    EXPECT_EQ(Mgr().GetPlayerDataByStr<PlayerData>(text)->ttUserId, "root");

    // With no record at the root, the document falls back to the one the manager has cached.
    root->PlayerData = nullptr;
    text = Document().PlayerData;
    EXPECT_EQ(Mgr().GetPlayerDataByStr<PlayerData>(text)->ttUserId, "cached");
}

TEST_F(AccountInfo, EmptyMembersGiveDefaultsForTheFirstTwelveAndAreSkippedAfter) {
    // The records are changed first, so the defaults found after the restore cannot be values that
    // were simply never touched.
    ChangeAll();
    SaveDataMgr::ClearSaveJsonDataRealTime(true);
    // A document made by the default constructor, with every member empty.
    Restore(::AccountInfo());

    std::vector<Member> members = Members();
    ASSERT_EQ(Mgr().CachedRecords().size(), 12u);
    for (size_t i = 0; i < members.size(); ++i)
        EXPECT_EQ(Stored(members[i].fileName), i < 12) << members[i].member;
    // A record built from an empty text counts as a first load, just like one on a new device.
    for (const auto& r : Mgr().CachedRecords()) EXPECT_TRUE(r->isFirstLoad()) << r->GetFileName();
    EXPECT_EQ(Rec<WarData>()->commonBucketAmount, 0);
    // The default level is 1, so this also tells a proper default from a record that was merely
    // zeroed.
    EXPECT_EQ(Rec<WarData>()->curWarLevel, 1);
    EXPECT_EQ(Rec<PlayerData>()->ttUserId, "");
    EXPECT_EQ(Rec<CardData>()->slotDict.size(), 10u);  // the first-start default, not the constructor

    // A skipped part starts from its default on its first load.
    EXPECT_EQ(Rec<FestivalData>()->battlePassScore, 0);
    EXPECT_TRUE(Rec<FestivalData>()->isFirstLoad());
    EXPECT_EQ(Rec<CrusadeSaveData>()->expeditionCoin, 0);
}

TEST_F(AccountInfo, OnlyTheLaterMembersACloudDocumentCarriesAreRestored) {
    ChangeAll();
    ::AccountInfo full = Document();
    ::AccountInfo some;
    // Both members come from the part of the list where empty texts are skipped. The first twelve
    // are left empty and get their defaults.
    some.LastFormationData = full.LastFormationData;
    some.FestivalData = full.FestivalData;
    SaveDataMgr::ClearSaveJsonDataRealTime(true);
    Restore(some);
    EXPECT_TRUE(Stored("LastFormation.json"));
    EXPECT_TRUE(Stored("FestivalData.json"));
    // This record had been changed before the clear. Its absence shows that the clear removed it
    // and that the empty text did not bring it back.
    EXPECT_FALSE(Stored("GoblinsSave.json"));
    EXPECT_EQ(Rec<FestivalData>()->battlePassScore, 12);
    EXPECT_EQ(Rec<LastFormationSave>()->JsonUnknownMembers().members()["probe"]["tag"], "formation");
}

TEST_F(AccountInfo, ReadsOnlyJsonObjectsOfTexts) {
    // Covers text that is empty or cut off, roots that are not objects, text after a complete
    // object, and members that are neither text nor null.
    for (const char* bad : {"", "{\"PlayerData\":", "[1,2]", "\"text\"", "null",
                            "{\"WarData\":\"1\"} trailing", "{\"WarData\":5}", "{\"CardData\":{\"a\":1}}"})
        EXPECT_FALSE(::AccountInfo::FromJson(bad)) << bad;

    // Null and missing members read as empty; unknown members are ignored.
    auto doc = ::AccountInfo::FromJson(R"({"PlayerData":null,"CardData":"1abc","Extra":"x"})");
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->PlayerData, "");
    EXPECT_EQ(doc->WarData, "");
    EXPECT_EQ(doc->CardData, "1abc");
    // All 26 members are written although the input named two of them, and the unknown "Extra" is
    // not among them.
    EXPECT_EQ(ordered_json::parse(doc->ToJson()).size(), 26u);
}

// The restore decodes the whole document before it wipes anything; one bad member stops it.
TEST_F(AccountInfo, DecodingStopsAtTheMemberThatDoesNotReadAndTouchesNothing) {
    using Doc = ::AccountInfo;
    using Text = std::string Doc::*;
    ChangeAll();
    const ::AccountInfo good = Document();
    // Each case spoils one member, picked by a pointer to member. A leading "1" announces
    // enciphered Base64 and a leading "0" plain JSON. The cases are a text enciphered with another
    // key, broken JSON, broken Base64, a word where a number belongs, and a list where an object
    // belongs.
    struct Case {
        const char* member;
        Text field;
        std::string text;
    } cases[] = {
        {"WarData", &::AccountInfo::WarData,
         "1" + engine::Crypto::Base64Encode(
                   *engine::Crypto::AesEcbEncrypt("another-key-0016", JsonOf(*Rec<WarData>())))},
        {"GuideData", &::AccountInfo::GuideData, "0{not json"},
        {"CardData", &::AccountInfo::CardData, "1!!not base64"},
        {"ArenaData", &::AccountInfo::ArenaData, R"(0{"CompetitivePoints":"many"})"},
        {"FestivalData", &::AccountInfo::FestivalData, "0[1,2]"},
    };
    // The stored texts are kept for comparison after the failed attempts, since a decode must not
    // write to the store.
    std::vector<std::string> storedBefore;
    for (const Member& m : Members())
        storedBefore.push_back(PlayerPrefsExtend::GetString(SaveDataMgr::FILEPATH(m.fileName), ""));
    const size_t cached = Mgr().CachedRecords().size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        ::AccountInfo doc = good;
        // The document is a new copy in every pass, so the faults do not pile up and the member
        // reported must be the one spoiled here.
        doc.*c.field = c.text;
        std::string member, error;
        EXPECT_FALSE(doc.Decode(member, error));
        EXPECT_EQ(member, c.member);
        EXPECT_FALSE(error.empty());
    }
    // Decoding builds its records apart from the cache; the same count as before shows that none
    // of them was put in.
    EXPECT_EQ(Mgr().CachedRecords().size(), cached);
    std::vector<Member> members = Members();
    for (size_t i = 0; i < members.size(); ++i)
        EXPECT_EQ(PlayerPrefsExtend::GetString(SaveDataMgr::FILEPATH(members[i].fileName), ""),
                  storedBefore[i])
            << members[i].member;
    EXPECT_EQ(Rec<WarData>()->commonBucketAmount, 4);
}

TEST_F(AccountInfo, ARecordThatDoesNotEncodeCarriesItsLastStoredTextAndIsDamaged) {
    ChangeAll();
    const std::string key = SaveDataMgr::FILEPATH("PlayerData.json");
    const std::string stored = PlayerPrefsExtend::GetString(key, "");
    // An empty text here would make the comparison with the document's member pointless.
    ASSERT_FALSE(stored.empty());
    root->PlayerData->inGameTime = std::numeric_limits<double>::quiet_NaN();  // JSON cannot carry it
    EXPECT_EQ(Document().PlayerData, stored);
    // The record is listed under its file name, and it is the only one: the others still encode.
    EXPECT_EQ(Mgr().DamagedRecords(), std::set<std::string>{"PlayerData.json"});

    // Never stored and not encodable: no document, rather than one with an empty member.
    PlayerPrefsExtend::DeleteKey(key);
    // With the key deleted there is no earlier text to fall back on, so the whole document is
    // withheld.
    EXPECT_FALSE(::AccountInfo::getAccountInfo());
}

TEST_F(AccountInfo, LogsTheGoblinsMemberWhenRequestLoggingIsOn) {
    // Three levels, so that the count can be looked for in the log line as " 3,".
    Rec<GoblinsSaveData>()->gLevels.resize(3);
    // Empties the capture so that the check below sees what this call logs and nothing from the
    // setup.
    engine::Debug::ClearCapture();
    ::AccountInfo::getAccountInfo();
    EXPECT_FALSE(engine::Debug::CaptureContains("info.GoblinsSavaData"));

    Fennick::AppCfg::isLog = true;
    ::AccountInfo info = Document();
    EXPECT_TRUE(engine::Debug::CaptureContains("info.GoblinsSavaData"));
    // The line must carry the length of the member's text and then the number of levels. The space
    // before and the comma after keep the match exact: " 3," is not found in " 13,".
    EXPECT_TRUE(engine::Debug::CaptureContains(" " + std::to_string(info.GoblinsSavaData.size()) + ","));
    EXPECT_TRUE(engine::Debug::CaptureContains(" 3,"));
}

}  // namespace

}  // namespace account_info_test
