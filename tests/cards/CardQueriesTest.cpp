// The card queries: look-ups in table order, the tests on the player's giants, duplicates, chance
// rolls, the credited card, the minister slot rates and red dots, the two scores and super cards.
#include <gtest/gtest.h>

#include "CardsFixture.h"
#include "cards/SCard_New.h"
#include "cards/SlotUtils.h"
#include "engine/base/Debug.h"
#include "engine/base/Random.h"
#include "support/AnalyticsLines.h"
#include "support/RequestLog.h"

namespace card_queries_test {

using cardstest::Card;
using cardstest::Skill;

constexpr int kSeedRollingOne = 7597963;  ///< the first float roll after this seed is exactly 1

// Builds an entry as a rebuild would leave it for one source. The group and miracle ids keep their
// defaults, so a test that wants such a source sets them itself.
AdditionData Effect(EffectType type, const std::string& giantId, bool isGod, double c1 = 0.1) {
    AdditionData e;
    e.type = type;
    e.coe = {c1};
    e.giantId = giantId;
    e.isGod = isGod;
    return e;
}

class CardUtils : public cardstest::CardsTest {
protected:
    void SetUp() override {
        CardsTest::SetUp();
        const CardSkill pop = Skill(EffectType::总兵种上限增加x);
        // The ids are neither in numeric nor in text order, and id 1 exists both as a giant and as
        // a god card, with different maximum levels.
        tables->GiantCards = {Card("10", 3, {pop, pop, pop}), Card("2", 4, {pop, pop, pop, pop}),
                              Card("1", 6, {pop, pop, pop, pop, pop, pop})};
        tables->GodCards = {Card("1", 5, {}, 1, 0, true), Card("2", 6, {}, 2, 0, true)};
        // Selects the second cost column, as the index starts at 0; the other god card stays on
        // the first.
        tables->GodCards[1].costType = 1;
        tables->CardGroups = {CardGroup{"1", "a", {"10", "2"}, {pop}}, CardGroup{"2", "empty", {}, {pop}}};
        tables->GodCardScoreData.starScoreData = {{1, 100}, {2, 200}, {5, 500}};
        // Each row is a star followed by the scores for giants with maximum level 3, 4, 5 and 6.
        // There is no row for star 2, which the score test relies on.
        tables->GiantCardScoreData.CardRarityDatas = {{1, 1, 2, 3, 4}, {3, 30, 40, 50, 60}};
        // One block per cost column, each step being level, chips and points. A level without a
        // step cannot be raised.
        tables->CardUpgrades = {{{{1, 2, 100}, {2, 3, 200}}}, {{{2, 5, 300}}}};
        // Star, chips and points. Star 1 has two rows to show that the first one wins.
        tables->CardConverts = {{1, 4, 40}, {1, 9, 90}, {2, 6, 60}};
        Use();
    }
    ::CardUtils& utils() { return *::CardUtils::Instance(); }
};

TEST_F(CardUtils, LookupsKeepTableOrderAndNameMissingIds) {
    std::vector<std::string> ids;
    for (const auto& [id, card] : utils().GetGiantCards()) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<std::string>{"10", "2", "1"})) << "a sorted map would put 1 first";
    EXPECT_EQ(utils().GetGodCards().size(), 2u);
    EXPECT_EQ(utils().GetCardGroups().size(), 2u);
    EXPECT_EQ(utils().GetGodCardStarScoreData().size(), 3u);
    // The flag picks the table: the same id gives the giant with maximum level 6 or the god card
    // with 5.
    EXPECT_EQ(utils().GetCardByID("1", false)->maxLevel, 6);
    EXPECT_EQ(utils().GetCardByID("1", true)->maxLevel, 5) << "god cards are a key space of their own";

    // Drops earlier output, so the three errors found below must come from these look-ups. Each
    // one names the missing id and the kind of table.
    engine::Debug::ClearCapture();
    EXPECT_FALSE(utils().GetCardByID("7", false));
    EXPECT_FALSE(utils().GetCardByID("7", true));
    EXPECT_FALSE(utils().GetCardGroupByID("7"));
    for (const char* line : {"未找到对应伟Tindel 7 配置", "未找到对应神卡 7 配置", "未找到对应卡牌组 7 配置"})
        EXPECT_TRUE(engine::Debug::CaptureContains(line, engine::LogType::Error)) << line;
}

