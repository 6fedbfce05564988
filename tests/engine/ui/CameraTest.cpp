// Cameras map world points to screen pixels and back, orthographic or perspective.
#include "engine/ui/Camera.h"

#include <gtest/gtest.h>

#include "engine/ui/Screen.h"
#include "support/EngineFixture.h"

namespace camera_test {

namespace {

using namespace engine;

class Camera : public testsupport::EngineTest {};

TEST_F(Camera, ScreenPointsTurnIntoRaysThroughThem) {
    Screen::SetResolution(750, 1334);
    GameObject* go = GameObject::Create("Main Camera");
    go->transform()->position({0, 10, -10});
    go->transform()->localEulerAngles({45, 0, 0});
    auto* cam = go->AddComponent<engine::Camera>();
    cam->orthographic(false);
    // The centre looks along the camera; any point's ray passes through what it shows.
    Ray centre = cam->ScreenPointToRay({375, 667, 0});
    EXPECT_TRUE(Approximately(centre.direction, go->transform()->forward(), 1e-4f));
    Vector3 ground{3, 0, 2};
    Vector3 s = cam->WorldToScreenPoint(ground);
    Ray r = cam->ScreenPointToRay({s.x, s.y, 123});  // the depth is not used
    float t = (ground - r.origin).magnitude();
    EXPECT_TRUE(Approximately(r.GetPoint(t), ground, 1e-3f));
    EXPECT_GE(Vector3::Distance(r.origin, go->transform()->position()), cam->nearClipPlane() - 1e-4f);
    cam->orthographic(true);
    Ray flat = cam->ScreenPointToRay({0, 0, 0});
    EXPECT_TRUE(Approximately(flat.direction, go->transform()->forward(), 1e-4f));
    cam->allowDynamicResolution(true);
    EXPECT_TRUE(Instantiate(cam)->allowDynamicResolution());
}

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
