/*
 * Builds the cache key of a mesh group, looks merged meshes up by it and stores new ones. An entry
 * keeps its own shared pointer to the mesh.
 */
#include "boot/MeshCombineHelperMgr.h"

#include "core/LogMgr.h"

std::string MeshCombineHelperMgr::GetCacheCombineGroupKey(
    const MeshCombineHelper::CombineGroup& combineGroup) {
    // Source ids 12 and 7 with a material named "Rock" give "mf_12_7,mat_Rock". Order counts, and
    // a source without a filter or mesh adds 0.
    std::string key = "mf";
    for (const auto& filter : combineGroup.meshFilters) {
        const engine::MeshFilter* f = filter.get();
        key += "_" + std::to_string(f && f->sharedMesh ? f->sharedMesh->GetInstanceID() : 0);
    }
    return key + ",mat_" + (combineGroup.commonMaterial ? combineGroup.commonMaterial->name : std::string());
}

const MeshCombineHelperMgr::Cached* MeshCombineHelperMgr::GetCacheCombineGroup(const std::string& key) const {
    auto it = dictCache.find(key);
    return it == dictCache.end() ? nullptr : &it->second;
}

bool MeshCombineHelperMgr::AddCacheCombineGroup(const std::string& key,
                                                const MeshCombineHelper::CombineGroup& combineGroup) {
    const engine::MeshFilter* filter = combineGroup.renderMeshFilter.get();
    // Read through the filter, so the group must have been shown with its merged mesh before this
    // call.
    std::shared_ptr<engine::Mesh> merged = filter ? filter->sharedMesh : nullptr;
    bool sameGroup = false;
    for (const auto& [k, cached] : dictCache)
        sameGroup =
            sameGroup || (cached.group.renderMeshFilter.get() == filter && cached.mergedMesh == merged);
    // A refusal leaves the stored entries as they were.
    if (dictCache.count(key) || sameGroup) {
        Fennick::LogMgr::LogError("AddCacheCombineGroup has key or value: " + key);
        return false;
    }
    dictCache[key] = {combineGroup, merged};
    return true;
}
