// The attention pulse, the host-keyboard bridge, no-break spaces, the followers and auto-sized
// backgrounds, the front-most child and the persistent object; the outline and the masked image
// as the renderer draws them.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Material.h"
#include "engine/core/World.h"
#include "engine/render/ScreenTestSupport.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ShaderEffectShader.h"
#include "engine/ui/Text.h"
#include "engine/ui/Texture2D.h"
#include "platform/PlatformManager.h"
#include "platform/SdkMgr.h"
#include "platform/host/PlatformFixture.h"
#include "ui/AlwaysTop.h"
#include "ui/ButtonShake.h"
#include "ui/ButtonShakeEx.h"
#include "ui/DontDestroySelf.h"
#include "ui/DynamicTextLayout.h"
#include "ui/ImageWithMask.h"
#include "ui/InputAdaptation.h"
#include "ui/NoBreakingSpaceTextComponent.h"
#include "ui/TextOutline.h"
#include "ui/UIFellowSize.h"
#include "ui/UIMgr.h"

namespace layoutwidgetstest {

using engine::Vector2;
using engine::Vector3;

// Drives small layout and input widgets through simulated frames and checks what they leave on
// transforms, texts and host requests. The fixtures share a screen base, and the UI manager is
// reset after the base set-up so a test does not start from the previous one's state. Tests build
// objects under canvas(), set the widget's fields, then advance with Frames or Seconds before
// reading results, because several widgets do their work in a per-frame step. The last two tests
// use an offscreen renderer instead and read pixels back from its surface.
class LayoutWidgets : public uitest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        UIMgr::ResetForTests();
    }
};
// The fixture has the widget's own name, so inside this namespace the plain name means the
// fixture, and the test writes ::ButtonShake to reach the widget.
class ButtonShake : public LayoutWidgets {};
class InputAdaptation : public LayoutWidgets {
protected:
    // A host that records each keyboard request.
    struct KeyboardHost : platformtest::StubPlatform {
        std::vector<Fennick::KeyboardData> asked;
        // Stores a copy of the request, so a test can fire its callback later, as the host would,
        // after this call has returned.
        void keyboard(const Fennick::KeyboardData& data) override { asked.push_back(data); }
    };
    void SetUp() override {
        LayoutWidgets::SetUp();
        Fennick::PlatformManager::ResetForTests();
        Fennick::SdkMgr::ResetForTests();
        host = std::make_shared<KeyboardHost>();
        // Installed after both resets, so the host goes into the manager instance the test will
        // use. The fixture keeps its own share, which leaves the recorded requests readable
        // whatever the manager does with its copy.
        Fennick::PlatformManager::Instance()->currentPlatform = host;
    }
    void TearDown() override {
        // Undone in the reverse of the set-up order: these singletons first, the screen base last.
        Fennick::PlatformManager::ResetForTests();
        Fennick::SdkMgr::ResetForTests();
        LayoutWidgets::TearDown();
    }
    std::shared_ptr<KeyboardHost> host;
};
class NoBreakingSpaceTextComponent : public LayoutWidgets {};
class DynamicTextLayout : public LayoutWidgets {};
class UIFellowSize : public LayoutWidgets {};
class AlwaysTop : public LayoutWidgets {};
class DontDestroySelf : public LayoutWidgets {};

