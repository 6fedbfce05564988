/*
 * Registers a callback on the camera while enabled; the callback copies the current fields into
 * the material whenever it is asked, so changed values show at the next draw.
 */
#include "ui/Distortion.h"

std::shared_ptr<engine::Material> Distortion::OnRenderImage() {
    auto m = material();
    if (!m) return nullptr;
    m->SetTexture("_NoiseTex", NoiseTexture);
    m->SetTexture("_MaskTex", MaskTexture);
    m->SetFloat("_DistortTimeFactor", DistortTimeFactor);
    m->SetFloat("_DistortStrength", DistortStrength);
    m->SetFloat("_YDensity", YDensity);
    m->SetFloat("_XDensity", XDensity);
    return m;
}

void Distortion::OnEnable() {
    engine::Camera* cam = camera();
    // A nonzero handle means a step is already registered; a second would apply the effect twice.
    if (!cam || imageStep_) return;
    engine::Ref<Distortion> self(this);
    imageStep_ = cam->AddImageStep(
        [self]() -> std::shared_ptr<engine::Material> { return self ? self->OnRenderImage() : nullptr; });
}

void Distortion::OnDisable() {
    if (engine::Camera* cam = camera(); cam && imageStep_) cam->RemoveImageStep(imageStep_);
    imageStep_ = 0;
}
