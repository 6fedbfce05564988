// Field lists: a struct names its fields once, in declaration order, and every visitor
// (JSON reading and writing, copying a scene object) walks that same list.
//
//   struct Body { int code = 0; std::string message; ENGINE_FIELDS(code, message) };
//   struct Derived : Body { float x = 0; ENGINE_FIELDS_BASE(Body, x) };   // base fields first
//
// A visitor is any callable `v(const char* key, Member& member)`. A struct whose key differs
// from its member name writes VisitFields by hand with the same shape.
#pragma once

#define ENGINE_PARENS ()
#define ENGINE_EXPAND(...) ENGINE_EXPAND4(ENGINE_EXPAND4(ENGINE_EXPAND4(ENGINE_EXPAND4(__VA_ARGS__))))
#define ENGINE_EXPAND4(...) ENGINE_EXPAND3(ENGINE_EXPAND3(ENGINE_EXPAND3(ENGINE_EXPAND3(__VA_ARGS__))))
#define ENGINE_EXPAND3(...) ENGINE_EXPAND2(ENGINE_EXPAND2(ENGINE_EXPAND2(ENGINE_EXPAND2(__VA_ARGS__))))
#define ENGINE_EXPAND2(...) ENGINE_EXPAND1(ENGINE_EXPAND1(ENGINE_EXPAND1(ENGINE_EXPAND1(__VA_ARGS__))))
#define ENGINE_EXPAND1(...) __VA_ARGS__

#define ENGINE_FOR_EACH(macro, ...) __VA_OPT__(ENGINE_EXPAND(ENGINE_FOR_EACH_HELPER(macro, __VA_ARGS__)))
#define ENGINE_FOR_EACH_HELPER(macro, a1, ...) \
    macro(a1) __VA_OPT__(ENGINE_FOR_EACH_AGAIN ENGINE_PARENS(macro, __VA_ARGS__))
#define ENGINE_FOR_EACH_AGAIN() ENGINE_FOR_EACH_HELPER

#define ENGINE_VISIT_ONE(field) v(#field, field);

#define ENGINE_FIELDS(...)                             \
    template <class V>                                 \
    void VisitFields([[maybe_unused]] V&& v) {         \
        ENGINE_FOR_EACH(ENGINE_VISIT_ONE, __VA_ARGS__) \
    }                                                  \
    template <class V>                                 \
    void VisitFields([[maybe_unused]] V&& v) const {   \
        ENGINE_FOR_EACH(ENGINE_VISIT_ONE, __VA_ARGS__) \
    }

#define ENGINE_FIELDS_BASE(Base, ...)                  \
    template <class V>                                 \
    void VisitFields([[maybe_unused]] V&& v) {         \
        Base::VisitFields(v);                          \
        ENGINE_FOR_EACH(ENGINE_VISIT_ONE, __VA_ARGS__) \
    }                                                  \
    template <class V>                                 \
    void VisitFields([[maybe_unused]] V&& v) const {   \
        Base::VisitFields(v);                          \
        ENGINE_FOR_EACH(ENGINE_VISIT_ONE, __VA_ARGS__) \
    }

namespace engine {

template <class T>
concept Reflected = requires(T& t) {
    t.VisitFields([](const char*, auto&) {});
};

}  // namespace engine