TEST_F(ButtonShake, ThePulseStartsOnceLoopsAndStopsWhereItWas) {
    engine::GameObject* button = Box("Piggy", canvas(), {0, 0}, {100, 100});
    ButtonShakeEx::DoShake(button, true);
    ButtonShakeEx::DoShake(button, true);  // a second start changes nothing
    auto* shake = button->GetComponent<::ButtonShake>();
    ASSERT_NE(shake, nullptr);
    EXPECT_TRUE(shake->shakeState);
    Seconds(0.25);
    // A swing up takes 0.5 s and the way back another 0.5 s. Half-way up, a quadratic ease-out has
    // covered 1 - 0.5 * 0.5 = 0.75 of the 0.05 rise, which gives 1.0375; a linear rise would give
    // 1.025.
    EXPECT_NEAR(button->transform()->localScale().x, 1.0375f, 0.005f);  // eased out
    Seconds(0.25);
    EXPECT_NEAR(button->transform()->localScale().x, 1.05f, 0.01f);
    Seconds(0.5);
    EXPECT_NEAR(button->transform()->localScale().x, 1.0f, 0.01f) << "back again";
    // The total is now 1.75 s, so the pulse is half-way down in its second cycle. Reading 1.0375
    // again shows that the way back mirrors the way up; an ease-out started afresh from 1.05 would
    // read 1.0125.
    Seconds(0.75);
    const float at = button->transform()->localScale().x;
    EXPECT_NEAR(at, 1.0375f, 0.005f) << "still swinging";

    ButtonShakeEx::DoShake(button, false);
    EXPECT_FALSE(shake->shakeState);
    Seconds(1);
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, at) << "stopped where it was";
    // Two starts and a stop leave one component: a start re-uses the one already there, and a stop
    // does not remove it.
    EXPECT_EQ(button->GetComponents<::ButtonShake>().size(), 1u);
}

TEST_F(InputAdaptation, AsksTheHostForItsKeyboardAndTakesItsEvents) {
    engine::GameObject* go = Box("Field", canvas(), {0, 0}, {300, 80});
    auto* field = go->AddComponent<engine::InputField>();
    field->textComponent(engine::GameObject::CreateWith<engine::RectTransform>("Text", go->transform())
                             ->AddComponent<engine::Text>());
    auto* bridge = go->AddComponent<::InputAdaptation>();
    bridge->input = field;
    std::vector<std::string> submitted;
    field->onSubmit().AddListener([&](const std::string& t) { submitted.push_back(t); });

    bridge->ShowKeyboad();
    bridge->ShowKeyboad();  // already shown: not asked again
    ASSERT_EQ(host->asked.size(), 1u);
    EXPECT_TRUE(host->asked[0].IsShow);
    EXPECT_EQ(host->asked[0].maxLength, 100);
    EXPECT_EQ(host->asked[0].confirmType, "go");
    EXPECT_EQ(host->asked[0].defaultValue, "");
    EXPECT_TRUE(bridge->isShowKeyboad);

    // Typing reaches the field only while it has the focus.
    host->asked[0].callback(1, R"({"type":"3","stringValue":"abc"})");
    EXPECT_EQ(field->text(), "");
    // The frame lets the focus take effect. The event sent next is identical to the one ignored
    // above, so focus is the sole difference.
    field->ActivateInputField();
    Frames(1);
    host->asked[0].callback(1, R"({"type":"3","stringValue":"abc"})");
    EXPECT_EQ(field->text(), "abc");

    // Code 0 with text that is not JSON is logged, and the keyboard still counts as shown.
    host->asked[0].callback(0, "broken");
    EXPECT_TRUE(engine::Debug::CaptureContains("OnKeyBoardEvent code:"));
    EXPECT_TRUE(bridge->isShowKeyboad);

    // Confirming has three results: the flag is cleared, the host gets a second request with
    // IsShow false, and the field submits its text once.
    host->asked[0].callback(1, R"({"type":"1","stringValue":"abc"})");  // confirm
    EXPECT_FALSE(bridge->isShowKeyboad);
    ASSERT_EQ(host->asked.size(), 2u);
    EXPECT_FALSE(host->asked[1].IsShow);
    EXPECT_EQ(submitted, std::vector<std::string>{"abc"});

    // Disabling hides a shown keyboard; a hidden one is not hidden twice.
    bridge->ShowKeyboad();
    // The show just above was the third request; this disabling sends the fourth, the hide at
    // index 3.
    go->SetActive(false);
    EXPECT_EQ(host->asked.size(), 4u);
    EXPECT_FALSE(host->asked[3].IsShow);
    // Enabling does not bring the keyboard back, so the second disabling has nothing to hide and
    // the count stays at four.
    go->SetActive(true);
    go->SetActive(false);
    EXPECT_EQ(host->asked.size(), 4u);
}

