/*
 * Picks a fade or dissolve material for a tile from the UI_Area above it, then copies the animated
 * floats into it on each frame. The kind is read once in Awake, so a later change of disappearType
 * has no effect.
 */
#include "warmap/ShaderExtension.h"

#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShaderEffectShader.h"
#include "engine/ui/Texture2D.h"
#include "warmap/UI_Area.h"

void ShaderExtension::Awake() {
    UI_Area* area = GetComponentInParent<UI_Area>();
    const DisappearType type = area ? area->disappearType : DisappearType::Null;
    kind = static_cast<int>(type);
    engine::Image* image = GetComponent<engine::Image>();
    if (type == DisappearType::Fade) {
        material = std::make_shared<engine::Material>(engine::Shader::Find(kFadeShader));
    } else if (type == DisappearType::Dissolve) {
        material = std::make_shared<engine::Material>(engine::Shader::Find(kDissolveShader));
        material->SetTexture("_NoiseTex", engine::Resources::Load<engine::Texture2D>("Sprites/War/noise"));
    }
    // The material is newly made for this component, so its values move this picture alone.
    if (image && material) image->material(material);
}

void ShaderExtension::Update() {
    if (!material) return;
    if (kind == static_cast<int>(DisappearType::Fade)) {
        // Widths become edge positions: leftX 0.25 gives 0.5 and rightX 0.25 gives 1 - 0.5 = 0.5.
        material->SetFloat("_AlphaLX", 2 * leftX);
        material->SetFloat("_AlphaRX", 1 - 2 * rightX);
        material->SetFloat("_AlphaTY", 1 - 2 * topY);
        material->SetFloat("_AlphaBY", 2 * bottomY);
        material->SetFloat("_AlphaPower", alphaSmooth);
    } else if (kind == static_cast<int>(DisappearType::Dissolve)) {
        material->SetFloat("_dissolve", DissolveValue);
    }
}