// First with nothing owned: every test on a giant answers false, and the random pick is an empty
// string. A group without members counts as complete, since no member is missing.
TEST_F(CardUtils, TestsOnThePlayersGiants) {
    EXPECT_FALSE(utils().ReachMaxStar("10"));
    EXPECT_FALSE(utils().GiantPointEnough("10"));
    EXPECT_FALSE(utils().OwnGiant("x"));
    EXPECT_TRUE(utils().CompleteGroupGiant("2")) << "an empty group is complete";
    EXPECT_FALSE(utils().CompleteGroupGiant("1"));
    EXPECT_EQ(utils().GetRanGainGiantId(), "");

    cards().giantStar = {{"10", 3}, {"2", 2}};
    // One point short of the cost at star 2; exactly 20 is enough.
    cards().giantPoint = 19;
    EXPECT_TRUE(utils().OwnGiant("10"));
    EXPECT_TRUE(utils().ReachMaxStar("10"));
    EXPECT_FALSE(utils().ReachMaxStar("2"));
    EXPECT_FALSE(utils().GiantPointEnough("2")) << "star 2 needs 20";
    cards().giantPoint = 20;
    EXPECT_TRUE(utils().GiantPointEnough("2"));
    EXPECT_TRUE(utils().CompleteGroupGiant("1"));
    // A star beyond the cost table is refused and logged, not treated as free.
    cards().giantStar.insert_or_assign("2", 7);
    engine::Debug::ClearCapture();
    EXPECT_FALSE(utils().GiantPointEnough("2")) << "no cost row for star 7";
    EXPECT_TRUE(engine::Debug::CaptureContains("升星消耗配置中找不到此星级：7"));

    EXPECT_EQ(utils().GetTransGiantPoint("2"), 10);
    // A copy of giant 1 is worth 40 points, so three give 120 and none gives 0. An unknown id is
    // worth 0 and causes no failure.
    EXPECT_EQ(utils().GetTransGiantPointByCount("1", 3), 120);
    EXPECT_EQ(utils().GetTransGiantPointByCount("1", 0), 0);
    EXPECT_EQ(utils().GetTransGiantPoint("nope"), 0);
    // The pick comes from the owned giants. Giant 1 is in the table but not owned, so it must not
    // turn up.
    for (int i = 0; i < 20; ++i) {
        const std::string pick = utils().GetRanGainGiantId();
        EXPECT_TRUE(pick == "10" || pick == "2") << pick;
    }
}

