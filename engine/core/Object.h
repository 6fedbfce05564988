// Base of every scene object and asset-like engine object: a name, an instance id and a
// destroyed state. Game code holds engine::Ref<T>, which reads as null once the object is
// destroyed, so stale references behave as the game expects.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object;
class GameObject;
class Transform;

namespace detail {
struct ObjectHandle {
    Object* object = nullptr;  ///< null once destroyed
};
}  // namespace detail

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    virtual void name(std::string n) { name_ = std::move(n); }
    int GetInstanceID() const { return instanceId_; }
    // True once destruction took effect (after Destroy's deferred pass or DestroyImmediate).
    // Read from the object itself: the frame's phases ask it of every behaviour.
    bool IsDestroyed() const { return destroyed_; }

    // Destroy takes effect after this frame's LateUpdate, before rendering (with t > 0: after t
    // seconds of game time). Destroying a GameObject destroys its children and components.
    static void Destroy(Object* obj, float t = 0.0f);
    static void DestroyImmediate(Object* obj);
    static void DontDestroyOnLoad(Object* obj);

    const std::shared_ptr<detail::ObjectHandle>& Handle() const { return handle_; }

protected:
    friend class World;
    void MarkDestroyed() {
        handle_->object = nullptr;
        destroyed_ = true;
    }

private:
    std::string name_;
    int instanceId_;
    bool destroyed_ = false;
    std::shared_ptr<detail::ObjectHandle> handle_;
};

// Non-owning handle to a scene object; null once the object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { reset(p); }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& o) { reset(o.get()); }

    void reset(T* p = nullptr) {
        ptr_ = p;
        handle_ = p ? static_cast<const Object*>(p)->Handle() : nullptr;
    }
    T* get() const { return handle_ && handle_->object ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    template <class U>
    bool operator==(const Ref<U>& o) const {
        return get() == o.get();
    }
    bool operator==(const T* p) const { return get() == p; }
    // True when this once pointed at an object that is now destroyed.
    bool IsStale() const { return handle_ && !handle_->object; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<detail::ObjectHandle> handle_;
};

template <class T>
Ref(T*) -> Ref<T>;

// Null test that also treats destroyed objects as null (the engine's "== null").
inline bool IsAlive(const Object* o) {
    return o && !o->IsDestroyed();
}

}  // namespace engine
