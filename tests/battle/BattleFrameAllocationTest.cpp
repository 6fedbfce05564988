// Counts heap allocations in the frames of a battle once every unit has fought a while: soldiers
// walk, stand, shield, shoot and die, and none of it may allocate. Swordsmen and archers, then
// the benchmark's mixed army (cavalry, hammermen with their impacts, spearmen, siege engines and
// tanks with their shot flashes and wrecks). The enemy's few skill decisions of a battle (one per
// soldier type it fields, each logged, its first cast loading the skill's sound) are not frame
// work and are left out. Run as the battle benchmark runs it: headless, with no play recorded.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleManager.h"
#include "battle/BattleRunner.h"
#include "battle/GroupSerializeData.h"
#include "battle/NormalPVPAI.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "platform/AnalyticsCtrl.h"
#include "support/BattleHolders.h"
#include "support/LandArmy.h"
#include "tests/support/AllocationCounter.h"

namespace {

struct Army {
    const char* name;
    int perSide;
    std::vector<std::string> types;
    bool siege;
    int seconds;    ///< the battle's length
    int countFrom;  ///< the second from which frames are counted: pools have grown to the fight
};

TEST(BattleFrameAllocation, ABattleAllocatesNothingOnceItsPoolsHaveGrown) {
    for (const Army& army : {Army{"sword and bow", 60, {"A1", "A2"}, false, 40, 20},
                             Army{"mixed", 150, battletest::LandMix(), true, 60, 30}}) {
        SCOPED_TRACE(army.name);
        engine::Runtime runtime;
        battletest::PrepareHeadlessBattle();
        // The game's play-time milestones write analytics lines, in a battle or not: not the battle's.
        const std::vector<int> milestones = std::exchange(AnalyticsCtrl::Instance()->timeList, {});
        ::BattleRunner::Options options;
        options.battle = "FRIENDBATTLE:lists";
        options.army = battletest::LandArmy(army.perSide, army.types, army.siege, 20);
        options.enemyArmy = options.army;
        options.seed = 1;
        options.seconds = army.seconds;
        const int frames = army.seconds * 30, counted = army.countFrom * 30;
        int frame = 0, aliveAtCount = 0;
        long long last = 0, steady = 0;
        NormalPVPAI* enemy = nullptr;
        size_t decisionsLeft = 0;
        std::vector<int> allocatingFrames;
        allocatingFrames.reserve(frames);
        options.onFrame = [&](double) {
            const long long now = testsupport::allocationCount.load();
            if (frame == counted) {
                BattleManager* mgr = BattleManager::Instance();
                aliveAtCount = static_cast<int>(mgr->pcTotalSoldiers.size() + mgr->aiTotalSoldiers.size());
                enemy = engine::FindObjectOfType<NormalPVPAI>();
                if (enemy) decisionsLeft = enemy->usedSoldierTypes.size();
            }
            // The frame just run took one of the enemy's decisions.
            const bool decided = enemy && enemy->usedSoldierTypes.size() != decisionsLeft;
            if (decided) decisionsLeft = enemy->usedSoldierTypes.size();
            if (frame > counted && now != last && !decided) {
                steady += now - last;
                allocatingFrames.push_back(frame - 1);
            }
            ++frame;
            last = testsupport::allocationCount.load();
        };
        const ::BattleRunner::Result result = ::BattleRunner::Run(runtime, options);
        battletest::ResetBattleHolders();
        AnalyticsCtrl::Instance()->timeList = milestones;
        ASSERT_GT(frame, counted + 30);
        // Units still died in the frames counted: it was a battle, not two sides standing apart.
        EXPECT_LT(result.pcAlive + result.aiAlive, aliveAtCount);
        EXPECT_EQ(steady, 0) << "in " << allocatingFrames.size() << " frames, the first "
                             << (allocatingFrames.empty() ? -1 : allocatingFrames.front());
    }
}

}  // namespace
