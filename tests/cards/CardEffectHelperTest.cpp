// The stateless card effect sums: truncated integer sums, the neutral answers and the per-target
// soldier levels.
#include <gtest/gtest.h>

#include "CardsFixture.h"
#include "cards/CardEffectHelper.h"
#include "data/PlayerData.h"

namespace card_effect_helper_test {

// Shares its name with the helper under test, so inside these tests the helper has to be written
// ::CardEffectHelper; the bare name would mean the fixture.
class CardEffectHelper : public cardstest::CardsTest {
protected:
    // Replaces the plain list of one effect type, keyed by its number as text. The super list is
    // not touched, so a test that needs it fills addition_super itself.
    static void Set(int type, std::vector<AdditionData> entries) {
        ::CardManager::Instance()->addition[std::to_string(type)] = std::move(entries);
    }
};

TEST_F(CardEffectHelper, NeutralWithoutEntries) {
    EXPECT_EQ(::CardEffectHelper::GetExtraSingleDrawCount(), 0);
    EXPECT_EQ(::CardEffectHelper::GetMealRewardMulti(), 1);
    EXPECT_EQ(::CardEffectHelper::GetExpeditionRewardM(), 1);
    EXPECT_EQ(::CardEffectHelper::getRevolutionBaseAddition(), 0);
    EXPECT_EQ(::CardEffectHelper::GetExtraNavyPop(), 0);
    EXPECT_FALSE(::CardEffectHelper::IgnoreTerrain(SoldierType::G11));
}

// Each coefficient is cut before adding: type 34 gives 1 + 2 and the super entry 1, so 4, where
// cutting the whole 5.4 would give 5. Type 53 turns 2.5 into 2 minutes, 120 seconds and not 150.
// The expedition factor keeps its fraction: 1 + 0.2.
TEST_F(CardEffectHelper, SumsTruncateEachCoefficient) {
    Set(34, {AdditionData{{}, {1.9}}, AdditionData{{}, {2.5}}});
    ::CardManager::Instance()->addition_super["34"] = {AdditionData{{}, {1}}};
    Set(53, {AdditionData{{}, {2.5}}});
    Set(41, {AdditionData{{}, {1.5}}, AdditionData{{}, {0.5}}});
    Set(44, {AdditionData{{}, {0.2}}});
    Set(39, {AdditionData{{}, {2.2}}});
    // The player's own count joins the card sum: 3 + 2, the 2.2 being cut.
    root->PlayerData->oneDayFreeAdGiftCount = 3;
    EXPECT_EQ(::CardEffectHelper::GetExtraSingleDrawCount(), 4);
    EXPECT_EQ(::CardEffectHelper::GetExCommonBucketReduceSec(), 120);
    EXPECT_EQ(::CardEffectHelper::GetMealRewardMulti(), 2);
    EXPECT_DOUBLE_EQ(::CardEffectHelper::GetExpeditionRewardM(), 1.2);
    EXPECT_EQ(::CardEffectHelper::GetExtraAdTicketLimitCount(), 5);
}

// Target 1 is named twice in the first entry, so 2.7 counts as 2 two times, giving 4. With the
// flag set the answer is again 4 and not 8, so the two types are not added together.
TEST_F(CardEffectHelper, SoldierLevelsCountEveryMatchingTarget) {
    Set(35, {AdditionData{{1, 2, 1}, {2.7}}, AdditionData{{3}, {5}}});
    Set(51, {AdditionData{{1}, {4}}});
    EXPECT_EQ(::CardEffectHelper::GetSoldierAddLevel(1, false), 4);
    EXPECT_EQ(::CardEffectHelper::GetSoldierAddLevel(2, false), 2);
    EXPECT_EQ(::CardEffectHelper::GetSoldierAddLevel(1, true), 4);
    EXPECT_EQ(::CardEffectHelper::GetSoldierAddLevel(4, false), 0);
}

}  // namespace card_effect_helper_test
