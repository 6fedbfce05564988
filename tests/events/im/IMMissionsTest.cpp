// The IM mission board: filling a fresh board and a finished mission's slot by the types' group
// rules, the progress credits of the ten types, the texts, targets and icons, and the rewards.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "cards/CardUtils.h"
#include "cards/GodCard.h"
#include "core/Utils.h"
#include "data/LocalizationHelper.h"
#include "engine/base/Random.h"
#include "events/im/IMTestSupport.h"

namespace im_missions_test {

// Builds one row of the mission table in the field order id, type, values, reward, reward amount.
// The defaults give a target of 1 and a single key, so a test about which mission comes next needs
// to name only an id and a type.
IMMissionItem Mission(const std::string& id, const std::string& type, std::vector<float> values = {1},
                      IMRewardType reward = IMRewardType::Key, int value = 1) {
    return {id, type, std::move(values), reward, value};
}

// Shared state of the suite: im is the one manager instance that every test drives, and record is
// the stored data it works on. Many checks read both, because the manager's CurrentItemList and
// the record's curMissionIdList may differ between a finish and the next rebuild.
class IMMissions : public imtest::IMTest {
protected:
    void SetUp() override {
        IMTest::SetUp();
        record = LoadRecord();
        im = ::IMActivityManager::Instance();
    }
    // Swaps in a new table object but leaves the board alone. The change shows when the board is
    // next rebuilt, so the tests clear the record's current and finished ids first if they want
    // the fill to start from nothing.
    void UseMissions(std::vector<IMMissionItem> rows) {
        auto table = std::make_shared<IMMissionConfig>();
        table->itemList = std::move(rows);
        im->MissionConfig = table;
    }
    // This is more than a read: GetCurMissions rebuilds CurrentItemList from the record's ids and
    // fills an empty board from the table. Calling it between two finishes therefore changes what
    // the second finish starts from.
    std::vector<std::string> BoardIds() {
        std::vector<std::string> ids;
        for (const IMMissionItem& m : im->GetCurMissions()) ids.push_back(m.missionId);
        return ids;
    }
    // Looks in CurrentItemList without rebuilding it, so a BoardIds or Board call has to come
    // first. The result refers into that list. An unknown id records a failure and still returns
    // the front element, which needs a board that isn't empty.
    const IMMissionItem& OnBoard(const std::string& id) {
        for (const IMMissionItem& m : im->CurrentItemList)
            if (m.missionId == id) return m;
        ADD_FAILURE() << id << " is not on the board";
        return im->CurrentItemList.front();
    }
    // A board of exactly these ids (progress 0), as the record stores one after some play.
    void Board(const std::vector<std::string>& ids) {
        record->curMissionIdList = ids;
        record->finishMissionIdList = {"done"};
        // Each id gets a progress entry before the rebuild, because a mission with no entry reads
        // as failed information rather than as zero out of its target.
        for (const std::string& id : ids) im->missionProgressDict[id] = BigNumber::Zero();
        im->GetCurMissions();
    }
    // The success flag is dropped: a mission without an entry also gives zero here. Where that
    // difference matters, a test must call GetMissionProgress itself or look into
    // missionProgressDict.
    BigNumber Progress(const std::string& id) {
        BigNumber value;
        im->GetMissionProgress(id, value);
        return value;
    }

