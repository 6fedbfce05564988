// Setting declared fields from template JSON: numbers, texts, enumerations by name, colours
// ("#RRGGBB[AA]" or [r, g, b, a]), vectors as arrays, sprites and fonts by asset path, nested
// structs as objects, materials by shader name (or an object of the shader and its properties), design assets
// by path, and references to objects of the same template by path ("." the node itself, "a/b" below it,
// "/a/b" from the template's root). Heavy: include it only from .cpp files that register components.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/Reflect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Material.h"
#include "engine/core/Resources.h"
#include "engine/ui/Font.h"
#include "engine/ui/PrefabLoader.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/VertexHelper.h"

namespace engine::detail {

using TemplateJson = nlohmann::ordered_json;

// What the readers need to know about the place they are reading: where to report errors and where
// paths start. It doesn't own the objects it points to.
struct TemplateContext {
    std::string source;    ///< the template file, for messages
    std::string nodePath;  ///< the node being read, from the template's root
    GameObject* node = nullptr;
    GameObject* root = nullptr;
    std::vector<std::function<void()>> deferred;  ///< reference lookups, run once the tree is built

    void Error(const std::string& what) const { Log(source, nodePath, what); }
    bool WrongType(const std::string& key, const char* expected) const;
    static void Log(const std::string& source, const std::string& nodePath, const std::string& what);
    // "." the node, "a/b" below it, "/" or "/a/b" from the root; null when absent.
    static GameObject* Resolve(GameObject* node, GameObject* root, std::string_view path);
};

// Takes the enumeration as a type_index and gives its value as long long, so one ordinary function
// serves different enums; the caller casts the value back.
bool ReadTemplateEnum(std::type_index type, const TemplateJson& j, long long& out);
bool ReadTemplateColor(const TemplateJson& j, Color& out);
// `min` and `max` are the accepted list lengths: 2 and 3 for a Vector3, 4 and 4 for a Rect.
bool ReadTemplateFloats(const TemplateJson& j, float* out, size_t min, size_t max);
std::shared_ptr<Sprite> ReadTemplateSprite(const std::string& path, const TemplateContext& ctx,
                                           const std::string& key);
std::shared_ptr<Texture2D> ReadTemplateTexture(const std::string& path, const TemplateContext& ctx,
                                               const std::string& key);
std::shared_ptr<Material> ReadTemplateMaterial(const std::string& shader, const TemplateContext& ctx,
                                               const std::string& key);
// {"shader": name, property: number or texture path, ...}
std::shared_ptr<Material> ReadTemplateMaterialObject(const TemplateJson& j, const TemplateContext& ctx,
                                                     const std::string& key);

// These traits let ReadTemplateMember recognise a whole family of types and, through `type`, get
// at the type inside.
template <class T>
struct TemplateIsRef : std::false_type {};
template <class T>
struct TemplateIsRef<Ref<T>> : std::true_type {
    using type = T;
};
template <class T>
struct TemplateIsAsset : std::false_type {};
// Matches shared pointers to reflected types only. Sprites, textures and materials are tested
// earlier in ReadTemplateMember, so they keep their own readers even if they match here.
template <Reflected T>
struct TemplateIsAsset<std::shared_ptr<T>> : std::true_type {
    using type = T;
};
template <class T>
struct TemplateIsVector : std::false_type {};
template <class T, class A>
struct TemplateIsVector<std::vector<T, A>> : std::true_type {};

// Declared ahead because the two readers call each other: a member that is a struct is read field
// by field.
template <class T>
void ReadTemplateFields(T& obj, const TemplateJson& props, TemplateContext& ctx);

// The branch is picked at compile time from the member's type, and the first match wins, so
// special types must stand before the general ones that would also take them. A value of the wrong
// kind is reported instead of thrown, and reading goes on with the next property.
template <class M>
void ReadTemplateMember(M& m, const TemplateJson& j, TemplateContext& ctx, const std::string& key) {
    // Has to come before the integer branch, since std::is_integral is true for bool as well;
    // there, JSON true and false would be refused.
    if constexpr (std::is_same_v<M, bool>) {
        // The cast to void drops WrongType's result, so report and return fit in one statement.
        if (!j.is_boolean()) return void(ctx.WrongType(key, "true or false"));
        m = j.get<bool>();
    } else if constexpr (std::is_enum_v<M>) {
        long long v = 0;
        if (!ReadTemplateEnum(typeid(M), j, v))
            return void(ctx.WrongType(key, "one of its names or a number"));
        m = static_cast<M>(v);
    } else if constexpr (std::is_integral_v<M>) {
        // A whole number written as a float is accepted: 3.0 becomes 3. For 3.5 the trip through
        // long long gives 3, which differs, so it is reported.
        if (j.is_number_integer() || j.is_number_unsigned())
            m = static_cast<M>(j.get<long long>());
        else if (j.is_number_float() &&
                 j.get<double>() == static_cast<double>(static_cast<long long>(j.get<double>())))
            m = static_cast<M>(j.get<double>());
        else
            ctx.WrongType(key, "an integer");
    } else if constexpr (std::is_floating_point_v<M>) {
        if (!j.is_number()) return void(ctx.WrongType(key, "a number"));
        m = static_cast<M>(j.get<double>());
    } else if constexpr (std::is_same_v<M, std::string>) {
        if (!j.is_string()) return void(ctx.WrongType(key, "a text"));
        m = j.get<std::string>();
    } else if constexpr (std::is_same_v<M, Color>) {
        if (!ReadTemplateColor(j, m))
            ctx.WrongType(key, "a colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a])");
    } else if constexpr (std::is_same_v<M, Vector2>) {
        float f[2] = {m.x, m.y};
        if (!ReadTemplateFloats(j, f, 2, 2)) return void(ctx.WrongType(key, "[x, y]"));
        m = {f[0], f[1]};
    } else if constexpr (std::is_same_v<M, Vector3>) {
        // Starts from the present value, so an element that ReadTemplateFloats doesn't write keeps
        // its number. That matters here, where a list of two is accepted for three.
        float f[3] = {m.x, m.y, m.z};
        if (!ReadTemplateFloats(j, f, 2, 3)) return void(ctx.WrongType(key, "[x, y, z]"));
        m = {f[0], f[1], f[2]};
    } else if constexpr (std::is_same_v<M, Vector4>) {
        float f[4] = {m.x, m.y, m.z, m.w};
        if (!ReadTemplateFloats(j, f, 4, 4)) return void(ctx.WrongType(key, "[x, y, z, w]"));
        m = {f[0], f[1], f[2], f[3]};
    } else if constexpr (std::is_same_v<M, Quaternion>) {
        // Starts from zero, not from the present rotation: all three angles are required, and the
        // quaternion is built anew from them.
        float f[3] = {0, 0, 0};
        if (!ReadTemplateFloats(j, f, 3, 3)) return void(ctx.WrongType(key, "Euler angles [x, y, z]"));
        m = Quaternion::Euler(f[0], f[1], f[2]);
    } else if constexpr (std::is_same_v<M, Rect>) {
        float f[4] = {m.x, m.y, m.width, m.height};
        if (!ReadTemplateFloats(j, f, 4, 4)) return void(ctx.WrongType(key, "[x, y, width, height]"));
        m = {f[0], f[1], f[2], f[3]};
    } else if constexpr (std::is_same_v<M, std::shared_ptr<Sprite>>) {
        // JSON null empties the field without a message, as it does for textures, materials,
        // assets and object references. Fonts have no such case: null is reported there.
        if (j.is_null()) return void(m = nullptr);
        if (!j.is_string()) return void(ctx.WrongType(key, "a sprite path"));
        m = ReadTemplateSprite(j.get<std::string>(), ctx, key);
    } else if constexpr (std::is_same_v<M, std::shared_ptr<Texture2D>>) {
        if (j.is_null()) return void(m = nullptr);
        if (!j.is_string()) return void(ctx.WrongType(key, "a texture path"));
        m = ReadTemplateTexture(j.get<std::string>(), ctx, key);
    } else if constexpr (std::is_same_v<M, std::shared_ptr<Material>>) {
        if (j.is_null()) return void(m = nullptr);
        // The object form carries properties along with the shader; a plain string names only the
        // shader.
        if (j.is_object()) return void(m = ReadTemplateMaterialObject(j, ctx, key));
        if (!j.is_string()) return void(ctx.WrongType(key, "a shader name"));
        m = ReadTemplateMaterial(j.get<std::string>(), ctx, key);
    } else if constexpr (TemplateIsAsset<M>::value) {
        if (j.is_null()) return void(m = nullptr);
        if (!j.is_string()) return void(ctx.WrongType(key, "an asset path"));
        m = Resources::Load<typename TemplateIsAsset<M>::type>(j.get<std::string>());
        // By now the field has already been overwritten, so a path that doesn't load leaves it
        // null, not at its earlier value.
        if (!m) ctx.Error("property '" + key + "': no asset at '" + j.get<std::string>() + "'");
    } else if constexpr (std::is_same_v<M, std::shared_ptr<Font>>) {
        if (!j.is_string()) return void(ctx.WrongType(key, "a font name"));
        m = Font::Named(j.get<std::string>());
    } else if constexpr (TemplateIsRef<M>::value) {
        using T = typename TemplateIsRef<M>::type;
        if (j.is_null()) return void(m = nullptr);
        if (!j.is_string()) return void(ctx.WrongType(key, "a path to an object of this template"));
        // The lookup runs later, when the context may stand at another node, so everything it
        // needs is copied now and the context itself isn't captured.
        std::string path = j.get<std::string>();
        GameObject* node = ctx.node;
        GameObject* root = ctx.root;
        std::string where = ctx.nodePath;
        std::string source = ctx.source;
        // The lookup writes through this address, so the component, and a list the field sits in,
        // must neither move nor be destroyed before the deferred lookups have run.
        M* slot = &m;
        ctx.deferred.push_back([slot, path, node, root, where, source, key] {
            GameObject* go = TemplateContext::Resolve(node, root, path);
            auto error = [&](const std::string& what) { TemplateContext::Log(source, where, what); };
            // A failed lookup leaves the field as it was. The message still names the node that
            // was being read when the reference was met.
            if (!go) return error("property '" + key + "': no object at '" + path + "'");
            if constexpr (std::is_same_v<T, GameObject>) {
                *slot = go;
            } else {
                // The path names an object even when the field wants a component, which is then
                // looked up on that object.
                T* comp = go->GetComponent<T>();
                if (!comp) return error("property '" + key + "': '" + path + "' has no " + TypeName<T>());
                *slot = comp;
            }
        });
    } else if constexpr (TemplateIsVector<M>::value) {
        if (!j.is_array()) return void(ctx.WrongType(key, "a list"));
        // The list from the template replaces the old one; nothing is merged. An empty array
        // leaves an empty list.
        m.clear();
        // Sized in full before the elements are read: growing the list one by one could move
        // elements whose addresses a deferred lookup already holds. Errors name the element, so a
        // bad third entry of "items" is reported as "items[2]".
        m.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i)
            ReadTemplateMember(m[i], j[i], ctx, key + "[" + std::to_string(i) + "]");
    } else if constexpr (Reflected<M>) {
        // Structs with these four members can also be written as a short list, recognised by the
        // members and not by the type's name. [8, 8, 4, 2] sets left and right to 8, top to 4 and
        // bottom to 2; fractions are cut off, so 4.7 becomes 4. The object form below works for
        // them too.
        if constexpr (requires {
                          m.left;
                          m.right;
                          m.top;
                          m.bottom;
                      }) {
            if (j.is_array()) {
                float f[4] = {0, 0, 0, 0};
                if (!ReadTemplateFloats(j, f, 4, 4))
                    return void(ctx.WrongType(key, "[left, right, top, bottom]"));
                m.left = static_cast<int>(f[0]);
                m.right = static_cast<int>(f[1]);
                m.top = static_cast<int>(f[2]);
                m.bottom = static_cast<int>(f[3]);
                return;
            }
        }
        if (!j.is_object()) return void(ctx.WrongType(key, "an object"));
        // The context stays the same for the nested struct, so its object references still start
        // from the same node.
        ReadTemplateFields(m, j, ctx);
    } else {
        // Reported when a template uses the property, not at compile time, so a component may
        // declare fields of types that templates can't set.
        ctx.Error("property '" + key + "' can't be set from a template");
    }
}

