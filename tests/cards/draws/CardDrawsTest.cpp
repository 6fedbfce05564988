// The random rules of the card draws, replayed against the same seeded stream: which card each
// roll yields, the activity coefficients, the event pool, the god-card pick, the cool-down, the
// price factor and the free single draw; and the draw-activity banner.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "cards/CardEffectHelper.h"
#include "cards/CardManager.h"
#include "cards/CardUtils.h"
#include "cards/CardsFixture.h"
#include "cards/DrawActivityItem.h"
#include "cards/GodCardManager.h"
#include "core/TimeUtils.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "engine/base/Debug.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "net/DrawActivity.h"
#include "net/NetTime.h"
#include "shop/Purchaser.h"

namespace card_draws_test {

using cardstest::Card;

// Builds a table row whose draw weight is the point of interest. The default top level 3 lies
// below SR, so tests that do not care about rarity can leave it out.
GodCard Weighted(const std::string& id, int weight, int maxLevel = 3, bool isGod = false) {
    GodCard card = Card(id, maxLevel, {}, 1, 0, isGod);
    card.weight = weight;
    return card;
}

// Each entry pairs a card id with its coefficient. Giants and gods go into separate lists, since
// the same id may exist in both.
DrawActivity Featuring(std::vector<ActivityGiantInfo> giants, std::vector<ActivityGiantInfo> gods = {}) {
    DrawActivity info;
    info.giant.list = std::move(giants);
    info.superGiant.list = std::move(gods);
    return info;
}

// The fixture predicts a draw by replay: it seeds the generator, reads the first roll, seeds it
// again and lets the draw consume that same roll. This holds only as long as the draw's first
// random call covers the same range, so an extra roll ahead of it would break the tests that rely
// on it.
class CardUtils : public cardstest::CardsTest {
protected:
    // The roll the draw takes first from this seed, over `values` values.
    static int FirstRoll(int seed, int values) {
        engine::Random::InitState(seed);
        // The upper bound is excluded, so 11 values mean the rolls 0 to 10.
        return engine::Random::Range(0, values);
    }
    // For each seed, the roll over `values` values and what the draw gave from the same seed,
    // until every roll has been seen.
    template <class Draw>
    std::map<int, std::string> ByRoll(int values, Draw draw) {
        std::map<int, std::string> seen;
        // Seeds are tried until each roll has turned up once. The limit keeps the loop finite if a
        // roll is not reached, and the size check after it then reports the gap.
        for (int seed = 1; seed < 5000 && static_cast<int>(seen.size()) < values; ++seed) {
            int r = FirstRoll(seed, values);
            // FirstRoll has used up the first number, so the generator is seeded again before the
            // draw.
            engine::Random::InitState(seed);
            // emplace keeps the first result for a roll, so later seeds with the same roll do not
            // overwrite it.
            seen.emplace(r, draw());
        }
        EXPECT_EQ(static_cast<int>(seen.size()), values);
        return seen;
    }
    // The prefix keeps the giant 5 and the god card 5 apart, as their ids are equal.
    static std::string Name(const CardCache& c) { return (c.isSuper ? "god " : "") + c.id; }
};

class GodCardManager : public CardUtils {};

TEST_F(CardUtils, TheWalkTakesTheFirstCardWhoseRunningTotalExceedsTheRollAndTheLastRollFallsToTheFirst) {
    tables->GiantCards = {Weighted("1", 4), Weighted("2", 6)};
    // The god card's weight of 50 would change the range if it were counted. With checkSuper false
    // the sum stays 4 + 6 = 10.
    tables->GodCards = {Weighted("1", 50, 5, true)};
    Use();
    engine::Debug::ClearCapture();
    // A sum of 10 gives 11 possible rolls. 0 to 3 fall to card 1 and 4 to 9 to card 2, while 10
    // lies past the last running total, so it is logged and goes to the first card.
    auto seen = ByRoll(11, [] { return Name(::CardUtils::Instance()->GetRanGiantId(nullptr, false)); });
    for (int r = 0; r <= 10; ++r) EXPECT_EQ(seen[r], r < 4 || r == 10 ? "1" : "2") << "r " << r;
    EXPECT_TRUE(engine::Debug::CaptureContains("超出总权重范围，随机值：10"));
}

TEST_F(CardUtils, CoefficientsTruncateTheirProductAndApplyOnlyToTheIdTheyName) {
    tables->GiantCards = {Weighted("5", 3), Weighted("6", 3), Weighted("7", 4)};
    tables->GodCards = {Weighted("5", 2, 5, true)};
    Use();
    ::CardUtils* cards = ::CardUtils::Instance();
    // 1.5 × 3 = 4, 0.2 × 3 = 0: the sum is 4 + 0 + 4.
    DrawActivity info = Featuring({{"5", 1.5}, {"6", 0.2}});
    // With weights 4, 0 and 4 the rolls 0 to 3 give card 5 and 4 to 7 give card 7. Card 6 has lost
    // its whole share to truncation, and 8 falls to the first card.
    auto seen = ByRoll(9, [&] { return Name(cards->GetRanGiantId(&info, false)); });
    for (int r = 0; r <= 8; ++r) EXPECT_EQ(seen[r], r < 4 || r == 8 ? "5" : "7") << "r " << r;

    // The god card 5 at coe 2 weighs 4 only with checkSuper, and leaves the giant 5 alone.
    DrawActivity god = Featuring({}, {{"5", 2.0}});
    // The giants weigh 3, 3 and 4 and the god card 2 × 2 = 4, a sum of 14 and so 15 rolls. The
    // gods are walked after the giants: 10 to 13 give the god card and 14 falls back to the first
    // giant.
    auto withGods = ByRoll(15, [&] { return Name(cards->GetRanGiantId(&god, true)); });
    for (int r = 0; r <= 14; ++r) {
        const char* want = r < 3 || r == 14 ? "5" : r < 6 ? "6" : r < 10 ? "7" : "god 5";
        EXPECT_EQ(withGods[r], want) << "r " << r;
    }
    auto map = ::CardUtils::getActivityGiantMap(&god, true);
    // The suffix on the key is what stops a god card's coefficient from reaching the giant with
    // the same id.
    EXPECT_EQ(map, (std::map<std::string, double>{{"5_super", 2.0}}));
    EXPECT_TRUE(::CardUtils::getActivityGiantMap(&god, false).empty());
    EXPECT_TRUE(::CardUtils::getActivityGiantMap(nullptr, true).empty());
}

TEST_F(CardUtils, WithoutCheckSuperNoGodCardIsEverDrawn) {
    // The sum is 1, so the roll is 0 or 1. The first is card 1's own share and the second the
    // fallback, which leaves nothing for the card of weight 0.
    tables->GiantCards = {Weighted("1", 1), Weighted("2", 0)};
    tables->GodCards = {Weighted("1", 1000, 5, true)};
    Use();
    for (int seed = 1; seed < 200; ++seed) {
        engine::Random::InitState(seed);
        CardCache c = ::CardUtils::Instance()->GetRanGiantId(nullptr, false);
        ASSERT_FALSE(c.isSuper);
        ASSERT_EQ(c.id, "1") << "weight 0 is never drawn, and the end of the walk falls to the first";
    }
}

TEST_F(CardUtils, EachCardIsDrawnInItsShareOfTheSumPlusOne) {
    tables->GiantCards = {Weighted("1", 100), Weighted("2", 40), Weighted("3", 15), Weighted("4", 5)};
    tables->GodCards = {Weighted("1", 30, 5, true), Weighted("2", 10, 6, true)};
    Use();
    DrawActivity info = Featuring({{"3", 2.0}}, {{"2", 3.0}});
    // Effective weights 100, 40, 30, 5, 30, 30; the first giant also takes the last roll.
    const std::map<std::string, double> weights = {{"1", 101}, {"2", 40},     {"3", 30},
                                                   {"4", 5},   {"god 1", 30}, {"god 2", 30}};
    // The effective weights add up to 235, and the one extra roll makes 236. Card 1 is thus
    // expected in 101 of 236 draws, about 0.428.
    const double values = 236;
    std::map<std::string, int> counts;
    // The generator is seeded once for the whole run, since this test measures shares and not
    // single rolls. Over a million draws the random spread is about 0.0005 at most, far inside the
    // tolerance of 0.01.
    engine::Random::InitState(11);
    const int draws = 1000000;
    for (int i = 0; i < draws; ++i) ++counts[Name(::CardUtils::Instance()->GetRanGiantId(&info, true))];
    for (const auto& [name, w] : weights)
        EXPECT_NEAR(counts[name] / static_cast<double>(draws), w / values, 0.01) << name;
}

TEST_F(CardUtils, TheEventPoolGivesTheFeaturedGodCardForItsTwentyOneLastValues) {
    // Table weights 979 in all.
    tables->GiantCards = {Weighted("1", 900), Weighted("2", 79)};
    tables->GodCards = {Weighted("3", 1, 5, true)};
    Use();
    // The coefficient of 5 on card 1 is there to be ignored: if it counted, the boundary between
    // cards 1 and 2 would move away from 900.
    DrawActivity info = Featuring({{"1", 5.0}}, {{"3", 1.0}});
    DrawActivity empty;
    int god = 0, giant1 = 0, fallback = 0;
    for (int seed = 1; seed < 3000; ++seed) {
        int a = FirstRoll(seed, 1000);
        engine::Random::InitState(seed);
        CardCache c = ::CardUtils::Instance()->GetRanLinkGiantId(&info);
        // The table fills the rolls 0 to 978, and 979 to 999 are the 21 values that belong to the
        // featured god card.
        if (a >= 979) {
            ++god;
            EXPECT_EQ(Name(c), "god 3") << a;
            // The seed is set again before each call, so the empty and the null record meet the
            // same high roll. Both then give the god card 7, although the table does not list it.
            engine::Random::InitState(seed);
            EXPECT_EQ(Name(::CardUtils::Instance()->GetRanLinkGiantId(&empty)), "god 7");
            engine::Random::InitState(seed);
            fallback += Name(::CardUtils::Instance()->GetRanLinkGiantId(nullptr)) == "god 7";
        } else {
            EXPECT_EQ(Name(c), a < 900 ? "1" : "2") << "coefficients do not count here: " << a;
            giant1 += a < 900;
        }
    }
    // These counts guard against an empty success: if no seed reached one of the branches, its
    // checks above would not have run at all.
    EXPECT_GT(god, 0);
    EXPECT_EQ(fallback, god);
    EXPECT_GT(giant1, 0);
}

TEST_F(GodCardManager, PicksByWholeMultipliersAndUniformlyWhenAllWeightsAreZero) {
    tables->GodCards = {Weighted("1", 10, 5, true), Weighted("2", 10, 5, true), Weighted("3", 10, 5, true),
                        Weighted("4", 10, 5, true)};
    Use();
    ::GodCardManager* gods = ::GodCardManager::Instance();
    // 0.5, 1 and 1.9 count as 1; 2.7 as 2: weights 10, 10, 10, 20 over r in 0..49.
    DrawActivity info = Featuring({}, {{"1", 0.5}, {"2", 1.0}, {"3", 1.9}, {"4", 2.7}});
    // The range here is exactly the sum, 50 values with no extra roll, so no fallback to the first
    // card is involved.
    auto seen = ByRoll(50, [&] { return gods->getRandomSuperCard(&info); });
    // Each of the first three cards owns ten rolls and the fourth owns 30 to 49. For r = 45 the
    // division gives 5, which is capped to 4.
    for (int r = 0; r < 50; ++r) EXPECT_EQ(seen[r], std::to_string(r / 10 + 1 > 4 ? 4 : r / 10 + 1)) << r;

    // With all weights zero there is no range to walk, so the pick must spread over all the cards.
    // Over 199 seeds each of the four has to appear at least once.
    for (GodCard& row : tables->GodCards) row.weight = 0;
    Use();
    std::set<std::string> picked;
    for (int seed = 1; seed < 200; ++seed) {
        engine::Random::InitState(seed);
        picked.insert(gods->getRandomSuperCard(&info));
    }
    EXPECT_EQ(picked, (std::set<std::string>{"1", "2", "3", "4"}));
}

TEST_F(CardUtils, TheRarityTestsLookAtGiantsOnly) {
    tables->GiantCards = {Weighted("1", 1, 3), Weighted("2", 1, 4), Weighted("3", 1, 5), Weighted("4", 1, 6)};
    // The god card shares id 4 with the SSSR giant, so a test that looked at the id alone would
    // take it for one.
    tables->GodCards = {Weighted("4", 1, 6, true)};
    Use();
    ::CardUtils* cards = ::CardUtils::Instance();
    const std::vector<CardCache> set = {{"4", true}, {"2"}, {"4"}};
    // The result is the position in the set and not a yes or no. The god card at index 0 is passed
    // over, the giant at index 2 is found, and -1 means there is none.
    EXPECT_EQ(cards->IsDrawSSSR(set), 2);
    EXPECT_EQ(cards->IsDrawSSSR(std::vector<CardCache>{{"4", true}, {"3"}}), -1);
    EXPECT_TRUE(cards->IsDrawSR(set));
    EXPECT_FALSE(cards->IsDrawSR(std::vector<CardCache>{{"1"}, {"2", true}}));
    EXPECT_TRUE(cards->IsDrawSSR(std::vector<CardCache>{{"3"}}));
    EXPECT_FALSE(cards->IsDrawSSR(std::vector<CardCache>{{"2"}, {"4", true}}));
    EXPECT_TRUE(::CardUtils::IsDrawTargetGiant(set, "2"));
    EXPECT_FALSE(::CardUtils::IsDrawTargetGiant(set, "3"));
    EXPECT_EQ(::CardUtils::GetRanGiantId(std::vector<std::string>{}), "");
    EXPECT_EQ(::CardUtils::GetRanGiantId(std::vector<std::string>{"9"}), "9");
}

TEST_F(CardUtils, ThePriceFactorHalvesForTheNewcomerAndAgainForTheMonthlyCard) {
    struct Case {
        bool card;
        int count;
        double factor;
    };
    // The two halvings multiply, so the card and a newcomer count of 2 give 0.5 × 0.5 = 0.25. A
    // count of zero or below grants no newcomer discount.
    for (Case c : {Case{true, 0, 0.5}, Case{true, 2, 0.25}, Case{false, 3, 0.5}, Case{false, 0, 1.0},
                   Case{false, -1, 1.0}})
        EXPECT_EQ(::CardUtils::GetDiscount(c.card, c.count), c.factor) << c.card << " " << c.count;
}

TEST_F(CardUtils, TheCoolDownAndTheFreeSingleDraw) {
    cardConfig->singleDrawCD = 300;
    cardConfig->singleDrawDailyCount = 3;
    Use();
    // Effect 34 gives one more draw a day.
    AdditionData extra;
    extra.coe = {1};
    ::CardManager::Instance()->addition["34"] = {extra};
    ASSERT_EQ(CardEffectHelper::GetExtraSingleDrawCount(), 1);
    Purchaser::activeCards = {ShopCard::权益卡};
    // Five draws lie between the two limits: below 3 + 2 + 1 = 6 with the monthly card, above 3 +
    // 0 + 1 = 4 without it. The same count can thus show both answers.
    cards().singleDrawCount = 5;

    EXPECT_EQ(::CardUtils::Instance()->GetNextCanDrawTimeS(), 0) << "\"0\" is never";
    EXPECT_EQ(::CardUtils::GetRestTime(300, "0"), 0);
    // An empty optional differs from both answers, so the first check also proves that the
    // callback was called.
    std::optional<bool> heard;
    ::CardManager::Instance()->CanSingleDraw([&](bool open) { heard = open; });
    EXPECT_EQ(heard, true) << "5 < 3 + 2 + 1 with no cool-down";

    cards().singleDrawBeginTime = std::to_string(NetTime::Now().AddSeconds(-100).Ticks());
    // 100 of the 300 seconds have passed, which leaves 200. The tolerance covers the time that
    // runs on between the two readings of the clock.
    EXPECT_NEAR(::CardUtils::GetRestTime(300, cards().singleDrawBeginTime), 200, 0.01);
    ::CardManager::Instance()->CanSingleDraw([&](bool open) { heard = open; });
    EXPECT_EQ(heard, false) << "the cool-down runs";
    // The next draw time is a point in time in whole seconds, not a remaining duration, so it may
    // differ by one second from the value computed here.
    const int64_t next = ::CardUtils::Instance()->GetNextCanDrawTimeS();
    EXPECT_NEAR(static_cast<double>(next),
                static_cast<double>(Fennick::TimeUtils::ConvertDateTimeToUtc_10(NetTime::Now()) + 200), 1);

    // The cool-down is reset, so the refusal that follows can come only from the count.
    cards().singleDrawBeginTime = "0";
    Purchaser::activeCards.clear();
    ::CardManager::Instance()->CanSingleDraw([&](bool open) { heard = open; });
    EXPECT_EQ(heard, false) << "5 < 3 + 0 + 1 fails without the monthly card";
    ::CardManager::Instance()->CanSingleDraw(nullptr);  // a null callback is not called
}

TEST_F(CardUtils, UnknownFeaturedIdsAreDroppedWithALogLine) {
    tables->GiantCards = {Weighted("1", 1), Weighted("2", 1)};
    tables->GodCards = {Weighted("1", 1, 5, true)};
    Use();
    // Each list has one unknown and one known id, in the same order. The known entry must survive
    // as the new first element, and each list is checked against its own table.
    DrawActivity info = Featuring({{"1001", 1.5}, {"2", 2.0}}, {{"2001", 2.0}, {"1", 1.0}});
    engine::Debug::ClearCapture();
    ::CardManager::DropUnknownFeatured(info);
    ASSERT_EQ(info.giant.list.size(), 1u);
    EXPECT_EQ(info.giant.list[0].id, "2");
    ASSERT_EQ(info.superGiant.list.size(), 1u);
    EXPECT_EQ(info.superGiant.list[0].id, "1");
    EXPECT_TRUE(engine::Debug::CaptureContains("1001"));
    EXPECT_TRUE(engine::Debug::CaptureContains("2001"));
}

class DrawActivityItem : public cardstest::CardsTest {
protected:
    void SetUp() override {
        CardsTest::SetUp();
        tables->GiantCards = {Weighted("1", 1), Weighted("2", 1)};
        tables->GodCards = {Weighted("1", 1, 5, true)};
        Use();
        engine::GameObject* go = engine::GameObject::Create("drawActivity");
        item = go->AddComponent<::DrawActivityItem>();
        // There are three slots for at most two featured giants. All start hidden, so a visible
        // one was switched on by Refresh, and the third has to stay off.
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* b = engine::GameObject::Create("giant" + std::to_string(i), go->transform());
            item->giant_btn.push_back(b->AddComponent<engine::Button>());
            item->giant_img.push_back(b->AddComponent<engine::RawImage>());
            b->SetActive(false);
        }
        item->tips_txt = engine::GameObject::Create("tips", go->transform())->AddComponent<engine::Text>();
        item->curdown_txt =
            engine::GameObject::Create("curdown", go->transform())->AddComponent<engine::Text>();
        // The god card's slot is left active, unlike the giant slots, so the tests can tell that
        // it really gets hidden.
        engine::GameObject* super = engine::GameObject::Create("SuperCard", go->transform());
        super->AddComponent<engine::Button>();
        item->SuperCard = super;
        item->SuperCardImg = super->AddComponent<engine::RawImage>();
    }
    ::DrawActivityItem* item = nullptr;
};

