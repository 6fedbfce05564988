// The mission tracker over the game root's records: the type table, the counters each counted type
// adds to, the counts read from other records, the daily reset and today's hard-expedition epoch.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "cards/CardData.h"
#include "cards/CardUtils.h"
#include "cards/GodCard.h"
#include "cards/SuperCardConfig.h"
#include "core/EnumExtension.h"
#include "data/LocalizationHelper.h"
#include "economy/EconomyFixture.h"
#include "economy/MissionData.h"
#include "economy/MissionMgr.h"
#include "engine/base/Debug.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiSystem.h"
#include "social/ArenaData.h"

namespace mission_mgr_test {

using MT = MissionType;
using engine::Debug;
using engine::LogType;

// Works on the inherited game root, but gives it new mission, card and arena records for each
// test. The tracker pointer is borrowed from the singleton and is fetched after its reset, so it
// points at the instance this test uses.
class MissionMgr : public economytest::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        engine::RegisterUiComponents();  // the icons are sprites
        ::MissionMgr::ResetForTests();
        // CardUtils is a singleton that can hold card tables installed by a test. It is reset here
        // and again in TearDown, so those tables do not leak into another test.
        CardUtils::ResetForTests();
        root->MissionData = std::make_shared<::MissionData>();
        // The cast is not checked at run time: it relies on GetDefault returning a CardData.
        root->CardData = std::static_pointer_cast<::CardData>(::CardData().GetDefault());
        root->ArenaData = std::make_shared<::ArenaData>();
        tracker = ::MissionMgr::Instance();
        // Cleared last, because several tests count error lines and must not see those of the
        // set-up.
        Debug::ClearCapture();
    }
    void TearDown() override {
        CardUtils::ResetForTests();
        EconomyTest::TearDown();
    }
    ::MissionData& missions() { return *root->MissionData; }

    ::MissionMgr* tracker = nullptr;
};

// The table is keyed by the type's number written as text, so type 1001 is found under "1001". A
// second Init must leave rows that are already there alone.
TEST_F(MissionMgr, TheTableHasOneRowPerTypeAndASecondInitAddsNoDuplicates) {
    tracker->Init();
    EXPECT_EQ(tracker->missionMap.size(), 29u);
    const std::string firstName = tracker->missionMap.at("1001").name;
    // The changed name is a marker: if the second Init overwrote rows, it would be gone.
    tracker->missionMap.at("1001").name = "changed";
    tracker->Init();
    EXPECT_EQ(tracker->missionMap.size(), 29u);
    EXPECT_EQ(tracker->missionMap.at("1001").name, "changed") << "the row already held wins";
    EXPECT_EQ(tracker->missionMap.at("10006").type, MT::跳过广告);

    // Icon and name are looked up for each row, and a failed icon lookup logs an error. The zero
    // count after the loop therefore covers the whole table, and it has to come before the lookups
    // below that fail on purpose.
    for (const auto& [id, row] : tracker->missionMap) {
        EXPECT_EQ(std::to_string(static_cast<int>(row.type)), id);
        EXPECT_NE(row.GetIcon(), nullptr) << id;
        EXPECT_FALSE(row.GetName().empty()) << id;
    }
    EXPECT_EQ(Debug::CaptureCount(LogType::Error), 0u);

    // An unknown id gives an empty result and an error line that contains the id.
    EXPECT_FALSE(tracker->GetConfig("4242"));
    EXPECT_TRUE(Debug::CaptureContains("没有此任务配置：4242", LogType::Error));
    ::MissionConfig broken = *tracker->GetConfig("1001");
    // The row was copied out, so the wrong path does not reach the tracker's own table.
    broken.iconPath = "Sprites/Mission/none";
    EXPECT_EQ(broken.GetIcon(), nullptr);
    EXPECT_TRUE(Debug::CaptureContains("任务：1001图标路径错误：Sprites/Mission/none", LogType::Error));
    EXPECT_TRUE(tracker->IsCanFinishMission("1001"));
}

