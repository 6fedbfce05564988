// A 2D shape of the physics scene: Box2D fixtures on its own or an ancestor's Rigidbody2D, else on
// a static body of its own. It follows its transform (position, z rotation and lossy scale).
// Disabling, deactivating or destroying it ends its contacts without an exit message.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsScene2D;
class Rigidbody2D;

// A collider's shape in its object's local space (offset included): one circle, or convex pieces
// of at most 8 points each.
struct Shape2D {
    bool circle = false;
    Vector2 center;
    float radius = 0;
    std::vector<std::vector<Vector2>> pieces;
};

class Collider2D : public MonoBehaviour {
public:
    static constexpr const char* kTypeName = "engine.Collider2D";
    ~Collider2D() override;

    // A trigger is a Box2D sensor: it reports contacts and pushes nothing.
    bool isTrigger() const { return isTrigger_; }
    void isTrigger(bool v);
    Vector2 offset() const { return offset_; }
    void offset(Vector2 o);
    // The body on its object or the nearest ancestor's; null when there is none.
    Rigidbody2D* attachedRigidbody() const;
    // The world box around its shape, as its transform places it now (z of its object, no depth).
    Bounds bounds() const;
    // Whether the world point lies inside its fixtures (as the physics scene last took them).
    bool OverlapPoint(Vector2 point) const;

    virtual void LocalShape(Shape2D& out) const = 0;

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void VisitFields(V&& v) {
        MonoBehaviour::VisitFields(v);
        v("isTrigger", isTrigger_);
        v("offset", offset_);
        Changed();
    }
    template <class V>
    void VisitFields(V&& v) const {
        MonoBehaviour::VisitFields(v);
        v("isTrigger", isTrigger_);
        v("offset", offset_);
    }

protected:
    // A shape setting changed: the scene takes it before its next step or query.
    void Changed();

private:
    friend class PhysicsScene2D;
    bool isTrigger_ = false;
    Vector2 offset_;
    bool registered_ = false;
    PhysicsScene2D* scene_ = nullptr;  ///< the scene it is registered in, which may not be the current one
    uint32_t uid_ = 0;                 ///< its number in the scene, never reused
    uint32_t activation_ = 0;          ///< counts enablings, so a contact of an earlier one is stale
    size_t index_ = 0;                 ///< its place in the scene's list, in creation order
    Rigidbody2D* body_ = nullptr;
    b2Body* host_ = nullptr;     ///< the Box2D body its fixtures are on
    b2Body* ownBody_ = nullptr;  ///< its static body, without a Rigidbody2D
    std::vector<b2Fixture*> fixtures_;
    std::vector<float> shapeKey_;  ///< the fixtures' shapes in the host's frame, to see a change
    bool builtTrigger_ = false;
    int layer_ = 0;  ///< its object's layer as the contact filter last saw it
    Vector2 ownPosition_;
    float ownAngle_ = 0;
    std::vector<MonoBehaviour*> receivers_;
    uint64_t receiversVersion_ = ~0ull;
    uint32_t receiverHooks_ = 0;
};

}  // namespace engine
