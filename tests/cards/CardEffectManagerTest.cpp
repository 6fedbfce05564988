// The card effect queries: the industry factors with their level steps, the rolls and their
// bonus, the ad-skip remote remap, the level-step marks, hero skills and the battle giant points.
#include <gtest/gtest.h>

#include "CardsFixture.h"
#include "cards/CardEffectHelper.h"
#include "cards/CardEffectManager.h"
#include "data/PlayerData.h"
#include "engine/base/Debug.h"
#include "engine/base/Random.h"
#include "platform/SdkMgr.h"

namespace card_effect_manager_test {

// The giant id matters where a test looks for it in a warning or in a mark's key; elsewhere the
// default will do.
AdditionData Entry(std::vector<int> targets, std::vector<double> coe, std::string giantId = "g") {
    AdditionData e;
    e.fixedCoe = std::move(targets);
    e.coe = std::move(coe);
    e.giantId = std::move(giantId);
    return e;
}

// The manager is a singleton that caches its answers, so it is reset before and after each test;
// otherwise sums from one test would leak into the next.
class CardEffectManager : public cardstest::CardsTest {
protected:
    void SetUp() override {
        CardsTest::SetUp();
        ::CardEffectManager::ResetForTests();
        // Ten industries at level 0; queries that read a level find a slot for ids 1 to 10.
        root->PlayerData->objectLevel.assign(10, 0);
    }
    void TearDown() override {
        ::CardEffectManager::ResetForTests();
        CardsTest::TearDown();
    }
    ::CardEffectManager& q() { return *::CardEffectManager::Instance(); }
    // Stores the list and then drops the cached answers. Writing to the card manager's addition
    // directly skips that second step, so a query that has already been answered keeps its old
    // value.
    void Set(int type, std::vector<AdditionData> entries) {
        ::CardManager::Instance()->addition[std::to_string(type)] = std::move(entries);
        q().ResetAll();
    }
    // Industry ids start at 1 and the vector at 0. An id of 0 would wrap to a huge index, so
    // callers must pass 1 to 10.
    void Level(int id, int level) { root->PlayerData->objectLevel[static_cast<size_t>(id - 1)] = level; }
    // The share of n rolls that succeed.
    template <class F>
    double Share(F roll, int n = 4000) {
        // With 4000 rolls the spread of the share is below 0.01 for the chances used here, so
        // tolerances of 0.02 to 0.025 leave room for chance and still tell the expected values
        // apart.
        int hits = 0;
        for (int i = 0; i < n; ++i) hits += roll() ? 1 : 0;
        return static_cast<double>(hits) / n;
    }
};

TEST_F(CardEffectManager, LevelStepsAndCostFactors) {
    // Each entry adds its second number once per full step of levels. Level 350 has three steps of
    // 100, so 3 * 2 + 3 * 1 = 9; level 100 gives 2 + 1 = 3. The neutral 1 is not part of the sum:
    // it stands in when no step is full, as at 99.
    Set(2, {Entry({3}, {100, 2}), Entry({3}, {100, 1})});
    struct Case {
        int level;
        double want;
    };
    for (Case c : {Case{350, 9}, Case{99, 1}, Case{100, 3}}) {
        Level(3, c.level);
        EXPECT_DOUBLE_EQ(q().getCardLevelAddition(3), c.want) << c.level;
    }
    EXPECT_EQ(q().getCardLevelAddition(4), 1) << "no entry for the industry";

    // Target 0 means every industry, and reductions multiply: industry 3 pays 0.9 * 0.8 = 0.72,
    // industry 4 just 0.9.
    Set(1, {Entry({0}, {0.1}), Entry({3}, {0.2})});
    EXPECT_NEAR(q().getCardReduce(3), 0.72, 1e-12);
    EXPECT_NEAR(q().getCardReduce(4), 0.9, 1e-12);
    // A reduction of 1 would leave a factor of 0 and make the industry free, so the neutral factor
    // comes back instead.
    Set(1, {Entry({5}, {1})});
    EXPECT_EQ(q().getCardReduce(5), 1) << "a full reduction is ignored";

    // Here the steps multiply: level 25 holds two full steps of 10, so 0.5 * 0.5 = 0.25. Level 9
    // has none and industry 7 has no entry.
    Set(3, {Entry({2}, {10, 0.5})});
    EXPECT_EQ(q().getCardLevelReduce(2, 25), BigNumber(0.25));
    EXPECT_EQ(q().getCardLevelReduce(2, 9), BigNumber::One());
    EXPECT_EQ(q().getCardLevelReduce(7, 25), BigNumber::One());
}

// Entries are given with steps 10, 3 and 1 but applied in ascending order. Equals is checked on
// the numbers themselves, without a tolerance, so both the order of the factors and the way powers
// are built up can matter.
TEST_F(CardEffectManager, CostReductionOfSeveralStepsDoesNotDependOnTheOrderOfAsking) {
    Set(3, {Entry({2}, {10, 0.5}), Entry({2}, {3, 0.1}), Entry({2}, {1, 0.01})});
    std::vector<BigNumber> fresh;
    // The levels rise, fall, repeat and jump, so an answer derived from a neighbouring cached
    // level would have to match one computed from nothing.
    const std::vector<int> levels = {25, 26, 27, 30, 9, 30, 0, 2500, 26};
    for (int level : levels) {
        q().ResetAll();
        fresh.push_back(q().getCardLevelReduce(2, level));
    }
    // Ascending steps: 25 of step 1, 8 of step 3, 2 of step 10.
    EXPECT_TRUE(fresh[0].Equals(BigNumber::One() * BigNumber::Pow(BigNumber(1 - 0.01), 25) *
                                BigNumber::Pow(BigNumber(1 - 0.1), 8) *
                                BigNumber::Pow(BigNumber(1 - 0.5), 2)));
    // One reset for the whole run: from here the cache carries over from level to level, unlike
    // the loop above, which cleared it before each question.
    q().ResetAll();
    for (size_t i = 0; i < levels.size(); ++i)
        EXPECT_TRUE(q().getCardLevelReduce(2, levels[i]).Equals(fresh[i])) << levels[i];
}

// A step below one level cannot be counted in whole levels, so such an entry adds nothing and each
// query returns its neutral value: 1, One and 0. The warning carries the giant id, which is how it
// is found here.
TEST_F(CardEffectManager, StepsBelowOneAreSkippedWithAWarning) {
    Set(2, {Entry({3}, {0.5, 2}, "tiny")});
    Level(3, 10);
    EXPECT_EQ(q().getCardLevelAddition(3), 1);
    Set(3, {Entry({3}, {0.2, 0.5}, "tiny")});
    EXPECT_EQ(q().getCardLevelReduce(3, 10), BigNumber::One());
    Set(68, {Entry({}, {0, 2}, "tiny")});
    EXPECT_EQ(q().GetBattleGiantPoint(5), 0);
    EXPECT_TRUE(engine::Debug::CaptureContains("tiny", engine::LogType::Warning));
}

TEST_F(CardEffectManager, UpgradeRollTakesTheBonusOnlyWithTheIndustrysOwnEntry) {
    ::CardManager::Instance()->addition["21"] = {Entry({}, {0.1})};
    // An entry for target 0 alone rolls at its bare 0.05; the 0.1 of type 21 stays out.
    Set(4, {Entry({0}, {0.05})});
    engine::Random::InitState(7);
    EXPECT_NEAR(Share([&] { return q().getCardUpgradeRandom(3); }), 0.05, 0.02);
    // With an entry that names industry 3 the bonus joins in: 0.05 + 0.05 + 0.1 = 0.2.
    Set(4, {Entry({0}, {0.05}), Entry({3}, {0.05})});
    EXPECT_NEAR(Share([&] { return q().getCardUpgradeRandom(3); }), 0.2, 0.025);
    Set(4, {});
    EXPECT_FALSE(q().getCardUpgradeRandom(3));
}

TEST_F(CardEffectManager, AdSkipChanceTakesTheBonusOnceAndTheRemoteRemap) {
    ::CardManager::Instance()->addition["21"] = {Entry({}, {0.05})};
    // The bonus is added once to the sum and not once per entry: 0.1 + 0.1 + 0.05 = 0.25, not 0.3.
    Set(20, {Entry({}, {0.1}), Entry({}, {0.1})});
    EXPECT_FLOAT_EQ(q().GetTotalAdRandom(), 0.25f);
    engine::Random::InitState(3);
    EXPECT_NEAR(Share([&] { return q().getADRandom(); }), 0.25, 0.025);

    Fennick::RemotePublishCfg& remote = Fennick::SdkMgr::Instance()->remotePublishCfg.emplace();
    // A key is an upper bound in percent and its value the percentage that replaces the chance. 25
    // falls under 30 and becomes 20, 50 falls under 60 and stays 50, and 70 lies above both and is
    // kept. The key that is no number is logged and its 90 goes to no one.
    remote.gameCfg->cardAdRandomDict = {{"3x", 90}, {"30", 20}, {"60", 50}};
    struct Case {
        double chance;
        double want;
    };
    for (Case c : {Case{0.25, 0.2}, Case{0.7, 0.7}, Case{0.5, 0.5}}) {
        double chance = c.chance;
        ::CardEffectManager::GetCardADRandomJumpOverByRemote(chance);
        EXPECT_NEAR(chance, c.want, 1e-6) << c.chance;
    }
    EXPECT_TRUE(engine::Debug::CaptureContains("3x"));
    remote.gameCfg->cardAdRandomDict = {};
    // Without a type-20 entry the roll fails outright, although the total still reports the bonus.
    Set(20, {});
    EXPECT_FALSE(q().getADRandom());
    EXPECT_FLOAT_EQ(q().GetTotalAdRandom(), 0.05f) << "the bonus also without an entry";
}

// The chance is rounded to whole percents before the roll. 0.125 is an exact tie and goes to the
// even 12, where rounding halves up would give 13; 0.135 goes to 14.
TEST_F(CardEffectManager, MoreIronRoundsHalfToEven) {
    struct Case {
        double c1;
        double share;
    };
    for (Case c : {Case{0.125, 0.12}, Case{0.135, 0.14}}) {
        Set(27, {Entry({}, {c.c1})});
        engine::Random::InitState(11);
        // The larger sample allows a tolerance of 0.006, narrow enough to separate 0.12 from 0.13.
        EXPECT_NEAR(Share([&] { return q().getMoreIron(); }, 20000), c.share, 0.006) << c.c1;
    }
    Set(27, {});
    EXPECT_FALSE(q().getMoreIron());
}

TEST_F(CardEffectManager, IronBlocksMoveTheCardsMark) {
    // Every 100 levels, summed over the industries, are worth 3 blocks. The first question finds
    // no mark for the card, so it pays nothing and sets the mark to the current total of 1234;
    // levels gained before the card are not rewarded.
    Set(54, {Entry({}, {100, 3}, "a")});
    root->PlayerData->objectLevel = {1234, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(q().getMoreIronBlock(1), 0);
    EXPECT_EQ(cards().moreIronAdditionLevels["a:False"], 1234);
    // The total is now 1450, which is 216 past the mark: two full steps pay 6. The mark moves by
    // 200 and not to the total, so the 16 spare levels count towards the next step.
    root->PlayerData->objectLevel[1] = 216;
    EXPECT_EQ(q().getMoreIronBlock(1), 6);
    EXPECT_EQ(cards().moreIronAdditionLevels["a:False"], 1434);
    // Once no entry is in force the marks are removed too, so a card that returns starts from a
    // new mark.
    Set(54, {});
    EXPECT_EQ(q().getMoreIronBlock(1), 0);
    EXPECT_TRUE(cards().moreIronAdditionLevels.empty());
}

TEST_F(CardEffectManager, LevelStepMultiplierMarksTheIndustry) {
    // The entry without targets must not count. The other multiplies by 1.1 per 100 levels, so
    // level 250 gives two steps, 1.1 * 1.1 = 1.21, and a mark of 200.
    Set(56, {Entry({}, {1, 10, 2}, "bad"), Entry({3}, {1.5, 100, 1.1}, "a")});
    // Two slots too many on purpose: the check brings the marks back to one for each industry.
    cards().moreAdditionLevel.assign(12, 0);
    Level(3, 250);
    q().CheckCardMoreAddition(3);
    EXPECT_EQ(cards().moreAdditionLevel.size(), 10u);
    EXPECT_EQ(cards().moreAdditionLevel[2], 200);
    EXPECT_NEAR(root->getCardMoreAdditionEffect(3).ToDouble(), 1.21, 1e-9);
    q().CheckCardMoreAddition(3);
    EXPECT_EQ(cards().moreAdditionLevel[2], 200) << "50 levels are no step";
    // Because the mark keeps up with the level while no entry applies, a later entry counts from
    // there and not from level 0.
    Level(4, 7);
    q().CheckCardMoreAddition(4);
    EXPECT_EQ(cards().moreAdditionLevel[3], 7) << "no entry: the mark follows the level";
}

// Skills are gathered across entries in list order and cut to integers: 3 and 5, then 5 again,
// which is dropped, then 9.7 as 9. The entry without a target gives its 8 to nobody.
TEST_F(CardEffectManager, HeroSkillsCollectEveryMatchingEntry) {
    const int a = static_cast<int>(SoldierType::G11);
    const int b = static_cast<int>(SoldierType::G21);
    Set(60, {Entry({a}, {3, 5}), Entry({}, {8}), Entry({b}, {7}), Entry({a}, {5, 9.7})});
    EXPECT_EQ(q().GetSoldierSkills(SoldierType::G11), (std::vector<int>{3, 5, 9}));
    EXPECT_EQ(q().GetSoldierSkills(SoldierType::G21), (std::vector<int>{7}));
    EXPECT_TRUE(q().GetSoldierSkills(SoldierType::G31).empty());
}

TEST_F(CardEffectManager, SumsAndTheirCaches) {
    // Here a step counts as soon as it is begun: 1 already pays 2, and 101 is in its third block
    // of 50 and pays 6. Zero pays nothing.
    Set(68, {Entry({}, {50, 2})});
    EXPECT_EQ(q().GetBattleGiantPoint(1), 2);
    EXPECT_EQ(q().GetBattleGiantPoint(0), 0);
    EXPECT_EQ(q().GetBattleGiantPoint(101), 6);

    Set(23, {Entry({}, {0.5})});
    EXPECT_EQ(q().getDoubleBenefitTime(), 0) << "no type-22 entry";
    EXPECT_EQ(q().getDoubleBenefitAddition(), 0.5);
    ::CardManager::Instance()->addition["23"] = {};
    // The list was emptied without a reset, so the sum cached by the question above is still
    // returned.
    EXPECT_EQ(q().getDoubleBenefitAddition(), 0.5) << "kept until the next rebuild";

    // The result is 1 plus the matching type-64 entries plus the type-69 bonus: 1 + 0.5 + 10.5 + 1
    // = 13 for industry 5, and 1 + 1 = 2 for industry 7, which has no entry. The list query leaves
    // the type-69 entry out.
    Set(64, {Entry({2, 5}, {0.5}), Entry({5}, {10.5})});
    ::CardManager::Instance()->addition["69"] = {Entry({}, {1})};
    EXPECT_EQ(q().GetRevIndustryAddition(5), BigNumber(13.0));
    EXPECT_EQ(q().GetRevIndustryAddList(5).size(), 2u);
    EXPECT_EQ(q().GetRevIndustryAddition(7), BigNumber(2.0));
    Set(13, {Entry({}, {2.9}), Entry({}, {1})});
    EXPECT_EQ(q().getRevolutionCDTime(), 3);
}

}  // namespace card_effect_manager_test
