// A skeleton with a figure draws that picture in place of its box: keeping the picture's shape,
// standing on the box's foot, mirrored on demand and faded with the skeleton's tint.
#include <SDL.h>
#include <gtest/gtest.h>

#include "ScreenTestSupport.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture2D.h"

namespace skeleton_figure_test {

namespace {

using namespace engine;

class SkeletonFigure : public uitest::OffscreenTest {
protected:
    void SetUp() override {
        OffscreenTest::SetUp();
        if (HasFatalFailure()) return;
        PlaceCamera({0, 0, -10});
        camera->orthographic(true);
        camera->orthographicSize(3);
        // A box twice as tall as wide, its foot at the origin.
        auto data = std::make_shared<SkeletonData>();
        data->skins = {"default"};
        data->width = 1;
        data->height = 2;
        data->animations = {{"walk", 0.5f}};
        GameObject* go = GameObject::Create("troop");
        skeleton = go->AddComponent<SkeletonAnimation>();
        skeleton->skeletonDataAsset(data);
        skeleton->AnimationState().SetAnimation(0, "walk", true);
    }
    static bool Red(SDL_Color c) { return c.r > 180 && c.g < 80; }
    static bool Green(SDL_Color c) { return c.g > 180 && c.r < 80; }

    SkeletonAnimation* skeleton = nullptr;
};

TEST_F(SkeletonFigure, ThePictureStandsInTheBoxKeepingItsShapeMirroredAndFaded) {
    const Vector3 left{-0.25f, 0.5f, 0}, right{0.25f, 0.5f, 0}, top{0, 1.6f, 0};
    Frames(1);
    EXPECT_FALSE(Background(At(top))) << "without a figure: the box, up to its top";

    skeleton->figure(uitest::HalvesPicture());
    Frames(1);
    EXPECT_TRUE(Red(At(left)));
    EXPECT_TRUE(Green(At(right)));
    EXPECT_TRUE(Background(At(top))) << "a square picture fills the box's width only, on its foot";

    skeleton->figureFlipX(true);
    Frames(1);
    EXPECT_TRUE(Green(At(left)));
    EXPECT_TRUE(Red(At(right)));

    skeleton->Skeleton().A(0);
    Frames(1);
    EXPECT_TRUE(Background(At(left))) << "the tint's alpha fades the picture";
    EXPECT_TRUE(Background(At(right)));

    // A figure without a picture keeps the box.
    skeleton->Skeleton().A(1);
    skeleton->figure(Sprite::Placeholder("troop"));
    Frames(1);
    EXPECT_FALSE(Background(At(top)));
}

}  // namespace

}  // namespace skeleton_figure_test
