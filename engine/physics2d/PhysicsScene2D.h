// The 2D physics scene of one runtime (a runtime module): a Box2D world without gravity, the 2D
// colliders in creation order, the contacts of each fixed step and the overlap queries Physics2D
// answers. Each fixed step, after FixedUpdate: the bodies take their transforms, one world step of
// the fixed delta runs while Box2D's notices are only gathered, stepped poses go back to the
// transforms, then the messages are dispatched in the order the contacts began.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics2d/Collider2D.h"

class b2Body;
class b2Contact;
class b2World;

namespace engine {

class Collider2D;
class Rigidbody2D;

class PhysicsScene2D {
public:
    // The current runtime's scene, made on first use.
    static PhysicsScene2D& Get();
    // The current runtime's scene; null when no 2D collider ever made one.
    static PhysicsScene2D* Find();

    PhysicsScene2D();
    ~PhysicsScene2D();
    PhysicsScene2D(const PhysicsScene2D&) = delete;
    PhysicsScene2D& operator=(const PhysicsScene2D&) = delete;

    // From the collider's hooks: enabled on an active object, disabled or deactivated, freed.
    void Enable(Collider2D* c);
    void Disable(Collider2D* c);
    void Remove(Collider2D* c);
    void RemoveBody(Rigidbody2D* rb);
    void MarkDirty() { dirty_ = true; }

    // One fixed step: sync, world step, write-back, dispatch.
    void Step();
    // Bodies and fixtures take the transforms and settings as they are now.
    void SyncTransforms();
    // Collider queries, in creation order; `out` is emptied first.
    void OverlapPoint(Vector2 p, int layerMask, std::vector<Collider2D*>& out);
    void OverlapCircle(Vector2 c, float r, int layerMask, std::vector<Collider2D*>& out);
    bool TestPoint(const Collider2D* c, Vector2 p);

    size_t ContactCount() const;

    // Box2D's notices, gathered while the world steps.
    void Notice(b2Contact* contact, bool begin);
    // Both rows of the matrix must let the pair meet, so the answer never hangs on the order.
    bool LayersMeet(int a, int b) const {
        return ((static_cast<unsigned>(matrix_[a & 31]) >> (b & 31)) &
                (static_cast<unsigned>(matrix_[b & 31]) >> (a & 31)) & 1u) != 0;
    }

private:
    struct Contact {
        Collider2D* a;  ///< the one created first
        Collider2D* b;
        uint32_t activationA, activationB;
        int touching;  ///< fixture pairs touching
        bool trigger;
        bool fresh;
        bool ended;
        bool dead;
    };
    struct Gathered {
        Collider2D* a;
        Collider2D* b;
        bool begin;
    };

    void EnsureSynced();
    void Sync();
    void SyncBody(Rigidbody2D* rb);
    void SyncCollider(Collider2D* c, uint64_t structure);
    void DropFixtures(Collider2D* c);
    void BuildFixtures(Collider2D* c, const Shape2D& local);
    void WriteBack();
    void Dispatch(Contact& k, int kind);
    bool Live(const Collider2D* c, uint32_t activation) const;
    static void Refresh(Collider2D* c, uint64_t structure);
    b2Body* BodyOf(Rigidbody2D* rb);

    std::unique_ptr<b2World> world_;
    struct Filter;
    struct Listener;
    std::unique_ptr<Filter> filter_;
    std::unique_ptr<Listener> listener_;
    std::array<int, 32> matrix_{};
    std::vector<Collider2D*> colliders_;  ///< creation order; null where one was freed
    size_t holes_ = 0;
    std::vector<Rigidbody2D*> bodies_;  ///< bodies that have a Box2D body
    uint32_t nextUid_ = 1;
    bool stepping_ = false;
    std::vector<Gathered> gathered_;
    std::vector<Contact> contacts_;  ///< in the order they began
    std::unordered_map<uint64_t, uint32_t> contactIndex_;
    std::vector<Contact> freshScratch_;
    std::vector<float> keyScratch_;
    Shape2D shapeScratch_;
    std::vector<std::pair<size_t, Collider2D*>> queryScratch_;
    size_t deadContacts_ = 0;
    long syncedFrame_ = -1;
    double syncedFixedTime_ = -1;
    bool dirty_ = true;
    int hook_ = 0;
};

}  // namespace engine
