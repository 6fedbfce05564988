// Draws an object's model. Until models are loaded, the window and the screenshots show it as a
// box over its bounds labelled with the object's name, through every camera that sees its layer.
// With a MeshFilter holding a mesh on the object, the local box is the mesh's.
#pragma once

#include "engine/core/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
public:
    static constexpr const char* kTypeName = "engine.MeshRenderer";
    Bounds bounds() const override;
    ENGINE_COMPONENT(MeshRenderer, Renderer)
};

}  // namespace engine
