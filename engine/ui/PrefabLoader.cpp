/*
 * Builds object trees from JSON templates and registers the loaders that let Resources cache them.
 * Build parses the text, and BuildNode walks it depth first, giving each node its rectangle,
 * components, children and active state. Component readers find their node and root in a shared
 * TemplateContext and can queue steps in its deferred list, which Build runs once the whole tree
 * stands, before validation. A nested template goes back through PrefabLoader::Load, so loads can
 * be inside one another, and a stack of paths stops a cycle. Most bad input is logged and passed
 * over, so the rest still builds.
 */
#include "engine/ui/PrefabLoader.h"

#include <map>
#include <unordered_map>

#include "engine/base/AssetPath.h"
#include "engine/base/Debug.h"
#include "engine/base/Json.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ShaderEffectShader.h"
#include "engine/ui/TemplateFields.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace detail {
namespace {

// Readers are keyed by a component's concrete type, enums by the enumeration's type. This is one
// static for the process, while the loading stack belongs to the current Runtime.
struct Registries {
    std::unordered_map<std::type_index, TemplateReader> readers;
    std::unordered_map<std::type_index, std::vector<std::pair<std::string, long long>>> enums;
};

Registries& Regs() {
    static Registries r;
    return r;
}

// Templates being loaded, outermost first: a template that includes itself is refused.
struct LoadingStack {
    std::vector<std::string> paths;
};

LoadingStack& Loading() {
    return Runtime::Current().Module<LoadingStack>();
}

}  // namespace

// Registering a type again replaces its earlier reader.
void RegisterTemplateReader(std::type_index type, TemplateReader reader) {
    Regs().readers[type] = std::move(reader);
}

void RegisterTemplateEnum(std::type_index type, std::vector<std::pair<std::string, long long>> names) {
    Regs().enums[type] = std::move(names);
}

void TemplateContext::Log(const std::string& source, const std::string& nodePath, const std::string& what) {
    Debug::LogWarning(source + ": node '" + nodePath + "': " + what);
}

// Always answers false, so a reader can log the problem and fail in one statement.
bool TemplateContext::WrongType(const std::string& key, const char* expected) const {
    Error("property '" + key + "' should be " + expected);
    return false;
}

