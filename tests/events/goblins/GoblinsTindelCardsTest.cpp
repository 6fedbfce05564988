// The Goblins Tindel cards on a running field: the weighted draw, adding drawn copies, the
// level data and costs, spending spare cards and levelling up.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "GoblinsManagerFixture.h"
#include "data/LocalizationHelper.h"
#include "engine/base/Debug.h"

namespace goblins_cards_test {

using goblins_test::GoblinsFixture;

// These tests drive the card half of the manager through its singleton and check each result
// against the saved list in goblins().tindelList. Cards enter through the draw or AddTindelCard,
// leave through CostTindelCount, and change level through LevelUpTindel. The list already holds
// card 1 when a test starts, and several expected counts rest on that. Buildings matter twice: the
// occupied ones decide which cards can be drawn, and they take a card's multiplier when their gain
// is refreshed.
class GoblinsExtManagerCards : public GoblinsFixture {
protected:
    void SetUp() override {
        GoblinsFixture::SetUp();
        Field(9, 9);  // room for buildings of three by three cells
        ext = ::GoblinsExtManager::Instance();
    }
    ::GoblinsBuilding* Occupied(int r, int c, int id) {
        ::GoblinsBuilding* b = Building(r, c, id);
        if (b) manager->OccupyBuilding(b);
        return b;
    }
    TindelSave* Entry(int id) {
        // The result points into the saved list itself, so writes through it change the save. Look
        // the card up again after a call that may add an entry, rather than keeping the pointer.
        for (TindelSave& e : goblins().tindelList)
            if (e.id == id) return &e;
        return nullptr;
    }
    ::GoblinsExtManager* ext = nullptr;
};

TEST_F(GoblinsExtManagerCards, TheDrawGivesTheFirstCardTheExtraChanceAndNeedsAnOccupiedBuilding) {
    // The total is 0 + 5 plus one extra for the first card, so 6. Without that extra, a first card
    // of 0 could not be picked. The same extra makes an empty pool total 1 instead of 0.
    GoblinsTindelInfo zero{1, 1, 0, 10}, five{2, 1, 5, 12};
    const std::vector<const GoblinsTindelInfo*> pair{&zero, &five};
    ASSERT_EQ(::GoblinsExtManager::CardPoolTotal(pair), 6);
    std::vector<int> picks;
    for (int r = 0; r < 6; ++r) picks.push_back(::GoblinsExtManager::PickCard(pair, r));
    EXPECT_EQ(picks, (std::vector<int>{1, 2, 2, 2, 2, 2})) << "the first card for r = 0 only: 1 in 6";

    const std::vector<const GoblinsTindelInfo*> single{&zero};
    ASSERT_EQ(::GoblinsExtManager::CardPoolTotal(single), 1);
    EXPECT_EQ(::GoblinsExtManager::PickCard(single, 0), 1);
    EXPECT_EQ(::GoblinsExtManager::CardPoolTotal({}), 1);

    EXPECT_TRUE(ext->GetCardsRandom(5).empty()) << "no occupied building";
    ASSERT_NE(Building(1, 1, 3), nullptr);  // not occupied: not in the pool
    // Both occupied buildings have id 2, so the pool can give card 2 alone and the twenty random
    // draws have one possible result. Card 3 turning up would mean the unoccupied building was
    // counted.
    ASSERT_NE(Occupied(1, 4, 2), nullptr);
    ASSERT_NE(Occupied(4, 1, 2), nullptr);
    const std::vector<int> drawn = ext->GetCardsRandom(20);
    EXPECT_EQ(drawn, std::vector<int>(20, 2)) << "only the occupied buildings' cards";
}

TEST_F(GoblinsExtManagerCards, DrawnCopiesBecomeTheCardThenSparesAndTheBuildingsTakeTheMultiplier) {
    ::GoblinsBuilding* castle = Occupied(1, 1, 1);
    ::GoblinsBuilding* chemical = Occupied(1, 4, 2);
    ASSERT_NE(castle, nullptr);
    ASSERT_NE(chemical, nullptr);
    const BigNumber before = chemical->bftGainHeap;
    // Card 3 comes three times: the first copy creates the entry at level 1 and the other two
    // become spares. Card 1 is already owned, so its one copy is a spare. Card 2 is new and has
    // none. The list ends as 1, 3, 2.
    ext->AddTindelCard(std::vector<int>{3, 1, 3, 3, 2});
    ASSERT_EQ(goblins().tindelList.size(), 3u);
    EXPECT_EQ(goblins().tindelList[1].id, 3) << "in the order first obtained";
    EXPECT_EQ(Entry(3)->level, 1);
    EXPECT_EQ(Entry(3)->count, 2);
    EXPECT_EQ(Entry(1)->count, 1) << "owned from the start: a spare";
    EXPECT_EQ(Entry(2)->count, 0);
    EXPECT_TRUE(goblins().IsDitty());
    EXPECT_EQ(chemical->bftGainHeap, before) << "level 1 multiplies by 1";

    // The second argument is the number of levels to add: 1 + 2 gives level 3, whose multiplier is
    // 3. The castle's value is read after the refresh, which carries the multiplier to the
    // buildings.
    ext->LevelUpTindel(1, 2);
    manager->RefreshBuildingsGainHeap();
    EXPECT_EQ(castle->bftAddition, BigNumber(3));

    ext->AddTindelCard(5, 3);  // the single form
    EXPECT_EQ(Entry(5)->level, 1);
    EXPECT_EQ(Entry(5)->count, 2);
    ext->AddTindelCard(5, 3);
    EXPECT_EQ(Entry(5)->count, 5);
}

TEST_F(GoblinsExtManagerCards, LevelDataAnswerTheNextCostTheMultipliersAndTheLimit) {
    // The expected needs are those of the next level. In these rows the cards equal the current
    // level and the experience is ten times its square: level 3 asks 3 cards and 90, level 9 asks
    // 9 and 810. At the limit both are -1, and no stock of cards or experience allows a level.
    struct Case {
        int id, level, count;
        double exp;
        int needCards, needExp;
        bool canLevel;
    } cases[] = {
        {1, 1, 1, 10, 1, 10, true},       // level 2 costs "1,10"
        {1, 1, 1, 9, 1, 10, false},       // one experience short
        {1, 3, 2, 1e9, 3, 90, false},     // one card short
        {1, 9, 9, 810, 9, 810, true},     // the last level below the limit
        {1, 10, 99, 1e9, -1, -1, false},  // at the limit 10
    };
    for (const Case& c : cases) {
        TindelSave& e = *Entry(1);
        e.level = c.level;
        e.count = c.count;
        goblins().expPointCount = c.exp;
        const GoblinsTindelLevelUp need = ext->GetTindellevelUpCondition(1);
        EXPECT_EQ(need.cardCount, c.needCards) << c.level;
        EXPECT_EQ(need.expPoint, c.needExp) << c.level;
        EXPECT_EQ(ext->CheckTindelCanLevelup(1), c.canLevel) << c.level << " " << c.exp;
        // Card 1 is the only one owned, so the check over all cards must agree with the check on
        // it.
        EXPECT_EQ(ext->CheckAnyTindelCanLevelUp(), c.canLevel) << "the red dot, " << c.level;
        EXPECT_EQ(ext->GetTindelAdditionValue(1, 0), BigNumber(c.level));
    }
    EXPECT_EQ(ext->GetTindelAdditionValue(1, 0), BigNumber(10)) << "the top multiplier";

    EXPECT_EQ(ext->GetTindelLevel(7), 0) << "not owned";
    EXPECT_EQ(ext->GetTindelCardCount(7), 0);
    EXPECT_EQ(ext->GetTindelAdditionValue(7, 0), BigNumber::One());
    EXPECT_EQ(ext->GetTindelAdditionValue(7, 1), BigNumber(1)) << "level 1's multiplier";
    // An unowned card still has its level data, so the lookup succeeds and reports level 0. Id 42
    // further down has no data at all, which gives null and a logged message.
    const GoblinsTindelInfo* seven = ext->GetTindelInfoById(7);
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(seven->Level(), 0);
    EXPECT_EQ(seven->AdditionValue(), BigNumber::One());
    EXPECT_EQ(seven->maxLevel, 22);
    EXPECT_EQ(seven->LevelUpCondition().cardCount, 0) << "level 1 is the card itself";
    EXPECT_FALSE(seven->CardName().empty());

    EXPECT_EQ(ext->GetTindelAdditionName(1), LocalizationHelper::GetWord("Castle"));
    EXPECT_EQ(ext->GetTindelAdditionName(42), "") << "no building links it";
    engine::Debug::ClearCapture();
    EXPECT_EQ(ext->GetTindelInfoById(42), nullptr);
    EXPECT_TRUE(engine::Debug::CaptureContains("找不到伟Tindel信息42"));
}

TEST_F(GoblinsExtManagerCards, SparesAreSpentOnlyWhenHeldAndAnUnownedCardNeverAnswers) {
    Entry(1)->count = 3;
    std::vector<bool> answers;
    auto record = [&](bool ok) { answers.push_back(ok); };
    // The refusal must take nothing: asking 4 of 3 answers false, and the next call can then still
    // spend all 3 and leave 0.
    ext->CostTindelCount(1, 4, record);
    ext->CostTindelCount(1, 3, record);
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(Entry(1)->count, 0);

    engine::Debug::ClearCapture();
    // Even a cost of 0 gets no answer for a card not owned, so a caller must not rely on the
    // callback to continue.
    ext->CostTindelCount(6, 0, record);
    EXPECT_EQ(answers.size(), 2u) << "never called back";
    EXPECT_TRUE(engine::Debug::CaptureContains("伟Tindel不存在6"));

    ext->LevelUpTindel(6, 1);
    EXPECT_TRUE(engine::Debug::CaptureContains("未获得Id6的伟Tindel"));
    EXPECT_EQ(goblins().tindelList.size(), 1u);

    engine::AnalyticsSdk::ClearLinesForTests();
    // The spares are at 0 by now and the level still rises: LevelUpTindel does not ask for cards,
    // so checking and spending belong to the caller beforehand. The event's "2" is the level
    // reached.
    ext->LevelUpTindel(1, 1);
    EXPECT_EQ(Entry(1)->level, 2);
    const auto counters = EventCounters();
    ASSERT_EQ(counters.size(), 1u);
    EXPECT_EQ(counters[0]["beType"], "伟Tindel升级-图索诺");
    EXPECT_EQ(counters[0]["bePro"], "2");
}

}  // namespace goblins_cards_test
