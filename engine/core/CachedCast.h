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

#include "engine/base/GrowingTable.h"

namespace engine {
namespace detail {

// Where casts to one target type land, by the source's dynamic type and its offset in the whole
// object (classes never go away, so the table only grows).
struct CastFrom {
    const std::type_info* type = nullptr;
    std::ptrdiff_t from = 0;
    bool operator==(const CastFrom&) const = default;
};
struct CastFromHash {
    size_t operator()(const CastFrom& k) const {
        const auto h = (reinterpret_cast<std::uintptr_t>(k.type) >> 4) ^ static_cast<std::uintptr_t>(k.from);
        return static_cast<size_t>(h * 0x9E3779B97F4A7C15ull >> 20);
    }
};
using CastAnswers = GrowingTable<CastFrom, std::ptrdiff_t, CastFromHash>;
inline constexpr std::ptrdiff_t kCastGivesNull = PTRDIFF_MIN;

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
        // Never destroyed: casts may run while statics are torn down. Room for a few dozen
        // classes from the start, so that a class first cast mid-battle allocates nothing.
        static detail::CastAnswers* const answers = [] {
            auto* table = new detail::CastAnswers;
            table->Reserve(32);
            return table;
        }();
        const char* top = static_cast<const char*>(dynamic_cast<const void*>(p));
        const char* at = reinterpret_cast<const char*>(p);
        const std::type_info* type = &typeid(*p);
        const detail::CastFrom key{type, at - top};
        const std::ptrdiff_t* to = answers->Find(key);
        if (!to) {
            T* cast = dynamic_cast<T*>(p);
            answers->Set(key, cast ? reinterpret_cast<const char*>(cast) - top : detail::kCastGivesNull);
            return cast;
        }
        if (*to == detail::kCastGivesNull) return nullptr;
        return reinterpret_cast<T*>(const_cast<char*>(top + *to));
    }
}

}  // namespace engine
