/*
 * Builds one mesh from a group's sources and switches between it and the separate objects. Prepare
 * collects the source meshes, CombineMesh(group) merges them into a new mesh, and Show puts the
 * result on the helper. SetView changes visibility alone, so a merge must have run before the
 * merged view has anything to show.
 */
#include "boot/MeshCombineHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Transform.h"

std::vector<engine::CombineInstance> MeshCombineHelper::Prepare(engine::MonoBehaviour& helper,
                                                                CombineGroup& group) {
    group.renderMeshFilter = helper.GetComponent<engine::MeshFilter>();
    group.meshRenderer = helper.GetComponent<engine::MeshRenderer>();
    // Each source goes from its own space to the world and then into the helper's. Without
    // rotation or scale, a helper at x = 10 and a source at x = 12 place that source's mesh at x =
    // 2.
    engine::Matrix4x4 toHelper = engine::Matrix4x4::WorldToLocal(*helper.transform());
    std::vector<engine::CombineInstance> entries;
    for (const auto& source : group.meshFilters) {
        engine::MeshFilter* filter = source.get();
        // Empty references are skipped, so the entries can be fewer than the group's sources.
        if (!filter) continue;
        entries.push_back(
            {filter->sharedMesh, toHelper * engine::Matrix4x4::LocalToWorld(*filter->transform())});
        filter->gameObject()->SetActive(false);
    }
    return entries;
}

void MeshCombineHelper::Show(CombineGroup& group, std::shared_ptr<engine::Mesh> merged) {
    if (engine::MeshFilter* filter = group.renderMeshFilter.get()) filter->sharedMesh = std::move(merged);
    if (engine::MeshRenderer* renderer = group.meshRenderer.get()) {
        renderer->material(group.commonMaterial);
        renderer->gameObject()->SetActive(true);
    }
}

void MeshCombineHelper::SetView(engine::MonoBehaviour& helper, const CombineGroup& group, bool merged) {
    helper.gameObject()->SetActive(merged);
    for (const auto& source : group.meshFilters)
        if (engine::MeshFilter* filter = source.get()) filter->gameObject()->SetActive(!merged);
}

void MeshCombineHelper::CombineMesh(CombineGroup& group) {
    std::vector<engine::CombineInstance> entries = Prepare(*this, group);
    auto merged = std::make_shared<engine::Mesh>();
    merged->CombineMeshes(entries, true, true);
    Show(group, std::move(merged));
}

void MeshCombineHelper::CombineMesh() {
    SetView(*this, combineGroup, true);
}

void MeshCombineHelper::RecoverMesh() {
    SetView(*this, combineGroup, false);
}