// Goes through the JSON and not the fields: a field the template doesn't mention keeps its value,
// and properties are applied in the order they are written, which ordered_json preserves.
template <class T>
void ReadTemplateFields(T& obj, const TemplateJson& props, TemplateContext& ctx) {
    for (auto it = props.begin(); it != props.end(); ++it) {
        const std::string& key = it.key();
        // This key is reserved at each level, nested structs included, so a field of that name
        // can't be set from a template.
        if (key == "component") continue;
        bool found = false;
        obj.VisitFields([&](const char* k, auto& member) {
            // The visitor has no way to stop the visit, so `found` turns the remaining calls into
            // no-ops; of two fields with one name, the first is set.
            if (found || key != k) return;
            found = true;
            ReadTemplateMember(member, it.value(), ctx, key);
        });
        // An unknown name, such as a misspelt one, is reported with the type it was looked for in,
        // and the other properties are still read.
        if (!found) ctx.Error(TypeName<T>() + " has no property '" + key + "'");
    }
}

}  // namespace engine::detail

namespace engine {

// Registers T twice: as a component type and with a reader for its fields. The reader hides T
// behind a plain Component reference, so code that knows only the type's id can call it.
template <class T>
void PrefabLoader::RegisterComponent() {
    TypeRegistry::RegisterComponent<T>();
    detail::RegisterTemplateReader(
        typeid(T), [](Component& c, const nlohmann::ordered_json& j, detail::TemplateContext& ctx) {
            // The cast isn't checked at run time; it holds only while the reader stored under
            // typeid(T) is given a component that is a T.
            detail::ReadTemplateFields(static_cast<T&>(c), j, ctx);
        });
}

}  // namespace engine