// Paths are relative to `node` unless they start with '/', which means the root: "/Panel/Title"
// looks for "Panel/Title" below `root`, and "/" alone is `root` itself. The answer is null when
// nothing matches or the starting object is null.
GameObject* TemplateContext::Resolve(GameObject* node, GameObject* root, std::string_view path) {
    if (path == "." || path.empty()) return node;
    GameObject* from = node;
    if (path.front() == '/') {
        from = root;
        path.remove_prefix(1);
        if (path.empty()) return root;
    }
    Transform* t = from ? from->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

// A number is taken as it is, without checking that the enumeration names it. `out` is written
// only on success.
bool ReadTemplateEnum(std::type_index type, const TemplateJson& j, long long& out) {
    if (j.is_number_integer() || j.is_number_unsigned()) {
        out = j.get<long long>();
        return true;
    }
    if (!j.is_string()) return false;
    auto it = Regs().enums.find(type);
    if (it == Regs().enums.end()) return false;
    const std::string& name = j.get_ref<const std::string&>();
    for (auto& [n, v] : it->second)
        if (n == name) return out = v, true;
    // The exact match is tried over all names first, so two names that differ only in case can
    // still be told apart; this pass then forgives case.
    std::string lower = AssetPath::Lower(name);
    for (auto& [n, v] : it->second)
        if (AssetPath::Lower(n) == lower) return out = v, true;
    return false;
}

// `out` must have room for `max` floats. A bare number counts as a list of one where `min` allows
// it. On failure the elements before the bad one are already written: [1, 2, "x"] leaves 1 and 2
// in `out`.
bool ReadTemplateFloats(const TemplateJson& j, float* out, size_t min, size_t max) {
    if (j.is_number() && min <= 1) {
        out[0] = j.get<float>();
        return true;
    }
    if (!j.is_array() || j.size() < min || j.size() > max) return false;
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}

// Accepts a list of three or four numbers, or '#' with six or eight hex digits. `out` keeps its
// old value on failure, so callers can preset a default.
bool ReadTemplateColor(const TemplateJson& j, Color& out) {
    if (j.is_array()) {
        // Three numbers leave alpha at 1: [1, 0, 0] gives {1, 0, 0, 1}.
        float f[4] = {0, 0, 0, 1};
        if (!ReadTemplateFloats(j, f, 3, 4)) return false;
        out = {f[0], f[1], f[2], f[3]};
        return true;
    }
    if (!j.is_string()) return false;
    std::string_view s = j.get_ref<const std::string&>();
    if (s.empty() || s.front() != '#') return false;
    s.remove_prefix(1);
    if (s.size() != 6 && s.size() != 8) return false;
    std::optional<Color> c = Color::FromHex(s);
    if (c) out = *c;
    return c.has_value();
}

// Holds the single observer; an empty function tests false in TellPictureObserver, which is how
// observing is switched off.
std::function<void(const PrefabLoader::NamedPicture&)>& PictureObserver() {
    static std::function<void(const PrefabLoader::NamedPicture&)> observer;
    return observer;
}

void TellPictureObserver(const std::string& path, const TemplateContext& ctx, const std::string& key,
                         bool texture) {
    if (auto& observer = PictureObserver())
        observer({path, ctx.source, ctx.nodePath, key, texture, ctx.node});
}

std::shared_ptr<Sprite> ReadTemplateSprite(const std::string& path, const TemplateContext& ctx,
                                           const std::string& key) {
    // The observer is told before the load, so it also hears of names that turn out to have no
    // picture.
    TellPictureObserver(path, ctx, key, false);
    bool picture = false;
    auto s = Sprite::LoadOrPlaceholder(path, &picture);
    if (!picture)
        ctx.Error("property '" + key + "': sprite '" + path + "' has no picture; drawn as a placeholder");
    return s;
}

std::shared_ptr<Texture2D> ReadTemplateTexture(const std::string& path, const TemplateContext& ctx,
                                               const std::string& key) {
    TellPictureObserver(path, ctx, key, true);
    auto t = Resources::Load<Texture2D>(path);
    if (!t) ctx.Error("property '" + key + "': no texture at '" + path + "'");
    return t;
}

// Never returns null: when the shader isn't found the error is logged and the material is made
// from the null result, so callers can set properties on it straight away.
std::shared_ptr<Material> ReadTemplateMaterial(const std::string& shader, const TemplateContext& ctx,
                                               const std::string& key) {
    auto found = Shader::Find(shader);
    if (!found)
        ctx.Error("property '" + key + "': no shader '" + shader + "'; a material without one stands in");
    return std::make_shared<Material>(found);
}

// The object needs a string "shader"; without one the result is null. Every other key becomes a
// material property whose kind follows from the form of its JSON value, not from what the shader
// declares.
std::shared_ptr<Material> ReadTemplateMaterialObject(const TemplateJson& j, const TemplateContext& ctx,
                                                     const std::string& key) {
    const auto shader = j.find("shader");
    if (shader == j.end() || !shader->is_string()) {
        ctx.WrongType(key, "a material with a shader name");
        return nullptr;
    }
    auto m = ReadTemplateMaterial(shader->get<std::string>(), ctx, key);
    for (const auto& [name, value] : j.items()) {
        if (name == "shader") continue;
        // Colours are tried first because they share the string form with textures: "#ff0000" sets
        // a colour, 0.5 a float and "UI/Noise" a texture. A '#' string that isn't a colour goes on
        // to the texture branch, and a list that isn't one is reported.
        Color color;
        if ((value.is_array() ||
             (value.is_string() && value.get_ref<const std::string&>().starts_with("#"))) &&
            ReadTemplateColor(value, color))
            m->SetColor(name, color);
        else if (value.is_number())
            m->SetFloat(name, value.get<float>());
        else if (value.is_string())
            m->SetTexture(name, ReadTemplateTexture(value.get<std::string>(), ctx, key + "." + name));
        else
            ctx.WrongType(key + "." + name, "a number or a texture path");
    }
    return m;
}

}  // namespace detail

