#include "battle/SoldierRegistry.h"

#include <algorithm>

#include "battle/BaseSoldier.h"
#include "engine/core/Time.h"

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
    for (const Entry& e : entries_)
        if (!e.removed)
            if (BaseSoldier* s = e.soldier.get())
                positions_.push_back({s, s->transform()->position(), std::max(0.0f, s->MaxBodyDistance())});
    positionsFrame_ = frame;
    positionsStale_ = false;
    return positions_;
}
