/*
 * Checks the map's picture helpers one by one: how a tile image is pivoted and sized from its
 * sprite, and which sprite path belongs to a map type. Both tests run through a table of cases,
 * and SCOPED_TRACE names the failing one. The paths are compared as text, so no picture has to be
 * loaded. The suite's name hides the helper class, hence the leading :: on each call.
 */
#include "warmap/WarUtils.h"

#include <gtest/gtest.h>

#include "WarMapFixture.h"
#include "engine/base/Debug.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace war_utils_test {

using warmaptest::WarMapTest;

class WarUtils : public WarMapTest {};

// 169-high sprites are centred, 290-high ones pivot at centerPixel (85 in the shipped asset);
// every tile image is drawn at 1.28515625 times its native size.
TEST_F(WarUtils, TileImagesArePivotedByHeightAndScaled) {
    struct Case {
        float w, h;
        engine::Vector2 pivot;
    } cases[] = {
        {174, 169, {0.5f, 0.5f}},
        {174, 290, {0.5f, 85.0f / 290.0f}},
        {174, 200, {0.5f, 0.0f}},  // neither: the pivot stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.h);
        engine::GameObject* go = Box("tile", canvas(), {0, 0}, {10, 10});
        auto* rt = go->transformAs<engine::RectTransform>();
        // Set before the call so that the 200-high sprite, which matches neither height, can be
        // seen to keep it.
        rt->pivot({0.5f, 0.0f});
        auto* image = go->GetComponent<engine::Image>();
        image->sprite(engine::Sprite::Placeholder("land", {c.w, c.h}));
        ::WarUtils::SetWarImage(image);
        EXPECT_FLOAT_EQ(rt->pivot().x, c.pivot.x);
        EXPECT_FLOAT_EQ(rt->pivot().y, c.pivot.y);
        // For the width of 174 this is 174 x 1.28515625 = 223.617; the box's first size of 10 x 10
        // must not matter.
        EXPECT_FLOAT_EQ(rt->sizeDelta().x, c.w * 1.28515625f);
        EXPECT_FLOAT_EQ(rt->sizeDelta().y, c.h * 1.28515625f);
    }
}

TEST_F(WarUtils, IconsFollowTheMapTypeAndAnUnknownTypeIsLogged) {
    struct Case {
        int mapType;
        const char* village;
        const char* iron;
        const char* ripeFood;
    } cases[] = {
        {1, "Sprites/War/war_vallage1", "Sprites/War/war_ironMine1", "Sprites/War/war_food1_2"},
        {4, "Sprites/War/war_vallage1", "Sprites/War/war_ironMine1", "Sprites/War/war_food1_2"},
        {5, "Sprites/War/war_vallage2", "Sprites/War/war_ironMine2", "Sprites/War/war_food2_2"},
        {7, "Sprites/War/war_vallage1", "Sprites/War/war_ironMine1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mapType);
        // Cleared for each case, so an error counts only for the type that caused it: 7 must log
        // one, and 1, 4 and 5 must not. Type 7 still gets the first set's village and iron, but an
        // empty food path.
        engine::Debug::ClearCapture();
        EXPECT_EQ(::WarUtils::GetVallageIcon(c.mapType), c.village);
        EXPECT_EQ(::WarUtils::GetIronMineTimeIcon(c.mapType), c.iron);
        EXPECT_EQ(::WarUtils::GetFoodIcon(c.mapType, false, true), c.ripeFood);
        EXPECT_EQ(engine::Debug::CaptureContains("找不到此地图类型：7", engine::LogType::Error),
                  c.mapType == 7);
    }
    EXPECT_EQ(::WarUtils::GetFoodIcon(5, true, false), "Sprites/War/war_food1_1")
        << "the farm uses the first set";
}

}  // namespace war_utils_test