// Each case starts from a new record, adds 2 for one type and compares the whole record as JSON
// with one where just that field was set by hand. A type that adds to a second counter, or to the
// wrong one, shows up as a text difference.
TEST_F(MissionMgr, EachCountedTypeAddsToItsOwnCounterAndEveryCallSaves) {
    using F = int ::MissionData::*;
    // The field is a pointer to a member, so one loop can set any counter of the expected record.
    // A new counted type needs a row here.
    struct Case {
        MT type;
        F field;  ///< null: counts nothing
    } cases[] = {
        {MT::今日收获x次胡萝卜, &::MissionData::dailyHarvestCarrotCounter},
        {MT::今日参与x次竞技场战斗, &::MissionData::dailyArenaBattleCounter},
        {MT::今日远征胜利x次, &::MissionData::dailyExpeditionWinCounter},
        {MT::今日变革x次, &::MissionData::dailyRevolutionCounter},
        {MT::今日祭地x次, &::MissionData::dailySingleDrawCounter},
        {MT::激活x个奇迹, nullptr},
        {MT::累计变革x次, &::MissionData::revolutionCounter},
        {MT::累计收获x次胡萝卜, &::MissionData::harvestCarrotCounter},
        {MT::进化x次时代, nullptr},
        {MT::累计祭地x次, &::MissionData::singleDrawCounter},
        {MT::累计祭天x次, &::MissionData::multDrawCounter},
        {MT::拥有x个伟人, nullptr},
        {MT::装备x个大臣, nullptr},
        {MT::竞技场结算达到x名, nullptr},
        {MT::累计普通远征胜利x次, &::MissionData::expeditionWinCounter_common},
        {MT::累计困难远征胜利x次, &::MissionData::expeditionWinCounter_difficult},
        {MT::累计参与x次神兽白虎, &::MissionData::playBossCounter_baihu},
        {MT::累计参与x次神兽玄武, &::MissionData::playBossCounter_xuanwu},
        {MT::今日通关时代困难远征, &::MissionData::dailyDiffExpeditionWin},
        {MT::今日祭祀次数, &::MissionData::findCardCount},
        {MT::今日项目升级, &::MissionData::industryLevelUpCount},
        {MT::领取所有每日任务宝箱, &::MissionData::finishAllDailyMissionCount},
        {MT::观看广告, &::MissionData::watchADCount},
        {MT::跳过广告, &::MissionData::skipADCount},
        {MT::InVaild, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumExtension::GetName(c.type));
        root->MissionData = std::make_shared<::MissionData>();
        ::GameManager::saveCount = 3;
        // The record starts unmarked, so the mark checked below comes from UpdateProgress. Types
        // with a null field must set it as well.
        record().ResetDirty();
        // The amount is 2, which tells adding the amount apart from counting calls.
        tracker->UpdateProgress(c.type, 2);
        EXPECT_EQ(::GameManager::saveCount, 0) << "every record saved at once";
        EXPECT_TRUE(record().IsDitty());
        std::string changed, fresh;
        ASSERT_TRUE(missions().ToJsonText(changed));
        ::MissionData expected;
        if (c.field) expected.*c.field = 2;
        ASSERT_TRUE(expected.ToJsonText(fresh));
        EXPECT_EQ(changed, fresh) << "only the type's own counter moves";
    }
    // The cumulative revolutions count without their compensation.
    missions().revolutionCounter = 2;
    // The compensation is kept in a field of its own. An update moves the counter from 2 to 3 and
    // leaves the 5 alone, while reading the progress adds the two together, as the next test
    // shows.
    missions().revCompensate = 5;
    tracker->UpdateProgress(MT::累计变革x次, 1);
    EXPECT_EQ(missions().revolutionCounter, 3);
    EXPECT_EQ(missions().revCompensate, 5);
}

// Some progress values are not kept as counters but worked out from the player, card and arena
// records on each read.
TEST_F(MissionMgr, ReadsCountsFromTheOtherRecords) {
    record().equipmentDic = {1, 4, 9};
    // Epochs count from 1, so epoch 4 means three evolutions.
    record().epoch = 4;
    missions().revolutionCounter = 7;
    missions().revCompensate = 2;
    missions().watchADCount = 6;
    root->ArenaData->bestRank = 3;
    ::CardData& cards = *root->CardData;
    auto tables = std::make_shared<SuperCardConfig>();
    // Each triple is a card id, its highest star and the star it has now. Highest stars of 5, 5
    // and 6 give two ssr and one sssr. Current stars of 4, 6, 5 and 1 give three cards at 4 or
    // more, two at 5 or more and one at 6.
    for (auto [id, maxStar, star] : {std::tuple{"1", 5, 4}, {"2", 6, 6}, {"3", 5, 5}, {"4", 3, 1}}) {
        GodCard card;
        card.id = id;
        card.maxLevel = maxStar;
        tables->GiantCards.push_back(card);
        cards.giantStar[id] = star;
    }
    // The highest star comes from these tables and the current star from the record, so the ssr
    // and sssr counts need both.
    CardUtils::Instance()->UseConfigForTests(tables);
    cards.slotDict["2"] = "3";
    cards.slotDict["7"] = "1";

    struct Case {
        MT type;
        int progress;
    } cases[] = {
        {MT::激活x个奇迹, 3},    {MT::累计变革x次, 9},       {MT::进化x次时代, 3},
        {MT::拥有x个伟人, 4},    {MT::拥有x个ssr伟人, 2},    {MT::拥有x个sssr伟人, 1},
        {MT::拥有x个4星伟人, 3}, {MT::拥有x个5星伟人, 2},    {MT::拥有x个6星伟人, 1},
        {MT::装备x个大臣, 2},    {MT::竞技场结算达到x名, 3}, {MT::观看广告, 6},
        {MT::今日变革x次, 0},
    };
    // GetProgress takes the type directly, so these reads work before Init has filled the table.
    for (const Case& c : cases)
        EXPECT_EQ(tracker->GetProgress(c.type), c.progress) << EnumExtension::GetName(c.type);
    // GetConfig finds nothing until the table is filled, and would log an error that breaks the
    // zero count below.
    tracker->Init();
    ASSERT_TRUE(tracker->GetConfig("1007"));
    EXPECT_EQ(tracker->GetConfig("1007")->GetProgress(), 9);
    EXPECT_EQ(Debug::CaptureCount(LogType::Error), 0u);

    // Both bad types read as 0 and log an error, one with its enum name and the other, which has
    // no enumerator, with its number. They come after the zero count because they add to it.
    EXPECT_EQ(tracker->GetProgress(MT::InVaild), 0);
    EXPECT_EQ(tracker->GetProgress(static_cast<MT>(4242)), 0);
    EXPECT_TRUE(Debug::CaptureContains("类型不存在：InVaild", LogType::Error));
    EXPECT_TRUE(Debug::CaptureContains("类型不存在：4242", LogType::Error));
}

