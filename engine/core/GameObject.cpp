/*
 * Passes creation, attaching, activation and cloning to the current World, and answers searches by
 * scanning its object list. The searches skip destroyed and inactive objects. Objects in the
 * prefab scene never count as active in the hierarchy, so they are not found either.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string name) {
    Object::name(std::move(name));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return World::Current().NewObject(std::move(name), std::make_unique<Transform>(), parent);
}

GameObject* GameObject::CreateWithTransform(std::string name, std::unique_ptr<Transform> t,
                                            Transform* parent) {
    return World::Current().NewObject(std::move(name), std::move(t), parent);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> c) {
    return World::Current().Attach(this, std::move(c));
}

void GameObject::tag(std::string t) {
    // Setting the same tag again must not count as a draw change.
    if (tag_ == t) return;
    tag_ = std::move(t);
    Transform::NoteDrawChange();
}

void GameObject::SetActive(bool value) {
    World::Current().SetActive(this, value);
}

int GameObject::scene() const {
    return scene_;
}

GameObject* GameObject::Find(std::string_view path) {
    bool rooted = !path.empty() && path.front() == '/';
    if (rooted) path.remove_prefix(1);
    // "/a/b/c" gives first "a" and rest "b/c", and only a parentless "a" matches. Without the
    // leading slash, "a" may sit anywhere in the tree.
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (auto& o : World::Current().objects()) {
        GameObject* go = o.get();
        if (go->IsDestroyed() || !go->activeInHierarchy()) continue;
        if (go->name() != first) continue;
        if (rooted && go->transform_->parent()) continue;
        if (rest.empty()) return go;
        Transform* t = go->transform_->Find(rest);
        // A missing or inactive descendant does not end the search, since a later object of the
        // same name may hold the path.
        if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    for (auto& o : World::Current().objects())
        if (!o->IsDestroyed() && o->activeInHierarchy() && o->tag_ == tag) return o.get();
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    for (auto& o : World::Current().objects())
        if (!o->IsDestroyed() && o->activeInHierarchy() && o->tag_ == tag) out.push_back(o.get());
    return out;
}

GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    return World::Current().Clone(original, parent, worldPositionStays);
}

GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                        Transform* parent) {
    // The lambda refers to this call's position and rotation, so it must not be kept beyond the
    // call.
    return World::Current().Clone(original, parent, false, [&](GameObject* go) {
        go->transform()->position(position);
        go->transform()->rotation(rotation);
    });
}

namespace detail {
// Unfiltered: destroyed and inactive objects are included, and callers such as FindObjectOfType
// skip them. The result is a separate list of non-owning pointers, so creating objects while
// walking it does not disturb the loop.
std::vector<GameObject*> AllGameObjects() {
    std::vector<GameObject*> out;
    for (auto& o : World::Current().objects()) out.push_back(o.get());
    return out;
}
}  // namespace detail

}  // namespace engine
