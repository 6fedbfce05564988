// What makes an object visible: its materials, whether it receives shadows, and the world box it
// covers. Each renderer holds materials of its own: copying an object copies them, so a property
// set on one renderer's material never shows on another's.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"

namespace engine {

class Material;  // engine/core/Material.h

class Renderer : public MonoBehaviour {
public:
    static constexpr const char* kTypeName = "engine.Renderer";

    const std::vector<std::shared_ptr<Material>>& materials() const { return materials_; }
    void materials(std::vector<std::shared_ptr<Material>> m) { materials_ = std::move(m); }
    // The first material; null when there is none.
    std::shared_ptr<Material> material() const { return materials_.empty() ? nullptr : materials_.front(); }
    // Replaces the first material (adds it to a renderer without materials).
    void material(std::shared_ptr<Material> m);
    bool receiveShadows() const { return receiveShadows_; }
    void receiveShadows(bool v) { receiveShadows_ = v; }
    // The box the renderer covers in its object's own space.
    Bounds localBounds() const { return localBounds_; }
    void localBounds(Bounds b) { localBounds_ = b; }
    // The axis-aligned world box around the local box as the transform places it.
    virtual Bounds bounds() const;

    ENGINE_COMPONENT_MEMBERS(Renderer, MonoBehaviour, materials, receiveShadows, localBounds)

protected:
    // The axis-aligned world box around a box of the object's own space.
    Bounds WorldBox(const Bounds& local) const;

private:
    std::vector<std::shared_ptr<Material>> materials_;
    bool receiveShadows_ = true;
    Bounds localBounds_{Vector3::zero(), Vector3::one()};
};

// Copying a component copies its materials as values (a copied renderer gets materials of its own).
void CopyValue(std::shared_ptr<Material>& dst, const std::shared_ptr<Material>& src, const CloneMap& map);

}  // namespace engine
