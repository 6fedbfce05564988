// The level tables: sizes, map and camera scales, picture numbers and the enemy level draw.
#include "minigames/zizuzevur/EDUtil.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/base/Random.h"
#include "minigames/zizuzevur/EDConst.h"

namespace {

// Checks the lookups that turn a level into scales, picture numbers and a random enemy level. In
// the sampled rows the entity scale follows 0.25 × 1.1^(level - 1), while the map and camera
// scales hold for a band of levels and jump at its edge, so samples sit on both sides of 5 | 6 and
// 10 | 11.
TEST(EDUtil, ScalesFollowTheirRows) {
    EDUtil* util = EDUtil::Instance();
    struct Case {
        int level;
        float entity, map, camera;
    };
    for (const Case& c :
         {Case{1, 0.25f, 1, 1}, Case{2, 0.275f, 1, 1}, Case{5, 0.366025f, 1, 1}, Case{6, 0.402628f, 1, 1.61f},
          Case{8, 0.487179f, 1, 1.61f}, Case{10, 0.589489f, 1, 1.61f}, Case{11, 0.648438f, 2.6f, 2.5921f},
          Case{20, 1.528990f, 2.6f, 4.173281f}}) {
        EXPECT_NEAR(util->GetEntityScaleByLevel(c.level), c.entity, 1e-4) << c.level;
        EXPECT_NEAR(util->GetMapScaleByLevel(c.level), c.map, 1e-4) << c.level;
        EXPECT_NEAR(util->GetCameraScaleByLevel(c.level), c.camera, 1e-4) << c.level;
    }
}

TEST(EDUtil, PictureNumbersCountTheThresholdsReached) {
    struct Case {
        int level, frame, di;
        const char* entity;
    };
    // An index is the number of thresholds at or below the level: the frame index stays 5 at level
    // 6 and becomes 6 at level 7. At 90 all 34 are reached, and the entity picture stops there as
    // well.
    for (const Case& c :
         {Case{1, 1, 1, "Entity/1.png"}, Case{5, 5, 2, "Entity/5.png"}, Case{6, 5, 2, "Entity/6.png"},
          Case{7, 6, 2, "Entity/7.png"}, Case{8, 6, 2, "Entity/8.png"}, Case{23, 11, 2, "Entity/23.png"},
          Case{24, 12, 3, "Entity/24.png"}, Case{90, 34, 5, "Entity/90.png"},
          Case{95, 34, 5, "Entity/90.png"}, Case{0, 0, 0, "Entity/0.png"}}) {
        EXPECT_EQ(EDUtil::FrameIndex(c.level), c.frame) << c.level;
        EXPECT_EQ(EDUtil::DiIndex(c.level), c.di) << c.level;
        EXPECT_EQ(EDUtil::EntityPath(c.level), c.entity) << c.level;
    }
    EXPECT_EQ(EDConst::Instance()->FRAME_LEVEL_INFO.size(), 34u);
    // The path functions take a level, not an index: level 7 has frame index 6.
    EXPECT_EQ(EDUtil::FramePath(7), "Frame/6.png");
    EXPECT_EQ(EDUtil::DiPath(5), "Di/2.png");
}

TEST(EDUtil, EnemyLevelsFollowTheWeights) {
    engine::Random::InitState(7);
    EDUtil* util = EDUtil::Instance();
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(util->GetEnemyLevelByLevel(1), 1) << "the +1 weight is 0";
    std::map<int, int> seen;
    constexpr int kDraws = 10000;
    for (int i = 0; i < kDraws; ++i) ++seen[util->GetEnemyLevelByLevel(3)];
    EXPECT_EQ(seen.size(), 3u);
    // Level 3 draws one level up, the same level or one down at 10, 30 and 60 percent; the
    // tolerance of 2 points is 200 of the 10000 draws.
    EXPECT_NEAR(seen[4] * 100.0 / kDraws, 10, 2);
    EXPECT_NEAR(seen[3] * 100.0 / kDraws, 30, 2);
    EXPECT_NEAR(seen[2] * 100.0 / kDraws, 60, 2);
    // Below the first row's level the first row holds.
    EXPECT_EQ(util->GetEnemyLevelByLevel(0), 0);
}

}  // namespace
