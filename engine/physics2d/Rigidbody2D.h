// A 2D body (a Box2D body) that carries the 2D colliders on its object and below it. World gravity
// is zero. A transform moved by code moves the body before the next step; a stepped pose that
// changed is written back to the transform.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace engine {

class PhysicsScene2D;

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

class Rigidbody2D : public Component {
public:
    static constexpr const char* kTypeName = "engine.Rigidbody2D";
    ~Rigidbody2D() override;

    // Box2D reports a contact only when one of its bodies is Dynamic.
    RigidbodyType2D bodyType() const { return bodyType_; }
    void bodyType(RigidbodyType2D t) { bodyType_ = t; }
    // A body that is not simulated has no contacts and is seen by no query.
    bool simulated() const { return simulated_; }
    void simulated(bool s) { simulated_ = s; }
    // Its object's position on the plane; setting it moves the object (and the body with it).
    Vector2 position() const;
    void position(Vector2 p);
    Vector2 velocity() const;  ///< units per second of game time
    void velocity(Vector2 v);
    float gravityScale() const { return gravityScale_; }
    void gravityScale(float g);

    // A body whose contacts never turn it.
    bool freezeRotation() const { return freezeRotation_; }
    void freezeRotation(bool f);

    ENGINE_COMPONENT_MEMBERS(Rigidbody2D, Component, bodyType, simulated, gravityScale, freezeRotation)

private:
    friend class PhysicsScene2D;
    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    bool simulated_ = true;
    float gravityScale_ = 1;
    bool freezeRotation_ = false;
    Vector2 velocity_;  ///< kept until the body exists
    b2Body* body_ = nullptr;
    PhysicsScene2D* scene_ = nullptr;  ///< the scene holding the body, which may not be the current one
    // The pose last given to or taken from the body, as the transform reads it.
    Vector2 syncedPosition_;
    float syncedAngle_ = 0;  ///< degrees, the transform's euler z
    float bodyAngle_ = 0;    ///< radians, the body's angle at that moment
};

}  // namespace engine
