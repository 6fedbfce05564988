// dynamic_cast with its answers kept. The library's cast walks the class tree and, across shared
// libraries, compares type names at each step; yet one dynamic type, cast from the same place in
// it, always lands in the same place. Component lookups cast every component of an object on
// each call, so they ask here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {
namespace detail {

// Casts to one target type: where they land by the source's dynamic type and its offset in the
// whole object. An open-addressed table that only grows (classes never go away).
class CastAnswers {
public:
    static constexpr std::ptrdiff_t kNull = PTRDIFF_MIN;  ///< the cast gives null

    // True with `to` set when the answer for (type, from) is kept.
    bool Find(const std::type_info* type, std::ptrdiff_t from, std::ptrdiff_t& to) const {
        if (slots_.empty()) return false;
        const size_t mask = slots_.size() - 1;
        for (size_t i = Hash(type, from) & mask;; i = (i + 1) & mask) {
            const Slot& s = slots_[i];
            if (!s.type) return false;
            if (s.type == type && s.from == from) {
                to = s.to;
                return true;
            }
        }
    }
    void Add(const std::type_info* type, std::ptrdiff_t from, std::ptrdiff_t to);

private:
    struct Slot {
        const std::type_info* type = nullptr;
        std::ptrdiff_t from = 0, to = 0;
    };
    static size_t Hash(const std::type_info* type, std::ptrdiff_t from) {
        const auto h = (reinterpret_cast<std::uintptr_t>(type) >> 4) ^ static_cast<std::uintptr_t>(from);
        return static_cast<size_t>(h * 0x9E3779B97F4A7C15ull >> 20);
    }
    std::vector<Slot> slots_;
    size_t used_ = 0;
};

}  // namespace detail

// dynamic_cast<T*>(p), answered from what earlier casts to T found.
template <class T, class From>
T* CachedCast(From* p) {
    static_assert(std::is_polymorphic_v<From>);
    static_assert(std::is_const_v<T> || !std::is_const_v<From>, "the cast would drop const");
    if constexpr (std::is_base_of_v<std::remove_cv_t<T>, std::remove_cv_t<From>>) {
        return p;
    } else {
        if (!p) return nullptr;
        // Never destroyed: casts may run while statics are torn down.
        static detail::CastAnswers* const answers = new detail::CastAnswers;
        const char* top = static_cast<const char*>(dynamic_cast<const void*>(p));
        const char* at = reinterpret_cast<const char*>(p);
        const std::type_info* type = &typeid(*p);
        std::ptrdiff_t to;
        if (!answers->Find(type, at - top, to)) {
            T* cast = dynamic_cast<T*>(p);
            answers->Add(type, at - top,
                         cast ? reinterpret_cast<const char*>(cast) - top : detail::CastAnswers::kNull);
            return cast;
        }
        if (to == detail::CastAnswers::kNull) return nullptr;
        return reinterpret_cast<T*>(const_cast<char*>(top + to));
    }
}

}  // namespace engine
