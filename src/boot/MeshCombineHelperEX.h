// The mesh merge of MeshCombineHelper, sharing merged meshes through MeshCombineHelperMgr: groups
// of the same source meshes and material name show one merged mesh. Nothing merges by itself.
#pragma once

#include "boot/MeshCombineHelper.h"

class MeshCombineHelperEX : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "MeshCombineHelperEX";

    MeshCombineHelper::CombineGroup combineGroup;

    void CombineMesh(MeshCombineHelper::CombineGroup& group);
    void CombineMesh();
    void RecoverMesh();

    ENGINE_COMPONENT_FIELDS(MeshCombineHelperEX, engine::MonoBehaviour, combineGroup)
};
