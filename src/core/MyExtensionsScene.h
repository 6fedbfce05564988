// The scene half of the framework's general helpers: children, activity, liveness and alpha.
#pragma once

#include <string_view>

namespace engine {
class Component;
class GameObject;
class Graphic;
class Object;
class Transform;
}  // namespace engine

namespace Fennick {

class MyExtensionsScene {
public:
    // Destroys every direct child at the end of the frame; nothing for a missing root.
    static void DestroyAllChildren(engine::Transform* root);
    // Every direct child active or inactive; nothing for a missing root.
    static void SetChildsActive(engine::Transform* root, bool b);
    // The descendant at the path `name` ("a/b" steps through the child a); null when root is
    // missing or nothing matches.
    static engine::Transform* GetChild(const engine::Transform* root, std::string_view name);
    static engine::Transform* GetChild(const engine::GameObject* root, std::string_view name);
    // Only while both the component and its object exist.
    static void SetActiveEx(engine::Component* component, bool value);
    // True for a missing or destroyed object.
    static bool IsSelfNull(const engine::Object* behaviour);
    // Keeps red, green and blue; images and texts alike.
    static void SetAlpha(engine::Graphic* graphic, float alpha);
};

}  // namespace Fennick
