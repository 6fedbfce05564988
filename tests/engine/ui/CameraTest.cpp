// Cameras map world points to screen pixels and back, orthographic or perspective.
#include "engine/ui/Camera.h"

#include <gtest/gtest.h>

#include "engine/ui/Screen.h"
#include "support/EngineFixture.h"

namespace camera_test {

namespace {

using namespace engine;

class Camera : public testsupport::EngineTest {};

TEST_F(Camera, WorldAndScreenPointsRoundTrip) {
    Screen::SetResolution(1080, 1920);
    GameObject* go = GameObject::Create("Main Camera");
    go->tag("MainCamera");
    go->transform()->position({1, 2, -10});
    auto* cam = go->AddComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::main(), cam);

    // Orthographic, 5 units half-height: 192 pixels a unit, the camera's position at the centre.
    Vector3 s = cam->WorldToScreenPoint({2, 2, 0});
    EXPECT_NEAR(s.x, 540 + 192, 1e-3f);
    EXPECT_NEAR(s.y, 960, 1e-3f);
    EXPECT_NEAR(s.z, 10, 1e-4f);
    cam->orthographic(false);
    for (Vector3 w : {Vector3{0, 0, 0}, Vector3{3, -4, 20}, Vector3{-1, 7, 5}}) {
        Vector3 sp = cam->WorldToScreenPoint(w);
        EXPECT_TRUE(Approximately(cam->ScreenToWorldPoint(sp), w, 1e-3f));
    }
    // Perspective: a point twice as far is half as far from the centre.
    float near = cam->WorldToScreenPoint({2, 2, 0}).x - 540;
    float far = cam->WorldToScreenPoint({2, 2, 10}).x - 540;
    EXPECT_NEAR(far, near / 2, 1e-2f);
    go->SetActive(false);
    EXPECT_EQ(engine::Camera::main(), nullptr);
}

}  // namespace

}  // namespace camera_test
