// The minister slot rules: states and indexes in the slot map's order, the slot rate as the rate
// table's factor times the minister skills' factor, the extra level cap, and the slot red dots.
#include <gtest/gtest.h>

#include "CardsFixture.h"
#include "cards/SlotUtils.h"
#include "engine/base/Debug.h"

namespace slot_utils_test {

using cardstest::Card;
using cardstest::Skill;

class SlotUtils : public cardstest::CardsTest {
protected:
    void SetUp() override {
        CardsTest::SetUp();
        const CardSkill pop = Skill(EffectType::总兵种上限增加x);
        const EffectType minister = EffectType::x项目产出增加y倍作为x大臣时额外增加z倍;
        // "a": an SSR awakened to 7, with a type-29 skill at star 1 and a type-56 skill at star 6.
        GodCard a =
            Card("a", 5,
                 {Skill(minister, {3}, {0.5, 2}), pop, pop, pop, pop,
                  Skill(EffectType::作为x大臣时增加y倍x项目每升z级产出乘w倍, {3}, {1.5, 100, 1.1}), pop},
                 1, 7);
        GodCard b = Card("b", 3, {pop, pop, pop});
        GodCard c = Card(
            "c", 3,
            {Skill(EffectType::变革1次x项目产业增加y倍作为x大臣时产出增加z倍, {4, 4}, {0.1, 3}), pop, pop});
        GodCard d = Card("d", 6, {pop, pop, pop, pop, pop, pop});
        GodCard f =
            Card("f", 3,
                 {Skill(EffectType::x项目等级上限增加y级作为x大臣时额外增加z级, {2, 5}, {5, 2.9}), pop,
                  Skill(EffectType::x项目等级上限增加y级作为x大臣时额外增加z级, {2}, {5, -1.5})});
        GodCard e = Card("e", 3, {pop, pop, pop});
        tables->GiantCards = {a, b, c, d, f, e};
        cardConfig->rateConfig = {
            {CardRarity::R, 1, 1.1f}, {CardRarity::R, 2, 1.2f}, {CardRarity::SSR, 5, 2.0f}};
        Use();
    }
    void Seat(const std::string& slot, const std::string& giant) {
        cards().slotDict.insert_or_assign(slot, giant);
    }
};

TEST_F(SlotUtils, StatesAndIndexesFollowTheSlotMap) {
    cards().giantStar = {{"a", 1}, {"b", 1}};
    Seat("3", "a");
    Seat("10", "b");
    EXPECT_EQ(::SlotUtils::GetSlotGiantState(3, "a"), 1);
    EXPECT_EQ(::SlotUtils::GetSlotGiantState(4, "a"), 0);
    EXPECT_EQ(::SlotUtils::GetSlotGiantState(4, "c"), -1);
    EXPECT_EQ(::SlotUtils::GetSlotIndex("b"), 10);
    EXPECT_EQ(::SlotUtils::GetSlotIndex("c"), -1);
    EXPECT_FALSE(::SlotUtils::IsEmpty(3));
    EXPECT_TRUE(::SlotUtils::IsEmpty(4));

    // A seated id the record does not own counts as empty, with a warning.
    Seat("5", "c");
    engine::Debug::ClearCapture();
    EXPECT_TRUE(::SlotUtils::IsEmpty(5));
    EXPECT_TRUE(engine::Debug::CaptureContains("卡槽中的伟Tindel未拥有: c", engine::LogType::Warning));

    // An empty map is filled before it is read.
    cards().slotDict.clear();
    EXPECT_TRUE(::SlotUtils::IsEmpty(7));
    EXPECT_EQ(cards().slotDict.size(), 10u);
}

TEST_F(SlotUtils, TheRateIsTheTableFactorTimesTheMinisterSkills) {
    cards().giantStar = {{"a", 7}, {"b", 2}, {"c", 1}};
    // The awakened giant: the table at maxLevel, the skills of every star it has.
    EXPECT_DOUBLE_EQ(::SlotUtils::GetRarityAndStarRate("a"), 2.0);
    EXPECT_DOUBLE_EQ(::SlotUtils::GetGiantRate("a", 3), 2 * 1.5);
    EXPECT_DOUBLE_EQ(::SlotUtils::GetGiantRate("a", 4), 1);
    cards().giantStar.insert_or_assign("a", 5);
    EXPECT_DOUBLE_EQ(::SlotUtils::GetGiantRate("a", 3), 2) << "the awakened skill is not active yet";
    // No minister skill: factor 1, the table alone.
    EXPECT_DOUBLE_EQ(::SlotUtils::GetGiantRate("b", 1), 1);
    EXPECT_DOUBLE_EQ(::SlotUtils::GetSlotRate("b", 1), static_cast<double>(1.2f)) << "the float widened";
    // A target named twice multiplies twice.
    EXPECT_DOUBLE_EQ(::SlotUtils::GetGiantRate("c", 4), 9);
    EXPECT_DOUBLE_EQ(::SlotUtils::GetRarityAndStarRate(""), 1);
    EXPECT_DOUBLE_EQ(::SlotUtils::GetGiantRate("", 4), 1);
}

TEST_F(SlotUtils, MissingTableRowsGiveOneWithAWarning) {
    cards().giantStar = {{"d", 3}, {"c", 3}};
    struct Case {
        const char* giant;
        const char* warning;
    };
    for (Case c :
         {Case{"d", "卡槽加成配置中找不到此稀有度：4"}, Case{"c", "卡槽加成配置中找不到此星级：3"}}) {
        SCOPED_TRACE(c.giant);
        engine::Debug::ClearCapture();
        EXPECT_DOUBLE_EQ(::SlotUtils::GetRarityAndStarRate(c.giant), 1);
        EXPECT_TRUE(engine::Debug::CaptureContains(c.warning, engine::LogType::Warning));
    }
}

TEST_F(SlotUtils, TheExtraLevelCapTruncatesEachSkillsBonus) {
    cards().giantStar = {{"f", 3}, {"b", 1}};
    EXPECT_EQ(::SlotUtils::GetSlotLimitAddition("f", 5), 2);
    EXPECT_EQ(::SlotUtils::GetSlotLimitAddition("f", 2), 2 - 1) << "the later star's own targets count apart";
    EXPECT_EQ(::SlotUtils::GetSlotLimitAddition("f", 3), 0);
    EXPECT_EQ(::SlotUtils::GetSlotLimitAddition("b", 5), 0);
    EXPECT_EQ(::SlotUtils::GetSlotLimitAddition("", 5), 0);
}

TEST_F(SlotUtils, RedDotsAskForABetterUnseatedGiant) {
    ::CardUtils& utils = *::CardUtils::Instance();
    EXPECT_FALSE(utils.ShowRedPoint_AdditionCardPage()) << "no owned giants";

    cards().giantStar = {{"a", 5}, {"b", 1}};
    Seat("3", "a");
    Seat("4", "b");
    EXPECT_FALSE(utils.ShowRedPoint_AdditionCardSlot(1)) << "an empty slot, but everyone sits elsewhere";
    EXPECT_FALSE(utils.ShowRedPoint_AdditionCardPage());

    Seat("4", "");
    EXPECT_TRUE(utils.ShowRedPoint_AdditionCardSlot(1)) << "b is free for the empty slot";
    EXPECT_FALSE(utils.ShowRedPoint_AdditionCardSlot(3)) << "b does worse than a in slot 3";
    Seat("3", "b");
    EXPECT_TRUE(utils.ShowRedPoint_AdditionCardSlot(3)) << "a does better than the seated b";
    Seat("1", "a");
    cards().giantStar.insert_or_assign("e", 1);
    EXPECT_FALSE(utils.ShowRedPoint_AdditionCardSlot(3)) << "e only equals the seated b";
    EXPECT_TRUE(utils.ShowRedPoint_AdditionCardPage()) << "e is free for an empty slot";
}

}  // namespace slot_utils_test
