/*
 * Computes a mesh's box and merges several meshes into one.
 */
#include "engine/core/Mesh.h"

namespace engine {

Bounds Mesh::bounds() const {
    Bounds b;
    if (vertices.empty()) return b;
    // Starts from a real vertex, since growing the default box would always take in the origin.
    b.SetMinMax(vertices.front(), vertices.front());
    for (const Vector3& v : vertices) b.Encapsulate(v);
    return b;
}

void Mesh::CombineMeshes(const std::vector<CombineInstance>& combine, bool mergeSubMeshes, bool useMatrices) {
    std::vector<Vector3> outVertices;
    std::vector<std::vector<int>> outSubMeshes;
    if (mergeSubMeshes) outSubMeshes.emplace_back();
    for (const CombineInstance& ci : combine) {
        if (!ci.mesh) continue;
        // Source indices count from their own mesh's first vertex, so they shift by the vertices
        // already gathered: after a 4-vertex mesh, index 2 becomes 6.
        int base = static_cast<int>(outVertices.size());
        for (const Vector3& v : ci.mesh->vertices)
            outVertices.push_back(useMatrices ? ci.transform.MultiplyPoint3x4(v) : v);
        for (const std::vector<int>& sub : ci.mesh->subMeshes) {
            std::vector<int>& into = mergeSubMeshes ? outSubMeshes.front() : outSubMeshes.emplace_back();
            for (int index : sub) into.push_back(base + index);
        }
    }
    // Replaced only at the end, so this mesh may itself be a source.
    vertices = std::move(outVertices);
    subMeshes = std::move(outSubMeshes);
}

}  // namespace engine
