/*
 * Exercises four small visual components on bare game objects: a distortion image step, the camera
 * effect that switches it, a filled sprite and a laser beam. No pixels are compared; the tests
 * read the values that reach a material or a transform. The fixtures are empty and share their
 * components' names, so the components are written with a leading "::".
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"
#include "ui/CameraEffect.h"
#include "ui/Distortion.h"
#include "ui/LayserFX.h"
#include "ui/SpriteFilledController.h"

namespace screen_effects_test {

namespace {

class Distortion : public testsupport::EngineTest {};

TEST_F(Distortion, ImageStepSetsPropertiesOrPassesThrough) {
    auto* cam = engine::GameObject::Create("Cam");
    auto* d = cam->AddComponent<::Distortion>();
    EXPECT_EQ(d->OnRenderImage(), nullptr);  // no shader: copied unchanged
    // The shader is registered as unsupported: it can be found, yet the step must still pass the
    // image through.
    engine::Shader::Register("Test/Unsupported", false);
    d->shader = engine::Shader::Find("Test/Unsupported");
    EXPECT_EQ(d->OnRenderImage(), nullptr);
    d->shader = engine::Shader::Find("Custom/Distortion");
    auto m = d->OnRenderImage();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->dontSaveAndUnload);
    // The test sets neither value, so these are the component's defaults arriving in the material.
    EXPECT_FLOAT_EQ(m->GetFloat("_DistortStrength"), 0.8f);
    EXPECT_FLOAT_EQ(m->GetFloat("_DistortTimeFactor"), 0.15f);
    EXPECT_TRUE(m->HasProperty("_NoiseTex"));
    EXPECT_FALSE(m->HasProperty("_DistortVelocity"));
}

class CameraEffect : public testsupport::EngineTest {};

TEST_F(CameraEffect, TrembleAndClose) {
    auto* cam = engine::GameObject::Create("Cam");
    auto* d = cam->AddComponent<::Distortion>();
    // Starts disabled, so that opening the effect is what turns it on.
    d->enabled(false);
    auto* fx = cam->AddComponent<::CameraEffect>();
    EXPECT_EQ(::CameraEffect::Ins.get(), fx);
    fx->OpenDistortionEffect();
    EXPECT_TRUE(d->enabled());
    Frames(3, 0.05);  // 0.15 s: on the way back from 0.01
    EXPECT_GT(d->DistortStrength, 0.01f);
    EXPECT_LT(d->DistortStrength, 0.8f);
    fx->CloseDistortionEffect();
    EXPECT_FALSE(d->enabled());
    EXPECT_FLOAT_EQ(d->DistortStrength, -0.01f);
    // If closing left the tremble running, these frames would move the strength away from -0.01.
    Frames(3, 0.05);
    EXPECT_FLOAT_EQ(d->DistortStrength, -0.01f);
}

class SpriteFilledController : public testsupport::EngineTest {};

TEST_F(SpriteFilledController, PropertiesFollowSettings) {
    auto* go = engine::GameObject::Create("Bar");
    auto* c = go->AddComponent<::SpriteFilledController>();
    ASSERT_NE(c->_material, nullptr);
    EXPECT_EQ(::SpriteFilledController::MaterialOf(c->_spriteRenderer.get()), c->_material);
    c->fillAmount = 0.25f;
    c->fillType = ::SpriteFilledController::FillType::Radial360;
    Frames(2);
    EXPECT_FLOAT_EQ(c->_material->GetFloat("_FillAmount"), 0.25f);
    // The fill type travels as its number, and Radial360 is 4.
    EXPECT_EQ(c->_material->GetInt("_FillType"), 4);
    // Called directly and without an expectation after it: returning without a crash is the check.
    c->_material.reset();  // no material: the step is skipped
    c->UpdateMaterialProperties();
}

class LayserFX : public testsupport::EngineTest {};

TEST_F(LayserFX, LengthStretchesChild) {
    auto* go = engine::GameObject::Create("Laser");
    auto* beam = engine::GameObject::Create("Beam", go->transform());
    auto* fx = go->AddComponent<::LayserFX>();
    fx->scaleTrans.reset(beam->transform());
    // Hidden first, so that the active state below is the work of Show.
    fx->Hide();
    fx->Show(10);
    EXPECT_TRUE(go->activeSelf());
    // For length 10 the y scale is 2, a fifth of the length, and the beam moves to z 5.3, which is
    // half the length plus 0.3. The width stays as it was.
    EXPECT_FLOAT_EQ(beam->transform()->localScale().y, 2);
    EXPECT_NEAR(beam->transform()->localPosition().z, 5.3f, 1e-5);
    EXPECT_FLOAT_EQ(beam->transform()->localScale().x, 1);
}

}  // namespace

}  // namespace screen_effects_test
