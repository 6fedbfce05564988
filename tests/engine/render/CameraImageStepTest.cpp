// A camera's image steps run once per rendered frame on every backend, by camera depth, until
// removed; no backend, no frames drawn, no steps.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Material.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/Camera.h"
#include "support/EngineFixture.h"

namespace camera_image_step_test {

namespace {

using engine::Material;

// Shares its name with the engine's component, so code in the fixture and its tests has to write
// engine::Camera to reach the latter.
class Camera : public testsupport::EngineTest {
protected:
    engine::Camera* NewCamera(const std::string& name, float depth) {
        auto* cam = engine::GameObject::Create(name)->AddComponent<engine::Camera>();
        cam->depth(depth);
        return cam;
    }
    // A step that writes its name to the log and passes the frame on.
    engine::Camera::ImageStep Step(const std::string& name) {
        // The name is copied into the step, but the log is reached through this, so a step must
        // not run after its fixture is gone.
        return [this, name]() -> std::shared_ptr<Material> {
            log.push_back(name);
            return nullptr;
        };
    }
    std::vector<std::string> log;
};

TEST_F(Camera, ImageStepsRunOncePerRenderedFrameInOrder) {
    engine::Camera* cam = NewCamera("Cam", 0);
    cam->AddImageStep(Step("a"));
    int b = cam->AddImageStep(Step("b"));
    Frames(2);
    EXPECT_TRUE(log.empty()) << "no backend: nothing is rendered";

    ASSERT_TRUE(engine::RenderBackend::Install(std::make_unique<engine::NullRenderer>()));
    Frames(2);
    // Two frames of two steps make four entries, in the order added; the two frames before the
    // backend came are not made up for.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a", "b"}));

    log.clear();
    cam->RemoveImageStep(b);
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));

    log.clear();
    // Step "a" is still registered here, so an empty log can only come from the disabled camera.
    cam->enabled(false);
    Frames(1);
    EXPECT_TRUE(log.empty()) << "a disabled camera draws no frame";
    engine::RenderBackend::Uninstall();
}

TEST_F(Camera, ImageStepsFollowCameraDepthAndMayRemoveThemselves) {
    ASSERT_TRUE(engine::RenderBackend::Install(std::make_unique<engine::NullRenderer>()));
    // Created and given its step before the other camera, so "world" coming ahead of "ui" below
    // shows depth -1 going before 1, not creation order.
    engine::Camera* ui = NewCamera("UICamera", 1);
    engine::Camera* world = NewCamera("Main", -1);
    ui->AddImageStep(Step("ui"));
    int once = 0;
    // The id is known only once AddImageStep returns, so the step captures it by reference and
    // reads it when a frame runs.
    once = world->AddImageStep([this, world, &once]() -> std::shared_ptr<Material> {
        log.push_back("once");
        world->RemoveImageStep(once);
        return nullptr;
    });
    world->AddImageStep(Step("world"));
    Frames(2);
    // Frame one logs once, world, ui; frame two logs world, ui. Removing a step in mid-run doesn't
    // skip the one after it.
    EXPECT_EQ(log, (std::vector<std::string>{"once", "world", "ui", "world", "ui"}));
    EXPECT_EQ(world->imageStepCount(), 1u);

    log.clear();
    engine::Object::Destroy(world->gameObject());
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"ui", "ui"})) << "steps go with their camera";
    engine::RenderBackend::Uninstall();
}

TEST_F(Camera, TheOffscreenBackendRunsImageStepsToo) {
    engine::Camera* cam = NewCamera("Cam", 0);
    auto material = std::make_shared<Material>(nullptr);
    cam->AddImageStep([this, material]() {
        log.push_back("step");
        return material;
    });
    ASSERT_TRUE(engine::RenderBackend::Install(std::make_unique<engine::OffscreenRenderer>(64, 64)));
    Frames(3);
    // Checked before the direct RunImageSteps call below, which runs the step again and adds a
    // fourth entry.
    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(cam->RunImageSteps(), (std::vector<std::shared_ptr<Material>>{material}));
    engine::RenderBackend::Uninstall();
}

}  // namespace

}  // namespace camera_image_step_test
