/*
 * Runs the prop manager against a record held by the game root: table lookups, finds drawn by
 * weight, the guaranteed high-grade prop, spending and adding, and the tickets left in a choice.
 * Most tests swap in a table of a few rows, then set the record's find count or find cache by hand
 * to reach the state they need. Finishing a find moves one cached row into the inventory, and the
 * manager and the test read the result from that same record. The last test leaves the manager out
 * and takes the record through its JSON text and back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cards/GiantPropData.h"
#include "cards/GiantPropManager.h"
#include "data/player/GameTest.h"
#include "engine/base/Debug.h"
#include "engine/base/Random.h"
#include "engine/ui/Sprite.h"

namespace giant_prop_manager_test {

using engine::Debug;
using engine::LogType;

// The rows called h carry both rare 2 and the bottom flag, and the tests count them as the
// high-grade prop.
GiantPropItem Prop(const std::string& id, int rare, int weight, bool bottom = false) {
    GiantPropItem row;
    row.id = id;
    row.rare = rare;
    row.weight = weight;
    row.inBottomPool = bottom;
    return row;
}

// The fixture has the name of the class it tests and hides it inside this namespace, so the real
// manager and record are written with a leading ::.
class GiantPropManager : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ::GiantPropManager::ResetForTests();
        MakeRoot();
        // The record is replaced after MakeRoot has built the root, so each test starts with an
        // empty inventory, no cached find and both counters at 0.
        root->GiantPropData = std::make_shared<::GiantPropData>();
    }
    void TearDown() override {
        ::GiantPropManager::ResetForTests();
        GameTest::TearDown();
    }
    // Puts a table of the test's own in use.
    ::GiantPropManager& With(std::vector<GiantPropItem> rows) {
        ::GiantPropManager* m = ::GiantPropManager::Instance();
        // Only the rows are filled in; the other draw settings keep the values a new
        // GiantPropConfig has.
        m->giantPropConfig = std::make_shared<GiantPropConfig>();
        m->giantPropConfig->itemList = std::move(rows);
        return *m;
    }
    ::GiantPropData& data() { return *root->GiantPropData; }
    // Finishes one find that kept these props.
    void Finish(::GiantPropManager& m, std::vector<std::string> ids) {
        // The whole cache is replaced, so index 0 below is this find whatever was drawn before.
        data().findPropCache = {std::move(ids)};
        m.FinishDrawCard(0);
    }
};

TEST_F(GiantPropManager, TheAuthoredTableLoadsWithFramesAndTheLog) {
    ::GiantPropManager* m = ::GiantPropManager::Instance();
    EXPECT_EQ(m->GetAllPropId(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(m->GetDrawFloorCount(), 10);
    EXPECT_EQ(m->GetDrawFloorRare(), 2);
    EXPECT_GT(m->GetDrawCost(), 0);
    ASSERT_NE(m->GetPropInfo("1"), nullptr);
    EXPECT_EQ(m->GetPropInfo("1")->LocalizationName(), "古铜卷轴");
    EXPECT_EQ(m->GetPropInfo("1")->GetIconSprite()->name(), "P1");
    EXPECT_EQ(m->GetPropFrame("2")->name(), "cardframe_sr");
    EXPECT_EQ(m->GetPropFrame("1")->name(), "cardfarme_r");
    // An unknown id gives null and an error from the info lookup, while the frame lookup logs its
    // own error and falls back to the frame of prop "1".
    EXPECT_EQ(m->GetPropInfo("99"), nullptr);
    EXPECT_TRUE(Debug::CaptureContains("Id不存在", LogType::Error));
    EXPECT_EQ(m->GetPropFrame("99")->name(), "cardfarme_r");
    EXPECT_TRUE(Debug::CaptureContains("找不到Id对应的背景99", LogType::Error));
    m->AddProp("1", 2, false);
    // Cleared so that the two matches below can come only from LogPropData.
    Debug::ClearCapture();
    m->LogPropData();
    EXPECT_TRUE(Debug::CaptureContains("当前道具", LogType::Log));
    EXPECT_TRUE(Debug::CaptureContains("1x2", LogType::Log));
}

TEST_F(GiantPropManager, ASwappedTableIsLookedUpInTheNewRows) {
    ::GiantPropManager& m = With({Prop("a", 1, 1)});
    // This lookup runs before the swap, so an index kept from the old rows would show up below.
    ASSERT_NE(m.GetPropInfo("a"), nullptr);
    With({Prop("a", 2, 1), Prop("b", 1, 1)});
    // Compared by address: the result has to be the row inside the table now in use, not an equal
    // one from the old table.
    EXPECT_EQ(m.GetPropInfo("a"), &m.giantPropConfig->itemList[0]);
    EXPECT_EQ(m.GetPropInfo("b"), &m.giantPropConfig->itemList[1]);
    EXPECT_EQ(m.GetPropFrame("a")->name(), "cardframe_sr");
}

TEST_F(GiantPropManager, FreshRecordAndFinishedFinds) {
    ::GiantPropManager& m = With({Prop("a", 1, 1), Prop("b", 1, 1), Prop("h", 2, 1, true)});
    EXPECT_EQ(m.GetRemainBottomCount(), 10);
    EXPECT_TRUE(m.GetPropFindCache().empty());
    for (const std::string& id : m.GetAllPropId()) EXPECT_FALSE(m.HaveGetProp(id)) << id;

    // One prop twice in the kept find counts twice.
    Finish(m, {"a", "a"});
    EXPECT_EQ(m.GetPropNum("a"), 2);
    EXPECT_EQ(data().findPropCount, 1);

    // A re-draw cached two finds: the second is kept, both leave the cache.
    data().findPropCache = {{"a"}, {"b", "zz"}};
    const auto cached = m.GetPropFindCache();
    ASSERT_EQ(cached.size(), 2u);
    EXPECT_EQ(cached[1][0]->id, "b");
    EXPECT_EQ(cached[1][1], nullptr) << "an id the table lacks resolves to nothing";
    // The argument is the index of the find to keep. "a" stays at 2 because the find at index 0 is
    // dropped.
    m.FinishDrawCard(1);
    EXPECT_EQ(m.GetPropNum("a"), 2);
    EXPECT_EQ(m.GetPropNum("b"), 1);
    EXPECT_TRUE(data().findPropCache.empty());
    EXPECT_TRUE(data().IsDitty());
}

TEST_F(GiantPropManager, GuaranteeWindowRestartsOnAHighGradeProp) {
    ::GiantPropManager& m = With({Prop("a", 1, 1), Prop("h", 2, 1, true)});
    for (int i = 0; i < 6; ++i) Finish(m, {"a"});
    EXPECT_EQ(m.GetRemainBottomCount(), 4);
    Finish(m, {"a", "h"});
    // Six finds without a high-grade prop leave 10 - 6 = 4. The seventh holds "h", so the count
    // starts again at 10 instead of going down to 3.
    EXPECT_EQ(m.GetRemainBottomCount(), 10) << "the seventh kept a high-grade prop";
    for (int i = 0; i < 5; ++i) Finish(m, {"a"});
    EXPECT_EQ(m.GetRemainBottomCount(), 5);
    for (int i = 0; i < 10; ++i) Finish(m, {"a"});
    // Fifteen finds have passed since the last "h", and the remainder stops at 0 rather than going
    // to -5. The total of 22 below is 6 + 1 + 5 + 10.
    EXPECT_EQ(m.GetRemainBottomCount(), 0);
    EXPECT_EQ(data().findPropCount, 22);
}

TEST_F(GiantPropManager, TheLastFindOfTheWindowHoldsAHighGradeProp) {
    ::GiantPropManager& m = With({Prop("a", 1, 1000000), Prop("h", 2, 1, true)});
    // The seed makes the draws repeatable. With weights of 1000000 to 1, an "h" drawn by chance is
    // very unlikely, so one that appears below comes from the guarantee.
    engine::Random::InitState(11);
    const auto count = [](const std::vector<GiantPropItem>& find, const char* id) {
        int n = 0;
        for (const GiantPropItem& row : find) n += row.id == id;
        return n;
    };
    EXPECT_EQ(count(m.DrawCards(5), "h"), 0) << "early in the window nothing is forced";
    data().findPropCount = 9;  // one find left
    const std::vector<GiantPropItem> last = m.DrawCards(5);
    ASSERT_EQ(last.size(), 5u);
    EXPECT_EQ(count(last, "h"), 1);
    // Drawing appends to the cache and only finishing empties it, so the first find is still at
    // index 0 and the forced one is at index 1.
    ASSERT_EQ(data().findPropCache.size(), 2u);
    EXPECT_EQ(std::count(data().findPropCache[1].begin(), data().findPropCache[1].end(), "h"), 1)
        << "the cache keeps what was shown";
    data().findPropCount = 40;  // past the window
    EXPECT_EQ(count(m.DrawCards(5), "h"), 1);
}

TEST_F(GiantPropManager, EmptyWeightsDrawNothing) {
    ::GiantPropManager& m = With({Prop("a", 1, 0), Prop("h", 2, 0, true)});
    EXPECT_EQ(m.GetPropRandom(), nullptr);
    EXPECT_TRUE(Debug::CaptureContains("the weights sum to 0", LogType::Error));
    EXPECT_TRUE(m.DrawCards(5).empty());
    // The forced find has no weight to draw from either, so the result is empty instead of a
    // partial row.
    data().findPropCount = 9;
    EXPECT_TRUE(m.DrawCards(5).empty());
}

TEST_F(GiantPropManager, SpendingAndAdding) {
    ::GiantPropManager& m = With({Prop("a", 1, 1), Prop("b", 1, 1)});
    // Three refusals are told apart by their log: an empty inventory here, then a missing entry,
    // then too few held.
    EXPECT_FALSE(m.CostProp("a", 1));
    EXPECT_TRUE(Debug::CaptureContains("存档字典为空", LogType::Error));

    m.AddProp("a", 2, true);
    EXPECT_FALSE(m.CostProp("b", 1));
    EXPECT_TRUE(Debug::CaptureContains("道具不存在", LogType::Error));
    EXPECT_FALSE(m.CostProp("a", 3));
    EXPECT_TRUE(Debug::CaptureContains("道具数量不足", LogType::Error));
    // Without this refusal a spend of -4 would raise the count from 2 to 6.
    for (int bad : {0, -4}) EXPECT_FALSE(m.CostProp("a", bad)) << bad;
    EXPECT_EQ(m.GetPropNum("a"), 2) << "a refused spend changes nothing";

    EXPECT_TRUE(m.CostProp("a", 2));
    EXPECT_TRUE(m.HaveGetProp("a")) << "spent down to 0 keeps the entry";
    EXPECT_EQ(m.GetPropNum("a"), 0);
    EXPECT_EQ(m.GetPropCount(), 0);

    // The flag is cleared first, so the check below sees only what the map form sets.
    data().ResetDirty();
    m.AddProp(std::map<std::string, int>{{"a", 0}, {"b", -1}});
    EXPECT_TRUE(data().IsDitty()) << "the map form saves even when it adds nothing";
    EXPECT_FALSE(m.HaveGetProp("b"));
    m.AddProp(std::map<std::string, int>{{"a", 1}, {"b", 3}});
    // "a" goes from 0 to 1 and "b" from nothing to 3, which makes 4.
    EXPECT_EQ(m.GetPropCount(), 4);
}

TEST_F(GiantPropManager, ChoiceState) {
    ::GiantPropManager& m = With({Prop("a", 1, 1)});
    record().highPropChoiceTicket = 3;
    record().lowPropChoiceTicket = 1;
    m.CurChoiceType = 2;
    m.choiceCost = 2;
    m.choicePropDict = {{"a", 2}};
    // Type 2 counts against the high tickets, 3 - 2 = 1. Type 1 counts against the low ones, 1 - 2
    // = -1, and is not raised to 0. Another type gives 0.
    EXPECT_EQ(m.LeaveChoiceCount(), 1);
    m.CurChoiceType = 1;
    EXPECT_EQ(m.LeaveChoiceCount(), -1);
    m.CurChoiceType = 3;
    EXPECT_EQ(m.LeaveChoiceCount(), 0);
    m.ClearChoice();
    EXPECT_EQ(m.choiceCost, 0);
    EXPECT_TRUE(m.choicePropDict.empty());
    // Clearing drops the picks and their cost but keeps the chosen type.
    EXPECT_EQ(m.CurChoiceType, 3);
}

class GiantPropData : public gametest::GameTest {};

TEST_F(GiantPropData, FourFieldsRoundTripAndAFreshRecordIsEmpty) {
    ::GiantPropData fresh;
    EXPECT_TRUE(fresh.propDict.empty());
    EXPECT_TRUE(fresh.findPropCache.empty());
    EXPECT_EQ(fresh.findPropCount, 0);
    EXPECT_EQ(fresh.lastGetBottomCount, 0);

    // "2" goes in before "1" and at 0, the two things a reload could lose by sorting the keys or
    // skipping empty entries.
    fresh.propDict.insert_or_assign("2", 0);
    fresh.propDict.insert_or_assign("1", 3);
    fresh.findPropCache = {{"1", "1"}, {"5"}};
    fresh.findPropCount = 7;
    fresh.lastGetBottomCount = 4;
    std::string text;
    ASSERT_TRUE(fresh.ToJsonText(text));
    ::GiantPropData back;
    ASSERT_TRUE(back.FromJsonText(text));
    EXPECT_EQ(back.propDict, fresh.propDict) << "the inventory keeps its order and its 0 entries";
    EXPECT_EQ(back.findPropCache, fresh.findPropCache);
    EXPECT_EQ(back.findPropCount, 7);
    EXPECT_EQ(back.lastGetBottomCount, 4);
    EXPECT_EQ(back.GetFileName(), "GiantPropData.json");
}

}  // namespace giant_prop_manager_test
