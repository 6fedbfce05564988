/*
 * Maps C++ types to names and hook masks, and names to component factories, in one shared
 * registry. Registration fills the maps; lookups try registered data first and then fall back, to
 * the demangled C++ name for types and to the short name for factories.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <unordered_map>

#include "engine/core/Component.h"

namespace engine {
namespace {

struct Registry {
    std::unordered_map<std::type_index, std::string> names;
    std::map<std::string, std::function<std::unique_ptr<Component>()>> factories;
    std::map<std::string, std::string> shortNames;  // "Button" -> "engine.UI.Button" style full names
    std::unordered_map<std::type_index, uint32_t> hookMasks;
    std::unordered_map<std::type_index, std::string> demangled;  // unregistered types asked for
};

Registry& registry() {
    // Built on the first call, so registrations made during static initialization find it ready.
    static Registry r;
    return r;
}

}  // namespace

namespace detail {

std::string DemangledName(const std::type_info& info) {
    int status = 0;
    char* raw = abi::__cxa_demangle(info.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && raw ? raw : info.name();
    // The demangler allocates its result with malloc; freeing null after a failure does nothing.
    std::free(raw);
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        // Turns "engine::UI::Button" into "engine.UI.Button"; the extra step skips the second
        // colon.
        if (name.compare(i, 2, "::") == 0) {
            out += '.';
            ++i;
        } else {
            out += name[i];
        }
    }
    return out;
}

void RegisterTypeName(std::type_index type, const std::string& name) {
    registry().names[type] = name;
}

void RegisterComponentFactory(const std::string& name, std::function<std::unique_ptr<Component>()> factory) {
    Registry& r = registry();
    r.factories[name] = std::move(factory);
    auto dot = name.rfind('.');
    // If two full names end in the same short name, the last one registered gets it.
    if (dot != std::string::npos) r.shortNames[name.substr(dot + 1)] = name;
}

void RegisterHooks(std::type_index type, uint32_t mask) {
    registry().hookMasks[type] = mask;
}

uint32_t HooksOfType(const std::type_info& info) {
    auto& all = registry().hookMasks;
    auto it = all.find(info);
    // An unregistered class is treated as having every hook, so none of its hooks is missed.
    return it != all.end() ? it->second : hooks::kAll;
}

}  // namespace detail

const std::string& TypeNameOf(const std::type_info& info) {
    Registry& r = registry();
    if (auto it = r.names.find(info); it != r.names.end()) return it->second;
    // Demangled once per type: states are named on every switch.
    auto it = r.demangled.find(info);
    // References to elements of an unordered_map survive rehashing, so the returned name stays
    // valid as more types are added.
    if (it == r.demangled.end()) it = r.demangled.emplace(info, detail::DemangledName(info)).first;
    return it->second;
}

std::unique_ptr<Component> TypeRegistry::CreateComponent(const std::string& name) {
    Registry& r = registry();
    auto it = r.factories.find(name);
    if (it == r.factories.end()) {
        auto s = r.shortNames.find(name);
        if (s == r.shortNames.end()) return nullptr;
        it = r.factories.find(s->second);
        if (it == r.factories.end()) return nullptr;
    }
    return it->second();
}

bool TypeRegistry::HasComponent(const std::string& name) {
    Registry& r = registry();
    return r.factories.count(name) > 0 || r.shortNames.count(name) > 0;
}

}  // namespace engine