TEST_F(NoBreakingSpaceTextComponent, SpacesBecomeNoBreakSpacesOnEveryChange) {
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>("Label", canvas());
    auto* text = go->AddComponent<engine::Text>();
    text->text("two words");
    // The text is set before the component exists, so the first expectation covers conversion on
    // adding and the later ones conversion on assignment.
    go->AddComponent<::NoBreakingSpaceTextComponent>();
    EXPECT_EQ(text->text(), "two\xC2\xA0words");
    text->text("a b c");
    // C2 A0 is the UTF-8 form of the no-break space. The literal is split because b and c are hex
    // digits and would be read as part of the \xA0 escape; the w above is not one, so that literal
    // can stay whole.
    EXPECT_EQ(text->text(),
              "a\xC2\xA0"
              "b\xC2\xA0"
              "c");
    text->text("none");
    EXPECT_EQ(text->text(), "none");
}

TEST_F(DynamicTextLayout, SizesTheBackgroundAndPlacesTheIconOnlyWhenTheTextChanges) {
    engine::GameObject* bg = Box("Bg", canvas(), {0, 0}, {10, 10});
    engine::GameObject* label =
        engine::GameObject::CreateWith<engine::RectTransform>("Label", bg->transform());
    label->transformAs<engine::RectTransform>()->anchoredPosition({5, 7});
    auto* text = label->AddComponent<engine::Text>();
    text->fontSize(30);
    text->text("1234");
    engine::GameObject* icon = Box("Icon", bg->transform(), {0, 0}, {20, 20});
    // Inactive while the component gets its references, so that its first active frame already
    // finds text, background and icon set.
    bg->SetActive(false);
    auto* layout = bg->AddComponent<::DynamicTextLayout>();
    layout->text = text;
    layout->background = bg->transformAs<engine::RectTransform>();
    layout->icon = icon->transformAs<engine::RectTransform>();
    bg->SetActive(true);
    Frames(1);
    const float w = text->preferredWidth(), h = text->preferredHeight();
    ASSERT_GT(w, 0);
    // The background gets the text's preferred size plus 40 across and 20 down. A text 100 wide
    // gives a background 140 wide.
    EXPECT_EQ(bg->transformAs<engine::RectTransform>()->sizeDelta(), (Vector2{w + 40, h + 20}));
    // The icon stands 10 past the text's end, counted from the label's own x of 5, and takes the
    // label's y of 7. A text 100 wide puts it at x 115.
    EXPECT_EQ(icon->transformAs<engine::RectTransform>()->anchoredPosition(), (Vector2{w + 5 + 10, 7}));
    EXPECT_EQ(layout->layouts(), 1);
    Frames(3);
    EXPECT_EQ(layout->layouts(), 1) << "nothing changed";
    // A font size change counts as a change of the text too: the string is the same, yet a second
    // layout runs.
    text->fontSize(40);
    Frames(1);
    EXPECT_EQ(layout->layouts(), 2);
    EXPECT_GT(bg->transformAs<engine::RectTransform>()->sizeDelta().x, w + 40);
}

