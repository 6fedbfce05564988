#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/FrameAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/World.h"
#include "engine/ui/Sprite.h"
#include "support/EngineFixture.h"

namespace frame_animator_test {

namespace {

std::shared_ptr<FrameAnimation> Animation(const std::string& prefix, int frames) {
    auto anim = std::make_shared<FrameAnimation>();
    for (int i = 0; i < frames; ++i) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name(prefix + std::to_string(i));
        anim->FrameSequence.push_back(sprite);
    }
    return anim;
}

// Named after the class under test; the class itself is ::FrameAnimator here.
class FrameAnimator : public testsupport::EngineTest {
protected:
    // A template set up as in the editor, then copied into the scene: it starts by itself.
    ::FrameAnimator* Spawn(std::shared_ptr<FrameAnimation> anim, float speed = 1) {
        engine::GameObject* templ;
        {
            engine::PrefabScope scope;
            templ = engine::GameObject::Create("Flag");
            templ->AddComponent<engine::SpriteRenderer>();
            auto* animator = templ->AddComponent<::FrameAnimator>();
            animator->curframeAnimation = std::move(anim);
            animator->AnimaSpeed = speed;
            animator->isPlaying = true;
        }
        engine::GameObject* copy = engine::Instantiate(templ);
        Frames(1, 0);  // Start, no fixed step yet
        return copy->GetComponent<::FrameAnimator>();
    }
    std::string Shown(::FrameAnimator* a) {
        auto sprite = a->GetComponent<engine::SpriteRenderer>()->sprite();
        return sprite ? sprite->name() : "";
    }
    // One fixed step of 0.02 s.
    void Step() { Frames(1, 0.02); }
};

TEST_F(FrameAnimator, ShowsFramesAtItsRateAndRepeats) {
    ::FrameAnimator* a = Spawn(Animation("f", 6));
    EXPECT_EQ(a->AnimaLength, 6);
    EXPECT_EQ(Shown(a), "");  // the picture changes at the first fixed step
    std::vector<std::string> shown;
    for (int i = 0; i < 12; ++i) {
        Step();
        shown.push_back(Shown(a));
    }
    // 30 frames a second on a 0.02 s step: 0.6, 1.2, 1.8, ... frames elapsed.
    EXPECT_EQ(shown[0], "f0");
    EXPECT_EQ(shown[1], "f1");
    EXPECT_EQ(shown[2], "f1");
    EXPECT_EQ(shown[3], "f2");
    EXPECT_EQ(shown[10], "f0");  // six frames' time has passed
    EXPECT_EQ(a->curAnimaLength, 7);
    EXPECT_EQ(shown[11], "f1");
}

TEST_F(FrameAnimator, SpeedMultipliesTheRate) {
    ::FrameAnimator* a = Spawn(Animation("f", 6), 2);
    Step();
    EXPECT_EQ(Shown(a), "f1");  // 1.2 frames
    Step();
    EXPECT_EQ(Shown(a), "f2");  // 2.4
    Step();
    EXPECT_EQ(Shown(a), "f3");  // 3.6
}

TEST_F(FrameAnimator, PlayRestartsFromTheFirstFrameAtTheNextStep) {
    ::FrameAnimator* a = Spawn(Animation("f", 6));
    for (int i = 0; i < 4; ++i) Step();
    EXPECT_EQ(Shown(a), "f2");
    a->Play(Animation("g", 3));
    EXPECT_EQ(a->curSpriteIndex, 0);
    EXPECT_EQ(a->AnimaLength, 3);
    EXPECT_EQ(Shown(a), "f2");
    Step();
    EXPECT_EQ(Shown(a), "g0");
}

TEST_F(FrameAnimator, StoppedOrEmptyAnimationsShowNothingNew) {
    ::FrameAnimator* a = Spawn(Animation("f", 6));
    Step();
    a->isPlaying = false;
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_EQ(Shown(a), "f0");
    a->Play(std::make_shared<FrameAnimation>());  // no frames: nothing to address
    Step();
    EXPECT_EQ(Shown(a), "f0");

    engine::GameObject* idle = engine::GameObject::Create("idle");
    idle->AddComponent<engine::SpriteRenderer>();
    auto* b = idle->AddComponent<::FrameAnimator>();  // not playing when created
    Frames(1, 0);
    Step();
    EXPECT_FALSE(b->isPlaying);
    EXPECT_EQ(b->GetComponent<engine::SpriteRenderer>()->sprite(), nullptr);
}

}  // namespace

}  // namespace frame_animator_test
