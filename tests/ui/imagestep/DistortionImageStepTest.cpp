// The distortion is an image step of its camera while it is enabled: it sets the material's
// properties on every rendered frame, and goes with its component.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/Camera.h"
#include "support/EngineFixture.h"
#include "ui/CameraEffect.h"
#include "ui/Distortion.h"

namespace distortion_image_step_test {

namespace {

// Scene shared by both suites below: one object with a distortion and its camera, on a renderer
// that draws nothing. The tests judge a frame by the values left in the material.
class DistortionScene : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(engine::RenderBackend::Install(std::make_unique<engine::NullRenderer>()));
        go = engine::GameObject::Create("BattleCamera");
        d = go->AddComponent<::Distortion>();
        d->shader = engine::Shader::Find("Custom/Distortion");
        // The object was created without a camera; adding the distortion brought one, so the
        // lookup has to come after it.
        cam = go->GetComponent<engine::Camera>();
    }
    void TearDown() override {
        // Uninstalled before the engine goes down, the reverse of the order in SetUp.
        engine::RenderBackend::Uninstall();
        EngineTest::TearDown();
    }
    // The strength the last rendered frame was drawn with.
    float DrawnStrength() const { return d->_material ? d->_material->GetFloat("_DistortStrength") : -99; }

    engine::GameObject* go = nullptr;
    ::Distortion* d = nullptr;
    engine::Camera* cam = nullptr;
};

// The two empty classes only give the suites their names. They hide the components of the same
// name, hence the leading :: on those.
class Distortion : public DistortionScene {};
class CameraEffect : public DistortionScene {};

TEST_F(Distortion, IsAStepOfItsCameraWhileEnabled) {
    ASSERT_NE(cam, nullptr) << "it brings a camera when its object has none";
    EXPECT_EQ(cam->imageStepCount(), 1u);
    EXPECT_EQ(d->_material, nullptr) << "made on the first rendered frame";
    Frames(1);
    EXPECT_FLOAT_EQ(DrawnStrength(), 0.8f);
    EXPECT_FLOAT_EQ(d->_material->GetFloat("_XDensity"), 1);

    d->DistortStrength = 0.05f;
    Frames(1);
    EXPECT_FLOAT_EQ(DrawnStrength(), 0.05f);

    d->enabled(false);
    EXPECT_EQ(cam->imageStepCount(), 0u);
    d->DistortStrength = 0.07f;
    Frames(1);
    // The material keeps the 0.05 of its last drawn frame, although the field already says 0.07.
    EXPECT_FLOAT_EQ(DrawnStrength(), 0.05f) << "off: frames pass through untouched";
    d->enabled(true);
    // Enabling twice must not register a second step, or the effect would be applied twice a
    // frame.
    d->enabled(true);
    EXPECT_EQ(cam->imageStepCount(), 1u);
    Frames(1);
    EXPECT_FLOAT_EQ(DrawnStrength(), 0.07f);
}

TEST_F(Distortion, GoesWithItsComponent) {
    Frames(1);
    engine::Object::Destroy(d);
    // Destroy takes effect during the frame, so d must not be used after this, nor DrawnStrength,
    // which reads through it. The camera belongs to the object and stays.
    Frames(1);
    EXPECT_EQ(cam->imageStepCount(), 0u);
    Frames(2);  // nothing left to call
}

TEST_F(Distortion, WithoutAMaterialTheFramePassesThrough) {
    d->shader = nullptr;
    Frames(2);
    EXPECT_EQ(d->_material, nullptr);
    // The step is still registered, so the list has one entry, and that entry is null because no
    // material could be made.
    EXPECT_EQ(cam->RunImageSteps(), (std::vector<std::shared_ptr<engine::Material>>{nullptr}));
}

TEST_F(CameraEffect, TremblingIsDrawnFrameByFrameUntilClosed) {
    // Switched off first, so that the step counted below comes from opening the effect.
    d->enabled(false);
    auto* fx = go->AddComponent<::CameraEffect>();
    fx->OpenDistortion();
    EXPECT_EQ(cam->imageStepCount(), 1u);
    fx->OpenDistortionEffect();
    // 0.8 is the strength the component starts with, so the first trembling frame must already
    // differ from it.
    float last = 0.8f;
    for (int i = 0; i < 5; ++i) {
        Frames(1, 0.03);
        EXPECT_FLOAT_EQ(DrawnStrength(), d->DistortStrength) << "frame " << i;
        EXPECT_NE(d->DistortStrength, last);
        last = d->DistortStrength;
    }
    fx->CloseDistortionEffect();
    EXPECT_EQ(cam->imageStepCount(), 0u);
    Frames(3);
    // Closing leaves the field at -0.01, while the material keeps the last trembling value because
    // no step copies the field any more.
    EXPECT_FLOAT_EQ(d->DistortStrength, -0.01f);
    EXPECT_EQ(DrawnStrength(), last) << "closed: no longer drawn";
}

}  // namespace

}  // namespace distortion_image_step_test