TEST_F(UIFellowSize, FollowsTheLeadersPlaceAndSizeAfterTheUpdates) {
    engine::GameObject* leader = Box("Leader", canvas(), {100, 50}, {200, 80});
    engine::GameObject* follower = Box("Follower", canvas(), {0, 0}, {10, 10});
    auto* fellow = follower->AddComponent<::UIFellowSize>();
    fellow->fellowTransform = leader->transformAs<engine::RectTransform>();
    fellow->postionOffset = {5, -5, 0};
    fellow->sizeOffset = {20, 10};
    Frames(1);
    // Leader plus offset: 100 + 5 and 50 - 5 for the place, 200 + 20 and 80 + 10 for the size.
    EXPECT_EQ(follower->transformAs<engine::RectTransform>()->anchoredPosition(), (Vector2{105, 45}));
    EXPECT_EQ(follower->transformAs<engine::RectTransform>()->sizeDelta(), (Vector2{220, 90}));
    // Changing the leader after the first frame shows that the follower keeps tracking it and does
    // not copy it just once: 300 + 20 gives 320.
    leader->transformAs<engine::RectTransform>()->sizeDelta({300, 80});
    Frames(1);
    EXPECT_EQ(follower->transformAs<engine::RectTransform>()->sizeDelta(), (Vector2{320, 90}));
}

TEST_F(AlwaysTop, StaysTheLastChildOfItsParent) {
    engine::GameObject* parent = Box("Parent", canvas(), {0, 0}, {100, 100});
    engine::GameObject* top = Box("Top", parent->transform(), {0, 0}, {10, 10});
    top->AddComponent<::AlwaysTop>();
    Frames(1);
    // The new child is appended after Top, so Top stays at index 0 until the next frame moves it
    // back to the end, index 1 of two.
    Box("Later", parent->transform(), {0, 0}, {10, 10});
    EXPECT_EQ(top->transform()->GetSiblingIndex(), 0);
    Frames(1);
    EXPECT_EQ(top->transform()->GetSiblingIndex(), 1);
}

TEST_F(DontDestroySelf, OutlivesASceneLoadUntilRemoved) {
    engine::GameObject* go = engine::GameObject::Create("Keep");
    auto* keep = go->AddComponent<::DontDestroySelf>();
    // The reference turns false once the object is destroyed, whereas the raw pointer could not be
    // tested after that.
    engine::Ref<engine::GameObject> ref(go);
    EXPECT_EQ(go->scene(), engine::World::kDontDestroyOnLoadScene);
    keep->Remove();
    Frames(1);
    EXPECT_FALSE(ref);
}

// Drawn offscreen: the outline shows around the glyphs in its colour and the mask picture cuts
// the image.
class TextOutline : public uitest::OffscreenTest {
protected:
    // Surface pixels per canvas unit: 540 / 750 = 0.72.
    static constexpr float kPx = 540.0f / 750.0f;
    SDL_Color AtCanvas(Vector2 p) {
        SDL_Surface* s = renderer->surface();
        // Canvas points count from the centre with y upwards, surface rows from the top, hence the
        // flip. Point (50, 0) lands in column 270 + 36 = 306. Nothing is clamped, so p must lie on
        // the surface: x from -375 to just under 375.
        const int x = static_cast<int>(270 + p.x * kPx), y = s->h - 1 - static_cast<int>(480 + p.y * kPx);
        // Rows are pitch bytes apart, which may exceed the width times 4, and a pixel is read as
        // four bytes in the order r, g, b, a.
        const Uint8* px = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
        return {px[0], px[1], px[2], px[3]};
    }
};
// Derives from the outline fixture to re-use AtCanvas and its scale.
class ImageWithMask : public TextOutline {};

