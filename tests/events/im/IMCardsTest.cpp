// The IM Tindel cards: the draw pool by unlocked items and its weights, storing a draw result,
// level-up requirements and level-ups with their credits, the refusals at the end of a card's
// table, and the card multiplier of an item.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "events/im/IMTestSupport.h"

namespace im_cards_test {

class IMCards : public imtest::IMTest {
protected:
    void SetUp() override {
        IMTest::SetUp();
        record = LoadRecord();
        im = ::IMActivityManager::Instance();
    }
    // Unlocks items 1 to count and leaves those already at level 1 or above untouched, so calling
    // it with 3 and later with 4 adds only item 4.
    void Unlock(int count) {
        for (int index = 1; index <= count; ++index) {
            ObjectData& entry = record->objectDataDict[std::to_string(index)];
            if (entry.level < 1) {
                entry.Init();
                entry.level = 1;
            }
        }
    }
    // A row holds the card id, the number of unlocked items it needs and its weight.
    void UsePool(std::vector<IMTindelPoolItem> rows) {
        auto pool = std::make_shared<IMTindelPoolConfig>();
        pool->itemList = std::move(rows);
        im->TindelPoolConfig = pool;
    }
    // Returns a reference into the record's list, so use it at once: adding a card may move the
    // list's storage. For a missing id the test is marked failed and a shared dummy is returned,
    // which lets the caller read or write without a crash.
    IMTindelCardInfo& Card(const std::string& id) {
        for (IMTindelCardInfo& card : record->tindelCardList)
            if (card.tindelId == id) return card;
        ADD_FAILURE() << "no card " << id;
        static IMTindelCardInfo none;
        return none;
    }
    // A board of the authored missions with these ids, each at progress 0.
    void Board(const std::vector<std::string>& ids) {
        record->curMissionIdList = ids;
        record->finishMissionIdList = {"x"};
        for (const std::string& id : ids) im->missionProgressDict[id] = BigNumber::Zero();
        im->GetCurMissions();
    }
    // The lookup's result is checked because a mission that is not on the board would otherwise
    // read as progress 0, just like one that nothing has advanced yet.
    BigNumber Progress(const std::string& id) {
        BigNumber value;
        EXPECT_TRUE(im->GetMissionProgress(id, value)) << id;
        return value;
    }