    ::IMActivityManager* im = nullptr;
    std::shared_ptr<::IMActivityData> record;
};

// Covers the fill of an empty board twice, first with the fixture's own table and then with one
// made to exercise the group rule.
TEST_F(IMMissions, AFreshBoardTakesTheFirstThreeEligibleInTableOrderUnderTheGroupRule) {
    EXPECT_EQ(BoardIds(), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(record->curMissionIdList, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(Progress("3"), BigNumber::Zero());
    // Reading the record back shows that building the board also saved it, with a zero entry for
    // each of the three missions and the amounts written as strings.
    EXPECT_EQ(Stored(*Reloaded())["newMissionProgress"],
              nlohmann::ordered_json::parse(R"({"1":"0","2":"0","3":"0"})"));

    // "c" keeps its group (卡牌) to itself: "e" and "d" wait while it is on the board.
    record = LoadRecord();
    // Both lists are emptied so that the new table is filled from its first row, with no mission
    // counted as current or already finished.
    record->curMissionIdList.clear();
    record->finishMissionIdList.clear();
    // The fill goes row by row: c1 is taken, e1 is passed over because c1 holds its group, a1 is
    // taken, d1 is passed over for the same reason, and b1 fills the third place. a1 and b1 share
    // a group too, but theirs may repeat.
    UseMissions(
        {Mission("c1", "c"), Mission("e1", "e"), Mission("a1", "a"), Mission("d1", "d"), Mission("b1", "b")});
    EXPECT_EQ(BoardIds(), (std::vector<std::string>{"c1", "a1", "b1"}));
    // Once rebuilt from the ids the board keeps that order.
    EXPECT_EQ(BoardIds(), (std::vector<std::string>{"c1", "a1", "b1"}));
}

// Finishing b1 leaves c1, a1 and d1 to choose from. c1 stands first in the table, yet a1 wins
// because it shares the group of b1. The second half removes a1 to show the fallback.
TEST_F(IMMissions, AddSameFirstTakesTheFirstOfTheSameGroupElseTheFirstEligible) {
    // "b" (升级) has addSameFirst; "h" (转盘) does not repeat.
    const std::vector<IMMissionItem> rows = {Mission("b1", "b"), Mission("g1", "g"), Mission("h1", "h"),
                                             Mission("c1", "c"), Mission("a1", "a"), Mission("d1", "d")};
    UseMissions(rows);
    ASSERT_EQ(BoardIds(), (std::vector<std::string>{"b1", "g1", "h1"}));
    // The reference from OnBoard stays usable only while CurrentItemList holds that mission, so
    // the board is built just before and the finish uses it at once.
    im->FinishMission(OnBoard("b1"));
    EXPECT_EQ(record->curMissionIdList, (std::vector<std::string>{"a1", "g1", "h1"}))
        << "the same group's mission, in the finished one's slot";
    // The two lists now differ: the record reads a1, g1, h1, while CurrentItemList still starts
    // with b1 and has a1 added at its end. BoardIds then brings them together by rebuilding from
    // the record.
    EXPECT_EQ(im->CurrentItemList.size(), 4u) << "the finished mission stays until the next rebuild";
    EXPECT_EQ(im->CurrentItemList[0].missionId, "b1");
    EXPECT_EQ(BoardIds(), (std::vector<std::string>{"a1", "g1", "h1"}));

    // Without another 升级 mission the first eligible one comes.
    record = LoadRecord();
    record->curMissionIdList.clear();
    record->finishMissionIdList.clear();
    // rows[4], which is a1, is left out. Only c1 and d1 remain as candidates, neither in the group
    // of b1, so table order decides and c1 takes slot 0.
    UseMissions({rows[0], rows[1], rows[2], rows[3], rows[5]});
    ASSERT_EQ(BoardIds(), (std::vector<std::string>{"b1", "g1", "h1"}));
    im->FinishMission(OnBoard("b1"));
    EXPECT_EQ(record->curMissionIdList, (std::vector<std::string>{"c1", "g1", "h1"}));
}

// With a1, b1 and b2 on the board, the candidates are b3, d1, g1 and j1. b3 shares the group of a1
// and must lose to one of the three others, which the random generator picks.
TEST_F(IMMissions, AddDiffFirstPrefersARandomOtherGroupUnderTheSeed) {
    // "a" (升级) has addDiffFirst; the other groups among the candidates are 卡牌, 转盘, 变革.
    const std::vector<IMMissionItem> rows = {Mission("a1", "a"), Mission("b1", "b"), Mission("b2", "b"),
                                             Mission("b3", "b"), Mission("d1", "d"), Mission("g1", "g"),
                                             Mission("j1", "j")};
    const std::vector<std::string> firstOfGroup = {"d1", "g1", "j1"};
    std::set<std::string> seen;
    // The loop stops as soon as each of the three groups has come up, and otherwise after seed 99.
    // Every round starts again from an empty board so that the candidates are the same each time.
    for (int seed = 1; seed < 100 && seen.size() < 3; ++seed) {
        record = LoadRecord();
        record->curMissionIdList.clear();
        record->finishMissionIdList.clear();
        // Progress lives in the manager and not only in the record, so entries from the round
        // before are dropped along with the id lists.
        im->missionProgressDict.clear();
        UseMissions(rows);
        ASSERT_EQ(BoardIds(), (std::vector<std::string>{"a1", "b1", "b2"}));
        // The test draws the number first, then sets the same seed again so that FinishMission
        // repeats the draw. This holds only while the group choice is the first random number the
        // finish uses and covers the same range of three.
        engine::Random::InitState(seed);
        const int pick = engine::Random::Range(0, 3);
        engine::Random::InitState(seed);
        im->FinishMission(OnBoard("a1"));
        EXPECT_EQ(record->curMissionIdList.front(), firstOfGroup[static_cast<size_t>(pick)])
            << "seed " << seed;
        seen.insert(record->curMissionIdList.front());
    }
    // Proves that the seeds reached all three groups. Without it, a choice that happened to give
    // the same group for every seed could still satisfy the check inside the loop.
    EXPECT_EQ(seen.size(), 3u);
}

// Four missions of one repeating group leave a single spare. Finishing 2 puts 4 in its slot,
// giving 1, 4, 3. Finishing 1 finds no candidate, since 2 is already finished, so the slot is
// removed and 4, 3 remain.
TEST_F(IMMissions, TheBoardShrinksWhenTheTableRunsOut) {
    UseMissions({Mission("1", "g"), Mission("2", "g"), Mission("3", "g"), Mission("4", "g")});
    ASSERT_EQ(BoardIds().size(), 3u);
    im->FinishMission(OnBoard("2"));
    EXPECT_EQ(BoardIds(), (std::vector<std::string>{"1", "4", "3"}));
    im->FinishMission(OnBoard("1"));
    EXPECT_EQ(BoardIds(), (std::vector<std::string>{"4", "3"}));
    // Finished ids are kept in the order of the claims, not in table order.
    EXPECT_EQ(record->finishMissionIdList, (std::vector<std::string>{"2", "1"}));

    record = LoadRecord();
    record->curMissionIdList.clear();
    record->finishMissionIdList.clear();
    // An empty table must give an empty board rather than an error or leftovers of the previous
    // one.
    UseMissions({});
    EXPECT_TRUE(BoardIds().empty());
}

// No rebuild happens between the two finishes, so slots counted in CurrentItemList no longer match
// those of the record. After the first finish CurrentItemList holds 1, 2, 3, 4 while the record
// holds three ids.
TEST_F(IMMissions, TwoFinishesBeforeARebuildStillPlaceTheNewMissions) {
    UseMissions(
        {Mission("1", "g"), Mission("2", "g"), Mission("3", "g"), Mission("4", "g"), Mission("5", "g")});
    ASSERT_EQ(BoardIds().size(), 3u);
    im->FinishMission(OnBoard("1"));  // "4" joins the board list at its end, slot 3
    im->FinishMission(OnBoard("4"));  // its slot lies past the two ids left
    // Mission 4 sat at index 3 of CurrentItemList, but removing it leaves the record with only 2
    // and 3. An insert at index 3 would fall outside that list, so 5 goes to the end.
    EXPECT_EQ(record->curMissionIdList, (std::vector<std::string>{"2", "3", "5"}));
    EXPECT_EQ(BoardIds(), (std::vector<std::string>{"2", "3", "5"}));
    // A second claim of a finished mission changes nothing.
    const IMMissionItem again = Mission("1", "g");
    im->FinishMission(again);
    EXPECT_EQ(record->finishMissionIdList, (std::vector<std::string>{"1", "4"}));
}

TEST_F(IMMissions, FinishingReportsAndAMissionWithoutProgressReadsZeroOfZeroAndCanBeClaimed) {
    ASSERT_EQ(BoardIds(), (std::vector<std::string>{"1", "2", "3"}));
    // Removes the progress entry while the mission stays on the board, which is the state this
    // test is about.
    im->missionProgressDict.erase("2");
    // The outputs start at values other than zero, so reading zero afterwards shows that the
    // failing call wrote them and did not just leave them alone.
    BigNumber current(5.0), target(5.0);
    EXPECT_EQ(im->GetMissionInfo(OnBoard("2"), current, target), "获取信息失败");
    EXPECT_EQ(current, BigNumber::Zero());
    EXPECT_EQ(target, BigNumber::Zero());
    BigNumber value(3.0);
    EXPECT_FALSE(im->GetMissionProgress("2", value));
    EXPECT_EQ(value, BigNumber::Zero());
    // The lookup without the third argument fails silently; passing true adds exactly one tip that
    // names the mission id.
    EXPECT_TRUE(TipManager::Shown().empty());
    EXPECT_FALSE(im->GetMissionProgress("2", value, true));
    ASSERT_EQ(TipManager::Shown().size(), 1u);
    EXPECT_EQ(TipManager::Shown()[0].message, "使用默认任务信息:2");

    // The claim has to go through although there is no progress to compare with a target.
    // Otherwise the mission could never leave its slot.
    im->FinishMission(OnBoard("2"));
    EXPECT_EQ(record->finishMissionIdList, (std::vector<std::string>{"2"}));
    EXPECT_EQ(record->curMissionIdList.size(), 3u) << "the stuck slot got a new mission";
    // One counter is sent for the finish, and it carries the value 0 because there was no progress
    // to report.
    ASSERT_EQ(im->sentCounters.size(), 1u);
    EXPECT_EQ(im->sentCounters[0].type, "完成任务");
    EXPECT_EQ(im->sentCounters[0].text, "完成任务-主线任务");
    EXPECT_EQ(im->sentCounters[0].value, 0);
    // Finishing must not bring the missing entry back.
    EXPECT_FALSE(im->missionProgressDict.count("2"));
}

// Each case stores a progress value and then checks what the mission shows. For some types that is
// the stored number, for others it is worked out from the record, so the stored value in those
// cases is deliberately a different one.
TEST_F(IMMissions, TheTextsTargetsAndIconsFollowTheType) {
    record->objectDataDict["3"].Init();
    // Gives the computed types something to read: item 3 at level 4, card 3 at level 2 and card 8
    // at level 1. Card 3 is the one that boosts item 2, which case f asks for.
    record->objectDataDict["3"].level = 4;
    record->tindelCardList = {imtest::CardInfo("3", 2, 0), imtest::CardInfo("8", 1, 0)};
    const GodCard* giant3 = CardUtils::Instance()->GetCardByID("3", false);
    ASSERT_NE(giant3, nullptr);
    const std::string word = "IM任务描述";
    struct Case {
        IMMissionItem mission;
        double stored, current, target;
        std::string text, icon;
    };
    // b stores 7 but shows 5, the sum of item levels 4 and 1. e stores 9 but shows 2, the cards
    // owned. f shows card level 2, and f7 shows 0 with an empty name as no card matches item 7. i
    // shows item level 4, with its own unlock text when the target is 1. j turns 2.5 and 3 into
    // 2.5 × 1000 = 2500. The unknown type k reads zero of zero.
    const std::vector<Case> cases = {
        {Mission("a", "a", {3, 5}), 2, 2, 5,
         ::IMActivityManager::GetItemName(3) + LocalizationHelper::GetWord(word + "a", 5),
         "Sprites/ObjectIcon/ObjectIcon_3"},
        {Mission("b", "b", {10}), 7, 5, 10, LocalizationHelper::GetWord(word + "b", 10),
         "Sprites/ObjectIcon/ObjectIcon_0"},
        {Mission("c", "c", {3}), 1, 1, 3, LocalizationHelper::GetWord(word + "c", 3),
         "Sprites/IMMissionIcon/Turntable"},
        {Mission("d", "d", {1}), 0, 0, 1, LocalizationHelper::GetWord(word + "d", 1),
         "Sprites/IMMissionIcon/FindCard"},
        {Mission("e", "e", {6}), 9, 2, 6, LocalizationHelper::GetWord(word + "e", 6),
         "Sprites/IMMissionIcon/Tindel"},
        {Mission("f", "f", {2, 3}), 9, 2, 3,
         LocalizationHelper::GetWord(word + "f", giant3->GetCardName(), 3), "Sprites/IMMissionIcon/Tindel"},
        {Mission("f7", "f", {7, 2}), 9, 0, 2, LocalizationHelper::GetWord(word + "f", "", 2),
         "Sprites/IMMissionIcon/Tindel"},
        {Mission("g", "g", {4}), 2, 2, 4, LocalizationHelper::GetWord(word + "g", 4),
         "Sprites/IMMissionIcon/Tindel"},
        {Mission("h", "h", {50}), 20, 20, 50, LocalizationHelper::GetWord(word + "h", 50),
         "Sprites/IMMissionIcon/ExpPoint"},
        {Mission("i1", "i", {3, 1}), 0, 4, 1, "解锁工业", "Sprites/ObjectIcon/ObjectIcon_3"},
        {Mission("i5", "i", {3, 5}), 0, 4, 5,
         LocalizationHelper::GetWord(word + "i", ::IMActivityManager::GetItemName(3), 5.0f),
         "Sprites/ObjectIcon/ObjectIcon_3"},
        {Mission("j", "j", {2.5f, 3}), 100, 100, 2500,
         LocalizationHelper::GetWord(word + "j", Utils::GetNumberString(BigNumber(2500.0), 1)),
         "Sprites/IMRewardIcon/Gold"},
        {Mission("k", "k", {1}), 1, 0, 0, "获取描述失败", ""},
    };
    // Has to be set before the loop, because case b adds up the levels at the moment
    // GetMissionInfo runs.
    record->objectDataDict["1"].level = 1;  // with item 3 at 4: levels 5
    EXPECT_EQ(::IMActivityManager::GetItemUnlockName(3), "解锁工业");
    for (const Case& c : cases) {
        im->missionProgressDict[c.mission.missionId] = BigNumber(c.stored);
        BigNumber current, target;
        EXPECT_EQ(im->GetMissionInfo(c.mission, current, target), c.text) << c.mission.missionId;
        EXPECT_EQ(current, BigNumber(c.current)) << c.mission.missionId;
        EXPECT_EQ(target, BigNumber(c.target)) << c.mission.missionId;
        EXPECT_EQ(::IMActivityManager::GetMissionIconPath(c.mission), c.icon) << c.mission.missionId;
    }
    // The expected texts above come from the same lookup as the real ones, so they would also
    // agree if a word were absent. This line makes sure that a real text is found.
    EXPECT_NE(LocalizationHelper::GetWord(word + "i", "x", 5.0f), word + "i") << "the words exist";
    EXPECT_EQ(im->GetMissionDesc("c"), LocalizationHelper::GetWord(word + "c"));
    // An unknown type gives an empty description and a null type pointer, so callers of
    // GetIMMissionType have to check the result.
    EXPECT_EQ(im->GetMissionDesc("z"), "");
    ASSERT_NE(im->GetIMMissionType("e"), nullptr);
    EXPECT_EQ(im->GetIMMissionType("e")->missionGroup, "卡牌");
    EXPECT_EQ(im->GetIMMissionType("z"), nullptr);
    EXPECT_NE(::IMActivityManager::GetMissionIcon(cases[0].mission), nullptr);
}

// The board holds two a missions for different items, so a credit sent to the wrong one would show
// up at once.
TEST_F(IMMissions, TheCreditsReachOnlyTheirMissions) {
    Board({"1", "2", "3", "9", "13"});  // "a" item 1, "a" item 2, "b", "f" item 2, "j" 1000
    // Mission 1 gets 3 and then 2, which makes 5: "1.0" matches item 1. The text "x" is no number
    // and the last call names no item, so neither 9 is added.
    im->AddMissionProgress("a", BigNumber(3.0), {"1"});
    im->AddMissionProgress("a", BigNumber(2.0), {"1.0"});  // the item is compared as a number
    im->AddMissionProgress("a", BigNumber(9.0), {"x"});
    im->AddMissionProgress("a", BigNumber(9.0));
    EXPECT_EQ(Progress("1"), BigNumber(5.0));
    EXPECT_EQ(Progress("2"), BigNumber::Zero());

    im->AddMissionProgress("f", BigNumber(1.0), {"999"});  // a card outside the table boosts nothing
    // Card 8 exists but boosts item 3, while mission 9 wants a card of item 2. Only card 3 fits,
    // so the three credits leave a progress of 1.
    im->AddMissionProgress("f", BigNumber(1.0), {"8"});    // boosts item 3
    EXPECT_EQ(Progress("9"), BigNumber::Zero());
    im->AddMissionProgress("f", BigNumber(1.0), {"3"});
    EXPECT_EQ(Progress("9"), BigNumber(1.0));

    // Power gained through AddPower also feeds the j mission: 400 + 650 = 1050, which passes its
    // target of 1000. Progress may run past the target and is not cut off there.
    im->AddPower(BigNumber(400.0), false);
    im->AddPower(BigNumber(650.0), false);
    EXPECT_EQ(Progress("13"), BigNumber(1050.0));
    BigNumber current, target;
    im->GetMissionInfo(OnBoard("13"), current, target);
    EXPECT_GE(current, target);

    // A purchase credits "a" of its item and "b".
    im->TotalPower = BigNumber(1e9);
    record->upgradeMode = 0;
    im->LevelUpItem(2);
    EXPECT_EQ(Progress("2"), BigNumber(1.0));
    EXPECT_EQ(Progress("3"), BigNumber(1.0));
    EXPECT_EQ(Progress("1"), BigNumber(5.0));

    // Credits stay in memory until a save, unless asked to save at once.
    EXPECT_EQ(Stored(*record)["newMissionProgress"]["3"], "1");
    // The purchase has left "1" in storage. This credit makes it 2 in memory only, and the next
    // one, with the save flag set, makes it 3 and writes that.
    im->AddMissionProgress("b", BigNumber(1.0));
    EXPECT_EQ(Stored(*record)["newMissionProgress"]["3"], "1");
    im->AddMissionProgress("b", BigNumber(1.0), {}, true);
    EXPECT_EQ(Stored(*record)["newMissionProgress"]["3"], "3");
}

TEST_F(IMMissions, ARewardPaysKeysExperienceMinutesOrTickets) {
    im->PowerPerSec = BigNumber(5, 12);  // 12 experience points a minute
    // The counters start at zero so that each total below is the payment of one reward alone.
    record->keyCount = 0;
    record->ticketCount = 0;
    record->expPoint = 0;
    const BigNumber power = im->TotalPower;
    im->AddMissionReward(Mission("r1", "g", {1}, IMRewardType::Key, 2));
    // An experience reward counts minutes, not points: 3 minutes at 12 points a minute pay 36.
    // Keys and tickets are paid as the plain number.
    im->AddMissionReward(Mission("r2", "g", {1}, IMRewardType::ExpPoint, 3));
    im->AddMissionReward(Mission("r3", "g", {1}, IMRewardType::Ticket, 4));
    // The last two reward types are handed in to show that they are ignored. Total power must
    // equal the value noted before the first reward.
    im->AddMissionReward(Mission("r4", "g", {1}, IMRewardType::Gold, 5));
    im->AddMissionReward(Mission("r5", "g", {1}, IMRewardType::Diamond, 6));
    EXPECT_EQ(record->keyCount, 2);
    EXPECT_EQ(record->expPoint, 36);
    EXPECT_EQ(record->ticketCount, 4);
    EXPECT_EQ(im->TotalPower, power) << "power and diamonds are not mission rewards";
}

}  // namespace im_missions_test
