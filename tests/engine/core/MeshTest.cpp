/*
 * Checks matrix inversion, the joining of meshes and the bounds a renderer reports, using quads
 * small enough to work out by hand. The joining test feeds the same two parts through both
 * settings of the flags, so the merged and the kept results can be set side by side. The last test
 * goes through a game object, where the renderer's bounds come from the mesh on the filter beside
 * it, placed by the transform.
 */
#include "engine/core/Mesh.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/MeshFilter.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/Transform.h"
#include "support/EngineFixture.h"

// Suites are named after the class under test; the engine's classes are reached by their namespace.
namespace meshtest {

using engine::Matrix4x4;
using engine::Vector3;

// A unit square at z = 0 whose two triangles are separate submeshes, so even one quad has
// something to merge.
std::shared_ptr<engine::Mesh> Quad() {
    auto m = std::make_shared<engine::Mesh>();
    m->vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    m->subMeshes = {{0, 1, 2}, {0, 2, 3}};
    return m;
}

class Mesh : public testsupport::EngineTest {};

TEST(Matrix4x4, PlacementsAndTheirInversesRoundTrip) {
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, engine::Quaternion::Euler(10, 40, 70), {2, 0.5f, 3});
    Vector3 p{0.3f, -4, 7};
    EXPECT_TRUE(engine::Approximately(m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p, 1e-3f));
    EXPECT_TRUE(engine::Approximately((m * m.inverse()).MultiplyPoint3x4(p), p, 1e-3f));
    EXPECT_TRUE(
        engine::Approximately(Matrix4x4::TRS({0, 0, 0}, {}, {0, 0, 0}).inverse().MultiplyPoint3x4(p), p))
        << "a singular matrix inverts to the identity";
}

TEST_F(Mesh, CombinesWithMatricesIntoOneOrSeveralSubMeshes) {
    auto a = Quad(), b = Quad();
    std::vector<engine::CombineInstance> parts = {{a, Matrix4x4::identity()},
                                                  {b, Matrix4x4::TRS({5, 0, 0}, {}, {2, 2, 2})}};
    engine::Mesh merged;
    merged.CombineMeshes(parts, true, true);
    ASSERT_EQ(merged.subMeshCount(), 1);
    // Two quads of two triangles with three indices each: 2 * 2 * 3 = 12.
    EXPECT_EQ(merged.subMeshes[0].size(), 12u);
    EXPECT_EQ(merged.subMeshes[0][6], 4) << "the second mesh's indices follow the first's vertices";
    // Vertex 6 is the second quad's corner 2: (1, 1, 0) doubled is (2, 2, 0), and moved by 5 gives
    // (7, 2, 0).
    EXPECT_TRUE(engine::Approximately(merged.vertices[6], {7, 2, 0}));
    EXPECT_EQ(merged.bounds().max(), Vector3(7, 2, 0));

    engine::Mesh kept;
    kept.CombineMeshes(parts, false, false);
    // Without merging, both submeshes of both parts stay apart: 2 * 2 = 4.
    EXPECT_EQ(kept.subMeshCount(), 4);
    EXPECT_TRUE(engine::Approximately(kept.vertices[6], {1, 1, 0})) << "without matrices";
    EXPECT_NE(kept.GetInstanceID(), merged.GetInstanceID());
}

TEST_F(Mesh, ARendererCoversItsFiltersMeshAndCopiesShareIt) {
    engine::GameObject* go = engine::GameObject::Create("Rock");
    go->transform()->position({10, 0, 0});
    auto* filter = go->AddComponent<engine::MeshFilter>();
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    filter->sharedMesh = Quad();
    EXPECT_EQ(renderer->bounds().min(), Vector3(10, 0, 0));
    EXPECT_EQ(renderer->bounds().max(), Vector3(11, 1, 0));
    engine::GameObject* copy = engine::Instantiate(go);
    EXPECT_EQ(copy->GetComponent<engine::MeshFilter>()->sharedMesh, filter->sharedMesh);
}

}  // namespace meshtest