namespace {

using Json = nlohmann::ordered_json;
using detail::TemplateContext;

// Anchor presets: anchorMin, anchorMax and the pivot that goes with them.
struct Preset {
    // Compared exactly, so preset names are case-sensitive.
    const char* name;
    Vector2 min, max, pivot;
};
// Values are fractions of the parent with y pointing up, so the top is 1. An axis whose min and
// max differ is stretched.
const Preset kPresets[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"middle", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"top-left", {0, 1}, {0, 1}, {0, 1}},
    {"top", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}},
    {"top-right", {1, 1}, {1, 1}, {1, 1}},
    {"left", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}},
    {"bottom-left", {0, 0}, {0, 0}, {0, 0}},
    {"bottom", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}},
    {"bottom-right", {1, 0}, {1, 0}, {1, 0}},
    {"stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}},
    {"top-stretch", {0, 1}, {1, 1}, {0.5f, 1}},
    {"middle-stretch", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}},
    {"bottom-stretch", {0, 0}, {1, 0}, {0.5f, 0}},
    {"left-stretch", {0, 0}, {0, 1}, {0, 0.5f}},
    {"center-stretch", {0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}},
    {"right-stretch", {1, 0}, {1, 1}, {1, 0.5f}},
};

// Applies the settings from general to specific: the preset, then explicit anchors and pivot,
// position and size, then margin, and last the single offsets. A later setting overrides what an
// earlier one gave, whatever their order in the JSON.
void ApplyRect(GameObject* go, const Json& rect, const TemplateContext& ctx) {
    auto* rt = go->transformAs<RectTransform>();
    if (!rt) return ctx.Error("'rect' needs a rectangle; the node has a plain transform");
    if (!rect.is_object()) return ctx.Error("'rect' should be an object");
    // Starting from the current values means that settings left out stay as they are, which
    // matters when the node is a copy of a nested template with its own layout.
    Vector2 amin = rt->anchorMin(), amax = rt->anchorMax(), pivot = rt->pivot();
    Vector2 pos = rt->anchoredPosition(), size = rt->sizeDelta();
    float z = rt->localPosition().z;
    bool sizeGiven = false;
    // False means either absent or malformed, and only the second is logged; in both cases the
    // caller leaves its value alone.
    auto floats = [&](const char* key, float* out, size_t min, size_t max) {
        auto it = rect.find(key);
        if (it == rect.end()) return false;
        if (!detail::ReadTemplateFloats(*it, out, min, max)) {
            ctx.Error(std::string("rect '") + key + "' should be a list of " + std::to_string(min) +
                      " numbers");
            return false;
        }
        return true;
    };
    // "top-stretch" goes from {0, 1} to {1, 1}: x is stretched, so size.x becomes 0, while size.y
    // keeps its value.
    if (auto it = rect.find("anchor"); it != rect.end()) {
        const Preset* found = nullptr;
        if (it->is_string())
            for (const Preset& p : kPresets)
                if (it->get_ref<const std::string&>() == p.name) found = &p;
        if (found) {
            amin = found->min;
            amax = found->max;
            pivot = found->pivot;
            // A stretched axis follows the parent's size: no extra size unless given.
            if (amin.x != amax.x) size.x = 0;
            if (amin.y != amax.y) size.y = 0;
        } else {
            ctx.Error("unknown anchor preset " + it->dump());
        }
    }
    float f[4];
    if (floats("anchorMin", f, 2, 2)) amin = {f[0], f[1]};
    if (floats("anchorMax", f, 2, 2)) amax = {f[0], f[1]};
    if (floats("pivot", f, 2, 2)) pivot = {f[0], f[1]};
    if (floats("pos", f, 2, 3)) {
        pos = {f[0], f[1]};
        // The lookup on a const object needs the key to exist, which the successful floats call
        // has just shown. With two numbers z stays as it was.
        if (rect["pos"].size() == 3) z = f[2];
    }
    if (floats("size", f, 2, 2)) {
        size = {f[0], f[1]};
        sizeGiven = true;
    }
    // Size and position are relative to the anchors and pivot, so those are set first.
    rt->pivot(pivot);
    rt->anchorMin(amin);
    rt->anchorMax(amax);
    rt->sizeDelta(size);
    rt->anchoredPosition3D({pos.x, pos.y, z});
    // Insets from the parent's edges, for stretched rectangles: [left, top, right, bottom] or one number.
    if (auto it = rect.find("margin"); it != rect.end()) {
        float m[4] = {0, 0, 0, 0};
        if (it->is_number()) {
            m[0] = m[1] = m[2] = m[3] = it->get<float>();
        } else if (!detail::ReadTemplateFloats(*it, m, 4, 4)) {
            ctx.Error("rect 'margin' should be a number or [left, top, right, bottom]");
        }
        if (sizeGiven) ctx.Error("rect has both 'size' and 'margin'; the margin wins");
        // The list runs clockwise from the left and y points up, so [10, 20, 30, 40] gives
        // offsetMin {10, 40} and offsetMax {-30, -20}. These replace the size and position set
        // above.
        rt->offsetMin({m[0], m[3]});
        rt->offsetMax({-m[2], -m[1]});
    }
    // Coming after the margin, an offset can move one corner and leave the other where the margin
    // put it.
    if (floats("offsetMin", f, 2, 2)) rt->offsetMin({f[0], f[1]});
    if (floats("offsetMax", f, 2, 2)) rt->offsetMax({f[0], f[1]});
    if (auto it = rect.find("scale"); it != rect.end()) {
        float s[3] = {1, 1, 1};
        if (it->is_number()) {
            s[0] = s[1] = s[2] = it->get<float>();
            rt->localScale({s[0], s[1], s[2]});
        } else if (detail::ReadTemplateFloats(*it, s, 2, 3)) {
            rt->localScale({s[0], s[1], it->size() == 3 ? s[2] : 1});
        } else {
            ctx.Error("rect 'scale' should be a number or [x, y, z]");
        }
    }
    if (auto it = rect.find("rotation"); it != rect.end()) {
        float r[3] = {0, 0, 0};
        if (it->is_number()) {
            rt->localEulerAngles({0, 0, it->get<float>()});
        } else if (detail::ReadTemplateFloats(*it, r, 3, 3)) {
            rt->localEulerAngles({r[0], r[1], r[2]});
        } else {
            ctx.Error("rect 'rotation' should be a number (degrees about z) or [x, y, z]");
        }
    }
    // Must list every key read above; a setting added there but not here would work and still be
    // logged as unknown.
    static const char* known[] = {"anchor", "anchorMin", "anchorMax", "pivot", "pos",     "size",
                                  "margin", "offsetMin", "offsetMax", "scale", "rotation"};
    for (auto it = rect.begin(); it != rect.end(); ++it) {
        bool ok = false;
        for (const char* k : known) ok = ok || it.key() == k;
        if (!ok) ctx.Error("rect has no setting '" + it.key() + "'");
    }
}

