// The physics scene of one runtime (a runtime module): the colliders in creation order, their
// world shapes on a uniform x-z grid, the contacts of each fixed step and the ray queries that
// Physics answers. Each fixed step, after FixedUpdate: trigger enter, stay and exit and solid
// collision enter, gathered first, then dispatched in the order the contacts began.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/GrowingTable.h"
#include "engine/core/Math.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class Rigidbody;

class PhysicsScene {
public:
    // The current runtime's scene, made on first use.
    static PhysicsScene& Get();
    // The current runtime's scene; null when no collider ever made one.
    static PhysicsScene* Find();

    PhysicsScene();
    ~PhysicsScene();
    PhysicsScene(const PhysicsScene&) = delete;
    PhysicsScene& operator=(const PhysicsScene&) = delete;

    // From the collider's hooks: enabled on an active object, disabled or deactivated, freed.
    void Enable(Collider* c);
    void Disable(Collider* c);
    void Remove(Collider* c);
    void MarkDirty() { dirty_ = true; }

    // One fixed step's contacts.
    void Step();
    void SyncTransforms();
    std::vector<Collider*> ActiveColliders() const;
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, int layerMask);
    // Into `out`, emptied first.
    void RaycastAll(const Ray& ray, float maxDistance, int layerMask, std::vector<RaycastHit>& out);

    size_t ContactCount() const { return contacts_.size() - deadContacts_; }

private:
    struct Entry {
        Collider* collider = nullptr;
        const ColliderShape* shape = nullptr;  ///< the collider's kept shape, changed only by a sync
        Bounds box;                            ///< the shape's box
        Vector3 lo, hi;                        ///< its corners, as Bounds::min() and max() give them
        Rigidbody* body;
        bool trigger;
        bool dynamic;  ///< has a body that is not kinematic
        int layer;
        uint16_t hooks;  ///< the contact messages its listeners take
    };
    static bool SeeksContacts(const Entry& e);
    struct Contact {
        Collider* a;
        Collider* b;
        uint64_t key;
        uint32_t activationA, activationB;
        uint64_t seen;  ///< the last step that found the two touching
        bool trigger;
        bool fresh;  ///< begun this step
        bool dead;
    };

    void EnsureSynced();
    void Sync();
    // The collider's world shape, worked out again (`remade`) only after its settings or placement
    // changed.
    static const ColliderShape& KeptShape(Collider* c, bool& remade);
    void BuildGrid();
    template <class F>
    void ForEachNear(Vector3 lo, Vector3 hi, F&& f);
    template <class F>
    void ForEachOnRay(const Ray& ray, float maxDistance, F&& f);
    // A collider's body and the behaviours that take its contact messages, looked for again only
    // when its objects or their components changed.
    static void Refresh(Collider* c, uint64_t structure);
    // Asks the memory for what a sync reads of a collider: its own fields, then (once they are
    // in) its object, transform and body.
    static void PrefetchCollider(const Collider* c);
    static void PrefetchPlacement(const Collider* c);
    void FindPair(size_t i, size_t j);
    void Dispatch(Contact& c, int kind);
    bool Live(const Collider* c, uint32_t activation) const;

    std::vector<Collider*> colliders_;  ///< creation order; null where one was freed
    size_t holes_ = 0;
    uint32_t nextUid_ = 1;
    std::vector<Entry> entries_;  ///< the live colliders at the last sync, creation order
    // The grid: cells of `cell_` metres from (gridX_, gridZ_), each listing entry indices.
    float cell_ = 2.0f;
    float gridX_ = 0, gridZ_ = 0;
    float gridY0_ = 0, gridY1_ = -1;  ///< the heights the grid's colliders span; none when y0 > y1
    int nx_ = 0, nz_ = 0;
    std::vector<uint32_t> cellStart_, cellItems_;
    std::vector<uint32_t> large_;  ///< entries too big for the grid, tested by every query
    std::vector<uint32_t> stamp_;  ///< per entry: the query that last saw it
    // Kept between steps so a step allocates nothing.
    std::vector<char> largeScratch_;
    std::vector<uint32_t> fillScratch_;
    std::vector<std::array<int, 4>> squaresScratch_;
    // The entries that look for contacts in a step: triggers and collision listeners.
    std::vector<uint32_t> seekers_;
    std::vector<std::pair<uint32_t, uint32_t>> touchingScratch_;
    std::vector<std::pair<uint32_t, RaycastHit>> rayHitsScratch_;
    uint32_t stampValue_ = 0;
    std::vector<Contact> contacts_;  ///< in the order they began
    // Contact keys to their place in contacts_; dead contacts go all at once, and it is filled again.
    struct ContactKeyHash {
        size_t operator()(uint64_t key) const {
            return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 32);
        }
    };
    GrowingTable<uint64_t, uint32_t, ContactKeyHash> contactIndex_;
    size_t deadContacts_ = 0;
    uint64_t step_ = 0;
    long syncedFrame_ = -1;
    double syncedFixedTime_ = -1;
    uint64_t layersSeen_ = 0, bodiesSeen_ = 0;  ///< GameObject::layerChanges, Rigidbody::changes
    bool dirty_ = true;
    int hook_ = 0;
};

}  // namespace engine
