#include "engine/core/CachedCast.h"

namespace engine::detail {

void CastAnswers::Add(const std::type_info* type, std::ptrdiff_t from, std::ptrdiff_t to) {
    // At most half full, so a search meets an empty slot soon.
    if ((used_ + 1) * 2 > slots_.size()) {
        std::vector<Slot> old;
        old.swap(slots_);
        slots_.resize(old.empty() ? 16 : old.size() * 2);
        used_ = 0;
        for (const Slot& s : old)
            if (s.type) Add(s.type, s.from, s.to);
    }
    const size_t mask = slots_.size() - 1;
    size_t i = Hash(type, from) & mask;
    while (slots_[i].type) i = (i + 1) & mask;
    slots_[i] = {type, from, to};
    ++used_;
}

}  // namespace engine::detail
