/*
 * Null-tolerant shortcuts over scene objects: a call given a missing or destroyed target does
 * nothing, or answers null or true, because engine::IsAlive is tested before the target is used.
 */
#include "core/MyExtensions.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"

namespace Fennick {

void MyExtensions::DestroyAllChildren(engine::Transform* root) {
    if (!engine::IsAlive(root)) return;
    std::vector<engine::GameObject*> children;
    // The children are listed before the first Destroy, so the loop over root's own child list
    // never runs while children are being destroyed.
    for (engine::Transform* child : root->children()) children.push_back(child->gameObject());
    for (engine::GameObject* go : children) engine::Object::Destroy(go);
}

void MyExtensions::SetChildsActive(engine::Transform* root, bool b) {
    if (!engine::IsAlive(root)) return;
    for (engine::Transform* child : root->children()) child->gameObject()->SetActive(b);
}

engine::Transform* MyExtensions::GetChild(const engine::Transform* root, std::string_view name) {
    return engine::IsAlive(root) ? root->Find(name) : nullptr;
}

engine::Transform* MyExtensions::GetChild(const engine::GameObject* root, std::string_view name) {
    // Only the object is tested here; the overload for a Transform tests the transform again.
    return engine::IsAlive(root) ? GetChild(root->transform(), name) : nullptr;
}

void MyExtensions::SetActiveEx(engine::Component* component, bool value) {
    if (engine::IsAlive(component) && engine::IsAlive(component->gameObject()))
        component->gameObject()->SetActive(value);
}

bool MyExtensions::IsSelfNull(const engine::Object* behaviour) {
    return !engine::IsAlive(behaviour);
}

void MyExtensions::SetAlpha(engine::Graphic* graphic, float alpha) {
    if (!engine::IsAlive(graphic)) return;
    // The colour is read, changed in one channel and set back whole.
    engine::Color c = graphic->color();
    c.a = alpha;
    graphic->color(c);
}

}  // namespace Fennick
