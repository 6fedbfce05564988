// What a behaviour learns when a solid 2D contact begins or ends: the other collider and its body.
#pragma once

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

struct Collision2D {
    Collider2D* collider = nullptr;       ///< the other collider
    Collider2D* otherCollider = nullptr;  ///< the receiver's own collider
    Rigidbody2D* rigidbody = nullptr;     ///< the other collider's body; null when it has none
    GameObject* gameObject() const;       ///< the other collider's object
    Transform* transform() const;
};

}  // namespace engine
