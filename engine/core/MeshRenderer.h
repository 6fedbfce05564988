// Draws an object's model. Until models are loaded, the window and the screenshots show it as a
// box over its bounds labelled with the object's name, through every camera that sees its layer.
// With a MeshFilter holding a mesh on the object, the local box is the mesh's. A renderer with a
// figure shows that picture instead: upright, facing the camera, standing in its box, mirrored
// with figureFlipX, over a flat disc of figureBase on the ground under it (none when clear) whose
// rim points the way the object faces.
#pragma once

#include <memory>

#include "engine/core/Renderer.h"

namespace engine {

class Sprite;  // engine/ui/Sprite.h

class MeshRenderer : public Renderer {
public:
    static constexpr const char* kTypeName = "engine.MeshRenderer";
    Bounds bounds() const override;

    const std::shared_ptr<Sprite>& figure() const { return figure_; }
    void figure(std::shared_ptr<Sprite> s) { figure_ = std::move(s); }
    bool figureFlipX() const { return figureFlipX_; }
    void figureFlipX(bool f) { figureFlipX_ = f; }
    Color figureBase() const { return figureBase_; }
    void figureBase(Color c) { figureBase_ = c; }

    ENGINE_COMPONENT_MEMBERS(MeshRenderer, Renderer, figure, figureFlipX, figureBase)

private:
    std::shared_ptr<Sprite> figure_;  ///< shared with the asset cache; null: the box
    bool figureFlipX_ = false;
    Color figureBase_{0, 0, 0, 0};
};

}  // namespace engine
