// A scene object: an active flag, a tag and layer, a Transform and its components.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/CachedCast.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"

namespace engine {

class GameObject : public Object {
public:
    static constexpr const char* kTypeName = "engine.GameObject";

    // Creates an object in the active scene (under parent when given). The world owns it.
    static GameObject* Create(std::string name = "New Game Object", Transform* parent = nullptr);
    // The same with a Transform subclass (a RectTransform for UI objects).
    template <class TTransform>
    static GameObject* CreateWith(std::string name, Transform* parent = nullptr) {
        return CreateWithTransform(std::move(name), std::make_unique<TTransform>(), parent);
    }
    static GameObject* CreateWithTransform(std::string name, std::unique_ptr<Transform> t, Transform* parent);

    ~GameObject() override;

    Transform* transform() const { return transform_; }
    template <class TTransform>
    TTransform* transformAs() const {
        return CachedCast<TTransform>(transform_);
    }

    template <class T>
    T* AddComponent() {
        static_assert(std::is_base_of_v<Component, T>);
        // Once per class: registering builds its name and factory.
        [[maybe_unused]] static const bool registered = (TypeRegistry::RegisterComponent<T>(), true);
        return static_cast<T*>(AddComponent(std::unique_ptr<Component>(new T())));
    }
    // Adds a component built elsewhere (a template); Awake/OnEnable run as for AddComponent<T>.
    Component* AddComponent(std::unique_ptr<Component> c);

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = CachedCast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = CachedCast<T>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // f(T*) on each of GetComponentsInChildren's finds, in its order, without building the list;
    // f must not add or remove objects or components in the subtree.
    template <class T, class F>
    void ForEachComponentInChildren(bool includeInactive, F&& f) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // The world's structure version when a component last joined or left it: what was found
    // among its components at a later version still holds.
    std::uint64_t componentsVersion() const { return componentsVersion_; }

    void SetActive(bool value);
    bool activeSelf() const { return activeSelf_; }
    // Kept up to date by every activation, deactivation and re-parenting, so reading it walks
    // nothing.
    bool activeInHierarchy() const { return activeChain_ && scene_ != kPrefabSceneHandle; }

    const std::string& tag() const { return tag_; }
    void tag(std::string t);  ///< the main camera is found by tag
    bool CompareTag(const std::string& t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void layer(int l) {
        if (layer_ == l) return;
        layer_ = l;
        ++layerChanges_;
    }
    // Grows with every layer change of any object: what was read of layers holds while it holds.
    static std::uint64_t layerChanges() { return layerChanges_; }
    int scene() const;  ///< the scene handle of the object's root

    // An active object by name, or by "a/b" path from a root; null when none.
    static GameObject* Find(std::string_view path);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

private:
    friend class World;
    friend class Transform;
    explicit GameObject(std::string name);
    static constexpr int kPrefabSceneHandle = -1;  ///< World::kPrefabScene
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::uint64_t componentsVersion_ = 0;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    static inline std::uint64_t layerChanges_ = 0;
    int scene_ = 0;
    bool activeSelf_ = true;
    bool activeChain_ = true;  ///< activeSelf of this object and of every ancestor
};

// Copies an object tree (a prefab, a template or a live object): declared fields are copied,
// references inside the copied tree point into the copy, then Awake/OnEnable run on the copy.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr,
                        bool worldPositionStays = false);
GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T* original, Transform* parent = nullptr,
                                                        bool worldPositionStays = false);

// The first live component of class T on an active object (or any object with includeInactive).
template <class T>
T* FindObjectOfType(bool includeInactive = false);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);

// ---- templates ----

namespace detail {
// Depth first, each object's components before its children; stops once visit returns false,
// answering whether it never did.
template <class T, class F>
bool VisitInChildren(const Transform* t, bool includeInactive, F& visit) {
    GameObject* go = t->gameObject();
    if (!includeInactive && !go->activeInHierarchy()) return true;
    for (auto& c : go->components())
        if (auto* x = CachedCast<T>(c.get()))
            if (!visit(x)) return false;
    for (Transform* child : t->children())
        if (!VisitInChildren<T>(child, includeInactive, visit)) return false;
    return true;
}
template <class T>
void CollectInChildren(const Transform* t, bool includeInactive, std::vector<T*>& out, bool firstOnly) {
    auto add = [&](T* x) {
        out.push_back(x);
        return !firstOnly;
    };
    VisitInChildren<T>(t, includeInactive, add);
}
std::vector<GameObject*> AllGameObjects();
}  // namespace detail

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    auto first = [&](T* x) {
        found = x;
        return false;
    };
    detail::VisitInChildren<T>(transform_, includeInactive, first);
    return found;
}
template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    detail::CollectInChildren<T>(transform_, includeInactive, out, false);
    return out;
}
template <class T, class F>
void GameObject::ForEachComponentInChildren(bool includeInactive, F&& f) const {
    auto each = [&](T* x) {
        f(x);
        return true;
    };
    detail::VisitInChildren<T>(transform_, includeInactive, each);
}
template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T* original, Transform* parent,
                                                        bool worldPositionStays) {
    if (!original) return nullptr;
    const GameObject* src = original->gameObject();
    // The copy's component at the same index is the copy of the original.
    size_t index = 0;
    for (; index < src->components().size(); ++index)
        if (src->components()[index].get() == original) break;
    GameObject* copy = Instantiate(src, parent, worldPositionStays);
    if (!copy || index >= copy->components().size()) return nullptr;
    return dynamic_cast<T*>(copy->components()[index].get());
}

template <class T>
T* FindObjectOfType(bool includeInactive) {
    for (GameObject* go : detail::AllGameObjects()) {
        if (go->IsDestroyed() || (!includeInactive && !go->activeInHierarchy())) continue;
        if (auto* c = go->GetComponent<T>()) return c;
    }
    return nullptr;
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (GameObject* go : detail::AllGameObjects()) {
        if (go->IsDestroyed() || (!includeInactive && !go->activeInHierarchy())) continue;
        for (T* c : go->GetComponents<T>()) out.push_back(c);
    }
    return out;
}

}  // namespace engine
