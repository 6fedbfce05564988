// Screen templates: JSON node trees under assets/Prefabs/ (the format is in assets/README.md)
// loaded through Resources as hidden originals, cached per path, and copied with Instantiate like
// any prefab. Bad input (an unknown component or property, a reference to a missing child, a
// sprite without a picture) logs a line naming the template and the node; the rest still builds.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

namespace detail {
struct TemplateContext;
using TemplateReader = std::function<void(Component&, const nlohmann::ordered_json&, TemplateContext&)>;
void RegisterTemplateReader(std::type_index type, TemplateReader reader);
void RegisterTemplateEnum(std::type_index type, std::vector<std::pair<std::string, long long>> names);
}  // namespace detail

class PrefabLoader {
public:
    // The hidden original of the template at `path` ("Prefabs/UI/UI_Main"); null with an error
    // when there is none or its text is not JSON.
    static std::shared_ptr<GameObject> Load(std::string_view path);
    // A copy of the template under `parent` (Awake and OnEnable run on it); null when missing.
    static GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);
    // Builds a hidden original from template text; `source` names it in log lines.
    static GameObject* Parse(std::string_view text, std::string_view source);

    // A picture a template names while it is built: the sprite or texture path, the template
    // file, the node's path from the root, the property and the node itself.
    struct NamedPicture {
        std::string path, source, node, key;
        bool texture = false;
        GameObject* object = nullptr;
    };
    // Tells `observer` of every picture the templates built from now on name (for the checks of
    // the assets); an empty function stops. Templates already cached aren't built again.
    static void ObservePictures(std::function<void(const NamedPicture&)> observer);

    // Makes T creatable by name in templates with its declared fields settable as properties.
    // Defined in engine/ui/TemplateFields.h (include it where you register).
    template <class T>
    static void RegisterComponent();
    // Lets templates write an enumeration's values by name.
    template <class E>
    static void RegisterEnum(std::initializer_list<std::pair<const char*, E>> names) {
        std::vector<std::pair<std::string, long long>> list;
        for (auto& [n, v] : names) list.emplace_back(n, static_cast<long long>(v));
        detail::RegisterTemplateEnum(typeid(E), std::move(list));
    }
};

// Looks up a descendant by path from a screen's root: logs a warning naming the root and the
// path when the child (or its component) is missing, and answers null.
class UITemplate {
public:
    static GameObject* FindChild(const GameObject* root, std::string_view path);
    template <class T>
    static T* Find(const GameObject* root, std::string_view path) {
        GameObject* go = FindChild(root, path);
        if (!go) return nullptr;
        T* c = go->GetComponent<T>();
        if (!c) MissingComponent(root, path, TypeName<T>());
        return c;
    }

private:
    static void MissingComponent(const GameObject* root, std::string_view path, const std::string& type);
};

}  // namespace engine
