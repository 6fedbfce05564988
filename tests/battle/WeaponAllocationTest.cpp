// Counts heap allocations while weapons, blast copies and effects go out and come back once
// their pools have grown: there must be none.
#include <gtest/gtest.h>

#include "battle/DepartWeapon.h"
#include "boot/AssetsManager.h"
#include "engine/core/GameObject.h"
#include "support/BattleTestUnit.h"
#include "support/EngineFixture.h"
#include "tests/support/AllocationCounter.h"

namespace {

class WeaponAllocation : public testsupport::InBattleTest {};

TEST_F(WeaponAllocation, AShotItsBlastAndItsSparkComeAndGoWithoutAllocating) {
    auto* assets = AssetsManager::Instance();
    long long counted = 0;  // in the asset manager's calls, not in the frames between them
    auto count = [&](auto&& step) {
        const long long before = testsupport::allocationCount.load();
        step();
        counted += testsupport::allocationCount.load() - before;
    };
    auto cycle = [&] {
        DepartWeapon* shell = nullptr;
        DepartWeapon* blast = nullptr;
        engine::GameObject* spark = nullptr;
        count([&] {
            shell = assets->ApplyWeapon<DepartWeapon>("Shell");
            blast = dynamic_cast<DepartWeapon*>(assets->CreateWeaponCopy("Blast"));
            spark = assets->ApplyEffect("HitSpark", 0.5f);
            if (blast) blast->gameObject()->SetActive(true);
        });
        ASSERT_TRUE(shell && blast && spark);
        Frames(1);  // their starts run
        count([&] {
            shell->BackToPool();
            blast->BackToPool();
            assets->RecyleEffect(spark);
        });
    };
    cycle();
    cycle();
    counted = 0;
    for (int i = 0; i < 10; ++i) cycle();
    EXPECT_EQ(counted, 0);
}

}  // namespace
