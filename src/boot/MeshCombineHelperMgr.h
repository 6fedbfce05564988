// Merged mesh groups shared by key ("mf" + "_" + each source mesh's instance id + ",mat_" + the
// material's name), kept for the process's life.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "boot/MeshCombineHelper.h"
#include "core/Singleton.h"

class MeshCombineHelperMgr : public Singleton<MeshCombineHelperMgr> {
public:
    // A stored group and the merged mesh it shows (kept when its objects go).
    struct Cached {
        MeshCombineHelper::CombineGroup group;
        std::shared_ptr<engine::Mesh> mergedMesh;
    };

    std::map<std::string, Cached> dictCache;

    static std::string GetCacheCombineGroupKey(const MeshCombineHelper::CombineGroup& combineGroup);
    const Cached* GetCacheCombineGroup(const std::string& key) const;
    const Cached* GetCacheCombineGroup(const MeshCombineHelper::CombineGroup& combineGroup) const {
        return GetCacheCombineGroup(GetCacheCombineGroupKey(combineGroup));
    }
    // Refused, with an error line, for a key stored already or a group stored under any key (the
    // same group: its merged mesh on the same filter).
    bool AddCacheCombineGroup(const std::string& key, const MeshCombineHelper::CombineGroup& combineGroup);
    bool AddCacheCombineGroup(const MeshCombineHelper::CombineGroup& combineGroup) {
        return AddCacheCombineGroup(GetCacheCombineGroupKey(combineGroup), combineGroup);
    }
};
