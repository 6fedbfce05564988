/*
 * Checks the saved player record: its first-start values, its JSON storage, its time stamps and
 * the game rules that change its fields, with the server clock pinned at kNow. Tests that need
 * running game state call MakeRoot first and then work on record(); the others use a bare local
 * record or one loaded by the save manager. Storage tests mark a record dirty, run frames so that
 * the write pass stores it, and parse the stored text into a second record. Side effects are read
 * back from captured logs, analytics lines, queued tips and a recording platform.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <type_traits>

#include "data/player/GameTest.h"
#include "shop/ShopProduct.h"
#include "support/AnalyticsLines.h"
#include "support/RecordingPlatform.h"
#include "support/ShopRecord.h"

using engine::DateTime;
using engine::Debug;
using engine::LogType;
using gametest::kNow;

namespace record {

// Sets every field to a value that differs from its first-start value and has the field's type.
struct FillEveryField {
    // The key goes into the value, so two text fields swapped in storage would show: language
    // becomes "v_language".
    void operator()(const char* key, std::string& v) { v = std::string("v_") + key; }
    // Flipping changes the switch whatever its first-start value is.
    void operator()(const char*, bool& v) { v = !v; }
    // bool counts as arithmetic in C++, so the constraint leaves it to the overload above.
    template <class T>
    requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) void operator()(const char*, T& v) {
        // Floating-point fields get a fraction, which a trip through an integer would lose. An
        // epoch of 1 becomes 8.
        v = static_cast<T>(v + (std::is_floating_point_v<T> ? 7.5 : 7));
    }
    void operator()(const char*, UpgradeMode& v) { v = UpgradeMode::Max; }
    void operator()(const char*, CardType& v) { v = CardType::God; }
    // The quotes inside the last text make the writer escape them and the reader undo it.
    void operator()(const char* key, std::optional<Fennick::ShareQueryItem>& v) {
        v = Fennick::ShareQueryItem{"open", key, "{\"x\":1}"};
    }
    void operator()(const char* key, PendingResearch& v) {
        v = PendingResearch{7, "1.5e3", std::string("id_") + key};
    }
    // The new element is filled by the overload for its own type and appended to what is there:
    // objectLevel grows from ten entries to eleven, the last one 7.
    template <class T>
    void operator()(const char* key, std::vector<T>& v) {
        T e{};
        (*this)(key, e);
        v.push_back(e);
    }
    // Nested maps recurse through this same overload, so the inner map gets the same "k_" key as
    // the outer one.
    template <class V>
    void operator()(const char* key, std::map<std::string, V>& m) {
        V e{};
        (*this)(key, e);
        m[std::string("k_") + key] = e;
    }
};

// A failed write is recorded as a test failure, but the caller still gets whatever text there is;
// ASSERT can't be used in a function that returns a value.
std::string Json(const SaveJsonData& r) {
    std::string text;
    EXPECT_TRUE(r.ToJsonText(text));
    return text;
}

// Inside this namespace the fixture's name hides the record class, so the tests write ::PlayerData
// when they mean the record.
class PlayerData : public gametest::GameTest {
protected:
    SaveDataMgr& mgr() { return *SaveDataMgr::Instance(); }
    // SetUp has reset the preferences, so this gives a first-start record unless the test has
    // stored a text beforehand.
    std::shared_ptr<::PlayerData> Loaded() { return mgr().LoadPlayerData<::PlayerData>(); }
    // The stored form of the record read back through the save manager.
    std::shared_ptr<::PlayerData> StoredCopy() {
        // Parses the text held in the preferences into a separate object, so a match with the live
        // record proves that the write took place.
        std::string stored = PlayerPrefsExtend::GetString("onlinetindel/Save/PlayerData.json", "");
        return mgr().GetPlayerDataByStr<::PlayerData>(stored);
    }
    // Counts back from kNow even after a test has moved the server clock; a negative argument
    // gives a stamp in the future.
    static std::string Ago(double seconds) { return ::PlayerData::Stamp(kNow.AddSeconds(-seconds)); }
};

// A first start is not the same as a bare record: getFreeDoubleBenefit is false here, but true on
// a record that was merely constructed.
TEST_F(PlayerData, FirstStartRecordHoldsThePartsDefaults) {
    auto r = Loaded();
    EXPECT_TRUE(r->isFirstLoad());
    EXPECT_EQ(r->objectLevel, (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(r->industryUnlock, (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(r->epoch, 1);
    EXPECT_EQ(r->diamond, 0);
    EXPECT_EQ(r->budget, 0);
    EXPECT_EQ(r->_power, "1000");
    EXPECT_EQ(r->_totalPower, "1000");
    EXPECT_FALSE(r->getFreeDoubleBenefit);
    EXPECT_EQ(r->cacheRevolutionBonus, "2");
    // Only the date part of the pinned clock is stored.
    EXPECT_EQ(r->regTime, "2024-03-05");
    EXPECT_EQ(r->language, "ZH_CN");
    EXPECT_EQ(r->pullSaveDataUpdated, "-1");
    EXPECT_FALSE(r->HasLocalData());
    // Industries 1 to 8 are open from the start; 9 and 10 wait for campaign levels.
    for (int id = 1; id <= 10; ++id) EXPECT_EQ(r->GetUnlockState(id), id <= 8) << id;
    // Every stamp of a new record is never, so every cooldown has run out.
    for (const std::string* stamp :
         {&r->offlineTime, &r->offlineDoubleRewardBeginTime, &r->lastDoubleBenefitTime,
          &r->lastDoubleBenefitClickTime, &r->lastTechnologyTime, &r->lastTechCardEffectTime,
          &r->freeAdsEndTime, &r->lastNoADTime, &r->lastADTicketTime, &r->lastCollectDiamondTime,
          &r->lastUploadArchiveTime})
        EXPECT_EQ(*stamp, "0");
    EXPECT_EQ(r->getADTicketResetTime(), 0);
    EXPECT_EQ(r->getTechnologyResetTime(), 0);
    EXPECT_EQ(r->checkEnableUploadArchive(), 0);
}

// The environment outlives a test, so TearDown puts LANG back to zh_CN for the tests that follow.
TEST_F(PlayerData, FirstStartLanguageFollowsTheUiPackage) {
    struct Case {
        const char* lang;
        const char* stored;
    } cases[] = {{"zh_CN.UTF-8", "ZH_CN"}, {"zh_HK.UTF-8", "ZH_HK"}, {"en_US.UTF-8", "EN"},
                 {"ko_KR.UTF-8", "KO"},    {"ja_JP.UTF-8", "JA"},    {"", "ZH_CN"},
                 {"C", "ZH_CN"},           {"fr_FR.UTF-8", "ZH_CN"}};
    // An empty LANG, the C locale and French all fall back to ZH_CN.
    for (const Case& c : cases) {
        ::setenv("LANG", c.lang, 1);
        // Drops the language chosen for the previous case, so that the changed LANG is looked at
        // again.
        UITextLocalization::ResetForTests();
        auto r = std::static_pointer_cast<::PlayerData>(::PlayerData().GetDefault());
        EXPECT_EQ(r->language, c.stored) << c.lang;
    }
    // A language the package remembers wins over the device's.
    UITextLocalization::SetLanguageAndCode("Japanese", "ja");
    // LANG is still French here, which alone would give ZH_CN, so JA must come from the remembered
    // choice that outlasts this reset.
    UITextLocalization::ResetForTests();
    EXPECT_EQ(std::static_pointer_cast<::PlayerData>(::PlayerData().GetDefault())->language, "JA");
}

TEST_F(PlayerData, StoredRecordWithUnknownAndMissingKeys) {
    ::PlayerData r;
    // The text in the numeric budget field doesn't fail the read: the call returns true and the
    // other keys are still taken.
    ASSERT_TRUE(
        r.FromJsonText(R"({"diamond":5,"epoch":3,"futureField":{"a":[1,2]},"budget":"not a number"})"));
    EXPECT_EQ(r.diamond, 5);
    EXPECT_EQ(r.epoch, 3);
    EXPECT_EQ(r.budget, 0);  // a wrong type keeps the default
    // Missing keys keep the values of a record on creation, not of a first start.
    EXPECT_EQ(r.pullSaveDataUpdated, "-1");
    EXPECT_TRUE(r.getFreeDoubleBenefit);
    EXPECT_TRUE(r.unlockDevRank);
    EXPECT_EQ(r.language, "ZH_CN");
    EXPECT_EQ(r.portraitPath, "Sprites/Soldier/A1");
    auto written = nlohmann::ordered_json::parse(Json(r));
    // Members the record doesn't know are kept and written back, so a record stored by a program
    // with more fields doesn't lose them here.
    EXPECT_EQ(written["futureField"], nlohmann::ordered_json::parse(R"({"a":[1,2]})"));
    // A field added to the record must raise the 151 as well; the total is 154 members now.
    EXPECT_EQ(written.size(), 151u + 2u + 1u);  // the fields, the base's two, the unknown member
}

TEST_F(PlayerData, EveryFieldSurvivesTheSaveManager) {
    auto r = Loaded();
    // Taken before the fill, which changes the record in place.
    auto defaults = nlohmann::ordered_json::parse(Json(*r));
    r->VisitFields(FillEveryField{});
    std::string before = Json(*r);
    auto filled = nlohmann::ordered_json::parse(before);
    for (auto it = filled.begin(); it != filled.end(); ++it) {
        // This member is written with the fields but the fill doesn't reach it, so it keeps its
        // value.
        if (it.key() == "GetFileName") continue;
        // Guards the fill itself: a field left at its default could be dropped by the storage and
        // still match after loading, because the default would come back.
        EXPECT_NE(it.value(), defaults[it.key()]) << it.key();
    }
    // The fill writes the fields directly, so the record has to be marked by hand for the write
    // pass to store it.
    r->SetDirty();
    Frames(2, 0.02);  // the fixed-step write pass
    auto copy = StoredCopy();
    EXPECT_EQ(Json(*copy), before);
    // Equal texts alone don't show what the members hold, so one struct and one enum are read back
    // directly.
    EXPECT_EQ(copy->shareQueryDict.at("k_shareQueryDict")->type, "shareQueryDict");
    EXPECT_EQ(copy->showGiantType.at("k_showGiantType"), CardType::God);
}

TEST_F(PlayerData, OldRecordKeepsItsObsoleteFieldsThroughAWrite) {
    const char* old = R"({"intensifyDic":[1,2,5],"allLevelUpUnlock":[3,7],"cacheRevolutionBonus":"2.5",)"
                      R"("portraitFramePath":"Sprites/AvatarFrame/f1","tindelPortraitFrame":["a","b"],)"
                      R"("powerPerMult":123456789012,"oldOnlyKey":"kept"})";
    // The manager takes plain JSON behind a leading "0", which lets the test plant a stored record
    // by hand.
    PlayerPrefsExtend::SetString("onlinetindel/Save/PlayerData.json", std::string("0") + old);
    auto r = Loaded();
    r->SetDirty();
    Frames(2, 0.02);
    auto copy = StoredCopy();
    // Loading and writing leave the obsolete lists as they are; converting them is the separate
    // step ChangeTo118.
    EXPECT_EQ(copy->intensifyDic, (std::vector<int>{1, 2, 5}));
    EXPECT_EQ(copy->allLevelUpUnlock, (std::vector<int>{3, 7}));
    EXPECT_EQ(copy->cacheRevolutionBonus, "2.5");
    EXPECT_EQ(copy->portraitFramePath, "Sprites/AvatarFrame/f1");
    EXPECT_EQ(copy->tindelPortraitFrame, (std::vector<std::string>{"a", "b"}));
    // This number needs more than 32 bits, so a narrower integer anywhere on the way would change
    // it.
    EXPECT_EQ(copy->powerPerMult, 123456789012);
    EXPECT_EQ(nlohmann::ordered_json::parse(Json(*copy))["oldOnlyKey"], "kept");
}

TEST_F(PlayerData, ChangeTo118ConvertsTheObsoleteResearchAndLevelLists) {
    ::PlayerData r;
    r.intensifyDic = {1, 2, 5};
    r.allLevelUpUnlock = {3, 7};
    r.ChangeTo118();
    // The list of finished ids becomes its highest id plus the gaps below it: {1, 2, 5} gives 5,
    // with 3 and 4 noted as still locked.
    EXPECT_EQ(r.maxIntensifyID, 5);
    EXPECT_EQ(r.lockIntensifyCache, (std::vector<int>{3, 4}));
    EXPECT_TRUE(r.intensifyDic.empty());
    // Here only the highest entry of {3, 7} is kept, without any gaps.
    EXPECT_EQ(r.allLevelUnlock, 7);
    EXPECT_TRUE(r.allLevelUpUnlock.empty());
    ::PlayerData untouched;
    // With both obsolete lists empty the conversion must leave values already in the new form
    // alone, or a converted record would lose its 9.
    untouched.maxIntensifyID = 9;
    untouched.ChangeTo118();
    EXPECT_EQ(untouched.maxIntensifyID, 9);
    EXPECT_TRUE(untouched.lockIntensifyCache.empty());
}

TEST_F(PlayerData, DailyResetClearsTheDayScopedFieldsOnly) {
    MakeRoot();
    ::PlayerData& r = record();
    // Every field starts away from its reset value, so a counter that the reset forgets leaves the
    // sums checked below above zero.
    r.revolutionCDCount = r.techCardEffectUsedCount = r.mainFoodAdditionalCount = 2;
    r.dailySuperRevCounter = r.groundDrawTicketUse = 3;
    r.turntableShown = r.likeTindelRank = r.likeBattleRank = r.likeDevelopRank = true;
    r.mainFoodLastGetS = "1700000000";
    r.notificationDict = {{"Boss", 2}};
    r.total_active_days = 4;
    PlayerDataEx::SetRedPointMaskValue(r, RP_MASK::GOD_BLESS, true);
    // Kept: counters of other resets and totals.
    r.techCardEffectCount = 2;
    r.mainFoodGetCount = 9;
    r.oneDayCardBuyCount = r.oneDayFreeAdGiftCount = 1;
    r.diamond = 50;
    // Setting the red dot has already marked the record, so the mark is cleared to show that
    // DailyReset sets it itself.
    r.ResetDirty();

    r.DailyReset();
    EXPECT_EQ(r.revolutionCDCount + r.techCardEffectUsedCount + r.mainFoodAdditionalCount, 0);
    EXPECT_EQ(r.dailySuperRevCounter + r.groundDrawTicketUse, 0);
    EXPECT_FALSE(r.turntableShown || r.likeTindelRank || r.likeBattleRank || r.likeDevelopRank);
    EXPECT_EQ(r.mainFoodLastGetS, "");
    EXPECT_TRUE(r.notificationDict.empty());
    // The reset also counts the new day, 4 + 1, and notes the server time at which it ran.
    EXPECT_EQ(r.total_active_days, 5);
    EXPECT_EQ(r.last_refresh_time, kNow.ToBinary());
    EXPECT_FALSE(PlayerDataEx::GetRedPointMaskValue(r, RP_MASK::GOD_BLESS));
    EXPECT_TRUE(r.IsDitty());
    EXPECT_EQ(r.techCardEffectCount, 2);
    EXPECT_EQ(r.mainFoodGetCount, 9);
    EXPECT_EQ(r.oneDayCardBuyCount + r.oneDayFreeAdGiftCount, 2);
    EXPECT_EQ(r.diamond, 50);
}

TEST_F(PlayerData, CooldownsRunFromTheirStamps) {
    ::PlayerData r;
    settings().adTicketResetTime = 30;
    r.lastADTicketTime = Ago(10);
    // What is left is the length minus the time since the stamp, 30 - 10 = 20. It is held between
    // 0 and the full length: the stamp 50 seconds ahead reads 30 and not 80, the one 31 seconds
    // old reads 0 and not -1.
    EXPECT_FLOAT_EQ(r.getADTicketResetTime(), 20);
    r.lastADTicketTime = Ago(-50);  // a stamp ahead reads the full length
    EXPECT_FLOAT_EQ(r.getADTicketResetTime(), 30);
    r.lastADTicketTime = Ago(31);
    EXPECT_FLOAT_EQ(r.getADTicketResetTime(), 0);

    // The call stamps the present moment and the clock stands still, so the whole 120 seconds are
    // left.
    r.SyncUploadArchiveTime();
    EXPECT_FLOAT_EQ(r.checkEnableUploadArchive(), 120);

    // The length is the smaller of the setting and the length fixed at the stamp.
    settings().collectDiamondCoolingTime = 300;
    r.SyncCollectDiamondTime();
    EXPECT_EQ(r.cacheCollectDiamondDuration, 300);
    EXPECT_FLOAT_EQ(r.getCollectDiamondResetTime(), 300);
    // A changed setting can shorten a running cooldown but not lengthen it: min(100, 300) is 100,
    // and later min(600, 300) is 300.
    settings().collectDiamondCoolingTime = 100;
    EXPECT_FLOAT_EQ(r.getCollectDiamondResetTime(), 100);
    settings().collectDiamondCoolingTime = 600;
    EXPECT_FLOAT_EQ(r.getCollectDiamondResetTime(), 300);

    settings().DoubleBenefitResetTime = 300;
    r.SyncDoubleBenefitClickTime();
    // From here on the server clock is 120 seconds past kNow, so the click stamp taken just before
    // leaves 300 - 120 = 180.
    NetTime::SetNowForTests(kNow.AddSeconds(120));
    EXPECT_FLOAT_EQ(r.getDoubleBenefitClickResetTime(), 180);

    settings().TechnologyResetTime = 10800;
    r.cacheTechnologyDuration = 10800;
    // The stamp is set to kNow and not to the moved clock, so 120 seconds of this cooldown have
    // already gone.
    r.lastTechnologyTime = ::PlayerData::Stamp(kNow);
    EXPECT_FLOAT_EQ(r.getTechnologyResetTime(), 10800 - 120);
}

TEST_F(PlayerData, NoAdPeriodExtendsWhileItRuns) {
    ::PlayerData r;
    Purchaser::NoADTime = 600;
    // The clock doesn't move in this test, so the time left equals the whole duration: 600 after
    // the first call, 600 + 600 after the second.
    r.SyncNoADTime();
    EXPECT_FLOAT_EQ(r.cacheNoADDuration, 600);
    EXPECT_FLOAT_EQ(r.getNoADTime(), 600);
    r.SyncNoADTime();  // while running, the duration grows and the stamp stays
    EXPECT_FLOAT_EQ(r.cacheNoADDuration, 1200);
    EXPECT_FLOAT_EQ(r.getNoADTime(), 1200);
    // The end moment itself still counts as in effect. One second later the answer is false
    // although 1200 seconds of the period above are left, so NoAdInEffect goes by freeAdsEndTime
    // and not by that period.
    r.freeAdsEndTime = ::PlayerData::Stamp(kNow);
    EXPECT_TRUE(r.NoAdInEffect());
    r.freeAdsEndTime = Ago(1);
    EXPECT_FALSE(r.NoAdInEffect());
}

TEST_F(PlayerData, MalformedStampReadsAsNever) {
    // A damaged text gives the default DateTime and a warning instead of an error, so it acts like
    // the "0" of a new record.
    EXPECT_EQ(::PlayerData::DecodeStamp("abc"), DateTime());
    EXPECT_TRUE(Debug::CaptureContains("not a stamp", LogType::Warning));
    EXPECT_EQ(::PlayerData::DecodeStamp(::PlayerData::Stamp(kNow)), kNow);
}

TEST_F(PlayerData, OfflineTimeIsSignedAndLogged) {
    ::PlayerData r;
    r.offlineTime = Ago(90.5);
    // The half second survives, so stamps are finer than whole seconds.
    EXPECT_DOUBLE_EQ(r.getOfflineTime(), 90.5);
    EXPECT_TRUE(Debug::CaptureContains("getOfflineTime offlineTime: "));
    // Unlike the cooldowns this isn't clamped: a stamp ahead of the clock gives a negative time,
    // which callers must expect.
    r.offlineTime = Ago(-10);
    EXPECT_DOUBLE_EQ(r.getOfflineTime(), -10);
}

TEST_F(PlayerData, IndustryLookups) {
    MakeRoot();
    // Industry ids count from 1 while the lists count from 0, so id 1 reads the first entry; id 11
    // lies past the ten entries and reads 0.
    EXPECT_EQ(record().getIndustryLevel(1), 1);
    EXPECT_EQ(record().getIndustryUnlock(11), 0);
    record().setIndustryUnlock(3, 4);
    EXPECT_EQ(record().getIndustryUnlock(3), 4);
    // An id outside 1 to 10 counts as unlocked, whereas getIndustryUnlock answers 0 for id 11.
    for (int id : {0, 11, -1}) EXPECT_TRUE(record().GetUnlockState(id)) << id;
    // Without an entry the factor is 1, which leaves a product unchanged; entries are keyed
    // "project_" plus the id.
    EXPECT_DOUBLE_EQ(record().getProjectEvolve(2), 1.0);
    record().projectEvolve["project_2"] = 1.5;
    EXPECT_DOUBLE_EQ(record().getProjectEvolve(2), 1.5);
    // The texts name the first and the second campaign level as the condition; industry 8 is open
    // from the start and so has none.
    EXPECT_EQ(record().GetUnlockCondition(9), "通过第一关可解锁");
    EXPECT_EQ(record().GetUnlockCondition(10), "通过第二关可解锁");
    EXPECT_EQ(record().GetUnlockCondition(8), "");
}

TEST_F(PlayerData, RecordUnlockStateFollowsTheCampaignLevelsPassed) {
    MakeRoot();
    // MakeRoot sets only the player record, so the mission data that holds the count of passed
    // levels is added here.
    root->MainMissionData = std::make_shared<MainMissionData>();
    record().RecordUnlockState();
    EXPECT_FALSE(record().GetUnlockState(9));
    // One passed level opens industry 9 but not 10, which needs two.
    root->MainMissionData->passLevelCount = 1;
    record().RecordUnlockState();
    EXPECT_TRUE(record().GetUnlockState(9));
    EXPECT_FALSE(record().GetUnlockState(10));
    root->MainMissionData->passLevelCount = 2;
    record().RecordUnlockState();
    EXPECT_TRUE(record().GetUnlockState(10));
    EXPECT_TRUE(record().IsDitty());
}

TEST_F(PlayerData, RevolutionPhaseCountsTenDistinctIndustries) {
    MakeRoot();
    testsupport::HoldPackRecord();
    ::PlayerData& r = record();
    r.RefreshIndustryRevolution(1);  // outside the phase nothing is recorded
    EXPECT_TRUE(r.RevolutionSucCache.empty());

    int epochSeen = 0;
    Fennick::EventManager::Instance()->RegisterEvent("NotifyEpochChange", [&](int e) { epochSeen = e; });
    // Opens the phase, raises the epoch from 1 to 2, tells the listeners the new number and
    // reports it.
    r.EnterNewEpoch();
    EXPECT_TRUE(r.inRevolution);
    EXPECT_EQ(r.epoch, 2);
    EXPECT_EQ(epochSeen, 2);
    const auto tracked = testsupport::AnalyticsLines();
    ASSERT_FALSE(tracked.empty());
    // Only the last line is looked at, so other events may come before it.
    EXPECT_EQ(tracked.back().eventId, "enter_new_age");
    EXPECT_EQ(tracked.back().data, R"({"age_id":2})");

    r.RefreshIndustryRevolution(3);
    r.RefreshIndustryRevolution(3);
    EXPECT_EQ(r.RevolutionSucCache, (std::vector<int>{3}));
    // Industry 3 is already in the list, so the loop adds nine more and the tenth distinct one
    // arrives with id 10. That ends the phase, empties the list and starts the pack.
    for (int id = 1; id <= 10; ++id) r.RefreshIndustryRevolution(id);
    EXPECT_FALSE(r.inRevolution);
    EXPECT_TRUE(r.RevolutionSucCache.empty());
    EXPECT_EQ(testsupport::StartedPacks(), (std::vector<ShopProduct>{ShopProduct::伟Tindel养成礼包}));
}

TEST_F(PlayerData, NextRevolutionThresholdIsKeptUntilReset) {
    MakeRoot();
    settings().RevolutionStartUnit = 12;
    settings().RevolutionThresholdScale = 4;
    record().unlockTechnology = 2;
    EXPECT_EQ(record().getNextRevolutionPower(), BigNumber(1.6, 13));  // 1e12 × 4²
    record().unlockTechnology = 3;
    EXPECT_EQ(record().getNextRevolutionPower(), BigNumber(1.6, 13));  // kept
    // Zero stands for "not worked out yet", so the next call computes the threshold again, now
    // with three technologies: 1e12 × 4³ = 6.4e13.
    root->revolutionPower = BigNumber::Zero();
    EXPECT_EQ(record().getNextRevolutionPower(), BigNumber(6.4, 13));
    // Bypasses the kept value and adds its argument to the technology count: 1e12 × 4⁴ = 2.56e14.
    EXPECT_EQ(record().forceGetNextRevolutionPower(1), BigNumber(2.56, 14));
}

TEST_F(PlayerData, TechCardEffectEarnsWholePeriodsUpToTheCap) {
    MakeRoot();
    ::PlayerData& r = record();
    settings().techEffectTime = 10800;
    r.CheckTechCardEffect();  // no card effect: nothing
    EXPECT_EQ(r.lastTechCardEffectTime, "0");

    // The 3 is the cap on the count.
    CardManager::Instance()->addition["57"] = {AdditionData{{}, {3}}};
    r.techCardEffectCount = 1;
    // Five and a half periods have passed, but with 1 already earned and a cap of 3 only two more
    // are granted.
    DateTime t = kNow.AddSeconds(-5.5 * 10800);
    r.lastTechCardEffectTime = ::PlayerData::Stamp(t);
    r.CheckTechCardEffect();
    EXPECT_EQ(r.techCardEffectCount, 3);
    // The stamp moves on by the two granted periods and not to the present, so the other three and
    // a half stay on it.
    EXPECT_EQ(::PlayerData::DecodeStamp(r.lastTechCardEffectTime), t.AddSeconds(2 * 10800));

    // A first call starts accruing once the current revolution cooldown has run out.
    ::PlayerData fresh;
    fresh.cacheTechnologyDuration = 10800;
    fresh.lastTechnologyTime = Ago(800);
    fresh.CheckTechCardEffect();
    // 800 of the 10800 seconds have gone, so the stamp is put 10000 seconds ahead and nothing is
    // earned yet.
    EXPECT_EQ(::PlayerData::DecodeStamp(fresh.lastTechCardEffectTime), kNow.AddSeconds(10000));
    EXPECT_EQ(fresh.techCardEffectCount, 0);

    // A cap below the count already earned lowers the count to the cap.
    r.techCardEffectCount = 5;
    r.lastTechCardEffectTime = Ago(10800 * 2);
    r.CheckTechCardEffect();
    EXPECT_EQ(r.techCardEffectCount, 3);
}

TEST_F(PlayerData, IronBlocksAreSavedAndReported) {
    MakeRoot();
    settings().useOfficialServer = true;
    CardManager::Instance()->addition["27"] = {AdditionData{{}, {1}}};  // a sure roll
    // The reason text decides whether the card effect is rolled; a hit adds the gained amount once
    // more, 5 + 5 = 10.
    record().GainBudget(5, "升级获取");
    EXPECT_EQ(record().budget, 10);
    EXPECT_TRUE(record().IsDitty());
    ASSERT_EQ(TipsMgr::Queued().size(), 1u);
    EXPECT_EQ(TipsMgr::Queued()[0].text, "额外获取5铁块");
    EXPECT_EQ(TipsMgr::Queued()[0].cardId, "25");
    record().GainBudget(5, "奖励");  // only upgrades roll the card effect
    EXPECT_EQ(record().budget, 15);
    record().ConsumeBudget(20, "升级");
    EXPECT_EQ(record().budget, -5);  // the callers check the balance
    const auto tracked = testsupport::AnalyticsLines();
    ASSERT_EQ(tracked.size(), 3u);
    EXPECT_EQ(tracked[0].eventId, "moneyFlow");
    // The reported change is the 5 without the bonus, while the balance of 10 includes it. The
    // bonus sends no line of its own: three calls give three lines.
    EXPECT_EQ(tracked[0].data,
              R"({"moneytype":4,"addorreduce":1,"mchange":5,"moneyleft":10,"reason":"升级获取"})");
    EXPECT_EQ(tracked[2].data,
              R"({"moneytype":4,"addorreduce":0,"mchange":20,"moneyleft":-5,"reason":"升级"})");
}

TEST_F(PlayerData, SetUserIdBindsAndToastsAFailure) {
    MakeRoot();
    // Replaces the desktop host from SetUp before the first bind, so that each request is
    // recorded.
    auto host = testsupport::RecordingPlatform::Install();
    record().SetUserId("u1", true);
    EXPECT_EQ(record().ttUserId, "u1");
    EXPECT_EQ(record().playerId, "u1");
    EXPECT_EQ(host->boundIds, (std::vector<std::string>{"u1"}));
    record().SetUserId("u2", false);  // already bound and not refreshing
    EXPECT_EQ(record().playerId, "u1");
    host->bindAnswer = {false, "timeout"};
    record().SetUserId("u3", true);
    // The new id is kept in the record even though the platform refused the bind; the player only
    // sees a tip with the reason.
    EXPECT_EQ(record().playerId, "u3");
    ASSERT_EQ(TipManager::Shown().size(), 1u);
    EXPECT_EQ(TipManager::Shown()[0].message, "绑定游戏id失败!timeout");
}

TEST_F(PlayerData, SnapshotBeforeSaveCopiesTheRunningValues) {
    MakeRoot();
    ::PlayerData& r = record();
    r.industryCostData = {{"cost_1", "500"}, {"cost_2", "100"}};
    r.intensifyAddition_new = {{"1", {{"2", "3"}}}};
    // The larger of the stored and the running cost wins: cost_1 stays at 500 over 400, cost_2
    // rises from 100 to 200, and cost_3 is new and simply added.
    root->industryCost = std::map<std::string, BigNumber>{{"cost_1", 400}, {"cost_2", 200}, {"cost_3", 7}};
    root->industryUnlockAddition = std::map<std::string, BigNumber>{{"project_1", 2}};
    root->intensifyAddition.emplace();  // empty: the stored map stays
    root->CacheCardEffectAddition = std::map<std::string, BigNumber>{{"project_4", 1.5}};
    root->powerPerMult = BigNumber(3, 20);
    r.doBeforeSave();
    EXPECT_EQ(r.industryCostData, (std::map<std::string, std::string>{{"cost_1", "500"},
                                                                      {"cost_2", BigNumber(200).ToString()},
                                                                      {"cost_3", BigNumber(7).ToString()}}));
    EXPECT_EQ(r.industryUnlockAddition_new.at("project_1"), BigNumber(2).ToString());
    EXPECT_EQ(r.intensifyAddition_new.at("1").at("2"), "3");
    EXPECT_EQ(r.CacheCardEffectAddition.at("project_4"), BigNumber(1.5).ToString());
    EXPECT_EQ(r.powerPerMult_BigNumber, BigNumber(3, 20).ToString());

    // Save(false) raises the counter; Save(true) sets it back to 0 and marks the record, which the
    // ResetDirty in between makes visible.
    GameManager::Save(false);
    EXPECT_EQ(GameManager::saveCount, 1);
    r.ResetDirty();
    GameManager::Save(true);
    EXPECT_EQ(GameManager::saveCount, 0);
    EXPECT_TRUE(r.IsDitty());
}

TEST_F(PlayerData, ProfileChoices) {
    MakeRoot();
    ::PlayerData& r = record();
    settings().useOfficialServer = true;
    r.GainAvatarFrame(3);
    r.GainAvatarFrame(3);  // owned: no second event
    EXPECT_EQ(r.UnLockedAvatarFrame, (std::vector<int>{3}));
    EXPECT_EQ(r.newAvatarFrames, (std::vector<int>{3}));
    const auto tracked = testsupport::AnalyticsLines();
    ASSERT_EQ(tracked.size(), 1u);
    EXPECT_EQ(tracked[0].data, R"({"avatarFrame":3})");

    r.UnlockAvatar("G1");
    r.UnlockAvatar("G1");
    EXPECT_EQ(r.unlockedSuperAvatar, (std::vector<std::string>{"G1"}));
    // Owning a frame doesn't put it on, so the current one is still empty.
    EXPECT_EQ(r.GetCurAvatarFrame(), "");

    // The map keys are the places on show: the list comes back in their order, and the count is
    // the number of entries.
    r.SetGiantShow({{"0", {CardType::God, "G1", 4}}, {"1", {CardType::Giant, "C7", 2}}});
    EXPECT_EQ(r.showGiantCount, 2);
    auto cards = r.GetAllGiantShowCard();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0].cardType, CardType::God);
    EXPECT_EQ(cards[1].cardId, "C7");
    EXPECT_EQ(r.GetAllGiantShowCardStringKey().at("1").starLevel, 2);

    r.GainDecorate(2);
    // A second gain of a decoration logs an error, whereas repeated frames and avatars are ignored
    // silently: the error count is exactly 1.
    r.GainDecorate(2);
    EXPECT_EQ(r.decorateList, (std::vector<int>{2}));
    EXPECT_EQ(Debug::CaptureCount(LogType::Error), 1u);
    r.SwitchDecorate(3);  // not owned
    EXPECT_EQ(r.decorateId, 0);
    EXPECT_TRUE(Debug::CaptureContains("未拥有 ", LogType::Error));
    r.SwitchDecorate(2);
    EXPECT_EQ(r.decorateId, 2);

    r.userName = "阿明";
    EXPECT_EQ(r.GetUserInfo().dump(), R"({"name":"阿明","avatar":"Sprites/Soldier/A1","avatarFrame":""})");
}

// FuncUnlocked holds notices still waiting to be seen, UnlockedFunc those already acknowledged.
// RemoveFunc moves a name from the first to the second, and UnlockFunc adds it only if it is in
// neither.
TEST_F(PlayerData, FeatureNoticesAndCounters) {
    ::PlayerData r;
    r.RemoveFunc("Piggy");  // never unlocked
    EXPECT_TRUE(r.UnlockedFunc.empty());
    r.UnlockFunc("Piggy");
    r.UnlockFunc("Piggy");
    EXPECT_EQ(r.FuncUnlocked, (std::vector<std::string>{"Piggy"}));
    r.RemoveFunc("Piggy");
    EXPECT_TRUE(r.FuncUnlocked.empty());
    EXPECT_EQ(r.UnlockedFunc, (std::vector<std::string>{"Piggy"}));
    r.UnlockFunc("Piggy");  // acknowledged once: not again
    EXPECT_TRUE(r.FuncUnlocked.empty());

    r.ShowActivityNotification(ActivityType::Goblin);
    r.ShowActivityNotification(ActivityType::Goblin);
    // Counts are stored under the activity's name, and one without an entry reads 0.
    EXPECT_EQ(r.notificationDict.at("Goblin"), 2);
    EXPECT_EQ(r.GetActivityNotificationCount(ActivityType::Goblin), 2);
    EXPECT_EQ(r.GetActivityNotificationCount(ActivityType::Boss), 0);

    r.changeCommonCount("draws", 3);
    r.changeCommonCount("draws", -1);
    EXPECT_EQ(r.getCommonCount("draws"), 2);
    EXPECT_EQ(r.getCommonCount("none"), 0);
}

TEST_F(PlayerData, RewardCoinAddReadsAtLeastOne) {
    MakeRoot();
    struct Case {
        const char* stored;
        BigNumber read;
    } cases[] = {{"0.5", 1}, {"1", 1}, {"3", 3}, {"", 1}};
    // Values below 1 and an empty text read as 1, so a multiplier can't cut the income.
    for (const Case& c : cases) {
        record().RewardCoinAdd = c.stored;
        EXPECT_EQ(record().GetRewardCoinAdd(), c.read) << c.stored;
    }
    // The income follows: the first industry at level 1 earns its base of 1 a second, doubled.
    engine::GameObject::Create("ConfigManager")->AddComponent<::ConfigManager>()->LoadData();
    record().RewardCoinAdd = "0.5";
    record().GainRewardCoinAdd(2);
    // The gain multiplies the value as read, not as stored: 0.5 reads as 1, and 1 × 2 = 2.
    EXPECT_EQ(record().RewardCoinAdd, BigNumber(2).ToString());
    EXPECT_EQ(root->powerPerSec, BigNumber(2));
}

TEST_F(PlayerData, LanguageSetterSaves) {
    MakeRoot();
    record().ResetDirty();
    record().SetLanguage(Language::EN);
    EXPECT_EQ(record().language, "EN");
    EXPECT_TRUE(record().IsDitty());
}

class PlayerDataEx : public gametest::GameTest {};

TEST_F(PlayerDataEx, RedDotBitsGoThroughTheRecordText) {
    ::PlayerData r;
    EXPECT_FALSE(::PlayerDataEx::GetRedPointMaskValue(r, RP_MASK::GOD_BLESS));
    ::PlayerDataEx::SetRedPointMaskValue(r, RP_MASK::GOD_BLESS, true);
    EXPECT_TRUE(::PlayerDataEx::GetRedPointMaskValue(r, RP_MASK::GOD_BLESS));
    // The mask is stored as decimal text and GOD_BLESS is its lowest bit, so setting it alone
    // gives "1"; clearing it gives "0", not an empty text.
    EXPECT_EQ(r.redPointBitMask, "1");
    EXPECT_TRUE(r.IsDitty());
    ::PlayerDataEx::SetRedPointMaskValue(r, RP_MASK::GOD_BLESS, false);
    EXPECT_EQ(r.redPointBitMask, "0");
    ::PlayerDataEx::SetRedPointMaskValue(r, RP_MASK::GOD_BLESS, true);
    ::PlayerDataEx::ResetRedPointMak(r);
    EXPECT_FALSE(::PlayerDataEx::GetRedPointMaskValue(r, RP_MASK::GOD_BLESS));
}

// A mask worked out from one record's text must not answer for another record, nor for the same
// record once a new text has been read into it. The bit is set first so that a leftover mask would
// show.
TEST_F(PlayerDataEx, ReloadedRecordGetsItsOwnMask) {
    ::PlayerData oldAccount;
    ::PlayerDataEx::SetRedPointMaskValue(oldAccount, RP_MASK::GOD_BLESS, true);
    // Another account's record, loaded afresh: its own (empty) text decides.
    ::PlayerData newAccount;
    ASSERT_TRUE(newAccount.FromJsonText(R"({"redPointBitMask":""})"));
    EXPECT_FALSE(::PlayerDataEx::GetRedPointMaskValue(newAccount, RP_MASK::GOD_BLESS));
    // A record read again from a text is parsed again as well.
    ASSERT_TRUE(oldAccount.FromJsonText(R"({"redPointBitMask":"0"})"));
    EXPECT_FALSE(::PlayerDataEx::GetRedPointMaskValue(oldAccount, RP_MASK::GOD_BLESS));
}

}  // namespace record
