/*
 * Awake makes a material for the sprite and registers it under its renderer in a table that
 * MaterialOf reads; Update then pushes the fill fields into that material, and OnDestroy takes the
 * entry out.
 */
#include "ui/SpriteFilledController.h"

#include <map>

#include "engine/core/GameObject.h"

namespace {

std::map<const engine::SpriteRenderer*, std::shared_ptr<engine::Material>>& Materials() {
    static std::map<const engine::SpriteRenderer*, std::shared_ptr<engine::Material>> m;
    return m;
}

}  // namespace

std::shared_ptr<engine::Material> SpriteFilledController::MaterialOf(const engine::SpriteRenderer* renderer) {
    auto it = Materials().find(renderer);
    return it == Materials().end() ? nullptr : it->second;
}

void SpriteFilledController::Awake() {
    _spriteRenderer.reset(GetComponent<engine::SpriteRenderer>());
    if (!_spriteRenderer) _spriteRenderer.reset(gameObject()->AddComponent<engine::SpriteRenderer>());
    auto shader = engine::Shader::Find("Custom/Sprites-Filled");
    // Without a supported shader no material is made or registered, so MaterialOf gives null and
    // UpdateMaterialProperties returns early.
    if (shader && shader->isSupported()) _material = std::make_shared<engine::Material>(shader);
    if (_material) Materials()[_spriteRenderer.get()] = _material;
}

void SpriteFilledController::UpdateMaterialProperties() {
    if (!_material) return;
    _material->SetFloat("_FillAmount", fillAmount);
    _material->SetInt("_FillType", static_cast<int>(fillType));
    _material->SetInt("_FillOrigin", static_cast<int>(fillOrigin));
}

void SpriteFilledController::OnDestroy() {
    // The table shares ownership, so resetting _material alone would keep the material alive under
    // the key of a dead renderer.
    if (_spriteRenderer) Materials().erase(_spriteRenderer.get());
    _material.reset();
}
