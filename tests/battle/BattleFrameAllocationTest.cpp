// Counts heap allocations in the frames of a battle of swordsmen and archers once every unit has
// fought a while: soldiers walk, stand, shield, shoot and die, and none of it may allocate. Run
// as the battle benchmark runs it: headless, with no play recorded.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleManager.h"
#include "battle/BattleRunner.h"
#include "battle/GroupSerializeData.h"
#include "engine/core/Runtime.h"
#include "platform/AnalyticsCtrl.h"
#include "support/BattleHolders.h"
#include "support/LandArmy.h"
#include "tests/support/AllocationCounter.h"

namespace {

TEST(BattleFrameAllocation, ASwordAndBowBattleAllocatesNothingInItsSecondHalf) {
    engine::Runtime runtime;
    battletest::PrepareHeadlessBattle();
    // The game's play-time milestones write analytics lines, in a battle or not: not the battle's.
    const std::vector<int> milestones = std::exchange(AnalyticsCtrl::Instance()->timeList, {});
    ::BattleRunner::Options options;
    options.battle = "FRIENDBATTLE:lists";
    options.army = battletest::LandArmy(60, {"A1", "A2"}, false, 20);
    options.enemyArmy = options.army;
    options.seed = 1;
    options.seconds = 40;
    const int frames = 40 * 30;
    int frame = 0, aliveAtHalf = 0;
    long long last = 0, steady = 0;
    std::vector<int> allocatingFrames;
    allocatingFrames.reserve(frames);
    options.onFrame = [&](double) {
        const long long now = testsupport::allocationCount.load();
        if (frame == frames / 2) {
            BattleManager* mgr = BattleManager::Instance();
            aliveAtHalf = static_cast<int>(mgr->pcTotalSoldiers.size() + mgr->aiTotalSoldiers.size());
        }
        if (frame > frames / 2 && now != last) {
            steady += now - last;
            allocatingFrames.push_back(frame - 1);
        }
        ++frame;
        last = testsupport::allocationCount.load();
    };
    const ::BattleRunner::Result result = ::BattleRunner::Run(runtime, options);
    battletest::ResetBattleHolders();
    AnalyticsCtrl::Instance()->timeList = milestones;
    ASSERT_GT(frame, frames / 2 + 30);
    // Units still died in the second half: it was a battle, not two sides standing apart.
    EXPECT_LT(result.pcAlive + result.aiAlive, aliveAtHalf);
    EXPECT_EQ(steady, 0) << "in " << allocatingFrames.size() << " frames, the first "
                         << (allocatingFrames.empty() ? -1 : allocatingFrames.front());
}

}  // namespace