TEST_F(DrawActivityItem, FillsTheFeaturedGiantsTheTipAndForTheMonthlyCardTheGodCard) {
    auto info = std::make_shared<DrawActivity>(Featuring({{"1", 2.0}, {"2", 1.5}}, {{"1", 1.5}}));
    info->giant.cutdown = 100;
    info->superGiant.cutdown = 90;
    item->Refresh(info, false);
    EXPECT_TRUE(item->giant_btn[0]->gameObject()->activeSelf());
    EXPECT_TRUE(item->giant_btn[1]->gameObject()->activeSelf());
    EXPECT_FALSE(item->giant_btn[2]->gameObject()->activeSelf()) << "beyond the featured giants";
    EXPECT_FALSE(item->SuperCard->activeSelf());
    // The coefficient 2.0 is printed as "2", without a trailing fraction, while 1.5 keeps its
    // decimal in the check further down.
    EXPECT_NE(item->tips_txt->text().find("<color=red><size=40>2</size></color>"), std::string::npos)
        << item->tips_txt->text();
    EXPECT_EQ(::CardManager::activityCutdown, 100);

    // With the monthly card the same record is shown from the god card's side: the tip takes its
    // coefficient, and the countdown takes its 90 seconds instead of the giants' 100.
    item->Refresh(info, true);
    EXPECT_TRUE(item->SuperCard->activeSelf());
    EXPECT_NE(item->tips_txt->text().find("<size=40>1.5</size>"), std::string::npos)
        << item->tips_txt->text();
    EXPECT_EQ(::CardManager::activityCutdown, 90);

    ::CardManager::activityCutdown = 3725.7;
    // The label is written in the frame update. The remaining seconds are cut to a whole number,
    // so 3725.7 is shown as 3725.
    Frames(1);
    EXPECT_EQ(item->curdown_txt->text(), TimeUtils::GetTimeStr(3725) + LocalizationHelper::GetWord("后结束"));
}

TEST_F(DrawActivityItem, ANullRecordOrOneWithoutGiantsLeavesTheTexts) {
    item->tips_txt->text("before");
    item->Refresh(nullptr, true);
    EXPECT_EQ(item->drawActivityInfo, nullptr);
    // A record with empty lists differs from a null one, yet both must leave the tip alone. The
    // text "before" would reveal any write to it.
    item->Refresh(std::make_shared<DrawActivity>(), true);
    EXPECT_EQ(item->tips_txt->text(), "before");
    EXPECT_FALSE(item->SuperCard->activeSelf());
}

}  // namespace card_draws_test
