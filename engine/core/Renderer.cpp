/*
 * Gives a renderer its first material slot and a world box grown from its local box, and clones
 * materials when components are copied.
 */
#include "engine/core/Renderer.h"

#include <algorithm>

#include "engine/core/Material.h"
#include "engine/core/Transform.h"

namespace engine {

void Renderer::material(std::shared_ptr<Material> m) {
    if (materials_.empty())
        materials_.push_back(std::move(m));
    else
        materials_.front() = std::move(m);
}

Bounds Renderer::bounds() const {
    return WorldBox(localBounds_);
}

Bounds Renderer::WorldBox(const Bounds& local) const {
    const Transform* t = transform();
    if (!t) return local;
    Vector3 lo = local.min(), hi = local.max();
    Bounds out(t->TransformPoint(lo), Vector3::zero());
    // Bits 0, 1 and 2 of i pick hi or lo for x, y and z: 5 gives (hi.x, lo.y, hi.z). Corner 0
    // already seeds the box.
    for (int i = 1; i < 8; ++i)
        out.Encapsulate(t->TransformPoint({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z}));
    return out;
}

void CopyValue(std::shared_ptr<Material>& dst, const std::shared_ptr<Material>& src, const CloneMap&) {
    dst = src ? std::make_shared<Material>(*src) : nullptr;
}

}  // namespace engine
