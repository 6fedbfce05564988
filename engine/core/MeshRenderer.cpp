/*
 * Takes the box from the filter's mesh, or from the base renderer when the object, filter, mesh or
 * vertices are missing.
 */
#include "engine/core/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/MeshFilter.h"

namespace engine {

Bounds MeshRenderer::bounds() const {
    const MeshFilter* filter = gameObject() ? gameObject()->GetComponent<MeshFilter>() : nullptr;
    if (!filter || !filter->sharedMesh || filter->sharedMesh->vertices.empty()) return Renderer::bounds();
    return WorldBox(filter->sharedMesh->bounds());
}

}  // namespace engine