// Day counters are set to 1 and lasting totals to 4, then the record is compared as JSON with a
// new one that holds just the totals. A new day counter that ResetData forgets is caught here only
// if it is also set above.
TEST_F(MissionMgr, TheDailyResetClearsTheDayAndKeepsTheTotals) {
    record().epoch = 6;
    ::MissionData& m = missions();
    m.dailyHarvestCarrotCounter = m.dailyArenaBattleCounter = m.dailyExpeditionWinCounter = 1;
    m.dailyRevolutionCounter = m.dailySingleDrawCounter = m.dailyDiffExpeditionWin = 1;
    m.industryLevelUpCount = m.findCardCount = m.finishAllDailyMissionCount = m.watchADCount = m.skipADCount =
        1;
    m.researchCounter = m.revolutionCounter = m.harvestCarrotCounter = m.singleDrawCounter = 4;
    m.multDrawCounter = m.expeditionWinCounter_common = m.expeditionWinCounter_difficult = 4;
    m.playBossCounter_baihu = m.playBossCounter_xuanwu = m.revCompensate = 4;
    // Reading the target picks one and stores it, so the reset has a chosen epoch to clear.
    const int target = m.getDiffExpeditionTargetEpoch();
    ASSERT_GE(target, 3);
    ::GameManager::saveCount = 2;
    m.ResetData();
    EXPECT_EQ(::GameManager::saveCount, 0);

    ::MissionData expected;
    // The fields not named here keep their defaults, which is the state the day's counters and the
    // chosen epoch must return to. The revolution compensation belongs to the totals and stays.
    expected.researchCounter = expected.revolutionCounter = expected.harvestCarrotCounter = 4;
    expected.singleDrawCounter = expected.multDrawCounter = expected.expeditionWinCounter_common = 4;
    expected.expeditionWinCounter_difficult = expected.playBossCounter_baihu = 4;
    expected.playBossCounter_xuanwu = expected.revCompensate = 4;
    std::string got, want;
    ASSERT_TRUE(m.ToJsonText(got));
    ASSERT_TRUE(expected.ToJsonText(want));
    EXPECT_EQ(got, want);
    // The next read chooses today's epoch again.
    m.ResetDirty();
    EXPECT_GE(m.getDiffExpeditionTargetEpoch(), 3);
    EXPECT_TRUE(m.IsDitty());
}

// The epoch is drawn from 3 up to the player's own and is stored, with 0 meaning not chosen yet.
// Below epoch 3 there is nothing to draw, so the call returns 0 and does not mark the record.
TEST_F(MissionMgr, TodaysHardExpeditionEpochIsChosenFromEpochThreeOn) {
    tracker->Init();
    // One copy serves the whole test although its text changes, because GetDes reads the current
    // target when it is called.
    const ::MissionConfig hard = *tracker->GetConfig("10001");
    for (int epoch : {1, 2}) {
        record().epoch = epoch;
        missions().ResetDirty();
        EXPECT_EQ(missions().getDiffExpeditionTargetEpoch(), 0);
        EXPECT_FALSE(missions().IsDitty());
        EXPECT_EQ(missions().getDiffExpeditionTargetEpochName(), "");
        EXPECT_EQ(hard.GetDes(), "今日通关的困难远征") << "no epoch to name yet";
    }
    record().epoch = 5;
    std::set<int> seen;
    // With three possible epochs, an even draw misses a given one in 60 tries with a chance of
    // (2/3)^60, about 3 in 100 billion, so comparing the whole set is stable.
    for (int i = 0; i < 60; ++i) {
        // Setting 0 forces a new draw. Without it the stored epoch would be returned 60 times.
        missions().DiffExpeditionTargetEpoch = 0;
        const int target = missions().getDiffExpeditionTargetEpoch();
        EXPECT_EQ(missions().getDiffExpeditionTargetEpoch(), target) << "kept for the day";
        seen.insert(target);
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5}));
    missions().DiffExpeditionTargetEpoch = 4;
    // Epochs count from 1 and the table from 0, so epoch 4 is entry 3 and needs at least four
    // rows.
    ASSERT_GE(tables->epochConfig.size(), 4u);
    EXPECT_EQ(hard.GetDes(),
              "今日通关" + LocalizationHelper::GetWord(tables->epochConfig[3].name) + "的困难远征");
    EXPECT_EQ(tracker->GetConfig("1001")->GetDes(), "今日收获胡萝卜的次数");
}

}  // namespace mission_mgr_test
