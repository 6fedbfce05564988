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