// Creates the component by its registered name, adds it to the object and hands the JSON to the
// reader for its type. Failures are logged and leave the node without the component or its
// properties, and the build goes on.
void AddComponentFromJson(GameObject* go, const std::string& type, const Json& props, TemplateContext& ctx) {
    std::unique_ptr<Component> c = TypeRegistry::CreateComponent(type);
    if (!c) return ctx.Error("unknown component '" + type + "'");
    // The node already got its transform when it was created, so a second one is refused.
    if (dynamic_cast<Transform*>(c.get())) return ctx.Error("'" + type + "' is a transform; use 'rect'");
    auto& readers = detail::Regs().readers;
    // Looked up before the move below, because typeid needs the object that `c` gives away there.
    auto reader = readers.find(std::type_index(typeid(*c)));
    Component* added = go->AddComponent(std::move(c));
    if (!added) return;
    bool hasProps = false;
    // In the list form the properties share an object with the "component" key, so that key alone
    // doesn't count as a property.
    for (auto it = props.begin(); it != props.end(); ++it) hasProps = hasProps || it.key() != "component";
    if (reader != readers.end())
        reader->second(*added, props, ctx);
    else if (hasProps)
        ctx.Error("component '" + type + "' takes no properties in templates");
}

// Included from "Prefabs/UI/UI_Main.json", "Item" becomes "Prefabs/UI/Item", "Shop/Item" becomes
// "Prefabs/Shop/Item", and "Prefabs/Item" stays as it is.
std::string ResolveNested(std::string_view name, const std::string& source) {
    // "UI/Item_Reward" is below Prefabs/; a bare name is in the including template's folder.
    std::string n(name);
    if (n.rfind("Prefabs/", 0) == 0) return n;
    if (n.find('/') != std::string::npos) return "Prefabs/" + n;
    std::string dir = source;
    size_t slash = dir.rfind('/');
    dir = slash == std::string::npos ? std::string("Prefabs") : dir.substr(0, slash);
    return dir + "/" + n;
}

