// Miracles: the unlock, activation into an entity, experience levels, weighted line draws and the
// reforge with its locks and pity counters, over the authored tables or small pools that show one
// rule each; the miracle record's round trip.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../EconomyFixture.h"
#include "cards/CardManager.h"
#include "core/LogMgr.h"
#include "data/Config.h"
#include "data/PlayerData.h"
#include "economy/EquipmentManager.h"
#include "economy/MiracleSaveData.h"
#include "engine/base/Debug.h"
#include "engine/base/Random.h"
#include "social/ArenaData.h"
#include "social/EpochComManager.h"
#include "support/AnalyticsLines.h"
#include "support/RequestLog.h"
#include "ui/TipManager.h"

namespace miracle_test {

using E = EffectType;

// Builds the line through FromRow from row text, so fix and param stay strings. A refused row
// fails the test but still returns a default line, which lets the caller run on.
MiracleSkillInfo PoolLine(E type, const std::string& fix, const std::string& param, int rarity, int weight,
                          bool random = true, int unit = 2) {
    auto info = MiracleSkillInfo::FromRow(EnumExtension::GetName(type), fix, param, unit, random, weight,
                                          rarity, "test");
    EXPECT_TRUE(info.has_value());
    return info.value_or(MiracleSkillInfo{});
}

// Leaves fixCoe unset. A test that needs fixed text, such as the 3 of miracle 1003, sets it on the
// entity afterwards.
MiracleSKill Line(E type, int rarity, double coe, int locked = 0) {
    MiracleSKill line;
    line.type = static_cast<int>(type);
    line.coe = {coe};
    line.skillRarity = rarity;
    line.lockd = locked;
    return line;
}

// Searches all captured messages for the substring, whatever their severity. The capture keeps
// growing until ClearCapture, so a test interested in one step clears it before that step.
bool HasError(const std::string& part) {
    for (const auto& entry : engine::Debug::Captured())
        if (entry.message.find(part) != std::string::npos) return true;
    return false;
}

class MiracleFixture : public economytest::EconomyTest {
protected:
    void SetUp() override {
        // The base is set up first and torn down last, so the managers are reset while the base
        // fixture is still in place.
        EconomyTest::SetUp();
        ::EquipmentManager::ResetForTests();
        EpochComManager::ResetForTests();
        // A fresh record for each test keeps entities, counters and experience from leaking into
        // the next one.
        root->MiracleSaveData = std::make_shared<::MiracleSaveData>();
        record().epoch = 1;
        // The fixed seed makes the draws repeat from run to run, which the tests that count random
        // results rely on.
        engine::Random::InitState(11);
    }
    void TearDown() override {
        ::EquipmentManager::ResetForTests();
        EpochComManager::ResetForTests();
        EconomyTest::TearDown();
    }
    ::EquipmentManager& miracles() { return *::EquipmentManager::Instance(); }
    ::MiracleSaveData& save() { return *root->MiracleSaveData; }
    // An activated miracle holding exactly these lines.
    MiracleEntity& Holding(int id, std::vector<MiracleSKill> lines) {
        // Writes the record directly instead of calling gainEquipment, so no base line is drawn.
        // The level is the number of lines, in step with the one line per level that real
        // levelling gives. Adding another entity may move the stored ones, so don't keep the
        // returned reference past a second call.
        record().equipmentDic.push_back(id);
        save().MiracleEntities.push_back(
            MiracleEntity{id, static_cast<int>(lines.size()), {}, std::move(lines)});
        return save().MiracleEntities.back();
    }
    // A reforge takes two steps: RollBaptism works out the result or refuses, and ApplyBaptism
    // puts it on the entity. The id must already have an entity, because the return dereferences
    // the lookup even after a refused roll.
    MiracleEntity& Reforge(int id) {
        std::optional<MiracleBaptism> rolled = miracles().RollBaptism(id);
        EXPECT_TRUE(rolled.has_value());
        // ASSERT macros can't be used in a function that returns a value, so this check is what
        // stops an empty roll from being dereferenced.
        if (rolled) {
            EXPECT_TRUE(miracles().ApplyBaptism(*rolled));
        }
        return *save().GetMiracleEntity(id);
    }
};

// These suite names hide the global classes of the same name inside this namespace, which is why
// the code under test is written with a leading `::`.
class EquipmentManager : public MiracleFixture {};
class MiracleSaveData : public MiracleFixture {};

TEST_F(EquipmentManager, UnlockingTwiceUnlocksOnceAndAnIdOutsideTheTableNever) {
    testsupport::RequestLogOn log;
    root->ArenaData = std::make_shared<::ArenaData>();
    root->ArenaData->comGroupId = "ec_1";  // enrolled: the target's score is reported
    miracles().UnlockEquipment(1001);
    miracles().UnlockEquipment(1001);
    miracles().UnlockEquipment(999);
    // The repeated 1001 and the unknown 999 both leave the list alone.
    EXPECT_EQ(record().unlockEquipDic, std::vector<int>{1001});
    // One tip for three calls. ASSERT is used because the lines below index the first element.
    ASSERT_EQ(TipManager::Shown().size(), 1u);
    EXPECT_EQ(TipManager::Shown()[0].title, "发现了奇迹：金字塔");
    EXPECT_EQ(TipManager::Shown()[0].message, "");
    EXPECT_FLOAT_EQ(TipManager::Shown()[0].duration, 2.5f);
    // 1001 is a target of epoch 1, 1003 is not.
    miracles().UnlockEquipment(1003);
    // The comparison is with the whole list of posted scores, so a report for the repeat, for 999
    // or for 1003 would show up as an extra element.
    EXPECT_EQ(testsupport::PostedField("epochCompetition/reportScore", "score"),
              std::vector<nlohmann::ordered_json>{20})
        << "score_miracle of epoch 1, for 1001 only";
    // An activated miracle is never unlocked again.
    record().equipmentDic = {1002};
    // 1002 is in equipmentDic, so the call must leave unlockEquipDic with only the two earlier
    // ids.
    miracles().UnlockEquipment(1002);
    EXPECT_EQ(record().unlockEquipDic, (std::vector<int>{1001, 1003}));
}

// Activation moves the id from unlockEquipDic to equipmentDic and draws the base line. The second
// gainEquipment is the duplicate, and must add neither an id nor an entity.
TEST_F(EquipmentManager, ActivationMakesTheEntityOnceWithItsBaseLine) {
    record().unlockEquipDic = {1003};
    root->gainEquipment(1003);
    root->gainEquipment(1003);
    EXPECT_EQ(record().equipmentDic, std::vector<int>{1003});
    EXPECT_TRUE(record().unlockEquipDic.empty());
    ASSERT_EQ(save().MiracleEntities.size(), 1u);
    const MiracleEntity& entity = save().MiracleEntities[0];
    EXPECT_EQ(entity.level, 1);
    ASSERT_EQ(entity.SKills.size(), 1u);
    EXPECT_EQ(entity.SKills[0].GetEffectType(), E::x兵种血量增加百分之y);
    EXPECT_EQ(entity.SKills[0].fixCoe, std::vector<int>{3});
    ASSERT_EQ(entity.SKills[0].coe.size(), 1u);
    // The coefficient is drawn from a range, so only its bounds can be checked, while the fixed
    // text is compared exactly.
    EXPECT_GE(entity.SKills[0].coe[0], 0.05);
    EXPECT_LE(entity.SKills[0].coe[0], 0.1);
}

TEST_F(EquipmentManager, ASingleLineMiracleNeverLevelsAndKeepsGatheringExperience) {
    root->gainEquipment(1001);
    miracles().GainMiracleExp(1001, 500, "考古经验");
    miracles().GainMiracleExp(1001, 300, "考古经验");
    EXPECT_EQ(save().GetMiracleEntity(1001)->level, 1);
    EXPECT_EQ(save().GetMiracleEntity(1001)->SKills.size(), 1u);
    // 500 + 300 = 800: both gains are kept in full, since no level was there to spend them on.
    EXPECT_EQ(save().GetMiracleExp(1001), 800);
}

TEST_F(EquipmentManager, ExperienceForThreeLevelsRaisesOneLevelPerCall) {
    // Experience gathered before activation waits for it; levels 1→2→3→4 need 100 + 200 + 400.
    miracles().GainMiracleExp(1005, 750, "");
    EXPECT_EQ(save().GetMiracleExp(1005), 750);
    root->gainEquipment(1005);  // takes the first level at once
    // Each row is the state before the next call: 750 - 100 = 650, 650 - 200 = 450, 450 - 400 =
    // 50. The last row repeats because the remaining 50 buys nothing more.
    const struct {
        int level;
        int exp;
    } steps[] = {{2, 650}, {3, 450}, {4, 50}, {4, 50}};
    for (const auto& step : steps) {
        // The entity is looked up again on every pass, so no reference is held across a call that
        // adds a line.
        const MiracleEntity& entity = *save().GetMiracleEntity(1005);
        EXPECT_EQ(entity.level, step.level);
        EXPECT_EQ(save().GetMiracleExp(1005), step.exp);
        ASSERT_EQ(entity.SKills.size(), static_cast<size_t>(entity.level));
        EXPECT_EQ(entity.SKills.back().isN, 1) << "a line of a level is new";
        EXPECT_EQ(entity.SKills.front().isN, 0);
        // A gain of 0 is enough to trigger the next level from experience already stored. 750
        // covers all three costs, yet each call raises a single level.
        miracles().GainMiracleExp(1005, 0, "");
    }
}

TEST_F(EquipmentManager, ALevelWhoseLineCannotBeDrawnSpendsNothing) {
    root->gainEquipment(1005);
    // The pool is swapped after activation, so the base line still comes from the authored table.
    // Its only line is not random, which leaves the draw for the new level without a candidate.
    miracles().SetSkillPoolForTests({PoolLine(E::x项目产出增加y倍, "2", "0.1,0.2", 1, 10, false)});
    // 150 is above the 100 that the second level costs, so the missing line, not the experience,
    // is what stops the level.
    miracles().GainMiracleExp(1005, 150, "");
    EXPECT_EQ(save().GetMiracleEntity(1005)->level, 1);
    EXPECT_EQ(save().GetMiracleEntity(1005)->SKills.size(), 1u);
    // The experience is intact after the failed draw. Spending it before a line is found would
    // lose 100 here.
    EXPECT_EQ(save().GetMiracleExp(1005), 150);
    EXPECT_TRUE(HasError(::EquipmentManager::kNoCandidate));
}

TEST_F(EquipmentManager, ARangeKeepsItsDecimalsInsideItAndAPlainNumberItsValue) {
    // The range 0.29 to 0.3 is the delicate one: in doubles 0.29 * 100 falls just below 29, so
    // cutting it to a whole number would give 0.28, under the lower bound. 0.7 to 0.7 is a range
    // with a single value.
    const struct {
        const char* param;
        int unit;
        double lo, hi;
    } cases[] = {{"0.1,0.2", 2, 0.1, 0.2},
                 {"0.7,0.7", 2, 0.7, 0.7},
                 {"0.29,0.3", 2, 0.29, 0.3},
                 {"5", 0, 5, 5},
                 {"1,3", 0, 1, 3}};
    for (const auto& c : cases) {
        MiracleSkillInfo info = PoolLine(E::变革收益增加百分之x, "", c.param, 1, 1, true, c.unit);
        for (int i = 0; i < 200; ++i) {
            const double v = info.GenerateSkill().coe.at(0);
            EXPECT_GE(v, c.lo) << c.param;
            EXPECT_LE(v, c.hi) << c.param;
            const double scaled = v * std::pow(10.0, c.unit);
            // After scaling by the unit the value must be whole: 0.29 with unit 2 gives 29. The
            // tolerance absorbs the rounding of binary fractions.
            EXPECT_NEAR(scaled, std::round(scaled), 1e-9)
                << c.param << " keeps " << c.unit << " decimals: " << v;
        }
    }
}

TEST_F(EquipmentManager, ADrawTakesOnlyLinesOfAtLeastTheRarityByWeight) {
    // Each line has its own coefficient from 1 to 4, so the drawn value tells which line was
    // picked and serves as the index into counts.
    miracles().SetSkillPoolForTests({PoolLine(E::变革收益增加百分之x, "", "1", 2, 3),
                                     PoolLine(E::关卡结束奖励增加x, "", "2", 4, 1),
                                     PoolLine(E::x兵种攻击增加百分之y, "1", "3", 5, 0),
                                     PoolLine(E::x兵种攻击增加百分之y, "4", "4", 6, 1, false)});
    int counts[5] = {};
    for (int i = 0; i < 400; ++i)
        ++counts[static_cast<int>(miracles().GenerateMiracleSkill(0, E::Max, "")->coe[0])];
    EXPECT_EQ(counts[3], 0) << "weight 0";
    EXPECT_EQ(counts[4], 0) << "not a random line";
    // Only weights 3 and 1 take part, so the first line is expected in 3 / (3 + 1) = 0.75 of the
    // draws.
    EXPECT_NEAR(counts[1] / 400.0, 0.75, 0.08);
    // With a minimum rarity of 3, the rarity 4 line is the only one left that is random and has
    // weight.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(miracles().GenerateMiracleSkill(3, E::Max, "")->coe[0], 2);
    // A typed draw matches the type and the fixed text; the walk falls back to the first candidate.
    EXPECT_EQ(miracles().GenerateMiracleSkill(0, E::x兵种攻击增加百分之y, "1")->coe[0], 3);
    // This line is not random, yet a typed draw finds it: the flag only keeps it out of untyped
    // draws.
    EXPECT_EQ(miracles().GenerateMiracleSkill(0, E::x兵种攻击增加百分之y, "4")->coe[0], 4);
    // No candidate gives an empty result: here no line of the type has the fixed text 2, and below
    // no line reaches rarity 7.
    EXPECT_FALSE(miracles().GenerateMiracleSkill(0, E::x兵种攻击增加百分之y, "2"));
    EXPECT_FALSE(miracles().GenerateMiracleSkill(7, E::Max, ""));
}

TEST_F(EquipmentManager, TenReforgesWithoutAnExactFourMakeTheEleventhServeIt) {
    // Rarity 4 has count 10; the pool has no rarity 4, so only the pity draw reaches 5.
    miracles().SetSkillPoolForTests(
        {PoolLine(E::变革收益增加百分之x, "", "1", 1, 1000), PoolLine(E::关卡结束奖励增加x, "", "2", 5, 1)});
    // The first line is locked, so each reforge redraws only index 1 and the pity draw has one
    // place to land.
    Holding(1002, {Line(E::免广告几率提高百分之x, 2, 0.03, 1), Line(E::变革收益增加百分之x, 1, 1)});
    for (int i = 0; i < 10; ++i) Reforge(1002);
    MiracleEntity& entity = *save().GetMiracleEntity(1002);
    // Ten reforges count 10 down to 0. Reaching 0 makes the rarity due but does not serve it; that
    // happens in the next reforge.
    EXPECT_EQ(entity.washAttr["4"], 0);
    EXPECT_EQ(entity.GetWashList(), std::vector<int>{4});
    Reforge(1002);
    // The due 4 asks for rarity 4 or higher, so the rarity 5 line satisfies it and also resets the
    // counter of 4.
    EXPECT_GE(entity.SKills[1].skillRarity, 4);
    EXPECT_EQ(entity.washAttr["4"], 10) << "served, so it starts over";
    // A reforge that yields an exact 4 restarts the counter too.
    miracles().SetSkillPoolForTests({PoolLine(E::关卡结束奖励增加x, "", "2", 4, 1)});
    // Set partway, the counter would merely drop to 2 if the drawn 4 were not recognised.
    entity.washAttr["4"] = 3;
    Reforge(1002);
    EXPECT_EQ(entity.washAttr["4"], 10);
}

TEST_F(EquipmentManager, TwoDueRaritiesAndOneUnlockedLineGuaranteeOnlyTheHigher) {
    miracles().SetSkillPoolForTests({PoolLine(E::变革收益增加百分之x, "", "1", 1, 1000),
                                     PoolLine(E::关卡结束奖励增加x, "", "2", 4, 1),
                                     PoolLine(E::关卡结束奖励增加x, "", "3", 5, 1)});
    MiracleEntity& entity =
        Holding(1002, {Line(E::免广告几率提高百分之x, 2, 0.03, 1), Line(E::变革收益增加百分之x, 1, 1)});
    // 4 and 5 are both due but only one line is unlocked. The higher one takes it and restarts at
    // 20, 6 counts down from 7 to 6, and the unserved 4 loses its entry.
    entity.washAttr = {{"4", 0}, {"5", 0}, {"6", 7}};
    Reforge(1002);
    EXPECT_EQ(entity.SKills[1].skillRarity, 5);
    EXPECT_EQ(entity.washAttr.size(), 2u) << "the unserved 4 is dropped";
    EXPECT_FALSE(entity.washAttr.contains("4"));
    EXPECT_EQ(entity.washAttr["5"], 20);
    EXPECT_EQ(entity.washAttr["6"], 6);
}

TEST_F(EquipmentManager, ReforgingNeverChangesALockedLineTheBaseLineIncluded) {
    MiracleEntity& entity =
        Holding(1003, {Line(E::x兵种血量增加百分之y, 3, 0.061, 1), Line(E::变革收益增加百分之x, 1, 0.5),
                       Line(E::关卡结束奖励增加x, 2, 7, 1)});
    entity.SKills[0].fixCoe = {3};
    // Copies, not references: the reforges work on the stored entity, so a reference would compare
    // the line with itself.
    const MiracleSKill base = entity.SKills[0];
    const MiracleSKill third = entity.SKills[2];
    bool middleChanged = false;
    for (int i = 0; i < 15; ++i) {
        Reforge(1003);
        const MiracleEntity& now = *save().GetMiracleEntity(1003);
        EXPECT_EQ(now.SKills[0].coe, base.coe);
        EXPECT_EQ(now.SKills[0].skillRarity, base.skillRarity);
        EXPECT_EQ(now.SKills[2].coe, third.coe);
        EXPECT_EQ(now.SKills[2].GetEffectType(), third.GetEffectType());
        // One changed pass is enough, because a redraw may happen to give the old value again.
        middleChanged = middleChanged || now.SKills[1].coe != std::vector<double>{0.5};
    }
    EXPECT_TRUE(middleChanged);
    // Unlocked, the base line keeps its type and fixed text.
    entity.SKills[0].lockd = 0;
    for (int i = 0; i < 5; ++i) {
        Reforge(1003);
        EXPECT_EQ(save().GetMiracleEntity(1003)->SKills[0].GetEffectType(), E::x兵种血量增加百分之y);
        EXPECT_EQ(save().GetMiracleEntity(1003)->SKills[0].fixCoe, std::vector<int>{3});
    }
}

TEST_F(EquipmentManager, ADueRarityWithoutCandidatesFallsBackAndALineWithoutAnyRefuses) {
    // No rarity 6 in the pool: the due 6 is served by the highest lower rarity that has a line.
    miracles().SetSkillPoolForTests({PoolLine(E::变革收益增加百分之x, "", "1", 1, 1000),
                                     PoolLine(E::关卡结束奖励增加x, "", "2", 5, 1),
                                     PoolLine(E::免广告几率提高百分之x, "", "0.03", 2, 1, false)});
    MiracleEntity& entity =
        Holding(1002, {Line(E::免广告几率提高百分之x, 2, 0.03, 1), Line(E::变革收益增加百分之x, 1, 1)});
    // The due 6 finds nothing and falls back to the rarity 5 line. That line restarts 5 at 20
    // instead of letting it drop to 7, 4 goes from 3 to 2, and 6 is removed.
    entity.washAttr = {{"4", 3}, {"5", 8}, {"6", 0}};
    Reforge(1002);
    EXPECT_EQ(entity.SKills[1].skillRarity, 5);
    EXPECT_FALSE(entity.washAttr.contains("6")) << "unserved";
    EXPECT_EQ(entity.washAttr["5"], 20) << "the line it brought counts";
    EXPECT_EQ(entity.washAttr["4"], 2);

    // An unlocked base line whose type has no candidate refuses the reforge before anything.
    entity.SKills[0] = Line(E::x兵种攻击增加百分之y, 2, 0.04);
    const std::vector<MiracleSKill> before = entity.SKills;
    const auto counters = entity.washAttr;
    // Cleared so that the two HasError checks can match only what the refused roll logs.
    engine::Debug::ClearCapture();
    EXPECT_FALSE(miracles().RollBaptism(1002));
    EXPECT_TRUE(HasError("1002"));
    EXPECT_TRUE(HasError("x兵种攻击增加百分之y"));
    // The roll returned nothing and ApplyBaptism was not called, so lines and counters must be as
    // they were copied above.
    EXPECT_EQ(entity.SKills.size(), before.size());
    EXPECT_EQ(entity.SKills[1].coe, before[1].coe);
    EXPECT_EQ(entity.washAttr.size(), counters.size());
    EXPECT_FALSE(miracles().RollBaptism(1004)) << "no entity";
}

TEST_F(EquipmentManager, ActivationAndReforgeLeaveTheLinesInTheCardEffectsTaggedWithTheMiracle) {
    root->isStarted = true;
    settings().useOfficialServer = true;
    root->gainEquipment(1002);
    auto entries = CardManager::Instance()->GetAdditionList(E::免广告几率提高百分之x);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].miracleId, 1002);
    EXPECT_EQ(entries[0].giantId, "");
    EXPECT_EQ(entries[0].coe, save().GetMiracleEntity(1002)->SKills[0].coe);

    // The pool line is not random, but the base line is redrawn by type and so still finds it. The
    // plain 0.5 makes the new coefficient exact.
    miracles().SetSkillPoolForTests({PoolLine(E::免广告几率提高百分之x, "", "0.5", 3, 1, false)});
    Reforge(1002);
    entries = CardManager::Instance()->GetAdditionList(E::免广告几率提高百分之x);
    // Still one entry after the reforge: the new coefficient replaces the old effect instead of
    // adding to it.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].miracleId, 1002);
    EXPECT_EQ(entries[0].coe, std::vector<double>{0.5});
    bool sent = false;
    // Each miracle event overwrites the flag, so the last one decides. Its behaviorIns holds 3,
    // the rarity of the line just drawn, and lockNum is 0 because the base line is unlocked.
    for (const auto& line : testsupport::AnalyticsLines())
        if (line.eventId == "miracle")
            sent =
                line.data ==
                R"({"miracleId":1002,"behaviorType":"奇迹洗炼","behaviorIns":[3],"miracleLevel":1,"lockNum":0})";
    EXPECT_TRUE(sent);
}

