// A sprite shown only in part, like a progress fill, through a material of its own on the
// shader "Custom/Sprites-Filled".
#pragma once

#include <memory>

#include "engine/core/Material.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/ui/ShaderEffectShader.h"

class SpriteFilledController : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "SpriteFilledController";
    enum class FillType { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    enum class FillOrigin { LeftOrBottom = 0, RightOrTop = 1 };

    float fillAmount = 1;
    FillType fillType = FillType::Horizontal;
    FillOrigin fillOrigin = FillOrigin::LeftOrBottom;
    std::shared_ptr<engine::Material> _material;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;

    // The material of each sprite renderer, for the renderer to draw with.
    static std::shared_ptr<engine::Material> MaterialOf(const engine::SpriteRenderer* renderer);

    void UpdateMaterialProperties();

    void Awake() override;
    void Update() override { UpdateMaterialProperties(); }
    void OnDestroy() override;

    ENGINE_COMPONENT_FIELDS(SpriteFilledController, engine::MonoBehaviour, fillAmount)
};
