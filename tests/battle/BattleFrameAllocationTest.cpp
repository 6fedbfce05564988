// Counts heap allocations in the frames of a battle of swordsmen and archers once every unit has
// fought a while: soldiers walk, stand, shield, shoot and die, and none of it may allocate. Run
// as the battle benchmark runs it: headless, with no play recorded.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleGameScene.h"
#include "battle/BattleManager.h"
#include "battle/BattleRunner.h"
#include "battle/GroupSerializeData.h"
#include "engine/base/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/render/NullRenderer.h"
#include "platform/AnalyticsCtrl.h"
#include "support/BattleHolders.h"
#include "tests/support/AllocationCounter.h"
#include "ui/SoundMgr.h"

namespace {

// `perSide` soldiers of the types in turn, in rows of 20 1 m apart, the front 20 m before the
// middle of the field.
GroupSerializeData Rows(int perSide, const std::vector<std::string>& types) {
    GroupSerializeData army;
    for (int i = 0; i < perSide; ++i) {
        SoldierSerializeData s;
        s.soliderID = types[static_cast<size_t>(i) % types.size()];
        s.soliderPos = std::to_string(i % 20 - 9.5) + ",0," + std::to_string(-10.0 - i / 20);
        s.soliderAtk = 9;
        s.soliderHp = 70;
        s.soldierLevel = 1;
        s.soldierAtkSpd = 1;
        army.soldierDatas.push_back(s);
    }
    return army;
}

TEST(BattleFrameAllocation, ASwordAndBowBattleAllocatesNothingInItsSecondHalf) {
    engine::Runtime runtime;
    engine::RenderBackend::Install(std::make_unique<engine::NullRenderer>());
    engine::Debug::SetEcho(false);
    BattleGameScene::RegisterScenes();
    battletest::ResetBattleHolders();
    SoundMgr::RecordPlays(false);
    // The game's play-time milestones write analytics lines, in a battle or not: not the battle's.
    const std::vector<int> milestones = std::exchange(AnalyticsCtrl::Instance()->timeList, {});
    ::BattleRunner::Options options;
    options.battle = "FRIENDBATTLE:lists";
    options.army = Rows(60, {"A1", "A2"});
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