TEST_F(MiracleSaveData, PityCountersRefillCountDownAndListTheDueHighestFirst) {
    MiracleEntity entity;
    EXPECT_EQ(entity.GetWashAttr().size(), 3u) << "filled from the table";
    EXPECT_EQ(entity.washAttr["6"], 40);
    entity.washAttr = {{"4", 0}, {"5", 1}, {"6", 0}};
    // Only counters at 0 are due, so 5 with 1 left is not listed.
    EXPECT_EQ(entity.GetWashList(), (std::vector<int>{6, 4}));
    // The argument lists the rarities served: 4 returns to 10, 5 drops from 1 to 0, and 6, already
    // at 0 and not served, is removed.
    entity.RefreshWash({4});
    EXPECT_EQ(entity.washAttr["4"], 10);
    EXPECT_EQ(entity.washAttr["5"], 0);
    EXPECT_FALSE(entity.washAttr.contains("6"));
    entity.washAttr = {{"5", 0}};
    // With nothing served, the only counter is at 0 and is dropped, leaving the map empty until
    // GetWashAttr fills it again.
    entity.RefreshWash({});
    EXPECT_TRUE(entity.washAttr.empty());
    EXPECT_EQ(entity.GetWashAttr().size(), 3u) << "an emptied map starts over";
}

