// A mesh as data: vertices and one or more sub-meshes of triangle indices, with an instance id.
// The 2D renderer draws no meshes; merging (CombineMeshes) and the bounds are what the game uses.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Object.h"

namespace engine {

class Mesh;

// One mesh of a merge and the matrix that places it in the merged mesh's space.
struct CombineInstance {
    std::shared_ptr<Mesh> mesh;
    Matrix4x4 transform;
};

class Mesh : public Object {
public:
    static constexpr const char* kTypeName = "engine.Mesh";

    std::vector<Vector3> vertices;
    // Triangle indices into vertices, one list per sub-mesh.
    std::vector<std::vector<int>> subMeshes;

    int subMeshCount() const { return static_cast<int>(subMeshes.size()); }
    // The box around the vertices; an empty box at the origin for none.
    Bounds bounds() const;

    // Replaces this mesh's content with the instances' meshes placed by their matrices (or as
    // they are), merged into one sub-mesh or kept one sub-mesh per source sub-mesh.
    void CombineMeshes(const std::vector<CombineInstance>& combine, bool mergeSubMeshes = true,
                       bool useMatrices = true);
};

}  // namespace engine
