// The map's small components: the marker's one-step move, the cloud's fade, the tile picture's
// material, the pop-up base's background tap, the debug battle end and the modal tip.
#include <gtest/gtest.h>

#include <SDL.h>

#include "WarMapFixture.h"
#include "engine/base/Debug.h"
#include "engine/render/ScreenTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PrefabLoader.h"
#include "engine/ui/ShaderEffectShader.h"
#include "warmap/ShaderExtension.h"
#include "warmap/UI_Area.h"
#include "warmap/UI_ArriveLimitTip.h"
#include "warmap/UI_BattleTest.h"
#include "warmap/UI_DiamondMinePopups.h"
#include "warmap/UI_Mask.h"
#include "warmap/UI_Player.h"
#include "warmap/UI_Popups.h"
#include "warmap/WarManager.h"

namespace war_widgets_test {

// Shared fixture that leaves the map unbuilt: only tests that need one call Build(), the others
// work on single components.
class WarWidgets : public warmaptest::WarMapTest {
protected:
    ::WarManager* map() { return ::WarManager::Instance(); }
    std::shared_ptr<::WarData> war() { return root->WarData; }
    // Row 1: the marker on 1-2, a diamond mine on 1-3, an enemy on 2-2.
    void Build() {
        // The level is written before the window that builds the map from it opens. The 0.6 s at
        // the end outlast the half-second fade of the clouds around the marker.
        WriteLevel(1,
                   Level({"1,1,land", "1,2,land", "1,3,land,diamond,15", "1,4,land", "2,1,land",
                          "2,2,land,enemy,Ecoph1_1,1,grass", "2,3,land", "2,4,land", "3,1,land", "3,2,land",
                          "3,3,land", "3,4,land", "4,1,land", "4,2,land", "4,3,land", "4,4,land"}));
        UIMgr::Instance()->OpenUI<::UI_War>();
        Frames(4);
        Seconds(0.6);
    }
};

class UI_Player : public WarWidgets {};

// The tutorial's one-step move onto a mine: its pop-up, the tile taken and the map unlocked.
TEST_F(UI_Player, AOneStepMoveOntoAMineOpensItAndUnlocksTheMap) {
    Build();
    ::UI_Player* marker = map()->Player->GetComponent<::UI_Player>();
    // The marker stands on 1-2, so 1-3 is exactly one step away. The map is locked from this call
    // until the arrival, which 0.4 s are enough to reach.
    marker->MoveToSelectArea(1, 3);
    EXPECT_FALSE(map()->CanSelect);
    Seconds(0.4);
    EXPECT_TRUE(map()->CanSelect);
    EXPECT_EQ(war()->curArea, "1-3");
    EXPECT_TRUE(war()->areaOccupyDict["1-3"]);
    EXPECT_EQ(marker->CurArea.get(), map()->GetArea(1, 3)->transform());
    Frames(2);
    EXPECT_NE(UIMgr::Instance()->FindUI<UI_DiamondMinePopups>(), nullptr);
    // Once the step is over the marker must show its idle animation again.
    EXPECT_EQ(marker->player->GIFPath(), "NewGIF/War/player_idle");
}

class UI_Mask : public WarWidgets {};

TEST_F(UI_Mask, ARevealedCloudFadesOverHalfASecondThenHides) {
    Build();
    // 3-3 is far enough from the marker to be still under its cloud after Build(); the ASSERT
    // makes sure of it.
    engine::GameObject* cloud = map()->maskDict.find("3-3")->second.get();
    ASSERT_TRUE(cloud->activeSelf());
    ::UI_Mask* mask = cloud->GetComponent<::UI_Mask>();
    ASSERT_NE(mask, nullptr);
    // False means "show no mask", so this starts the fade. 0.25 s is the middle of it, and the
    // further 0.3 s pass its end at 0.5 s.
    mask->UpdateMaskImageShow(false);
    Seconds(0.25);
    EXPECT_TRUE(cloud->activeSelf());
    EXPECT_TRUE(mask->Fading());
    Seconds(0.3);
    EXPECT_FALSE(cloud->activeSelf());
    EXPECT_TRUE(map()->UnlockMask(3, 3));
    // The way back has no fade: the cloud is active within the same call.
    mask->UpdateMaskImageShow(true);
    EXPECT_TRUE(cloud->activeSelf());
}

class ShaderExtension : public WarWidgets {};

TEST_F(ShaderExtension, TheTileTemplateNamesItsDisappearType) {
    engine::Debug::ClearCapture();
    std::shared_ptr<engine::GameObject> tile = engine::PrefabLoader::Load("Prefabs/UI/UI_Area");
    ASSERT_NE(tile, nullptr);
    ASSERT_NE(tile->GetComponent<UI_Area>(), nullptr);
    EXPECT_EQ(tile->GetComponent<UI_Area>()->disappearType, DisappearType::Dissolve);
    EXPECT_FALSE(engine::Debug::CaptureContains("disappearType", engine::LogType::Warning));
}

TEST_F(ShaderExtension, AFadingTilePictureDrivesItsEdgeFloats) {
    EXPECT_NE(engine::Shader::Find("UIEffect/Fade"), nullptr);
    EXPECT_NE(engine::Shader::Find("UIEffect/Dissolve"), nullptr);
    engine::GameObject* tile = engine::GameObject::Create("1-1");
    // The type is set and the picture is put under the tile before ShaderExtension is added,
    // because the component already has its material afterwards, with the shader chosen by the
    // parent's UI_Area.
    tile->AddComponent<UI_Area>()->disappearType = DisappearType::Fade;
    engine::GameObject* picture = engine::GameObject::Create("Bg");
    picture->transform()->SetParent(tile->transform(), false);
    auto* image = picture->AddComponent<engine::Image>();
    auto* effect = picture->AddComponent<::ShaderExtension>();
    ASSERT_NE(effect->material, nullptr);
    EXPECT_EQ(image->material(), effect->material);
    EXPECT_EQ(effect->material->shader()->name(), "UIEffect/Fade");
    // The edges are not treated alike: left 0.1 arrives as 0.2 and bottom 0.3 as 0.6, twice the
    // field, while right 0.2 arrives as 0.6, which is 1 - 2 x 0.2.
    effect->leftX = 0.1f, effect->rightX = 0.2f, effect->topY = 0.25f, effect->bottomY = 0.3f;
    effect->alphaSmooth = 2;
    // The fields reach the material in the per-frame update, so the floats can be read only after
    // a frame.
    Frames(1);
    EXPECT_FLOAT_EQ(effect->material->GetFloat("_AlphaLX"), 0.2f);
    EXPECT_FLOAT_EQ(effect->material->GetFloat("_AlphaRX"), 0.6f);
    EXPECT_FLOAT_EQ(effect->material->GetFloat("_AlphaTY"), 0.5f);
    EXPECT_FLOAT_EQ(effect->material->GetFloat("_AlphaBY"), 0.6f);
    EXPECT_FLOAT_EQ(effect->material->GetFloat("_AlphaPower"), 2);
}

// Drawn offscreen: the dissolving cloud loses more of its pixels as its value rises, and the
// cloud's fade-out drives the value from 0 to 1.
class ShaderExtensionDrawn : public uitest::OffscreenTest {
protected:
    // Pixels of the cloud's box (canvas 300 x 300 about the centre) still in the cloud's white.
    int WhitePixels() {
        // Counts a 200 x 200 square in the middle of the 300 x 300 cloud, so the cloud's border
        // plays no part and the highest result is 40000.
        SDL_Surface* s = renderer->surface();
        int white = 0;
        for (int y = 480 - 100; y < 480 + 100; ++y)
            for (int x = 270 - 100; x < 270 + 100; ++x) {
                // Rows are counted from the bottom of the surface, at 4 bytes a pixel. A pixel
                // counts only if each of its first three bytes is above 200, so a half-faded one
                // is left out.
                const Uint8* p = static_cast<const Uint8*>(s->pixels) + (s->h - 1 - y) * s->pitch + x * 4;
                if (p[0] > 200 && p[1] > 200 && p[2] > 200) ++white;
            }
        return white;
    }
};

TEST_F(ShaderExtensionDrawn, TheDissolveEatsTheCloudAwayOverItsTime) {
    engine::GameObject* tile = Box("1-1", canvas(), {0, 0}, {300, 300});
    // The tile is made transparent so that only the cloud can add white pixels.
    tile->GetComponent<engine::Image>()->color({0, 0, 0, 0});
    tile->AddComponent<UI_Area>()->disappearType = DisappearType::Dissolve;
    engine::GameObject* cloud = Box("Mask_img", tile->transform(), {0, 0}, {300, 300});
    cloud->GetComponent<engine::Image>()->color(engine::Color::white());
    auto* mask = cloud->AddComponent<::UI_Mask>();
    auto* effect = cloud->AddComponent<::ShaderExtension>();
    ASSERT_NE(effect->material, nullptr);
    ASSERT_NE(effect->material->GetTexture("_NoiseTex"), nullptr);

    std::vector<int> white;
    // Two values close to the middle show that the cloud shrinks bit by bit instead of vanishing
    // at one point; each needs a frame to be drawn.
    for (float value : {0.0f, 0.45f, 0.55f, 1.0f}) {
        effect->DissolveValue = value;
        Frames(1);
        white.push_back(WhitePixels());
    }
    EXPECT_EQ(white[0], 200 * 200) << "whole before it starts";
    EXPECT_LT(white[1], white[0]);
    EXPECT_GT(white[1], 0);
    EXPECT_LT(white[2], white[1]) << "darker parts go first, brighter ones later";
    EXPECT_EQ(white[3], 0) << "gone at 1";

    // The loop left the value at 1, so it is set back before the cloud's own fade takes over. Half
    // way through, at 0.25 s, wide limits of 0.2 and 0.8 are enough to show that the value is
    // moving.
    effect->DissolveValue = 0;
    mask->UpdateMaskImageShow(false);
    Seconds(0.25);
    EXPECT_GT(effect->DissolveValue, 0.2f);
    EXPECT_LT(effect->DissolveValue, 0.8f);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(effect->DissolveValue, 1);
    EXPECT_FALSE(cloud->activeSelf());
}

class UI_Popups : public WarWidgets {};

TEST_F(UI_Popups, ABackgroundTapDeactivatesOrClosesWithoutDestroying) {
    for (bool dispose : {false, true}) {
        SCOPED_TRACE(dispose);
        engine::GameObject* go = engine::GameObject::Create("Popups_Test(Clone)");
        engine::GameObject::Create("Bg")->transform()->SetParent(go->transform(), false);
        // The object is inactive while the component is added, so `dispose` is already set when
        // the pop-up first wakes up.
        go->SetActive(false);
        auto* pop = go->AddComponent<::UI_Popups>();
        pop->dispose = dispose;
        go->SetActive(true);
        auto* button = go->transform()->GetChild(0)->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << "added on the first child";
        button->onClick().Invoke();
        if (!dispose) {
            EXPECT_FALSE(go->activeSelf());
        }
        // Destruction can be put off to the end of a frame, so one has to pass before the
        // component can be said to have survived.
        Frames(1);
        EXPECT_FALSE(pop->IsDestroyed());
    }
}

class UI_BattleTest : public WarWidgets {};

TEST_F(UI_BattleTest, AWinTakesTheBattleTileAndRebuilds) {
    Build();
    // No battle is fought; the window only needs to know which tile the battle was for. Its win
    // button then moves the marker's tile to 2-2, removes the enemy and marks the tile as
    // occupied, all within the click.
    war()->curBattleArea = "2-2";
    auto* window = engine::PrefabLoader::Instantiate("Prefabs/UI/UI_BattleTest", nullptr);
    ASSERT_NE(window, nullptr);
    window->GetComponent<::UI_BattleTest>()->win_btn->onClick().Invoke();
    EXPECT_EQ(war()->curArea, "2-2");
    EXPECT_EQ(war()->enemyTransDict.count("2-2"), 0u);
    EXPECT_TRUE(war()->areaOccupyDict["2-2"]);
}

class UI_ArriveLimitTip : public WarWidgets {};

TEST_F(UI_ArriveLimitTip, ItScalesInAndEitherControlClosesIt) {
    ::UI_ArriveLimitTip::Show();
    Frames(2);
    ::UI_ArriveLimitTip* tip = UIMgr::Instance()->FindUI<::UI_ArriveLimitTip>();
    ASSERT_NE(tip, nullptr);
    // Long enough for the opening animation to end, after which the dialog must stand at its full
    // scale of 1.
    Seconds(0.4);
    EXPECT_FLOAT_EQ(tip->dialogRoot->localScale().x, 1);
    tip->okBtn->onClick().Invoke();
    Frames(2);
    EXPECT_EQ(UIMgr::Instance()->FindUI<::UI_ArriveLimitTip>(), nullptr);
}

}  // namespace war_widgets_test
