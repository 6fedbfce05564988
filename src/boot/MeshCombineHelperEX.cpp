/*
 * Merges a group like the plain helper, but first asks the shared cache for a mesh already merged
 * under the same key.
 */
#include "boot/MeshCombineHelperEX.h"

#include "boot/MeshCombineHelperMgr.h"

void MeshCombineHelperEX::CombineMesh(MeshCombineHelper::CombineGroup& group) {
    // Runs on a cache hit too: it hides the sources and sets the filter and renderer that Show
    // writes to.
    std::vector<engine::CombineInstance> entries = MeshCombineHelper::Prepare(*this, group);
    MeshCombineHelperMgr* mgr = MeshCombineHelperMgr::Instance();
    std::string key = MeshCombineHelperMgr::GetCacheCombineGroupKey(group);
    if (const MeshCombineHelperMgr::Cached* cached = mgr->GetCacheCombineGroup(key)) {
        MeshCombineHelper::Show(group, cached->mergedMesh);
        return;
    }
    auto merged = std::make_shared<engine::Mesh>();
    merged->CombineMeshes(entries, true, true);
    // Must come before the group is stored, because the cache takes the merged mesh from the
    // group's filter.
    MeshCombineHelper::Show(group, merged);
    mgr->AddCacheCombineGroup(key, group);
}

void MeshCombineHelperEX::CombineMesh() {
    MeshCombineHelper::SetView(*this, combineGroup, true);
}

void MeshCombineHelperEX::RecoverMesh() {
    MeshCombineHelper::SetView(*this, combineGroup, false);
}