TEST_F(MiracleSaveData, ExperienceIsGainedAndCostOnlyWhenThereIsEnough) {
    // Even a cost of 0 is refused when the miracle has no experience entry.
    EXPECT_FALSE(save().CostMiracleExp(1001, 0)) << "no entry";
    save().GainMiracleExp(1001, 30, "");
    save().GainMiracleExp(1001, 20, "");
    // 30 + 20 = 50, so 51 is refused. The refusal takes nothing, or the full 50 could not be paid
    // next.
    EXPECT_FALSE(save().CostMiracleExp(1001, 51));
    EXPECT_TRUE(save().CostMiracleExp(1001, 50));
    EXPECT_EQ(save().GetMiracleExp(1001), 0);
    // A miracle without an entry reads as 0, the same as one whose experience has been spent.
    EXPECT_EQ(save().GetMiracleExp(1002), 0);
    save().alogySaveData.daily_refreshed = true;
    save().alogySaveData.daily_add_count = 2;
    save().ResetDaily();
    EXPECT_FALSE(save().alogySaveData.daily_refreshed);
    EXPECT_EQ(save().alogySaveData.daily_add_count, 0);
    EXPECT_TRUE(save().IsDitty());
}

TEST_F(MiracleSaveData, EntitiesCountersExperienceAndArchaeologyRoundTripUnchanged) {
    MiracleEntity& entity =
        Holding(1003, {Line(E::x兵种血量增加百分之y, 3, 0.061, 1), Line(E::变革收益增加百分之x, 6, 0.25)});
    entity.SKills[0].fixCoe = {3, 7};
    entity.SKills[1].isN = 1;
    // 10 stands before 2 on purpose: sorting the keys as numbers would swap them.
    entity.washAttr = {{"10", 2}, {"2", 0}};
    save().MiracleExps = {{1003, 120}, {1005, 4}};
    save().alogySaveData.daily_refreshed = true;
    save().alogySaveData.daily_add_count = 1;
    // Both time values are beyond 2^53, so they must be written and read as integers. Passing
    // through a double would change 9223372036854775807.
    save().alogySaveData.alogy_mission_info = {{2001, 1, 638450000000000000, {"3", "12"}},
                                               {2002, 0, AlogyMissionSave::kNotSent, {}}};
    std::string first;
    ASSERT_TRUE(save().ToJsonText(first).ok);
    ::MiracleSaveData back;
    ASSERT_TRUE(back.FromJsonText(first).ok);
    std::string second;
    ASSERT_TRUE(back.ToJsonText(second).ok);
    // Comparing the text of two saves covers every field that is written, without listing them;
    // the checks on back then look at the restored values themselves.
    EXPECT_EQ(first, second);
    EXPECT_LT(first.find("\"10\""), first.find("\"2\"")) << "the counters keep their order";
    EXPECT_NE(first.find("9223372036854775807"), std::string::npos);
    ASSERT_EQ(back.MiracleEntities.size(), 1u);
    EXPECT_EQ(back.MiracleEntities[0].SKills[1].coe, std::vector<double>{0.25});
    EXPECT_EQ(back.alogySaveData.alogy_mission_info[0].agent_list, (std::vector<std::string>{"3", "12"}));
}

}  // namespace miracle_test
