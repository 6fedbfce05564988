// Holds the mesh a MeshRenderer on the same object shows; copies of an object share it.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Mesh.h"

namespace engine {

class MeshFilter : public Component {
public:
    static constexpr const char* kTypeName = "engine.MeshFilter";

    std::shared_ptr<Mesh> sharedMesh;

    ENGINE_COMPONENT_FIELDS(MeshFilter, Component, sharedMesh)
};

}  // namespace engine
