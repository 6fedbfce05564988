/*
 * Tweens UI components through the shortcut functions: anchored position, colour, alpha, fill
 * amount and text. Each test builds a node with a RectTransform, adds the components it needs, and
 * reads their properties back after some frames of 0.1 s. The tween's target is the component
 * given to the shortcut, so it can be looked up, killed or ended through that component.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TweenUi.h"
#include "support/EngineFixture.h"

namespace tween_ui_test {

using namespace engine;

namespace {

class TweenUi : public testsupport::EngineTest {
protected:
    void Run(double seconds) { Seconds(seconds, 0.1); }
    // The node is created with a RectTransform, as the tests fetch its transform as one.
    GameObject* Node(const char* name) { return GameObject::CreateWith<RectTransform>(name); }
};

TEST_F(TweenUi, MovesAnchoredPositionsFadesAndFills) {
    GameObject* go = Node("panel");
    auto* rt = go->transformAs<RectTransform>();
    auto* image = go->AddComponent<Image>();
    auto* group = go->AddComponent<CanvasGroup>();
    // The fill starts from 0, so that half of the tween towards 1 reads 0.5.
    image->fillAmount(0);
    DOAnchorPos(rt, Vector2(100, 50), 1)->SetEase(Ease::Linear);
    DOFade(image, 0, 1)->SetEase(Ease::Linear);
    DOFade(group, 0.5f, 1)->SetEase(Ease::Linear);
    DOFillAmount(image, 1, 1)->SetEase(Ease::Linear);
    Run(0.5);
    EXPECT_NEAR(rt->anchoredPosition().x, 50, 1e-3);
    EXPECT_NEAR(rt->anchoredPosition().y, 25, 1e-3);
    EXPECT_NEAR(image->color().a, 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(image->color().r, 1);  // only the alpha fades
    // The group starts opaque, so half way from 1 to 0.5 is 0.75.
    EXPECT_NEAR(group->alpha(), 0.75f, 1e-4);
    EXPECT_NEAR(image->fillAmount(), 0.5f, 1e-4);
    EXPECT_TRUE(DOTween::IsTweening(image));
    EXPECT_TRUE(DOTween::IsTweening(rt));
}

TEST_F(TweenUi, ColoursAndAxesTweenOnTheirOwn) {
    GameObject* go = Node("tip");
    auto* rt = go->transformAs<RectTransform>();
    auto* image = go->AddComponent<Image>();
    rt->anchoredPosition({10, 20});
    DOAnchorPosY(rt, 40, 1)->SetEase(Ease::Linear);
    DOColor(image, Color::black(), 1)->SetEase(Ease::Linear);
    Run(1.1);
    // Only y was tweened, so x keeps its 10. The 1.1 s run past the end, which allows comparing
    // for equality.
    EXPECT_EQ(rt->anchoredPosition(), Vector2(10, 40));
    EXPECT_EQ(image->color(), Color::black());
}

// The loading title: "..." typed after the text once a second, for ever, on real time.
TEST_F(TweenUi, TypesTextOverAndOverWhileTheGameIsPaused) {
    auto* label = Node("title")->AddComponent<Text>();
    label->text("加载中");
    DOText(label, "加载中...", 0.6f)->SetEase(Ease::Linear)->SetLoops(-1)->SetUpdate(true);
    Time::timeScale(0);
    Run(0.5);
    // Five of the six characters are typed after 0.5 s: the three of the title and two dots.
    EXPECT_EQ(label->text(), "加载中..");
    Run(0.1);
    EXPECT_EQ(label->text(), "加载中...");
    Run(0.1);
    // At 0.7 s the second loop has typed one character over the start text, which looks just like
    // the start text.
    EXPECT_EQ(label->text(), "加载中");  // the next loop starts again from the text it began with
    // The loop is endless, so it has to be killed by hand.
    DOTween::Kill(label);
    EXPECT_FALSE(DOTween::IsTweening(label));
}

TEST_F(TweenUi, StopsWhenTheComponentIsDestroyed) {
    auto* image = Node("icon")->AddComponent<Image>();
    DOFade(image, 0, 1)->SetLoops(-1, LoopType::Yoyo);
    Run(0.2);
    // Only the component is destroyed, not its object, and that alone must end the endless fade.
    Object::Destroy(image);
    Run(0.2);
    EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
}

}  // namespace

}  // namespace tween_ui_test
