/*
 * Runs five small diagnostic components inside a live engine scene and checks what they log, count
 * or move. Each test builds its own game object, adds the component, advances frames by hand and
 * then reads the component's fields or the captured log. Time moves only through Frames and
 * Seconds, so the expected positions and angles can be worked out in advance.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "core/BigNumberTest.h"
#include "core/PauseIfPink.h"
#include "core/Test1.h"
#include "core/TestGameObj.h"
#include "core/TestSpeed.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/ui/Texture2D.h"
#include "support/EngineFixture.h"

namespace diagnostics_test {

namespace {

class Diagnostics : public testsupport::EngineTest {
protected:
    // The base set-up runs first; the log capture is then emptied, so a match found by a test
    // comes from that test's own messages.
    void SetUp() override {
        EngineTest::SetUp();
        engine::Debug::ClearCapture();
    }
};
// These fixtures share their names with the components under test. Inside this namespace the plain
// name means the fixture, so the tests write ::PauseIfPink and the like to reach the component.
class PauseIfPink : public Diagnostics {};
class TestSpeed : public Diagnostics {};
class TestGameObj : public Diagnostics {};
class Test1 : public Diagnostics {};
class BigNumberTest : public Diagnostics {};

// A 3x2 frame of one colour, with the given pixels magenta.
std::shared_ptr<engine::Texture2D> Frame(std::vector<int> magenta, uint8_t nearMagentaGreen = 0) {
    auto tex = std::make_shared<engine::Texture2D>("rt", 3, 2);
    std::vector<uint8_t> rgba(3 * 2 * 4, 0);
    for (size_t i = 0; i < 6; ++i) {
        rgba[4 * i] = 255;
        // A green of 0 selects the default 128, so the argument cannot make the whole frame
        // magenta; pixels listed in magenta get their zero green in the later loop.
        rgba[4 * i + 1] = nearMagentaGreen ? nearMagentaGreen : 128;
        rgba[4 * i + 2] = 255;
        rgba[4 * i + 3] = 255;
    }
    for (int i : magenta) rgba[4 * static_cast<size_t>(i) + 1] = 0;
    tex->SetPixels(rgba);
    return tex;
}

TEST_F(PauseIfPink, OnePauseRequestPerMagentaPixelOfEachRenderedFrame) {
    auto* watcher = engine::GameObject::Create("Camera")->AddComponent<::PauseIfPink>();
    watcher->renderTexture = Frame({}, 1);  // green 1/255 is not magenta
    Frames(2);
    EXPECT_EQ(watcher->pauseRequests(), 0);
    EXPECT_EQ(engine::Debug::CaptureCount(engine::LogType::Warning), 0u);

    watcher->renderTexture = Frame({0, 2, 5});
    Frames(1);
    // The counter adds up over frames and is not reset: three magenta pixels give 3 after one
    // frame and 6 after the next.
    EXPECT_EQ(watcher->pauseRequests(), 3);
    Frames(1);
    EXPECT_EQ(watcher->pauseRequests(), 6);

    watcher->enabled(false);  // no longer watching
    Frames(1);
    EXPECT_EQ(watcher->pauseRequests(), 6);
}

TEST_F(TestSpeed, LandsOnPointBAfterItsFlightTime) {
    auto* thrower = engine::GameObject::Create("Ball")->AddComponent<::TestSpeed>();
    thrower->pointA = {0, 2, 0};
    thrower->pointB = {6, 5, -3};
    // A frame of zero length lets Start place the ball and compute its speed without moving it, so
    // the position is still exactly pointA.
    Frames(1, 0.0);  // Start
    EXPECT_EQ(thrower->transform()->position(), engine::Vector3(0, 2, 0));
    EXPECT_FLOAT_EQ(thrower->speed.x, 2);
    EXPECT_FLOAT_EQ(thrower->speed.y, 3.0f / 3 + 15);  // height / 3 plus 15 with g -10
    EXPECT_FLOAT_EQ(thrower->speed.z, -1);
    // 150 steps of 0.02 s. The shortfall in height is about 10 * 0.02 * 3 / 2 = 0.3, which is why
    // y gets a wider tolerance than x and z.
    Seconds(3.0, 0.02);
    engine::Vector3 at = thrower->transform()->position();
    EXPECT_NEAR(at.x, 6, 0.05f);
    EXPECT_NEAR(at.y, 5, 0.5f);  // the fixed step's sum falls short by g * dt * time / 2
    EXPECT_NEAR(at.z, -3, 0.05f);
    EXPECT_NEAR(thrower->dTime, 3, 0.03f);
}

TEST_F(BigNumberTest, LogsNineAimsBehindAndTurnsOnlyWhileP) {
    auto* probe = engine::GameObject::Create("Probe")->AddComponent<::BigNumberTest>();
    Frames(1);
    EXPECT_TRUE(engine::Debug::CaptureContains("9", engine::LogType::Log));
    // Facing +z, turned 170° round +y: (sin 170°, 0, cos 170°).
    EXPECT_NEAR(probe->tar.x, 0.1736f, 1e-3f);
    EXPECT_NEAR(probe->tar.z, -0.9848f, 1e-3f);
    Frames(3, 0.25);
    EXPECT_NEAR(probe->transform()->forward().z, 1, 1e-5f) << "no key, no turn";

    // A quarter of the way at a 0.25 s frame: (0.0434, 0, 0.5038) as a direction.
    engine::Input::QueueKey(engine::KeyCode::P, true);
    Frames(1, 0.25);
    // The blended direction has length about 0.5057, so normalised it is 0.0434 / 0.5057 = 0.0859
    // and 0.5038 / 0.5057 = 0.9963.
    EXPECT_NEAR(probe->transform()->forward().x, 0.0859f, 1e-3f);
    EXPECT_NEAR(probe->transform()->forward().z, 0.9963f, 1e-3f);
    // Held on, it comes round to its aim.
    Frames(30, 0.25);
    EXPECT_NEAR(probe->transform()->forward().x, 0.1736f, 2e-3f);
    EXPECT_NEAR(probe->transform()->forward().z, -0.9848f, 2e-3f);
    engine::Input::QueueKey(engine::KeyCode::P, false);
    // The aim is moved after the release so that a turn still going on would show up as a change
    // in forward().z.
    probe->tar = {1, 0, 0};
    Frames(2, 0.25);
    EXPECT_NEAR(probe->transform()->forward().z, -0.9848f, 2e-3f) << "released, it stays";
}

TEST_F(TestGameObj, LogsEnableAndDisable) {
    engine::GameObject* go = engine::GameObject::Create("Probe");
    go->AddComponent<::TestGameObj>();
    // No frame is run: both messages must come straight from adding the component and from
    // deactivating its object.
    go->SetActive(false);
    EXPECT_TRUE(engine::Debug::CaptureContains("OnEnable", engine::LogType::Log));
    EXPECT_TRUE(engine::Debug::CaptureContains("OnDisable", engine::LogType::Log));
}

TEST_F(Test1, ReferenceFollowsACopy) {
    engine::GameObject* go = engine::GameObject::Create("Holder");
    auto* target = go->AddComponent<::Test>();
    auto* holder = go->AddComponent<::Test1>();
    holder->t = target;
    engine::GameObject* copy = engine::Instantiate(go);
    // Instantiate must redirect a reference that points inside the copied object to the copy's own
    // component. If it kept the old pointer, t would still name the component on the first object.
    EXPECT_EQ(copy->GetComponent<::Test1>()->t.get(), copy->GetComponent<::Test>());
}

}  // namespace

}  // namespace diagnostics_test