// Removes only a lower-case ".json", and only when something stands before it.
std::string StripExtension(std::string s) {
    if (s.size() > 5 && s.compare(s.size() - 5, 5, ".json") == 0) s.resize(s.size() - 5);
    return s;
}

// Builds one node and, by recursion, everything below it. Only a node that isn't an object gives
// null; any other mistake is logged and a GameObject still comes back. `ctx` describes the node
// being built, so its path and node are saved on entry and put back at the end.
GameObject* BuildNode(const Json& node, Transform* parent, TemplateContext& ctx,
                      const std::string& defaultName, const std::string& parentPath) {
    if (!node.is_object()) {
        // The error belongs to the parent, as the child has no name yet; a copy carries the
        // changed path so `ctx` stays untouched.
        TemplateContext at = ctx;
        at.nodePath = parentPath;
        at.Error("a child should be an object");
        return nullptr;
    }
    std::string name = defaultName;
    if (auto it = node.find("name"); it != node.end() && it->is_string()) name = it->get<std::string>();
    std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    std::string savedPath = ctx.nodePath;
    GameObject* savedNode = ctx.node;
    // Set before the nested load, so that a failure there is logged against this node.
    ctx.nodePath = path;

    GameObject* go = nullptr;
    if (auto it = node.find("template"); it != node.end()) {
        if (!it->is_string()) {
            ctx.Error("'template' should be a template name");
        } else {
            std::string nested = ResolveNested(it->get_ref<const std::string&>(), ctx.source);
            if (auto original = PrefabLoader::Load(nested)) {
                // The loaded original is cached and shared, so the node gets a copy of it. The
                // settings below then apply on top of the copy, and its own children come before
                // those listed here.
                go = Instantiate(original.get(), parent, false);
                // The name comes from this node's "name" first, then from the nested template,
                // then from the default. The path is rebuilt because it may have changed.
                if (go && node.find("name") == node.end()) name = original->name();
                ctx.nodePath = path = parentPath.empty() ? name : parentPath + "/" + name;
            } else {
                ctx.Error("no template '" + nested + "'; an empty object stands in");
            }
        }
    }
    // Reached without a "template" key and also when the nested one failed, so the rest of the
    // node always has an object to work on.
    if (!go) go = GameObject::CreateWith<RectTransform>(name, parent);
    go->name(name);
    // The first object made is the outermost, since children are built later. A nested template
    // gets its own context and root in Build.
    if (!ctx.root) ctx.root = go;
    ctx.node = go;

    static const char* known[] = {"name", "active",     "tag",      "layer",
                                  "rect", "components", "children", "template"};
    // An unknown key is only logged; the keys beside it still apply.
    for (auto it = node.begin(); it != node.end(); ++it) {
        bool ok = false;
        for (const char* k : known) ok = ok || it.key() == k;
        if (!ok) ctx.Error("unknown key '" + it.key() + "'");
    }
    if (auto it = node.find("tag"); it != node.end()) {
        if (it->is_string())
            go->tag(it->get<std::string>());
        else
            ctx.Error("'tag' should be a text");
    }
    if (auto it = node.find("layer"); it != node.end()) {
        if (it->is_number_integer()) {
            go->layer(it->get<int>());
        } else if (it->is_string()) {
            int layer = LayerMask::NameToLayer(it->get<std::string>());
            // A negative answer means that no layer has this name.
            if (layer >= 0)
                go->layer(layer);
            else
                ctx.Error("no layer named '" + it->get<std::string>() + "'");
        } else {
            ctx.Error("'layer' should be a layer number or name");
        }
    }
    // Applied before the components, so their readers find the rectangle already in place.
    if (auto it = node.find("rect"); it != node.end()) ApplyRect(go, *it, ctx);
    if (auto it = node.find("components"); it != node.end()) {
        if (it->is_array()) {
            // The list form can name the same component type more than once; the object form below
            // uses the type as its key.
            for (const Json& c : *it) {
                auto type = c.is_object() ? c.find("component") : c.end();
                if (!c.is_object() || type == c.end() || !type->is_string()) {
                    ctx.Error("a component in a list should be an object with a \"component\" name");
                    continue;
                }
                AddComponentFromJson(go, type->get<std::string>(), c, ctx);
            }
        } else if (it->is_object()) {
            for (auto c = it->begin(); c != it->end(); ++c) {
                if (!c->is_object()) {
                    ctx.Error("the properties of '" + c.key() + "' should be an object");
                    continue;
                }
                AddComponentFromJson(go, c.key(), *c, ctx);
            }
        } else {
            ctx.Error("'components' should be a list or an object");
        }
    }
    if (auto it = node.find("children"); it != node.end()) {
        if (it->is_array()) {
            // The result isn't needed: a bad child has been logged, and its siblings still build.
            for (const Json& child : *it) BuildNode(child, go->transform(), ctx, "GameObject", path);
        } else {
            ctx.Error("'children' should be a list");
        }
    }
    // Done last, so that switching the node off acts on it with its components and children in
    // place.
    if (auto it = node.find("active"); it != node.end()) {
        if (it->is_boolean())
            go->SetActive(it->get<bool>());
        else
            ctx.Error("'active' should be true or false");
    }
    // Without this, later messages about the parent would name its last child, and its readers
    // would resolve paths from the wrong node.
    ctx.nodePath = savedPath;
    ctx.node = savedNode;
    return go;
}