// The float roll runs from 0 to 1 with both ends included, and an event happens when the roll is
// below the chance. A chance of 1 can therefore still fail, 0 never succeeds, and 1.01 always
// does.
TEST_F(CardUtils, ChanceRollsIncludeOneAndCreditGodCardsFirst) {
    engine::Random::InitState(kSeedRollingOne);
    EXPECT_FALSE(::CardUtils::ProbEvent(1)) << "a roll of exactly 1 is not below 1";
    for (int i = 0; i < 200; ++i) {
        EXPECT_FALSE(::CardUtils::ProbEvent(0));
        EXPECT_TRUE(::CardUtils::ProbEvent(1.01));
    }

    CardManager* manager = CardManager::Instance();
    const EffectType skip = EffectType::免广告几率提高百分之x;
    // Neither entry stems from a card: the group's has an empty giant id, the miracle's the text
    // null. With just these two there is nobody to credit, and the result is empty.
    AdditionData group = Effect(skip, "", false);
    group.groupId = "3";
    AdditionData miracle = Effect(skip, "null", false);
    miracle.miracleId = 1001;
    manager->addition["20"] = {group, miracle};
    EXPECT_FALSE(utils().GetEffectGiantId(skip)) << "groups and miracles are never credited";

    manager->addition["20"].push_back(Effect(skip, "2", false));
    manager->addition_super["20"] = {Effect(skip, "1", true)};
    // The twenty seeds show that a god card is preferred and not merely drawn often: giant 2 is in
    // the plain list each time and is not credited.
    for (int seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(seed);
        std::optional<CardCache> credited = utils().GetEffectGiantId(20);
        ASSERT_TRUE(credited);
        EXPECT_EQ(credited->id, "1");
        EXPECT_TRUE(credited->isSuper);
    }
    // With the god cards gone the credit falls to the giant, and isSuper tells the caller which
    // table its id belongs to.
    manager->addition_super.clear();
    EXPECT_EQ(utils().GetEffectGiantId(skip)->id, "2");
    EXPECT_FALSE(utils().GetEffectGiantId(skip)->isSuper);

    // The bonus is the plain sum over both lists: 0 when they are empty, then 0.05 + 0.1 = 0.15.
    EXPECT_EQ(utils().GetAdditionProbCoe(), 0);
    manager->addition["21"] = {Effect(EffectType::概率性事件发生的概率提升百分之x, "2", false, 0.05)};
    manager->addition_super["21"] = {Effect(EffectType::概率性事件发生的概率提升百分之x, "1", true, 0.1)};
    EXPECT_DOUBLE_EQ(utils().GetAdditionProbCoe(), 0.15);
}

TEST_F(CardUtils, ScoresCountOnlyRowsThatExist) {
    // Giant 10 scores 1 in the first column and giant 2 scores 40 in the second column of star 3.
    // The third adds nothing, so the sum is 41.
    cards().giantStar = {{"10", 1}, {"2", 3}, {"1", 2}};  // star 2 has no row
    EXPECT_EQ(utils().CalculateGiantCardScore(), 1 + 40);
    cards().SuperCardDict = {{"1", SCard_New("1", 5)}, {"2", SCard_New("2", 3)}};  // level 3 has no row
    EXPECT_EQ(utils().CalculateGodCardScore(), 500);

    // Must be alive before the first report, or the posted scores would not be recorded.
    testsupport::RequestLogOn log;
    RankListManager* ranks = RankListManager::Instance();
    ranks->TryReportTindelScoreToServer();
    // The score is still 41 + 500 = 541, so this call sends nothing. Raising giant 1 to star 3
    // adds 60, and the next report posts 601.
    ranks->TryReportTindelScoreToServer();
    cards().giantStar.insert_or_assign("1", 3);
    ranks->TryReportTindelScoreToServer();
    EXPECT_EQ(testsupport::PostedField("rank/uploadTindelScore", "score"),
              (std::vector<nlohmann::ordered_json>{541, 601}))
        << "sent only when it grew";
    EXPECT_EQ(ranks->CurTindelRankScore, 601);
}

TEST(GiantScoreData, ColumnsByMaxLevelAndZeroOutsideTheTable) {
    GiantScoreData scores;
    // Level 2 has two rows and the first one counts, so maximum level 4 reads 20 and not 99.
    // Maximum levels outside 3 to 6 and levels without a row score 0.
    scores.CardRarityDatas = {{1, 1, 2, 3, 4}, {2, 10, 20, 30, 40}, {2, 99, 99, 99, 99}};
    struct Case {
        int level, rarity, expected;
    };
    for (Case c :
         {Case{1, 3, 1}, Case{1, 6, 4}, Case{2, 4, 20}, Case{2, 2, 0}, Case{2, 7, 0}, Case{3, 3, 0}}) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.rarity));
        EXPECT_EQ(scores.GetScore(c.level, c.rarity), c.expected);
    }
}

