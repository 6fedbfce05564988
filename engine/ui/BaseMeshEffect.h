// Base of mesh effects: edits the mesh of the graphic on its object after it is built.
#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

class BaseMeshEffect : public UIBehaviour, public IMeshModifier {
public:
    Graphic* graphic() const { return GetComponent<Graphic>(); }
    void OnEnable() override { Refresh(); }
    void OnDisable() override { Refresh(); }
    void OnValidate() override { Refresh(); }

protected:
    void Refresh() {
        if (Graphic* g = graphic()) g->SetVerticesDirty();
    }
};

// A copy of the mesh offset by `effectDistance` in `effectColor`, drawn under it.
class Shadow : public BaseMeshEffect {
public:
    static constexpr const char* kTypeName = "engine.UI.Shadow";

    Color effectColor() const { return effectColor_; }
    void effectColor(Color c) {
        effectColor_ = c;
        Refresh();
    }
    Vector2 effectDistance() const { return effectDistance_; }
    void effectDistance(Vector2 d) {
        effectDistance_ = d;
        Refresh();
    }
    bool useGraphicAlpha() const { return useGraphicAlpha_; }
    void useGraphicAlpha(bool v) {
        useGraphicAlpha_ = v;
        Refresh();
    }
    void ModifyMesh(VertexHelper& vh) override;

    ENGINE_UI_FIELDS(Shadow, BaseMeshEffect, effectColor, effectDistance, useGraphicAlpha)

protected:
    // Turns stream[start, end) into the shadow and appends the originals after the stream.
    void ApplyShadow(std::vector<UIVertex>& stream, size_t start, size_t end, float x, float y) const;

    Color effectColor_{0, 0, 0, 0.5f};
    Vector2 effectDistance_{1, -1};
    bool useGraphicAlpha_ = true;
};

// Four shadows around the mesh: a text outline.
class Outline : public Shadow {
public:
    static constexpr const char* kTypeName = "engine.UI.Outline";
    void ModifyMesh(VertexHelper& vh) override;
    ENGINE_UI_FIELDS(Outline, Shadow)
};

}  // namespace engine
