// What a behaviour learns when a solid contact begins (OnCollisionEnter): the other collider.
#pragma once

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct Collision {
    Collider* collider = nullptr;    ///< the other collider
    Rigidbody* rigidbody = nullptr;  ///< its body; null when it has none
    GameObject* gameObject() const;  ///< the other collider's object
    Transform* transform() const;
};

}  // namespace engine