TEST_F(TextOutline, DrawsTheOutlineColourAroundTheGlyphs) {
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>("Label", canvas());
    auto* text = go->AddComponent<engine::Text>();
    text->text("中");
    text->fontSize(120);
    text->color(engine::Color::white());
    auto* fit = go->AddComponent<engine::ContentSizeFitter>();
    fit->horizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    fit->verticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    Frames(1);
    // Count red pixels along the middle row, before and with the outline.
    auto redAcross = [&] {
        int red = 0;
        // Steps of one canvas unit are 0.72 pixels, so neighbouring steps can read the same pixel;
        // the result counts samples, not distinct pixels.
        for (float x = -120; x <= 120; x += 1) {
            SDL_Color c = AtCanvas({x, 0});
            // The low limits on green and blue keep the white glyph out of the count.
            if (c.r > 180 && c.g < 80 && c.b < 80) ++red;
        }
        return red;
    };
    // Zero before the outline exists, so red found later comes from the outline.
    EXPECT_EQ(redAcross(), 0);
    const engine::Rect plain = go->transformAs<engine::RectTransform>()->rect();
    text->material(std::make_shared<engine::Material>(engine::Shader::Find(engine::Shader::kTextOutline)));
    auto* outline = go->AddComponent<Game::TextOutline>();
    // The colour and distance are written straight to the fields, so the text is marked dirty
    // afterwards to have its mesh rebuilt with them.
    outline->OutlineColor = engine::Color::red();
    outline->OutlineDistance = {6, 6};
    text->SetVerticesDirty();
    Frames(1);
    EXPECT_GT(redAcross(), 4) << "red beside the glyph's sides";
    EXPECT_GT(AtCanvas({0, 0}).g, 180) << "the glyph itself stays white";

    // Disabled, the outline material steps aside and comes back on enabling.
    outline->enabled(false);
    EXPECT_EQ(text->material(), nullptr);
    Frames(1);
    EXPECT_EQ(redAcross(), 0);
    outline->enabled(true);
    ASSERT_NE(text->material(), nullptr);
    EXPECT_EQ(text->material()->shader()->name(), engine::Shader::kTextOutline);
    // The outline is drawn outside the text without widening its layout rectangle.
    EXPECT_EQ(go->transformAs<engine::RectTransform>()->rect().width, plain.width);
    Shot("TextOutline");  // replaces the renderer: last
}

TEST_F(ImageWithMask, TheMaskPictureCutsTheImage) {
    // A mask opaque on its left half only.
    auto mask = std::make_shared<engine::Texture2D>("mask", 8, 8);
    // All bytes start at 255, opaque white; the loop then clears the alpha byte of columns 4 to 7.
    // Texel (4, 1) has its alpha at (8 + 4) * 4 + 3 = 51.
    std::vector<std::uint8_t> px(8 * 8 * 4, 255);
    for (int y = 0; y < 8; ++y)
        for (int x = 4; x < 8; ++x) px[(y * 8 + x) * 4 + 3] = 0;
    mask->SetPixels(std::move(px));
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>("Masked", canvas());
    go->transformAs<engine::RectTransform>()->sizeDelta({200, 200});
    auto* image = go->AddComponent<::ImageWithMask>();
    image->sprite(uitest::HalvesPicture());  // red left, green right
    auto material = std::make_shared<engine::Material>(engine::Shader::Find(engine::Shader::kImageWithMask));
    material->SetTexture("_MaskTex", mask);
    image->material(material);
    Frames(1);
    std::vector<engine::UIVertex> corners(4);
    for (int i = 0; i < 4; ++i) image->mesh().PopulateUIVertex(corners[i], i);
    EXPECT_EQ(corners[2].uv1, (engine::Vector4{1, 1}));
    // The image is 200 wide and centred, so these points fall in the middle of its left and right
    // halves, well away from the seam.
    const SDL_Color left = AtCanvas({-50, 0}), right = AtCanvas({50, 0});
    EXPECT_GT(left.r, 200);
    EXPECT_LT(left.g, 60);
    EXPECT_LT(right.g, 100) << "the green half is cut away";
    EXPECT_TRUE(Background(right));

    image->material(nullptr);
    Frames(1);
    EXPECT_GT(AtCanvas({50, 0}).g, 200) << "without the mask the whole picture shows";
    // Put back so that the saved picture shows the masked image.
    image->material(material);
    Shot("ImageWithMask");  // replaces the renderer: last
}

}  // namespace layoutwidgetstest
