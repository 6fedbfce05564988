// The registered soldiers of one camp, keyed by the soldier's instance id, in registration order.
// Removing a soldier while the registry is being walked only marks it: the walk skips it and it
// leaves after the outermost walk, so a death reported during a walk never breaks that walk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

class BaseSoldier;

class SoldierRegistry {
public:
    // A registered soldier and where it stood when the frame's positions were taken, with the
    // most its body reaches (never below 0).
    struct Placed {
        BaseSoldier* soldier;
        engine::Vector3 position;
        float reach;
    };

    // The key a soldier is registered under; 0 for none.
    static int KeyOf(const BaseSoldier* soldier);

    // False, changing nothing, for none or a soldier already registered.
    bool Add(BaseSoldier* soldier);
    // False when the key is not registered.
    bool Remove(int key);
    bool Remove(const BaseSoldier* soldier) { return Remove(KeyOf(soldier)); }
    bool Contains(int key) const { return index_.count(key) != 0; }
    bool Contains(const BaseSoldier* soldier) const { return Contains(KeyOf(soldier)); }
    // The registered soldier of that key; null when none (or when its object is gone).
    BaseSoldier* Get(int key) const;
    size_t size() const { return index_.size(); }
    bool empty() const { return index_.empty(); }
    void clear();

    // Calls fn(BaseSoldier*) for every registered soldier, in registration order. Soldiers added
    // during the walk are not visited; soldiers removed during it are skipped from then on.
    template <class F>
    void ForEach(F&& fn) {
        WalkScope scope(*this);
        const size_t count = entries_.size();
        for (size_t i = 0; i < count; ++i) {
            if (entries_[i].removed) continue;
            if (BaseSoldier* s = entries_[i].soldier.get()) fn(s);
        }
    }
    // The first registered soldier that pred(BaseSoldier*) accepts; null when none does.
    template <class P>
    BaseSoldier* FindIf(P&& pred) {
        WalkScope scope(*this);
        const size_t count = entries_.size();
        for (size_t i = 0; i < count; ++i) {
            if (entries_[i].removed) continue;
            if (BaseSoldier* s = entries_[i].soldier.get(); s && pred(s)) return s;
        }
        return nullptr;
    }

    // The registered soldiers with their world positions, in registration order, taken once a
    // frame and again after a registration or removal. Queries that walk every hostile each
    // frame read them here: a world position walks the transform's parents. A soldier moved
    // later in the same frame (pushed, placed) keeps its earlier position until the next frame.
    const std::vector<Placed>& Positions();
    // True when one of those positions lies within `distance` of `at` (centre distance) and
    // accept(const Placed&) holds for it. Only the squares of a grid over them near `at` are
    // read, so a soldier far from every hostile costs a few cells, not the whole roster.
    template <class F>
    bool AnyWithin(engine::Vector3 at, float distance, F&& accept) {
        const std::vector<Placed>& placed = Positions();
        if (placed.empty() || distance < 0) return false;
        if (gridTaken_ != positionsTaken_) BuildGrid();
        // A little wider than asked, so rounding in the squares never leaves a candidate out.
        const float reach = distance * 1.001f + 0.01f;
        int x0, z0, x1, z1;
        if (!GridSquares(at, reach, x0, z0, x1, z1)) return false;
        const float d2 = distance * distance;
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) {
                const size_t cell =
                    static_cast<size_t>(z) * static_cast<size_t>(gridW_) + static_cast<size_t>(x);
                for (uint32_t k = gridStart_[cell]; k < gridStart_[cell + 1]; ++k) {
                    const Placed& p = placed[gridItems_[k]];
                    if ((p.position - at).sqrMagnitude() <= d2 && accept(p)) return true;
                }
            }
        return false;
    }

    // The first of those positions, in registration order, whose centre lies within `distance`
    // plus its own reach of `at` (with room for rounding) and that accept(const Placed&) holds
    // for; null when none. Like AnyWithin it reads only the squares near `at`, widened by the
    // largest reach.
    template <class F>
    const Placed* FirstWithin(engine::Vector3 at, float distance, F&& accept) {
        const std::vector<Placed>& placed = Positions();
        if (placed.empty() || distance < 0) return nullptr;
        if (gridTaken_ != positionsTaken_) BuildGrid();
        const float reach = (distance + gridReach_) * 1.001f + 0.1f;
        int x0, z0, x1, z1;
        if (!GridSquares(at, reach, x0, z0, x1, z1)) return nullptr;
        uint32_t first = UINT32_MAX;  // accept runs only on those before the first found
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) {
                const size_t cell =
                    static_cast<size_t>(z) * static_cast<size_t>(gridW_) + static_cast<size_t>(x);
                for (uint32_t k = gridStart_[cell]; k < gridStart_[cell + 1]; ++k) {
                    const uint32_t i = gridItems_[k];
                    if (i >= first) break;  // a square lists its positions in order
                    const Placed& p = placed[i];
                    const float bound = distance + p.reach;
                    if ((p.position - at).sqrMagnitude() <= bound * bound * 1.001f + 0.01f && accept(p))
                        first = i;
                }
            }
        return first == UINT32_MAX ? nullptr : &placed[first];
    }

private:
    struct Entry {
        int key = 0;
        engine::Ref<BaseSoldier> soldier;
        bool removed = false;
    };
    class WalkScope {
    public:
        explicit WalkScope(SoldierRegistry& r) : r_(r) { ++r_.walking_; }
        ~WalkScope() {
            if (--r_.walking_ == 0 && r_.marked_ > 0) r_.Compact();
        }
        WalkScope(const WalkScope&) = delete;
        WalkScope& operator=(const WalkScope&) = delete;

    private:
        SoldierRegistry& r_;
    };

    // Drops the marked entries and renumbers the index.
    void Compact();

    std::vector<Entry> entries_;
    std::unordered_map<int, size_t> index_;  ///< key -> position in entries_, registered ones only
    int walking_ = 0;                        ///< walks under way
    size_t marked_ = 0;                      ///< entries removed but not yet dropped
    void BuildGrid();
    // The grid squares (x0..x1, z0..z1) holding positions within `reach` of `at` on the ground;
    // false when none can.
    bool GridSquares(engine::Vector3 at, float reach, int& x0, int& z0, int& x1, int& z1) const;

    std::vector<Placed> positions_;
    long positionsFrame_ = -1;  ///< the frame positions_ was taken in
    bool positionsStale_ = true;
    uint64_t positionsTaken_ = 0;  ///< counts the times positions_ was taken
    // Squares over positions_ (indices into it, square by square), as of positionsTaken_.
    uint64_t gridTaken_ = 0;
    float gridX0_ = 0, gridZ0_ = 0, gridCell_ = 1;
    float gridReach_ = 0;  ///< the largest reach among positions_
    int gridW_ = 0, gridH_ = 0;
    std::vector<uint32_t> gridStart_, gridItems_, gridFill_;
};