// Visits a node before its children and covers copies of nested templates too.
void Validate(Transform* t) {
    for (auto& c : t->gameObject()->components())
        if (auto* ui = dynamic_cast<UIBehaviour*>(c.get())) ui->OnValidate();
    for (Transform* k : t->children()) Validate(k);
}

// Null only when the text isn't JSON or its top level isn't an object.
GameObject* Build(std::string_view text, std::string_view source) {
    // Repeated here because Parse comes straight to Build without passing through Load.
    RegisterUiComponents();
    Json j;
    if (JsonResult r = ParseJson(text, j); !r) {
        Debug::LogError(std::string(source) + ": " + r.error);
        return nullptr;
    }
    if (!j.is_object()) {
        Debug::LogError(std::string(source) + ": a template should be a JSON object");
        return nullptr;
    }
    TemplateContext ctx;
    ctx.source = std::string(source);
    std::string file = ctx.source;
    size_t slash = file.rfind('/');
    // The root's default name is the file name without folder and extension:
    // "Prefabs/UI/UI_Main.json" gives "UI_Main".
    std::string stem = StripExtension(slash == std::string::npos ? file : file.substr(slash + 1));
    // Lives until Build returns, so the deferred steps and the validation run inside it as well.
    PrefabScope scope;
    GameObject* root = BuildNode(j, nullptr, ctx, stem, "");
    // Run only now, so a queued step can reach nodes that come later in the file than the one that
    // queued it. Validation follows, to see the fields these steps fill in.
    for (size_t i = 0; i < ctx.deferred.size(); ++i) ctx.deferred[i]();
    if (root) Validate(root->transform());
    return root;
}

}  // namespace