TEST_F(CardUtils, SuperCardStepsAndTheHighestLevel) {
    EXPECT_EQ(utils().GetSuperCardHighStar(), 0);
    // The level given is the one the card has now: the step from level 2 costs 200 points.
    EXPECT_EQ(utils().GETSuperCardUpgrade("1", 2)->pointNum, 200);
    EXPECT_EQ(utils().GETSuperCardUpgrade("2", 2)->cardNum, 5) << "the second cost column";
    EXPECT_FALSE(utils().GETSuperCardUpgrade("1", 5)) << "no step at the top";
    engine::Debug::ClearCapture();
    EXPECT_FALSE(utils().GETSuperCardUpgrade("9", 1));
    EXPECT_TRUE(engine::Debug::CaptureContains("未找到对应神卡 9 配置"));
    // An index beyond the cost columns gives an empty result and must not read past the end of the
    // table.
    tables->GodCards[0].costType = 5;
    EXPECT_FALSE(utils().GETSuperCardUpgrade("1", 1)) << "a cost column that does not exist";

    EXPECT_FALSE(utils().SuperGiantCanLevelUp("2")) << "not held";
    cards().SuperCardDict = {{"1", SCard_New("1", 2)}, {"2", SCard_New("2", 5)}, {"3", SCard_New("3", 3)}};
    EXPECT_EQ(utils().GetSuperCardHighStar(), 5);
    // A reference into the stored dictionary, so the changes below act on the held card itself.
    SCard_New& held = cards().SuperCardDict.find("2")->second;
    held.level = 2;
    held.chipCount = 5;
    // Card 2 needs 5 chips and 300 points at level 2. Each is tested one short while the other
    // suffices, so both conditions are shown to be needed.
    cards().giantPoint = 299;
    EXPECT_FALSE(utils().SuperGiantCanLevelUp("2"));
    cards().giantPoint = 300;
    EXPECT_TRUE(utils().SuperGiantCanLevelUp("2")) << "exactly the points and chips";
    held.chipCount = 4;
    EXPECT_FALSE(utils().SuperGiantCanLevelUp("2"));
    // There is no step from level 6, so no amount of chips helps.
    held.level = 6;
    held.chipCount = 99;
    EXPECT_FALSE(utils().SuperGiantCanLevelUp("2")) << "at the top level";

    EXPECT_EQ(utils().GetGodCardConvertResult(1), (std::pair<int, int>{4, 40}))
        << "the first row of the star";
    // A star without a row converts to nothing: 0 chips and 0 points.
    EXPECT_EQ(utils().GetGodCardConvertResult(3), (std::pair<int, int>{0, 0}));
}

// Card 1 starts at level 2 and card 2 at level 1. Scores and conversions have rows for level 2
// alone, so a copy of card 2 shows what happens without one.
class GodCardManager : public cardstest::CardsTest {
protected:
    void SetUp() override {
        CardsTest::SetUp();
        tables->GodCards = {Card("1", 5, {}, 2, 0, true), Card("2", 5, {}, 1, 0, true)};
        tables->GodCards[0].name = "雷神";
        tables->GodCardScoreData.starScoreData = {{2, 100}};
        tables->CardConverts = {{2, 7, 70}};
        Use();
        settings().useOfficialServer = true;  // the analytics event is gated
    }
    ::GodCardManager& gods() { return *::GodCardManager::Instance(); }
};

