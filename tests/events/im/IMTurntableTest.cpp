// The IM turntable: paying keys for a spin, with the refusal when the keys do not cover the
// cost, and the weighted prize row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "events/im/IMTestSupport.h"
#include "ui/TipManager.h"

namespace im_turntable_test {

// Plays the turntable directly on the manager, without a screen or server. SetUp loads a record,
// then makes mission "5" current with zero progress, so Spent() shows how many keys a spin
// credited. The tests check the prize draw against a seeded generator, then the refused and the
// paid spin through the key count, the mission, the sent counters and the saved record.
class IMTurntable : public imtest::IMTest {
protected:
    void SetUp() override {
        IMTest::SetUp();
        record = LoadRecord();
        im = ::IMActivityManager::Instance();
        // Mission "5" counts the keys spent.
        record->curMissionIdList = {"5"};
        record->finishMissionIdList = {"done"};
        im->missionProgressDict["5"] = BigNumber::Zero();
        im->GetCurMissions();
    }
    BigNumber Spent() {
        BigNumber value;
        // The progress comes back through the out parameter.
        im->GetMissionProgress("5", value);
        return value;
    }

    ::IMActivityManager* im = nullptr;
    std::shared_ptr<::IMActivityData> record;
};

TEST_F(IMTurntable, AllZeroWeightsAlwaysGiveTheFirstPrize) {
    auto table = std::make_shared<IMTurntableConfig>();
    table->itemList.resize(2);
    im->TurntableConfig = table;
    engine::Random::InitState(11);
    // With a weight total of zero there is nothing to draw from, and index 0 is the fixed answer.
    for (int i = 0; i < 100; ++i) EXPECT_EQ(im->GetTurnTableItemRandom(), 0);

    table->itemList[0].weight = 1;
    table->itemList[1].weight = 3;
    for (int seed = 1; seed < 20; ++seed) {
        engine::Random::InitState(seed);
        // Weights 1 and 3 total 4, and the upper bound is exclusive, so r is 0 to 3. Seeding again
        // gives the method the same draw: 0 falls to the first prize, 1 to 3 to the second.
        const int r = engine::Random::Range(0, 4);
        engine::Random::InitState(seed);
        EXPECT_EQ(im->GetTurnTableItemRandom(), r == 0 ? 0 : 1) << "r = " << r;
    }
}

TEST_F(IMTurntable, KeysThatDoNotCoverTheCostAreRefusedAndNothingChanges) {
    // The first two pairs are short of keys and must show the tip. Costs 0 and -2 are refused too,
    // though three keys are held, and no tip is checked for them.
    for (const auto& [keys, cost] : std::vector<std::pair<int, int>>{{3, 5}, {0, 1}, {3, 0}, {3, -2}}) {
        record->keyCount = keys;
        TipManager::ResetForTests();
        im->UseTurnTable([] { ADD_FAILURE() << "no spin"; }, cost);
        EXPECT_EQ(record->keyCount, keys) << cost;
        EXPECT_EQ(Spent(), BigNumber::Zero()) << cost;
        EXPECT_TRUE(im->sentCounters.empty()) << cost;
        if (cost >= 1) {
            ASSERT_EQ(TipManager::Shown().size(), 1u) << cost;
            EXPECT_EQ(TipManager::Shown()[0].message, "转盘钥匙数量不足");
        }
    }
}

TEST_F(IMTurntable, ASpinTakesItsKeysCreditsTheMissionReportsAndSaves) {
    record->keyCount = 3;
    int called = 0;
    im->UseTurnTable([&called] { ++called; }, 1);
    EXPECT_EQ(record->keyCount, 2);
    EXPECT_EQ(Spent(), BigNumber(1.0));
    EXPECT_EQ(called, 1);
    ASSERT_EQ(im->sentCounters.size(), 1u);
    EXPECT_EQ(im->sentCounters[0].type, "抽奖");
    EXPECT_EQ(im->sentCounters[0].text, "抽奖-转盘");
    EXPECT_EQ(im->sentCounters[0].value, 0);
    // A null callback is allowed, and a cost equal to the two keys left is still covered.
    im->UseTurnTable(nullptr, 2);
    EXPECT_EQ(record->keyCount, 0) << "exactly the keys held";
    auto stored = Stored(*Reloaded());
    EXPECT_EQ(stored["keyCount"], 0);
    // The spins of 1 and 2 keys add up to 3, stored as text.
    EXPECT_EQ(stored["newMissionProgress"]["5"], "3");
}

}  // namespace im_turntable_test
