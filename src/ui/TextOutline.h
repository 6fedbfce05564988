// An outline around a label's glyphs: each glyph quad grows by the outline distance and carries
// its texture bounds, the distance and the colour for the outline drawing of its material. (Our
// canvases hand every vertex channel on, so none need adding.)
#pragma once

#include <memory>

#include "engine/core/Material.h"
#include "engine/core/Math.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/UiFields.h"

namespace Game {

class TextOutline : public engine::BaseMeshEffect {
public:
    static constexpr const char* kTypeName = "Game.TextOutline";

    engine::Color OutlineColor{0, 0, 0, 1};
    engine::Vector2 OutlineDistance{1, 1};
    std::shared_ptr<engine::Material> mCachedMat;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void ModifyMesh(engine::VertexHelper& vh) override;

    ENGINE_COMPONENT_FIELDS(TextOutline, engine::BaseMeshEffect, OutlineColor, OutlineDistance)
};

}  // namespace Game