    ::IMActivityManager* im = nullptr;
    std::shared_ptr<::IMActivityData> record;
};

TEST_F(IMCards, TheTablesAndTheOwnedCardsAnswerById) {
    ASSERT_NE(im->GetTindelItemById("8"), nullptr);
    EXPECT_EQ(im->GetTindelItemById("8")->addObj, 3);
    EXPECT_EQ(im->GetTindelItemById("404"), nullptr);
    EXPECT_EQ(im->CheckChipCount("8"), 1);
    EXPECT_EQ(im->CheckChipCount("404"), 0);
    EXPECT_EQ(im->GetUnlockItemCount(), 1) << "item 1 is owned from the start";
    record->objectDataDict["4"].Init();  // an entry at level 0 is not unlocked
    // Item 1 is kept, items 2 and 3 are created, and item 4 has an entry but is at level 0, so the
    // count is 3 and not 4.
    Unlock(3);
    EXPECT_EQ(im->GetUnlockItemCount(), 3);
    EXPECT_EQ(im->GetLevelUpCondition(1).cardCount, 2);
    EXPECT_EQ(im->GetLevelUpCondition(1).expPoint, 20);
    // No row leads on from level 5, and −1 in both members says so. Callers must test for it
    // before comparing amounts, since holdings of zero or more would satisfy −1.
    EXPECT_EQ(im->GetLevelUpCondition(5).cardCount, -1);
    EXPECT_EQ(im->GetLevelUpCondition(5).expPoint, -1);
}

TEST_F(IMCards, ThreeUnlockedItemsNeverDrawARowNeedingFour) {
    Unlock(3);
    // A fixed seed makes the 1000 draws repeatable. The comparison with the whole set then checks
    // two things: the row needing four items does not appear, and each of the other four does.
    engine::Random::InitState(20240305);
    std::set<std::string> drawn;
    for (int i = 0; i < 1000; ++i) drawn.insert(im->GetCardRandom());
    EXPECT_EQ(drawn, (std::set<std::string>{"3", "8", "15", "22"}));
    Unlock(4);
    bool fourth = false;
    for (int i = 0; i < 1000 && !fourth; ++i) fourth = im->GetCardRandom() == "29";
    EXPECT_TRUE(fourth) << "the row needing four is drawn once four items are unlocked";
}

TEST_F(IMCards, WeightsOneAndThreeGiveTheFirstRowOnlyForZero) {
    UsePool({{"3", 1, 1}, {"8", 1, 3}});
    std::set<int> seen;
    for (int seed = 1; seed < 200 && seen.size() < 4; ++seed) {
        engine::Random::InitState(seed);
        const int r = engine::Random::Range(0, 4);
        // The generator is set back to the same seed so that GetCardRandom meets the value just
        // read. This works only while the draw takes a single number from the range 0 up to but
        // not including 4, the sum of the weights. Then 0 falls to the first row and 1, 2 and 3 to
        // the second.
        engine::Random::InitState(seed);
        EXPECT_EQ(im->GetCardRandom(), r == 0 ? "3" : "8") << "r = " << r;
        seen.insert(r);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
}

TEST_F(IMCards, AllZeroWeightsGiveTheFirstEligibleRowAndAnEmptyPoolDrawsNothing) {
    // Only item 1 is unlocked, so the row for "15", which needs three, is not eligible although it
    // stands first. With a weight sum of 0 there is nothing to draw from, and the first row that
    // remains, "3", is the answer.
    UsePool({{"15", 3, 0}, {"3", 1, 0}, {"8", 1, 0}});
    engine::Random::InitState(5);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(im->GetCardRandom(), "3");

    for (const std::vector<IMTindelPoolItem>& rows :
         {std::vector<IMTindelPoolItem>{{"15", 3, 10}}, std::vector<IMTindelPoolItem>{}}) {
        UsePool(rows);
        // Without clearing, the message logged for the first pool would also satisfy the check for
        // the empty one.
        engine::Debug::ClearCapture();
        EXPECT_EQ(im->GetCardRandom(), "");
        EXPECT_TRUE(engine::Debug::CaptureContains("nothing is drawn", engine::LogType::Error));
    }
}

TEST_F(IMCards, SavingADrawAddsCopiesEndsTheDrawAndRecomputesTheOutput) {
    Unlock(2);
    record->tindelCardList = {imtest::CardInfo("8", 1, 0)};
    record->tindelCardTempList = {{"3", "3"}, {"8"}};
    // The shown output is computed once before the new card arrives, so the comparison further
    // down measures the card's effect alone.
    im->RecalOutputPerSec();
    const BigNumber before = im->ItemOutputShowDict.at(2);

    im->SaveCards({"3", "3", "8"});
    ASSERT_EQ(record->tindelCardList.size(), 2u);
    // Card "8" was owned with 0 copies and gets one. Card "3" was not owned: its first draw
    // creates the card at level 1 with 0 copies and the second adds one.
    EXPECT_EQ(Card("8").cardCount, 1);
    EXPECT_EQ(Card("3").level, 1);
    EXPECT_EQ(Card("3").cardCount, 1) << "the second copy of a new card is its first copy";
    EXPECT_EQ(record->tindelCardList[1].tindelId, "3") << "a new card goes to the end";
    EXPECT_TRUE(record->tindelCardTempList.empty());
    // Card "3" boosts item 2 by 2^1 at level 1.
    EXPECT_EQ(im->ItemOutputShowDict.at(2), before * BigNumber(2.0));
    EXPECT_TRUE(Stored(*Reloaded())["tindelCardTempList"].empty());
}

TEST_F(IMCards, ALevelUpWithExactlyTheExperienceSpendsItAllKeepsTheCopiesAndCredits) {
    Board({"9", "10", "11"});  // "f" for item 2, "g", "h"
    Card("3") = imtest::CardInfo("3", 1, 2);
    record->expPoint = 20;
    int called = 0;
    im->LevelUpCard("3", [&called] { ++called; });
    EXPECT_EQ(Card("3").level, 2);
    // The copies are a requirement and not a price: 2 are needed and 2 remain. Only the experience
    // is paid, 20 − 20 = 0.
    EXPECT_EQ(Card("3").cardCount, 2);
    EXPECT_EQ(record->expPoint, 0);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(Progress("9"), BigNumber(1.0));
    EXPECT_EQ(Progress("10"), BigNumber(1.0));
    // This mission counts the experience spent, so one level-up credits 20, while the other two
    // count the level-up itself.
    EXPECT_EQ(Progress("11"), BigNumber(20.0));
    ASSERT_EQ(im->sentCounters.size(), 1u);
    EXPECT_EQ(im->sentCounters[0].type, "升级-3");
    EXPECT_EQ(im->sentCounters[0].text, "升级-伟Tindel等级");
    EXPECT_EQ(im->sentCounters[0].value, 2);
    // A card of another item does not count for the "f" mission of item 2.
    Card("8") = imtest::CardInfo("8", 1, 5);
    record->expPoint = 20;
    im->LevelUpCard("8");
    EXPECT_EQ(Progress("9"), BigNumber(1.0));
    EXPECT_EQ(Progress("10"), BigNumber(2.0));
}

TEST_F(IMCards, ALevelUpShortOfExperienceOrCopiesSaysWhichAndChangesNothing) {
    Board({"10"});
    struct Case {
        int exp, copies;
        const char* error;
    };
    // The last case lacks both and names the experience, so that is checked before the copies.
    for (const Case& c :
         {Case{19, 2, "经验点数量不足"}, Case{20, 1, "卡片数量不足"}, Case{0, 0, "经验点数量不足"}}) {
        Card("3") = imtest::CardInfo("3", 1, c.copies);
        record->expPoint = c.exp;
        engine::Debug::ClearCapture();
        im->LevelUpCard("3", [] { ADD_FAILURE() << "no callback on a refusal"; });
        EXPECT_TRUE(engine::Debug::CaptureContains(c.error, engine::LogType::Error)) << c.error;
        EXPECT_EQ(Card("3").level, 1);
        EXPECT_EQ(record->expPoint, c.exp);
        EXPECT_FALSE(im->CheckTindelCanLevelup("3"));
    }
    EXPECT_EQ(Progress("10"), BigNumber::Zero());
    EXPECT_TRUE(im->sentCounters.empty());
    im->LevelUpCard("404");  // not owned: ignored
}

TEST_F(IMCards, AtTheCapOrWithoutALevelUpRowTheCardStaysAndTheChecksAreFalse) {
    record->expPoint = 100000;
    // Card "3" has three levels; the level-up table still has a row for level 4.
    record->tindelCardList = {imtest::CardInfo("3", 3, 99)};
    // Item 2's multiplier is noted before the attempt, so a level that rose despite the refusal
    // would show in the comparison below. A card's own level table is one limit and the shared
    // level-up table another; a level-up needs both to go on.
    const BigNumber capped = im->GetTindelAddition(2);
    im->LevelUpCard("3");
    EXPECT_EQ(Card("3").level, 3);
    EXPECT_EQ(record->expPoint, 100000);
    EXPECT_TRUE(engine::Debug::CaptureContains("cannot level up further", engine::LogType::Error));
    EXPECT_FALSE(im->CheckTindelCanLevelup("3"));
    EXPECT_FALSE(im->CheckHasTindelCanLevelup());
    EXPECT_EQ(im->GetTindelAddition(2), capped);

    // Card "15" has five levels, but no row leads from level 2 to 3 here: {-1, -1} would have
    // paid one experience point and raised the level.
    auto table = std::make_shared<IMTindelLevelUpConfig>(*im->TindelLevelUpConfig);
    // A row is found by the level it leads to, so removing level 3 blocks the step from 2. The
    // table is copied first, which leaves the loaded one as it was.
    std::erase_if(table->itemList, [](const IMTindelLevelUpItem& row) { return row.level == 3; });
    im->TindelLevelUpConfig = table;
    record->tindelCardList = {imtest::CardInfo("15", 2, 99)};
    im->LevelUpCard("15");
    EXPECT_EQ(Card("15").level, 2);
    EXPECT_EQ(record->expPoint, 100000);
    EXPECT_FALSE(im->CheckTindelCanLevelup("15"));
    EXPECT_FALSE(im->CheckHasTindelCanLevelup());

    // One card that can go on lights the red dot for all.
    record->tindelCardList.push_back(imtest::CardInfo("8", 1, 2));
    EXPECT_TRUE(im->CheckHasTindelCanLevelup());
    EXPECT_TRUE(im->CheckTindelCanLevelup("8"));
}

TEST_F(IMCards, AKindsMultiplierFollowsItsLevelAndOnlyTheFirstCardOfAnItemCounts) {
    IMTindelItem kind;
    kind.addBottom = 1.5f;
    // The multiplier is addBottom raised to the entry for the level, counted from 1. Level 1 gives
    // 1.5⁰ = 1, level 2 gives 1.5² = 2.25 and level 3 gives 1.5⁴ = 5.0625.
    kind.levelAdd = {0, 2, 4};
    EXPECT_EQ(::IMActivityManager::GetTindelAddition(kind, 1), BigNumber::One());
    EXPECT_NEAR(::IMActivityManager::GetTindelAddition(kind, 2).ToDouble(), 2.25, 1e-9);
    EXPECT_NEAR(::IMActivityManager::GetTindelAddition(kind, 3).ToDouble(), 5.0625, 1e-9);

    EXPECT_EQ(im->GetTindelAddition(7), BigNumber::One()) << "no card boosts item 7";
    // Two kinds on item 2: the one that entered the list first counts.
    auto kinds = std::make_shared<IMTindelConfig>(*im->TindelConfig);
    kinds->itemList.push_back({"40", 1, "", 2, 10.0f, {1, 2}});
    im->TindelConfig = kinds;
    record->tindelCardList = {imtest::CardInfo("40", 2, 0), imtest::CardInfo("3", 1, 0)};
    // Card "40" at level 2 gives 10² = 100 and card "3" at level 1 gives 2¹ = 2. The two are not
    // multiplied to 200; the order of the owned cards decides, so swapping them changes the answer
    // to 2.
    EXPECT_EQ(im->GetTindelAddition(2), BigNumber(100.0));
    record->tindelCardList = {imtest::CardInfo("3", 1, 0), imtest::CardInfo("40", 2, 0)};
    EXPECT_EQ(im->GetTindelAddition(2), BigNumber(2.0));
}

}  // namespace im_cards_test
