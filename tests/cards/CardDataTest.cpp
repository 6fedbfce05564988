// The card record: its stored form in table order with the order of its maps, the slot map's
// first fill, gaining and raising giants with their reports, groups, the mission counts, the
// super-card sort and the first super-card migration.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CardsFixture.h"
#include "engine/base/Debug.h"
#include "support/AnalyticsLines.h"
#include "support/RequestLog.h"

namespace card_data_test {

using cardstest::Card;
using cardstest::Skill;

// Each test starts from the same small tables: giants "1" and "3" of rarity 3, "2" of rarity 4,
// "x" of rarity 6, and three convert rows. The tests act on a bare `::CardData` for storage and
// slots, and on cards() where tables, reports or the change mark are involved. The fixture hides
// the game's class of the same name, hence the leading `::`.
class CardData : public cardstest::CardsTest {
protected:
    void SetUp() override {
        CardsTest::SetUp();
        const CardSkill pop = Skill(EffectType::总兵种上限增加x);
        tables->GiantCards = {Card("1", 3, {pop, pop, pop}), Card("2", 4, {pop, pop, pop, pop}),
                              Card("3", 3, {pop, pop, pop, pop, pop}, 1, 5), Card("x", 6, {})};
        tables->GodCards = {Card("1", 5, {}, 1, 0, true)};
        // Star 3 appears twice on purpose. The migration test expects 4 chips per copy, from the
        // first row, so taking the last match would show up as 99.
        tables->CardConverts = {{3, 4, 30}, {5, 6, 50}, {3, 99, 99}};
        // Called after the tables are filled; a test that changes them further calls it again.
        Use();
    }
    // Lists entries as "id:level" in the map's own order, so one comparison covers both the order
    // and the levels.
    static std::vector<std::string> Keys(const engine::OrderedMap<std::string, SCard_New>& map) {
        std::vector<std::string> keys;
        for (const auto& [key, card] : map) keys.push_back(key + ":" + std::to_string(card.level));
        return keys;
    }
};

TEST_F(CardData, StoredFormKeepsTableOrderMapOrderAndUnknownMembers) {
    ::CardData record;
    EXPECT_TRUE(record.slotDict.empty()) << "the plain constructor seats no slots";
    EXPECT_EQ(record.singleDrawBeginTime, "0");
    EXPECT_EQ(record.sortType, 1);
    // The keys go in as 10, 2, 1. A map sorted by text would give back 1, 10, 2, so the output
    // below shows that insertion order is kept.
    record.giantStar.insert_or_assign("10", 2);
    record.giantStar.insert_or_assign("2", 3);
    record.giantStar.insert_or_assign("1", 1);
    record.tenMulDrawCache_new["1"] = {CardCache{"5", false, true, 2}};
    record.SuperCardDict.insert_or_assign("9", SCard_New("9", 2));
    record.SuperCardDict.insert_or_assign("3", SCard_New("3", 1));
    record.SuperCards = {SCard("3", 4)};
    std::string text;
    ASSERT_TRUE(record.ToJsonText(text));
    nlohmann::ordered_json doc = nlohmann::ordered_json::parse(text);
    std::vector<std::string> keys;
    for (const auto& [key, value] : doc.items()) keys.push_back(key);
    // The whole list is compared, so adding, renaming or moving a stored member fails here.
    EXPECT_EQ(keys, (std::vector<std::string>{"GetFileName",
                                              "isFirstLoad",
                                              "giantPoint",
                                              "group",
                                              "lockedGroup",
                                              "giantStar",
                                              "slotDict",
                                              "singleDrawCount",
                                              "singleDrawBeginTime",
                                              "sortType",
                                              "unlockNewGiant",
                                              "moreIronAdditionLevels",
                                              "moreAdditionLevel",
                                              "singleDrawCache_new",
                                              "multiDrawCache_new",
                                              "tenMulDrawCache_new",
                                              "linkMultiDrawCache_new",
                                              "halloweenDrawCache_new",
                                              "SuperCards",
                                              "SuperCardDict",
                                              "addGaintPointSuccess",
                                              "settledDrawCache",
                                              "settledDrawType",
                                              "settledDrawPointsPaid",
                                              "drawRequests"}));
    EXPECT_EQ(doc["giantStar"].dump(), R"({"10":2,"2":3,"1":1})");
    EXPECT_EQ(doc["tenMulDrawCache_new"].dump(),
              R"({"1":[{"id":"5","isSuper":false,"isN":true,"cardCount":2}]})");
    // An SCard built from just an id and a level is stored with id 0 and isNew 1.
    EXPECT_EQ(doc["SuperCards"].dump(), R"([{"id":0,"CardID":"3","level":4,"isNew":1}])");

    // A member the class does not know, appended last. It has to survive reading and writing, so
    // that a record holding more than this class understands loses nothing.
    doc["comesLater"] = {{"a", 1}};
    ::CardData read;
    ASSERT_TRUE(read.FromJsonText(doc.dump()));
    EXPECT_EQ(read.giants(), (std::vector<std::string>{"10", "2", "1"}));
    EXPECT_EQ(Keys(read.SuperCardDict), (std::vector<std::string>{"9:2", "3:1"}));
    ASSERT_EQ(read.tenMulDrawCache_new.find("1")->second.size(), 1u);
    EXPECT_EQ(read.tenMulDrawCache_new.find("1")->second[0].cardCount, 2);
    std::string again;
    ASSERT_TRUE(read.ToJsonText(again));
    // Objects of ordered_json compare as sequences, so the members must also come back in the same
    // order, with the unknown one still at the end.
    EXPECT_EQ(nlohmann::ordered_json::parse(again), doc) << "the unknown member is written back";
}

TEST_F(CardData, TheSlotMapIsFilledOnFirstUse) {
    auto first = std::static_pointer_cast<::CardData>(::CardData().GetDefault());
    EXPECT_EQ(first->slotDict.size(), 10u);
    ::CardData record;
    // Asking for a slot on an empty map first fills in the ten slots, each without a giant, and
    // then answers with the empty id. GetDefault does this filling at once, while the plain
    // constructor leaves it to this call.
    EXPECT_EQ(record.GetSlotGiantId("3"), "");
    std::vector<std::string> slots;
    for (const auto& [slot, giant] : record.slotDict) slots.push_back(slot);
    EXPECT_EQ(slots, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    record.slotDict.insert_or_assign("3", "2");
    // The filling happens just for an empty map: a second lookup finds the giant placed in slot 3
    // and does not overwrite it.
    EXPECT_EQ(record.GetSlotGiantId("3"), "2");
    engine::Debug::ClearCapture();
    // An unknown slot gives the same empty id as a free one; the log line is what tells them
    // apart.
    EXPECT_EQ(record.GetSlotGiantId("11"), "");
    EXPECT_TRUE(engine::Debug::CaptureContains("没有这个卡槽: 11"));
}

TEST_F(CardData, GainingAndRaisingGiantsReportsAndRefusesWhatWouldFail) {
    settings().useOfficialServer = true;  // the level-up event is gated
    // A row holds a star level followed by the score for each rarity, beginning with rarity 3. At
    // star 1 a giant of rarity 3 is worth 10 and one of rarity 4 is worth 20.
    tables->GiantCardScoreData.CardRarityDatas = {{1, 10, 20, 0, 0}, {2, 15, 30, 0, 0}, {3, 25, 0, 0, 0}};
    Use();
    testsupport::RequestLogOn log;
    cards().GainGiant("1", 1);
    cards().GainGiant("2", 1);
    using Values = std::vector<nlohmann::ordered_json>;
    // The uploaded score is the total over the owned giants: 10 for giant "1", then 10 + 20 = 30
    // once "2" joins.
    EXPECT_EQ(testsupport::PostedField("rank/uploadTindelScore", "score"), (Values{10, 30}));
    EXPECT_EQ(testsupport::PostedField("rank/uploadRankInfo", "type"), (Values{3, 3}));
    EXPECT_EQ(testsupport::PostedField("rank/uploadRankInfo", "typeValue"), (Values{"1", "2"}));
    EXPECT_TRUE(cards().IsDitty());

    cards().UpgradeStar("1");
    EXPECT_EQ(cards().giantStar.find("1")->second, 2);
    // Giant "1" at star 2 counts 15 in place of 10, and "2" still counts 20, which makes 35.
    EXPECT_EQ(testsupport::PostedField("rank/uploadTindelScore", "score").back(), 35);
    EXPECT_EQ(RankListManager::Instance()->CurTindelRankScore, 35);
    // Stays false if the event was never sent; if there are several, the last one decides. The
    // data is compared as text, so the order of its members counts too.
    bool levelUp = false;
    for (const auto& line : testsupport::AnalyticsLines())
        if (line.eventId == "quillo_game_levelup")
            levelUp = line.data == R"({"aflevel":2,"beLevel":1,"changeLevel":1,"id":1,"type1":"giant"})";
    EXPECT_TRUE(levelUp);

    // Gaining an owned giant, raising one not owned or at its top: logged, nothing changes.
    cards().UpgradeStar("1");
    engine::Debug::ClearCapture();
    cards().GainGiant("1", 1);
    cards().UpgradeStar("1");
    cards().UpgradeStar("3");
    // Still 3: gaining an owned giant does not set it back to the star 1 passed in, and raising it
    // at the top adds nothing.
    EXPECT_EQ(cards().giantStar.find("1")->second, 3);
    EXPECT_FALSE(cards().giantStar.contains("3"));
    EXPECT_TRUE(engine::Debug::CaptureContains("已拥有伟Tindel 1"));
    EXPECT_TRUE(engine::Debug::CaptureContains("伟Tindel 1 已达最高星级"));
    EXPECT_TRUE(engine::Debug::CaptureContains("未拥有伟Tindel 3"));

    // An awakening giant rises past its ordinary top; an id that is no number still rises.
    cards().GainGiant("3", 3);
    cards().UpgradeStar("3");
    EXPECT_EQ(cards().giantStar.find("3")->second, 4);
    cards().GainGiant("x", 1);
    cards().UpgradeStar("x");
    EXPECT_EQ(cards().giantStar.find("x")->second, 2);
}

TEST_F(CardData, GroupsAndMissionCounts) {
    // A gained group enters both lists. Unlocking takes it out of lockedGroup and leaves it in
    // group; unlocking "9", which was never gained, changes neither.
    cards().GainGroup("4");
    cards().GainGroup("2");
    cards().UnlockGroup("4");
    cards().UnlockGroup("9");
    EXPECT_EQ(cards().group, (std::vector<std::string>{"4", "2"}));
    EXPECT_EQ(cards().lockedGroup, (std::vector<std::string>{"2"}));

    // The star count takes giants at or above the given star: 3, 1, 5 and 6 give four for star 1
    // and three for star 3, including "gone", which has no table entry. The rarity count needs the
    // table and matches exactly: "1" and "3" for rarity 3, "2" for rarity 4, and "gone" is left
    // out.
    cards().giantStar = {{"1", 3}, {"2", 1}, {"3", 5}, {"gone", 6}};
    EXPECT_EQ(cards().GetTargetStarGiantCount(1), 4);
    EXPECT_EQ(cards().GetTargetStarGiantCount(3), 3);
    EXPECT_EQ(cards().GetTargetRarityGiantCount(3), 2);
    EXPECT_EQ(cards().GetTargetRarityGiantCount(4), 1);
}

TEST_F(CardData, SuperCardSortIsStableByLevelHighestFirst) {
    cards().SuperCardDict = {{"a", SCard_New("a", 2)},
                             {"b", SCard_New("b", 5)},
                             {"c", SCard_New("c", 5)},
                             {"d", SCard_New("d", 1)}};
    // Filling the map directly is not what should be measured, so the mark is cleared and the
    // later check depends on the sort alone.
    cards().ResetDirty();
    cards().SuperCardSort();
    // "b" and "c" both have level 5 and keep the order they were inserted in.
    EXPECT_EQ(Keys(cards().SuperCardDict), (std::vector<std::string>{"b:5", "c:5", "a:2", "d:1"}));
    EXPECT_TRUE(cards().IsDitty());
}

TEST_F(CardData, MigrationOneTurnsSurplusCopiesIntoChipsAndNeverStopsHalfway) {
    // "A" occurs three times, at stars 3, 5 and 3. The highest copy becomes the card and the two
    // others become chips at the rate of their own star, 2 x 4 = 8. "B" has a single copy, so it
    // yields no chips.
    cards().SuperCards = {SCard("A", 3), SCard("A", 5), SCard("B", 1), SCard("A", 3), SCard("C", 2)};
    // "C" is already converted, at a higher level than its old copy. It must come out at 4, not 2,
    // and it stays first in the map because it was there before the migration.
    cards().SuperCardDict.insert_or_assign("C", SCard_New("C", 4));
    engine::Debug::ClearCapture();
    cards().ConvertDataToNewSuperCard();
    EXPECT_EQ(Keys(cards().SuperCardDict), (std::vector<std::string>{"C:4", "A:5", "B:1"}));
    EXPECT_EQ(cards().SuperCardDict.find("A")->second.chipCount, 2 * 4) << "the first convert row of star 3";
    EXPECT_EQ(cards().SuperCardDict.find("B")->second.chipCount, 0);
    EXPECT_EQ(cards().SuperCardDict.find("C")->second.level, 4) << "an entry already there is kept";
    EXPECT_TRUE(engine::Debug::CaptureContains("神卡已转换过: C"));
    EXPECT_EQ(cards().SuperCards.size(), 5u) << "the old list stays";
}

}  // namespace card_data_test
