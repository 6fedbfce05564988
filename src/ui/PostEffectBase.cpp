/*
 * Awake secures the camera, while the material is built at the first request and kept.
 */
#include "ui/PostEffectBase.h"

#include "engine/core/GameObject.h"

void PostEffectBase::Awake() {
    camera_ = GetComponent<engine::Camera>();
    if (!camera_) camera_ = gameObject()->AddComponent<engine::Camera>();
}

std::shared_ptr<engine::Material> PostEffectBase::material() {
    // A null result is not remembered, so a later call tries again with the current shader.
    if (!_material) _material = GenerateMaterial(shader);
    return _material;
}

std::shared_ptr<engine::Material> PostEffectBase::GenerateMaterial(
    const std::shared_ptr<engine::Shader>& shader) {
    if (!shader || !shader->isSupported()) return nullptr;
    auto m = std::make_shared<engine::Material>(shader);
    m->dontSaveAndUnload = true;
    return m;
}
