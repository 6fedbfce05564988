// The camera shake on scaled time: it moves the camera for its duration, ends exactly where the
// camera would stand without it, starts again on a new call and lets other moves stand.
#include "engine/ui/CameraShake.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

namespace camera_shake_test {

namespace {

using namespace engine;

class CameraShake : public testsupport::EngineTest {
protected:
    engine::CameraShake* Camera(Vector3 at) {
        GameObject* go = GameObject::Create("Main Camera");
        go->transform()->localPosition(at);
        auto* s = go->AddComponent<engine::CameraShake>();
        s->duration(0.3f);
        Frames(1, 0.02);
        return s;
    }
};

TEST_F(CameraShake, EndsWhereItBeganOnScaledTime) {
    for (float scale : {1.0f, 2.0f}) {
        Time::timeScale(scale);
        auto* s = Camera({1.5f, 12.25f, -7.1f});
        Vector3 start = s->transform()->localPosition();
        s->Shake();
        float farthest = 0;
        int frames = 0;
        while (s->isShaking() && frames < 100) {
            Frames(1, 0.02);
            ++frames;
            farthest = std::max(farthest, Vector3::Distance(s->transform()->localPosition(), start));
        }
        EXPECT_EQ(frames, static_cast<int>(std::ceil(15 / scale))) << "0.3 s of game time at speed " << scale;
        EXPECT_GT(farthest, 0.05f);
        EXPECT_LE(farthest, s->amplitude() * 1.6f);
        EXPECT_EQ(s->transform()->localPosition(), start);  // exactly
        Object::DestroyImmediate(s->gameObject());
    }
}

TEST_F(CameraShake, ANewCallStartsItAgainAndOtherMovesStand) {
    auto* s = Camera({0, 10, 0});
    s->Shake();
    Frames(10, 0.02);
    s->Shake();  // 0.3 s again from here
    Frames(14, 0.02);
    EXPECT_TRUE(s->isShaking());
    Frames(1, 0.02);
    EXPECT_FALSE(s->isShaking());
    EXPECT_EQ(s->transform()->localPosition(), Vector3(0, 10, 0));

    s->Shake();
    Frames(3, 0.02);
    s->transform()->localPosition(s->transform()->localPosition() + Vector3{5, 0, 0});  // the rig glides
    Frames(20, 0.02);
    EXPECT_TRUE(Approximately(s->transform()->localPosition(), {5, 10, 0}));
    Time::timeScale(0);  // a paused battle holds the shake
    s->Shake();
    Frames(5, 0.02);
    EXPECT_TRUE(s->isShaking());
}

}  // namespace

}  // namespace camera_shake_test
