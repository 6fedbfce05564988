// A refresh callback of a red-dot name, comparable by its owner and method so that it can be
// unbound: two callbacks are equal when both are equal (a lambda without an owner never is).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/RedDot/RedDotType.h"

namespace RedDotSystem {

struct RedDotRefreshCallback {
    using Fn = std::function<void(const std::string& name, int32_t result, RedDotType type)>;

    const void* owner = nullptr;
    const void* method = nullptr;  ///< identifies the member function
    Fn fn;

    RedDotRefreshCallback() = default;
    RedDotRefreshCallback(const void* o, const void* m, Fn f) : owner(o), method(m), fn(std::move(f)) {}

    // A member function of `obj` as a callback.
    template <auto Method, class C>
    static RedDotRefreshCallback Member(C* obj) {
        return {obj, reinterpret_cast<const void*>(&Tag<Method>),
                [obj](const std::string& n, int32_t r, RedDotType t) { (obj->*Method)(n, r, t); }};
    }

    explicit operator bool() const { return static_cast<bool>(fn); }
    bool operator==(const RedDotRefreshCallback& o) const {
        return owner && owner == o.owner && method == o.method;
    }

private:
    template <auto Method>
    static void Tag() {}
};

}  // namespace RedDotSystem
