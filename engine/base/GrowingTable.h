// A hash table that only gains keys or is emptied whole: open addressing with linear probing, at
// most half full, so probes stay short and it allocates only when it grows. `Hash` maps a key to
// a size_t whose low bits spread well; keys compare with ==.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

template <class Key, class Value, class Hash>
class GrowingTable {
public:
    const Value* Find(const Key& key) const {
        if (slots_.empty()) return nullptr;
        const size_t mask = slots_.size() - 1;
        for (size_t i = Hash{}(key)&mask;; i = (i + 1) & mask) {
            const Slot& s = slots_[i];
            if (!s.used) return nullptr;
            if (s.key == key) return &s.value;
        }
    }
    // Adds the key, or gives a key it has the new value.
    void Set(const Key& key, const Value& value) {
        if ((used_ + 1) * 2 > slots_.size()) Grow();
        const size_t mask = slots_.size() - 1;
        size_t i = Hash{}(key)&mask;
        while (slots_[i].used && !(slots_[i].key == key)) i = (i + 1) & mask;
        if (!slots_[i].used) ++used_;
        slots_[i] = {key, value, true};
    }
    // Room for `keys` keys before it next grows.
    void Reserve(size_t keys) {
        size_t slots = 16;
        while (slots < keys * 2) slots *= 2;
        if (slots > slots_.size()) {
            std::vector<Slot> old(slots);
            old.swap(slots_);
            used_ = 0;
            for (const Slot& s : old)
                if (s.used) Set(s.key, s.value);
        }
    }
    // Keeps its room.
    void Clear() {
        for (Slot& s : slots_) s.used = false;
        used_ = 0;
    }

private:
    struct Slot {
        Key key{};
        Value value{};
        bool used = false;
    };
    void Grow() { Reserve(std::max<size_t>(8, slots_.size())); }
    std::vector<Slot> slots_;
    size_t used_ = 0;
};

}  // namespace engine
