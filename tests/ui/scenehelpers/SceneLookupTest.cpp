/*
 * Checks path lookups, a one-shot countdown and bulk changes to children on a small tree that is
 * rebuilt for each test. Lookups return null and log an error that tells a missing child from a
 * missing component. Removals take effect at the end of the frame, so the tests look once before
 * and once after running a frame. Objects that may be gone are watched through engine::Ref,
 * because a raw pointer would dangle.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/ListExt.h"
#include "core/MonoExt.h"
#include "core/MonoTimer.h"
#include "core/MyExtensions.h"
#include "core/SceneObjectExt.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

namespace scene_lookup_test {

namespace {

// An empty behaviour that gives the helpers an object to start from and a host for the countdown.
class Probe : public engine::MonoBehaviour {};

// Root "Panel" with Panel/Title (a text) and Panel/Body/Icon (an image).
class SceneTree : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Starts each test with an empty log, so the error count of zero after a good lookup has
        // meaning.
        engine::Debug::ClearCapture();
        root = engine::GameObject::CreateWith<engine::RectTransform>("Panel");
        probe = root->AddComponent<Probe>();
        title = engine::GameObject::CreateWith<engine::RectTransform>("Title", root->transform())
                    ->AddComponent<engine::Text>();
        auto* body = engine::GameObject::CreateWith<engine::RectTransform>("Body", root->transform());
        icon = engine::GameObject::CreateWith<engine::RectTransform>("Icon", body->transform())
                   ->AddComponent<engine::Image>();
    }
    engine::GameObject* root = nullptr;
    Probe* probe = nullptr;
    engine::Text* title = nullptr;
    engine::Image* icon = nullptr;
};

// Three of these fixtures share their names with the classes under test, so calls to those classes
// need the leading ::.
class MonoExt : public SceneTree {};
class SceneObjectExt : public SceneTree {};
class ListExt : public SceneTree {};
class MyExtensionsScene : public SceneTree {};

TEST_F(SceneObjectExt, FindsTheComponentByPathOrLogsWhatIsMissing) {
    EXPECT_EQ(::SceneObjectExt::GetComponent<engine::Image>(root, "Body/Icon"), icon);
    EXPECT_EQ(engine::Debug::CaptureCount(engine::LogType::Error), 0u);

    EXPECT_EQ(::SceneObjectExt::GetComponent<engine::Image>(root, "Body/Nope"), nullptr);
    // The message says that Panel has no child Body/Nope; the one further down says that
    // Panel/Title has no Image component.
    EXPECT_TRUE(engine::Debug::CaptureContains("查找不到物体Panel的子物体Body/Nope", engine::LogType::Error));

    engine::Debug::ClearCapture();
    EXPECT_EQ(::SceneObjectExt::GetComponent<engine::Image>(root, "Title"), nullptr);
    EXPECT_TRUE(
        engine::Debug::CaptureContains("物体Panel/Title身上没有engine.UI.Image组件", engine::LogType::Error));
    // The child was found, so only the missing component may be reported.
    EXPECT_FALSE(engine::Debug::CaptureContains("查找不到物体"));
}

TEST_F(MonoExt, LooksUpFromTheBehavioursObject) {
    EXPECT_EQ(::MonoExt::GetComponent<engine::Text>(probe, "Title"), title);
    // Icon holds an image and not a text, so the path resolves but the component is missing.
    EXPECT_EQ(::MonoExt::GetComponent<engine::Text>(probe, "Body/Icon"), nullptr);
    EXPECT_TRUE(engine::Debug::CaptureContains("物体Panel/Body/Icon身上没有"));
}

TEST_F(MonoExt, RegisteringAgainReplacesThePendingCountdown) {
    int first = 0, second = 0;
    ::MonoExt::RegisterTimer(probe, 1.0f, [&] { ++first; });
    Seconds(0.5);
    ::MonoExt::RegisterTimer(probe, 1.0f, [&] { ++second; });
    // The second call leaves one timer component on the object, not two.
    EXPECT_EQ(root->GetComponents<MonoTimer>().size(), 1u);
    // Now at 1.4 s: the first countdown would have ended at 1.0, and the second is due at 0.5 +
    // 1.0 = 1.5.
    Seconds(0.9);
    EXPECT_EQ(second, 0);  // timed from the second call
    Seconds(0.15);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // The countdown fires once and does not repeat.
    Seconds(2);
    EXPECT_EQ(second, 1);
}

TEST_F(MonoExt, DisablingTheObjectDropsTheCountdown) {
    int calls = 0;
    ::MonoExt::RegisterTimer(probe, 0.2f, [&] { ++calls; });
    root->SetActive(false);
    // Switching the object back on does not resume the countdown, even well past its 0.2 s.
    root->SetActive(true);
    Seconds(1);
    EXPECT_EQ(calls, 0);
}

TEST_F(ListExt, DestroysEveryObjectAtTheEndOfTheFrameAndEmptiesTheList) {
    std::vector<engine::Component*> list{title, icon};
    // Turns false once the text is destroyed, which the raw title pointer cannot show.
    engine::Ref<engine::Text> titleRef(title);
    ::ListExt::DestroyAll(list);
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(titleRef);  // not before the frame ends
    Frames(1);
    EXPECT_FALSE(titleRef);
    // The whole object goes, not just the listed component, so the path no longer resolves.
    EXPECT_EQ(root->transform()->Find("Body/Icon"), nullptr);

    std::vector<engine::Ref<engine::Text>> refs{titleRef};  // already gone: skipped
    ::ListExt::DestroyAll(refs);
    EXPECT_TRUE(refs.empty());
}

TEST_F(MyExtensionsScene, ChildrenActivityLookupAndAlpha) {
    using M = Fennick::MyExtensions;
    EXPECT_EQ(M::GetChild(root, "Body/Icon"), icon->transform());
    EXPECT_EQ(M::GetChild(root->transform(), "Missing"), nullptr);
    // The cast gives the null a type, since GetChild is called with both game objects and
    // transforms.
    EXPECT_EQ(M::GetChild(static_cast<engine::GameObject*>(nullptr), "Body"), nullptr);

    M::SetChildsActive(root->transform(), false);
    EXPECT_FALSE(title->gameObject()->activeSelf());
    // Icon's own flag stays on although its parent Body is now off.
    EXPECT_TRUE(icon->gameObject()->activeSelf());  // direct children only
    M::SetActiveEx(title, true);
    EXPECT_TRUE(title->gameObject()->activeSelf());
    // A null component must be accepted without a crash; there is no result to check.
    M::SetActiveEx(nullptr, true);

    title->color({0.2f, 0.4f, 0.6f, 1});
    M::SetAlpha(title, 0.5f);
    EXPECT_EQ(title->color(), engine::Color(0.2f, 0.4f, 0.6f, 0.5f));

    EXPECT_FALSE(M::IsSelfNull(probe));
    M::DestroyAllChildren(root->transform());
    // Title and Body are still attached until the frame ends.
    EXPECT_EQ(root->transform()->childCount(), 2);  // at the end of the frame
    Frames(1);
    EXPECT_EQ(root->transform()->childCount(), 0);
    // Taken while the behaviour is alive, so that it can be asked for safely after the object is
    // destroyed.
    engine::Ref<Probe> gone(probe);
    engine::Object::DestroyImmediate(root);
    EXPECT_TRUE(M::IsSelfNull(gone.get()));
    EXPECT_TRUE(M::IsSelfNull(nullptr));
}

}  // namespace

}  // namespace scene_lookup_test
