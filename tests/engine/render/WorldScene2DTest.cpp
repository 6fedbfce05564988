// The mini-games' world pieces: sprite bounds and fades, text mesh layout, and a drawn scene of
// sprites, text meshes and skeleton boxes.
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/TweenUi.h"
#include "support/EngineFixture.h"
#include "support/Screenshot.h"

namespace world2d_test {
namespace {

using namespace engine;

// The aliases below hide the engine classes of the same names, so the tests write
// engine::SpriteRenderer and engine::TextMesh when they mean the components.
class World2D : public testsupport::EngineTest {};
// Suites are named after the classes under test.
using SpriteRenderer = World2D;
using TextMesh = World2D;

TEST_F(SpriteRenderer, BoundsComeFromPixelsPerUnitAndPivotThroughTheTransform) {
    auto tex = std::make_shared<Texture2D>("t", 200, 100);
    // The corners expected follow from size / pixels per unit, then pivot, scale and position. A
    // 200 by 100 picture at the default 100 a unit is 2 by 1, doubled on x to 4 by 1 and centred
    // on (1, 1): x from -1 to 3, y from 0.5 to 1.5. At 50 a unit with its pivot in the corner it
    // is 4 by 2, doubled to 8 by 2, and runs from (1, 1) to (9, 3). A placeholder and no sprite at
    // all both count as one unit square.
    struct Case {
        std::shared_ptr<Sprite> sprite;
        Vector3 lo, hi;
    };
    // At (1, 1) scaled twice on x.
    const Case cases[] = {
        {Sprite::Create(tex, {0, 0, 200, 100}), {-1, 0.5f, 0}, {3, 1.5f, 0}},       // 2 x 1, centred
        {Sprite::Create(tex, {0, 0, 200, 100}, {0, 0}, 50), {1, 1, 0}, {9, 3, 0}},  // 4 x 2 from its corner
        {Sprite::Placeholder("missing"), {0, 0.5f, 0}, {2, 1.5f, 0}},               // 1 x 1
        {nullptr, {0, 0.5f, 0}, {2, 1.5f, 0}},
    };
    for (const Case& c : cases) {
        GameObject* go = GameObject::Create("s");
        go->transform()->position({1, 1, 0});
        go->transform()->localScale({2, 1, 1});
        auto* sr = go->AddComponent<engine::SpriteRenderer>();
        sr->sprite(c.sprite);
        const Bounds b = sr->bounds();
        EXPECT_FLOAT_EQ(b.min().x, c.lo.x);
        EXPECT_FLOAT_EQ(b.min().y, c.lo.y);
        EXPECT_FLOAT_EQ(b.max().x, c.hi.x);
        EXPECT_FLOAT_EQ(b.max().y, c.hi.y);
    }
}

TEST_F(SpriteRenderer, FadeAndColourRunOnGameOrRealTime) {
    auto* sr = GameObject::Create("s")->AddComponent<engine::SpriteRenderer>();
    auto* other = GameObject::Create("o")->AddComponent<engine::SpriteRenderer>();
    // Both tweens last one second; SetUpdate(true) moves the second one to real time, so only the
    // first stops with the time scale.
    DOFade(sr, 0, 1);
    DOColor(other, Color{1, 0, 0, 1}, 1)->SetUpdate(true);
    Time::timeScale(0);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(sr->color().a, 1);            // game time stands still
    EXPECT_NEAR(other->color().g, 0.25f, 0.02f);  // the default out-quad ease: 3/4 done at half time
    Time::timeScale(1);
    // The fade has its whole second still to run and the colour change only half of one, so 1.1 s
    // finishes both.
    Seconds(1.1);
    EXPECT_FLOAT_EQ(sr->color().a, 0);
    EXPECT_FLOAT_EQ(other->color().g, 0);
}

TEST_F(TextMesh, TheTextBoxFollowsAlignmentAndCharacterSize) {
    auto* tm = GameObject::Create("label")->AddComponent<engine::TextMesh>();
    tm->text("Lv.<color=#ff0000>12</color>");
    tm->fontSize(16);
    // Kept as a copy at font size 16; the larger font further down is measured against it.
    const TextLayout layout = tm->Layout();
    ASSERT_EQ(layout.lineCount, 1);
    EXPECT_GT(layout.width, 0);
    // At character size 1, ten layout units make one world unit.
    const float w = layout.width / 10, h = layout.height / 10;
    // Left-aligned text starts at the origin and runs to the right; vertically the box is centred
    // on it.
    EXPECT_FLOAT_EQ(tm->LocalRect().x, 0);
    EXPECT_FLOAT_EQ(tm->LocalRect().y, -h / 2);
    tm->alignment(TextAlignment::Center);
    EXPECT_FLOAT_EQ(tm->LocalRect().x, -w / 2);
    tm->alignment(TextAlignment::Right);
    tm->characterSize(2);
    // Right-aligned, the box ends at the origin, and the doubled character size makes it 2w wide,
    // so it starts at -2w.
    EXPECT_FLOAT_EQ(tm->LocalRect().x, -w * 2);
    EXPECT_FLOAT_EQ(tm->LocalRect().height, h * 2);
    // A tag is kept in the text and styles a run; a bigger font makes a wider line.
    EXPECT_EQ(tm->text(), "Lv.<color=#ff0000>12</color>");
    tm->fontSize(32);
    // Twice the font size should give about twice the width; 1.5 leaves room for glyph widths that
    // don't scale exactly.
    EXPECT_GT(tm->Layout().width, layout.width * 1.5f);
    tm->text("a\nb");
    EXPECT_EQ(tm->Layout().lineCount, 2);
}

TEST_F(World2D, AWorldSceneOfSpritesTextsAndSkeletonsIsDrawn) {
    if (!testsupport::ShotsWanted()) GTEST_SKIP() << "a picture, taken only with SCREENSHOT_DIR";
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag("MainCamera");
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographic(true);
    // Half the height of the view: y from -5 to 5 is in sight, which takes in the tiles at -3 and
    // the skeletons at 0.
    camera->orthographicSize(5);
    cam->transform()->position({0, 0, -10});
    for (int i = 0; i < 3; ++i) {
        GameObject* s = GameObject::Create("tile");
        s->transform()->position({-1.8f + 1.8f * i, -3, 0});
        auto* sr = s->AddComponent<engine::SpriteRenderer>();
        sr->sprite(Sprite::Placeholder("Entity/" + std::to_string(i + 1) + ".png"));
        // A child of the tile, so it takes the tile's place without a position of its own.
        GameObject* l = GameObject::Create("label", s->transform());
        auto* tm = l->AddComponent<engine::TextMesh>();
        tm->text("Lv." + std::to_string(i + 1));
        tm->fontSize(i == 0 ? 16 : 12);
        tm->alignment(TextAlignment::Center);
        // Puts the label in front of the tile it shares a position with.
        tm->sortingOrder(5);
        tm->characterSize(0.3f);
    }
    auto data = std::make_shared<SkeletonData>();
    data->skins = {"default", "gold"};
    data->width = 1.5f;
    data->height = 2;
    data->animations = {{"walk", 0.5f}, {"idle", 1}};
    // The first troop stands at x = -1.2, idle in the default skin; the second at x = 1.2, walking
    // in the gold skin with green and blue cut to 0.4.
    for (int i = 0; i < 2; ++i) {
        GameObject* go = GameObject::Create("troop");
        go->transform()->position({-1.2f + 2.4f * i, 0, 0});
        auto* sk = go->AddComponent<SkeletonAnimation>();
        sk->skeletonDataAsset(data);
        sk->AnimationState().SetAnimation(0, i ? "walk" : "idle", true);
        if (i) sk->Skeleton().SetSkin("gold");
        if (i) sk->Skeleton().SetColor({1, 0.4f, 0.4f, 1});
    }
    // The gold troop on the right is drawn in its red tint, the plain one on the left in blue.
    testsupport::Shot(*runtime, "world_2d_scene", [&](const SDL_Surface& picture) {
        // Reads the picture at height 1, halfway up a box 2 high that stands on y = 0. Screen
        // points count y from the bottom and surface rows from the top, hence the flip.
        auto at = [&](float worldX) {
            const Vector3 p = camera->WorldToScreenPoint({worldX, 1, 0});
            return testsupport::PixelAt(&picture, static_cast<int>(p.x),
                                        picture.h - 1 - static_cast<int>(p.y));
        };
        // The same x as the troops, so each sample falls in the middle of its box. The checks
        // compare channels with a margin and don't depend on exact shades.
        const SDL_Color gold = at(1.2f), plain = at(-1.2f);
        EXPECT_GT(gold.r, gold.g + 20);
        EXPECT_GT(plain.b, plain.r + 40);
    });
}

}  // namespace
}  // namespace world2d_test