// Replaces any earlier observer; there is only one at a time.
void PrefabLoader::ObservePictures(std::function<void(const NamedPicture&)> observer) {
    detail::PictureObserver() = std::move(observer);
}

std::shared_ptr<GameObject> PrefabLoader::Load(std::string_view path) {
    RegisterUiComponents();
    return Resources::Load<GameObject>(path);
}

GameObject* PrefabLoader::Instantiate(std::string_view path, Transform* parent) {
    auto original = Load(path);
    // The local pointer keeps the original alive while it is being copied.
    return original ? engine::Instantiate(original.get(), parent, false) : nullptr;
}

// Bypasses Resources, so the result isn't cached and carries no deleter: the caller gets a plain
// pointer and decides how long the object lives.
GameObject* PrefabLoader::Parse(std::string_view text, std::string_view source) {
    return Build(text, source);
}

namespace detail {

// The loader behind Resources::Load<GameObject>: the template's hidden original, destroyed when
// the cache lets it go.
void RegisterTemplateKind() {
    Resources::RegisterKind<GameObject>(
        {".json"},
        [](std::string bytes, const std::string& file) -> std::shared_ptr<GameObject> {
            auto& loading = Loading().paths;
            // Lower case and without the extension, so different spellings of one path count as
            // the same template.
            std::string key = AssetPath::Lower(StripExtension(file));
            // If A includes B and B includes A, the stack holds a and b when A comes up again.
            // That inner load gives null, and BuildNode puts an empty object in its place.
            for (const std::string& p : loading)
                if (p == key) {
                    Debug::LogError(file + ": the template includes itself (through " + loading.back() + ")");
                    return nullptr;
                }
            // Pushed only for the time of the build: a template used twice side by side isn't a
            // cycle.
            loading.push_back(key);
            GameObject* root = Build(TextAsset(file, std::move(bytes)).text(), file);
            loading.pop_back();
            if (!root) return nullptr;
            // The deleter ignores its pointer argument and goes through `ref`, so an original
            // already destroyed elsewhere isn't destroyed twice. It also does nothing once there
            // is no current Runtime.
            Ref<GameObject> ref(root);
            return std::shared_ptr<GameObject>(root, [ref](GameObject*) {
                if (ref && Runtime::HasCurrent()) Object::DestroyImmediate(ref.get());
            });
        },
        {"template"});
    // Material assets: the same object as a template's material ({"shader": ..., properties}).
    Resources::RegisterKind<Material>(
        {".json"}, [](std::string bytes, const std::string& file) -> std::shared_ptr<Material> {
            // With exceptions turned off, bad text gives a discarded value, which is tested below.
            auto j = TemplateJson::parse(bytes, nullptr, false);
            TemplateContext ctx;
            // No node is involved, so only the source is set and messages name just the file.
            ctx.source = file;
            if (j.is_discarded() || !j.is_object()) {
                ctx.Error("a material is a JSON object with its shader and properties");
                return nullptr;
            }
            // "material" starts the property names in messages, as in "material.speed".
            return ReadTemplateMaterialObject(j, ctx, "material");
        });
}

}  // namespace detail

// A null root gives null without a log line; only a missing child is warned about.
GameObject* UITemplate::FindChild(const GameObject* root, std::string_view path) {
    if (!root) return nullptr;
    Transform* t = root->transform()->Find(path);
    if (!t) {
        Debug::LogWarning(root->name() + ": no child '" + std::string(path) + "'");
        return nullptr;
    }
    return t->gameObject();
}

// Needs a non-null root. Find calls it only after FindChild has succeeded, which ensures that.
void UITemplate::MissingComponent(const GameObject* root, std::string_view path, const std::string& type) {
    Debug::LogWarning(root->name() + ": child '" + std::string(path) + "' has no " + type);
}

}  // namespace engine
