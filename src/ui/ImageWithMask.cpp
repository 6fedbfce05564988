/*
 * Lets the base class build the mesh, then writes corner coordinates into uv1.
 */
#include "ui/ImageWithMask.h"

#include "engine/ui/VertexHelper.h"

void ImageWithMask::OnPopulateMesh(engine::VertexHelper& vh) {
    Image::OnPopulateMesh(vh);
    // Meshes without exactly four vertices stay as built.
    if (vh.currentVertCount() != 4) return;
    const engine::Vector4 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    engine::UIVertex v;
    for (int i = 0; i < 4; ++i) {
        vh.PopulateUIVertex(v, i);
        v.uv1 = corners[i];
        vh.SetUIVertex(v, i);
    }
}
