// The campaign's boss armies field every unit they list, from the enemy templates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BossBattle.h"
#include "boot/AssetsManager.h"
#include "core/EnumExtension.h"
#include "data/BattleEnemyConfig.h"

namespace boss_army_test {

class BossArmy : public boss_test::BossBattle {};

TEST_F(BossArmy, EveryBossArmyHasItsTemplatesAndSpawnsWhole) {
    for (int epoch = 1; epoch <= 10; ++epoch) {
        // Epoch 1 gives "Ecoph1_2", which the runner is later asked for as "PVE:Ecoph1_2".
        const std::string name = "Ecoph" + std::to_string(epoch) + "_2";
        SCOPED_TRACE(name);
        const auto army = BattleEnemyConfig::Load(name);
        ASSERT_NE(army, nullptr);
        ASSERT_TRUE(army->isBoss);
        // A missing template doesn't end the loop, so one run names every type that lacks one.
        for (const SoldierInfo& s : army->soldiersInfo)
            EXPECT_NE(AssetsManager::Instance()->GetSoldierAsset(SoldierAssetType::Enemy, s.soldierType),
                      nullptr)
                << EnumExtension::GetName(s.soldierType);
        ::BattleRunner::Options options;
        options.battle = "PVE:" + name;
        options.army = Army({TargetAt({0, 0, -10})});
        // Only the spawn matters, so the battle is kept too short for losses to change the count
        // below.
        options.seconds = 0.2;
        options.frameDelta = boss_test::kFrame;
        ::BattleRunner::Run(*runtime, options);
        // Each listed entry must yield exactly one unit; a skipped one would show as a smaller
        // side.
        EXPECT_EQ(Side(BattleCamp::AI).size(), army->soldiersInfo.size());
        Again();
    }
}

}  // namespace boss_army_test
