// Merges the meshes of a group of objects into one mesh with one material, in the helper's own
// space, and switches between the merged view and the separate objects. The plain helper merges
// before its first frame.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Material.h"
#include "engine/core/Mesh.h"
#include "engine/core/MeshFilter.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

class MeshCombineHelper : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "MeshCombineHelper";

    struct CombineGroup {
        engine::Ref<engine::MeshFilter> renderMeshFilter;  ///< shows the merged mesh; set when merging
        engine::Ref<engine::MeshRenderer> meshRenderer;    ///< draws it; set when merging
        std::vector<engine::Ref<engine::MeshFilter>> meshFilters;  ///< the sources
        std::shared_ptr<engine::Material> commonMaterial;
        ENGINE_FIELDS(renderMeshFilter, meshRenderer, meshFilters, commonMaterial)
    };

    CombineGroup combineGroup;

    void Start() override { CombineMesh(combineGroup); }
    void CombineMesh(CombineGroup& group);
    // The merged view: this object shown, every source hidden.
    void CombineMesh();
    // The separate objects: this object hidden, every source shown.
    void RecoverMesh();

    // Takes the helper's filter and renderer into the group, hides the sources and gives the
    // entries to merge (each source's mesh placed in the helper's space).
    static std::vector<engine::CombineInstance> Prepare(engine::MonoBehaviour& helper, CombineGroup& group);
    // The merged mesh on the group's filter, with the common material, shown.
    static void Show(CombineGroup& group, std::shared_ptr<engine::Mesh> merged);
    static void SetView(engine::MonoBehaviour& helper, const CombineGroup& group, bool merged);

    ENGINE_COMPONENT_FIELDS(MeshCombineHelper, engine::MonoBehaviour, combineGroup)
};
