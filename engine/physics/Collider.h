// A volume of the physics scene that follows its transform: solid, or a trigger that reports what
// passes through it. Contacts and rays see it while it is enabled on an active object; disabling,
// deactivating or destroying it ends its contacts without an exit message.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

class Rigidbody;

class Collider : public MonoBehaviour {
public:
    static constexpr const char* kTypeName = "engine.Collider";
    Collider();
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void isTrigger(bool v);
    // The body on its object or the nearest ancestor's; null when there is none.
    Rigidbody* attachedRigidbody() const;
    // The axis-aligned world box around it, as its transform places it now.
    Bounds bounds() const { return Shape().bounds; }
    // The point of the volume nearest to `position`; the position itself when it lies inside.
    Vector3 ClosestPoint(Vector3 position) const { return Shape().ClosestPoint(position); }
    // The volume in world space, as its transform places it now.
    virtual ColliderShape Shape() const = 0;

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void VisitFields(V&& v) {
        shapeKept_ = false;  // the visitor may write the shape's settings
        MonoBehaviour::VisitFields(v);
        v("isTrigger", isTrigger_);
    }
    template <class V>
    void VisitFields(V&& v) const {
        MonoBehaviour::VisitFields(v);
        v("isTrigger", isTrigger_);
    }

protected:
    // A shape setting changed: rays see it at once.
    void Changed();

private:
    friend class PhysicsScene;
    bool isTrigger_ = false;
    bool registered_ = false;
    bool live_ = false;        ///< between its OnEnable and OnDisable: enabled on an active object
    uint32_t uid_ = 0;         ///< its number in the physics scene, never reused
    uint32_t activation_ = 0;  ///< counts enablings, so a contact of an earlier one is stale
    size_t index_ = 0;         ///< its place in the scene's list, in creation order
    // Its body and the behaviours of its object and its body's object that take contact
    // messages, and what they were found from.
    Rigidbody* body_ = nullptr;
    std::vector<MonoBehaviour*> receivers_;
    uint64_t receiversKey_ = 0;
    uint64_t receiversVersion_ = 0;  ///< the world's structure version they were checked at
    uint64_t componentsSeen_ = 0;    ///< the world's component changes they were checked at
    uint16_t receiverHooks_ = 0;
    // Its object's layer and whether its body is there and not kinematic, as a sync last read
    // them: read again when any layer or body changed.
    int layer_ = 0;
    bool dynamic_ = false;
    // Its world shape at the last sync, kept while neither its settings nor its transform's
    // placement (shapeChanges_) changed.
    ColliderShape shape_;
    uint32_t shapeChanges_ = 0;
    bool shapeKept_ = false;
};

}  // namespace engine
