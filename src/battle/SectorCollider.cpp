/*
 * Tests points against a cone and turns the changes between fixed steps into enter, stay and exit
 * calls. FixedUpdate compares each active collider's result with enterCollider, which holds what
 * was inside after the step before. Callbacks run in the order they were added, inside the loop,
 * so the code around them allows for their side effects.
 */
#include "battle/SectorCollider.h"

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

float SectorCollider::bottom() const {
    // Half the height lies on each side: a height of 3 at y 10 spans 8.5 to 11.5.
    return transform()->position().y - height / angleDevide;
}

float SectorCollider::top() const {
    return transform()->position().y + height / angleDevide;
}

bool SectorCollider::InSector(engine::Vector3 p) const {
    using engine::Vector3;
    const engine::Transform* t = transform();
    Vector3 origin = t->position();
    float a = Vector3::SignedAngle(p - origin, t->forward(), Vector3::up());
    // An angle of 30 accepts -15 but not 15 degrees.
    if (a < -angle / angleDevide || a >= angle / angleDevide) return false;
    if (Vector3::Distance(origin, p) > distance) return false;
    return p.y >= bottom() && p.y <= top();
}

bool SectorCollider::InSector(const engine::Collider& collider) const {
    using engine::Vector3;
    Vector3 position = collider.transform()->position();
    if (!dynamic_cast<const engine::BoxCollider*>(&collider) &&
        !dynamic_cast<const engine::CapsuleCollider*>(&collider) &&
        !dynamic_cast<const engine::SphereCollider*>(&collider))
        return InSector(position);
    // The bounds are aligned to the world axes, so a turned box is sampled at the corners of the
    // larger box around it.
    engine::Bounds b = collider.bounds();
    Vector3 lo = b.min();
    Vector3 hi = b.max();
    const Vector3 points[] = {
        {lo.x, lo.y, lo.z}, {lo.x, lo.y, hi.z}, {lo.x, hi.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z},
        {hi.x, lo.y, hi.z}, {lo.x, hi.y, hi.z}, {hi.x, hi.y, hi.z}, b.center,           position,
    };
    for (const Vector3& p : points)
        if (InSector(p)) return true;
    return false;
}

void SectorCollider::FixedUpdate() {
    for (engine::Collider* collider : engine::Physics::ActiveColliders()) {
        // A callback may have switched this sector off or destroyed a collider (its memory
        // stays until the hook ends).
        if (!isActiveAndEnabled()) return;
        if (!engine::IsAlive(collider)) continue;
        int id = collider->GetInstanceID();
        bool inside = InSector(*collider);
        auto it = enterCollider.find(id);
        if (inside && it != enterCollider.end()) {
            Call(onStay_, collider);
        } else if (inside) {
            Call(onEnter_, collider);
            // Recorded after the callbacks, which therefore do not find the collider in the map
            // yet. If one of them disabled the sector, this entry lands after the clearing and
            // OnEnable drops it.
            enterCollider[id] = collider;
        } else if (it != enterCollider.end()) {
            Call(onExit_, collider);
            // Erased by id and not through the iterator, which is invalid if an exit callback
            // disabled the sector and so cleared the map.
            enterCollider.erase(id);
        }
    }
}

void SectorCollider::Call(const std::vector<TriggerCallback>& chain, engine::Collider* collider) {
    // By index: a callback may add another.
    for (size_t i = 0; i < chain.size(); ++i) {
        // Copied because adding a callback can reallocate the vector while this one is still
        // running.
        TriggerCallback callback = chain[i];
        if (callback) callback(collider);
    }
}
