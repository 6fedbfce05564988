// Base of everything drawn on a canvas: a colour, whether it is a hit-test target, and the mesh
// it builds in its rectangle (rebuilt when marked dirty or resized, then passed through the mesh
// effects on its object). Colour transitions of selectables fade a separate tint.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/Texture2D.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class Canvas;
class Material;

// Edits a graphic's mesh after it is built (outlines, shadows, shader channels).
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& vh) = 0;
};

// Decides whether a screen point may hit the object (masks, groups, alpha tests).
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Canvas* canvas) const = 0;
};

class Graphic : public UIBehaviour {
public:
    static constexpr const char* kTypeName = "engine.UI.Graphic";

    Color color() const { return color_; }
    virtual void color(Color c);
    bool raycastTarget() const { return raycastTarget_; }
    void raycastTarget(bool v) { raycastTarget_ = v; }
    Canvas* canvas() const;

    // The texture the mesh samples; null draws flat colour.
    virtual std::shared_ptr<Texture2D> mainTexture() const { return nullptr; }
    // The material code put on the graphic; null draws with the default one.
    const std::shared_ptr<Material>& material() const { return material_; }
    void material(std::shared_ptr<Material> m) { material_ = std::move(m); }

    void SetAllDirty();
    void SetVerticesDirty();
    void SetLayoutDirty();
    void SetMaterialDirty() {}
    // Called whenever the mesh is marked dirty; answers an id for removal.
    int RegisterDirtyVerticesCallback(std::function<void()> fn);
    void UnregisterDirtyVerticesCallback(int id);

    // Fades the tint (not `color`) towards `target` over `duration` seconds, at once for 0.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha,
                        bool useRGB = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    Color tint() const;

    // Whether the screen point hits this graphic as the filters above it allow.
    virtual bool Raycast(Vector2 screenPoint, const Canvas* canvas) const;
    // The built mesh with every enabled mesh effect applied, in local coordinates.
    const VertexHelper& mesh();
    virtual void SetNativeSize() {}
    Rect GetPixelAdjustedRect() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnValidate() override { SetVerticesDirty(); }
    unsigned uiRoles() const override { return kGraphic; }

    ENGINE_UI_FIELDS(Graphic, UIBehaviour, color, raycastTarget, material)

protected:
    // Fills the mesh; the default is the rectangle in `color`.
    virtual void OnPopulateMesh(VertexHelper& vh);
    static void AddQuad(VertexHelper& vh, Vector2 min, Vector2 max, Color c, Vector2 uvMin, Vector2 uvMax);

    Color color_ = Color::white();
    bool raycastTarget_ = true;
    std::shared_ptr<Material> material_;

private:
    struct Fade {
        Color from = Color::white(), to = Color::white();
        double start = 0;
        float duration = 0;
        bool realtime = false;
    };
    Fade fade_;
    VertexHelper mesh_;
    bool meshDirty_ = true;
    unsigned meshRectVersion_ = ~0u;
    const RectTransform* meshRect_ = nullptr;
    std::vector<std::pair<int, std::function<void()>>> dirtyCallbacks_;
    int nextCallback_ = 1;
};

}  // namespace engine
