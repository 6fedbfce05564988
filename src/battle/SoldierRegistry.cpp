#include "battle/SoldierRegistry.h"

#include <algorithm>

#include "battle/BaseSoldier.h"
#include "engine/core/Time.h"

namespace {
constexpr size_t kAhead = 4;  // soldiers the positions' pass asks the memory for ahead of the one it reads
}  // namespace

int SoldierRegistry::KeyOf(const BaseSoldier* soldier) {
    return soldier ? soldier->GetInstanceID() : 0;
}

bool SoldierRegistry::Add(BaseSoldier* soldier) {
    if (!engine::IsAlive(soldier)) return false;
    const int key = KeyOf(soldier);
    if (index_.count(key)) return false;
    index_[key] = entries_.size();
    entries_.push_back({key, soldier, false});
    positionsStale_ = true;
    return true;
}

bool SoldierRegistry::Remove(int key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    entries_[it->second].removed = true;
    index_.erase(it);
    ++marked_;
    positionsStale_ = true;
    // Outside a walk marked entries are dropped once they are half of the storage, so a removal
    // costs constant time on average; the next walk's end drops them in any case.
    if (walking_ == 0 && marked_ * 2 > entries_.size()) Compact();
    return true;
}

BaseSoldier* SoldierRegistry::Get(int key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : entries_[it->second].soldier.get();
}

void SoldierRegistry::clear() {
    for (Entry& e : entries_) e.removed = true;
    marked_ = entries_.size();
    index_.clear();
    positionsStale_ = true;
    if (walking_ == 0) Compact();
}

void SoldierRegistry::Compact() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.removed; }),
                   entries_.end());
    marked_ = 0;
    for (size_t i = 0; i < entries_.size(); ++i) index_[entries_[i].key] = i;
}

const std::vector<SoldierRegistry::Placed>& SoldierRegistry::Positions() {
    const long frame = engine::Time::frameCount();
    if (!positionsStale_ && positionsFrame_ == frame) return positions_;
    positions_.clear();
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        // The soldiers lie all over the heap: each is asked for a few ahead, then (once it is in)
        // its transform and body, so the pass does not wait on every one in turn.
        if (i + kAhead * 2 < count) __builtin_prefetch(entries_[i + kAhead * 2].soldier.get());
        if (i + kAhead < count)
            if (const BaseSoldier* s = entries_[i + kAhead].soldier.get()) {
                const char* t = reinterpret_cast<const char*>(s->transform());
                __builtin_prefetch(t);
                __builtin_prefetch(t + 64);
                __builtin_prefetch(t + 128);
                __builtin_prefetch(s->soldierBodySize);
            }
        const Entry& e = entries_[i];
        if (!e.removed)
            if (BaseSoldier* s = e.soldier.get())
                positions_.push_back({s, s->transform()->position(), std::max(0.0f, s->MaxBodyDistance())});
    }
    positionsFrame_ = frame;
    positionsStale_ = false;
    ++positionsTaken_;
    return positions_;
}

void SoldierRegistry::BuildGrid() {
    gridTaken_ = positionsTaken_;
    float x0 = positions_.front().position.x, z0 = positions_.front().position.z, x1 = x0, z1 = z0;
    gridReach_ = 0;
    for (const Placed& p : positions_) {
        x0 = std::min(x0, p.position.x), x1 = std::max(x1, p.position.x);
        z0 = std::min(z0, p.position.z), z1 = std::max(z1, p.position.z);
        gridReach_ = std::max(gridReach_, p.reach);
    }
    // 8 m squares, coarser on a very wide field so the grid stays small.
    constexpr float kSquare = 8;
    constexpr int kMostSquares = 256;
    gridX0_ = x0, gridZ0_ = z0;
    gridCell_ = std::max({kSquare, (x1 - x0) / (kMostSquares - 1), (z1 - z0) / (kMostSquares - 1)});
    gridW_ = static_cast<int>((x1 - x0) / gridCell_) + 1;
    gridH_ = static_cast<int>((z1 - z0) / gridCell_) + 1;
    auto square = [&](const Placed& p) {
        const int x = std::min(gridW_ - 1, static_cast<int>((p.position.x - gridX0_) / gridCell_));
        const int z = std::min(gridH_ - 1, static_cast<int>((p.position.z - gridZ0_) / gridCell_));
        return static_cast<size_t>(z) * static_cast<size_t>(gridW_) + static_cast<size_t>(x);
    };
    // Room for the largest grid up front: a battle that spreads out later allocates nothing.
    if (gridStart_.capacity() == 0) {
        gridStart_.reserve(static_cast<size_t>(kMostSquares) * kMostSquares + 1);
        gridFill_.reserve(static_cast<size_t>(kMostSquares) * kMostSquares);
    }
    gridStart_.assign(static_cast<size_t>(gridW_) * static_cast<size_t>(gridH_) + 1, 0);
    for (const Placed& p : positions_) ++gridStart_[square(p) + 1];
    for (size_t k = 1; k < gridStart_.size(); ++k) gridStart_[k] += gridStart_[k - 1];
    gridItems_.resize(positions_.size());
    std::vector<uint32_t>& fill = gridFill_;
    fill.assign(gridStart_.begin(), gridStart_.end() - 1);
    for (size_t i = 0; i < positions_.size(); ++i)
        gridItems_[fill[square(positions_[i])]++] = static_cast<uint32_t>(i);
}

bool SoldierRegistry::GridSquares(engine::Vector3 at, float reach, int& x0, int& z0, int& x1, int& z1) const {
    // Rounded sums keep their order, so a position at or beyond the edge of the box lands in a
    // square at or beyond the box's own.
    const float fx0 = std::floor((at.x - reach - gridX0_) / gridCell_),
                fx1 = std::floor((at.x + reach - gridX0_) / gridCell_);
    const float fz0 = std::floor((at.z - reach - gridZ0_) / gridCell_),
                fz1 = std::floor((at.z + reach - gridZ0_) / gridCell_);
    if (!(fx1 >= 0 && fz1 >= 0 && fx0 <= static_cast<float>(gridW_ - 1) &&
          fz0 <= static_cast<float>(gridH_ - 1)))
        return false;
    x0 = static_cast<int>(std::max(0.0f, fx0)), z0 = static_cast<int>(std::max(0.0f, fz0));
    x1 = static_cast<int>(std::min(static_cast<float>(gridW_ - 1), fx1));
    z1 = static_cast<int>(std::min(static_cast<float>(gridH_ - 1), fz1));
    return true;
}
