// A part of a GameObject. Components are owned by their object; declared fields (the same
// field lists the JSON reflection uses) are what Instantiate copies.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Reflect.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class CloneMap;

class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    // Kept beside the object, so the hottest accessor needs no call into GameObject.
    Transform* transform() const { return transform_; }
    const std::string& name() const;
    void name(std::string n) override;
    const std::string& tag() const;
    bool CompareTag(const std::string& t) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Instantiate: a new component of the same class, and copying declared fields into it.
    // The default finds the class through the type registry (every component class gets there
    // through AddComponent<T>); classes with declared fields use the macros below.
    virtual std::unique_ptr<Component> NewSameType() const;
    virtual void CopyFieldsFrom(const Component& src, CloneMap& map);

    template <class V>
    void VisitFields(V&&) {}
    template <class V>
    void VisitFields(V&&) const {}

protected:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;  ///< its object's, set with gameObject_
    // Its object's activeInHierarchy, kept by the world at every change of it: the per-frame
    // passes ask whether a behaviour runs without reading its object.
    bool objectActive_ = false;
};

// Maps objects of a copied tree to their copies, so references inside the tree point into the copy.
class CloneMap {
public:
    void Add(const Object* from, Object* to);
    Object* Find(const Object* from) const;
    template <class T>
    T* Remap(T* p) const {
        if (!p) return p;
        Object* o = Find(static_cast<const Object*>(p));
        return o ? dynamic_cast<T*>(o) : p;
    }

    // Forgets every pair and keeps the room.
    void Clear() {
        pairs_.clear();
        sorted_ = true;
    }

private:
    // Appended while the copy is built, sorted at the first lookup.
    mutable std::vector<std::pair<const Object*, Object*>> pairs_;
    mutable bool sorted_ = true;
};

namespace detail {

template <class T>
void CopyValue(T& dst, const T& src, const CloneMap&) {
    dst = src;
}
template <class T>
void CopyValue(Ref<T>& dst, const Ref<T>& src, const CloneMap& map) {
    dst = Ref<T>(map.Remap(src.get()));
}
template <class T>
void CopyValue(T*& dst, T* const& src, const CloneMap& map) requires std::is_base_of_v<Object, T> {
    dst = map.Remap(src);
}
template <class Self>
void CopyFields(Self& dst, const Self& src, const CloneMap& map);

// A struct with a field list (a record inside a component): copied whole, then field by field,
// so the references it holds point into the copied tree too.
template <class T>
requires(!std::is_base_of_v<Object, T>) && requires(T& t) {
    t.VisitFields([](const char*, auto&) {});
}
void CopyValue(T& dst, const T& src, const CloneMap& map) {
    dst = src;
    CopyFields(dst, src, map);
}

// Declared after the struct form so elements that are records find it.
template <class T>
void CopyValue(std::vector<T>& dst, const std::vector<T>& src, const CloneMap& map) {
    dst.resize(src.size());
    for (size_t i = 0; i < src.size(); ++i) CopyValue(dst[i], src[i], map);
}

// Copies the declared fields of src into dst (same class), remapping scene references.
template <class Self>
void CopyFields(Self& dst, const Self& src, const CloneMap& map) {
    // src's field addresses, on the stack for the usual few: every node of every clone comes here.
    constexpr size_t kInline = 32;
    const void* near[kInline];
    std::vector<const void*> far;
    size_t n = 0;
    src.VisitFields([&](const char*, const auto& m) {
        if (n < kInline)
            near[n] = &m;
        else
            far.push_back(&m);
        ++n;
    });
    size_t i = 0;
    dst.VisitFields([&](const char*, auto& m) {
        using M = std::remove_reference_t<decltype(m)>;
        const void* from = i < kInline ? near[i] : far[i - kInline];
        ++i;
        CopyValue(m, *static_cast<const M*>(from), map);
    });
}

}  // namespace detail
}  // namespace engine

// Inside a component class: names its fields (after its base's) and gives Instantiate what it
// needs. A component without fields of its own uses ENGINE_COMPONENT(Self, Base).
#define ENGINE_COMPONENT_FIELDS(Self, Base, ...)                                        \
    ENGINE_FIELDS_BASE(Base, __VA_ARGS__)                                               \
    std::unique_ptr<engine::Component> NewSameType() const override {                   \
        return std::make_unique<Self>();                                                \
    }                                                                                   \
    void CopyFieldsFrom(const engine::Component& src, engine::CloneMap& map) override { \
        engine::detail::CopyFields(*this, static_cast<const Self&>(src), map);          \
    }

#define ENGINE_COMPONENT(Self, Base)                                                    \
    template <class V>                                                                  \
    void VisitFields(V&& v) {                                                           \
        Base::VisitFields(v);                                                           \
    }                                                                                   \
    template <class V>                                                                  \
    void VisitFields(V&& v) const {                                                     \
        Base::VisitFields(v);                                                           \
    }                                                                                   \
    std::unique_ptr<engine::Component> NewSameType() const override {                   \
        return std::make_unique<Self>();                                                \
    }                                                                                   \
    void CopyFieldsFrom(const engine::Component& src, engine::CloneMap& map) override { \
        engine::detail::CopyFields(*this, static_cast<const Self&>(src), map);          \
    }

// The same for a class whose members are named `x_`: each is listed under the key "x" (the
// property name templates use), after its base's fields. ENGINE_MEMBER_FIELDS gives the field
// list alone (for an abstract base).
#define ENGINE_MEMBER_VISIT_ONE(field) v(#field, field##_);
#define ENGINE_MEMBER_FIELDS(Base, ...)                       \
    template <class V>                                        \
    void VisitFields([[maybe_unused]] V&& v) {                \
        Base::VisitFields(v);                                 \
        ENGINE_FOR_EACH(ENGINE_MEMBER_VISIT_ONE, __VA_ARGS__) \
    }                                                         \
    template <class V>                                        \
    void VisitFields([[maybe_unused]] V&& v) const {          \
        Base::VisitFields(v);                                 \
        ENGINE_FOR_EACH(ENGINE_MEMBER_VISIT_ONE, __VA_ARGS__) \
    }
#define ENGINE_COMPONENT_MEMBERS(Self, Base, ...)                                       \
    ENGINE_MEMBER_FIELDS(Base, __VA_ARGS__)                                             \
    std::unique_ptr<engine::Component> NewSameType() const override {                   \
        return std::make_unique<Self>();                                                \
    }                                                                                   \
    void CopyFieldsFrom(const engine::Component& src, engine::CloneMap& map) override { \
        engine::detail::CopyFields(*this, static_cast<const Self&>(src), map);          \
    }