TEST_F(GodCardManager, AGrantStartsAtTheRowsLevelAndACopyAddsChips) {
    EXPECT_TRUE(gods().isNewSuperCard("1"));
    EXPECT_TRUE(gods().isNewSuperCard("no god card"));
    testsupport::RequestLogOn log;
    // Asks for level 3 to show that the grant ignores it and starts at 2. A new card also reports
    // the score, here the 100 of level 2.
    gods().AddSuperCard(SCard_New("1", 3), "抽卡");
    std::optional<SCard_New> held = gods().GETSCard("1");
    ASSERT_TRUE(held);
    EXPECT_EQ(held->level, 2) << "the row's initLevel, not the asked 3";
    EXPECT_TRUE(held->isNew);
    EXPECT_EQ(held->chipCount, 0);
    EXPECT_FALSE(gods().isNewSuperCard("1"));
    EXPECT_EQ(testsupport::PostedField("rank/uploadTindelScore", "score"),
              std::vector<nlohmann::ordered_json>{100});
    // Stays false when no such event was written. If there are several, the last one decides.
    bool tracked = false;
    for (const auto& line : testsupport::AnalyticsLines())
        if (line.eventId == "superCard_get")
            tracked = line.data == R"({"source":"抽卡","giant_name":"雷神"})";
    EXPECT_TRUE(tracked);

    // Cleared by hand, so that the copy granted next would be caught if it marked the card as new
    // again.
    cards().SuperCardDict.find("1")->second.isNew = false;
    gods().AddSuperCard(SCard_New("1", 5), "联动获取神Tindel");
    // GETSCard hands back a copy, so the card must be fetched again to see the grant.
    held = gods().GETSCard("1");
    // The copy is converted by the row for the held level 2, which gives 7 chips. The 5 asked for
    // has no influence on the level, and the row's 70 points are not booked here.
    EXPECT_EQ(held->chipCount, 7);
    EXPECT_EQ(held->level, 2);
    EXPECT_FALSE(held->isNew) << "only the first grant marks it new";
    EXPECT_EQ(cards().giantPoint, 0) << "no giant points are paid here";

    // The first grant stores the card at level 1. The second finds no row for that level, so it
    // adds no chips.
    gods().AddSuperCard(SCard_New("2", 1), "抽卡");
    gods().AddSuperCard(SCard_New("2", 1), "抽卡");
    EXPECT_EQ(gods().GETSCard("2")->chipCount, 0) << "no convert row for level 1";
    std::vector<std::string> order;
    for (const SCard_New& card : gods().getActiveSuperCard()) order.push_back(card.Id);
    EXPECT_EQ(order, (std::vector<std::string>{"1", "2"}));

    engine::Debug::ClearCapture();
    gods().AddSuperCard(SCard_New("9"), "抽卡");
    EXPECT_FALSE(gods().GETSCard("9")) << "an unknown id grants nothing";
}

// A refresh replaces the stored card as a whole, level and chips together, and marks the data as
// changed. For a card that is not held it logs an error and stores nothing, so it cannot serve as
// a grant.
TEST_F(GodCardManager, RefreshStoresOnlyHeldCards) {
    gods().AddSuperCard(SCard_New("2"), "抽卡");
    SCard_New raised("2", 4);
    raised.chipCount = 1;
    cards().ResetDirty();
    gods().RefreshSuperCard(raised);
    EXPECT_EQ(*gods().GETSCard("2"), raised);
    EXPECT_TRUE(cards().IsDitty());
    engine::Debug::ClearCapture();
    gods().RefreshSuperCard(SCard_New("1", 3));
    EXPECT_FALSE(gods().GETSCard("1"));
    EXPECT_TRUE(engine::Debug::CaptureContains("神卡不存在", engine::LogType::Error));
}

// Reuses the god card tables. From here on the bare name means this fixture, so the card type is
// written ::SCard_New; the tests above come before this line and can use the bare name.
class SCard_New : public GodCardManager {};

// With an id alone the level comes from the table row; a level given explicitly is kept as it is.
// The older SCard follows the same rule but stores isNew as a number.
TEST_F(SCard_New, TheIdConstructorAndTheOldFormTakeTheRowsLevel) {
    EXPECT_EQ(::SCard_New("1").level, 2);
    EXPECT_EQ(::SCard_New("1", 5).level, 5);
    EXPECT_EQ(::SCard_New().level, 0);
    EXPECT_EQ(::SCard_New("nope").level, 0) << "an unknown id keeps level 0";
    EXPECT_TRUE(::SCard_New("1", 5).ReachMaxLevel());
    EXPECT_FALSE(::SCard_New("1", 4).ReachMaxLevel());
    // An unknown id has no maximum level to reach, so even level 9 answers false.
    EXPECT_FALSE(::SCard_New("nope", 9).ReachMaxLevel());
    SCard old("1");
    EXPECT_EQ(old.level, 2);
    EXPECT_EQ(old.isNew, 1);
    // A level above the maximum of 5 counts as reached too.
    EXPECT_TRUE(SCard("1", 6).ReachMaxLevel());
}

}  // namespace card_queries_test
