// The original full name of every engine and game class ("Fennick.TaskCoroutineManager"),
// used for singleton object names, FindObjectOfType, template component names and the
// name-keyed registries of later subsystems. A class gives its name with
//   static constexpr const char* kTypeName = "Fennick.TaskCoroutineManager";
// and otherwise is known by its C++ name (namespaces joined with ".").
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "engine/core/BehaviourHooks.h"

namespace engine {

class Component;

namespace detail {
std::string DemangledName(const std::type_info& info);
void RegisterTypeName(std::type_index type, const std::string& name);
void RegisterComponentFactory(const std::string& name, std::function<std::unique_ptr<Component>()> factory);
void RegisterHooks(std::type_index type, uint32_t mask);
// The hooks a registered class defines (hooks::kAll for a class never registered).
uint32_t HooksOfType(const std::type_info& info);
}  // namespace detail

template <class T>
std::string TypeName() {
    if constexpr (requires { T::kTypeName; }) {
        return T::kTypeName;
    } else {
        return detail::DemangledName(typeid(T));
    }
}

// Name of the dynamic type of an object, through the registry (falls back to the C++ name).
// The reference stays valid for the program's life.
const std::string& TypeNameOf(const std::type_info& info);

class TypeRegistry {
public:
    // Makes T creatable by name (for templates); called by AddComponent<T> and by the
    // registration functions of component libraries.
    template <class T>
    static void RegisterComponent() {
        detail::RegisterTypeName(typeid(T), TypeName<T>());
        detail::RegisterHooks(typeid(T), detail::HooksOf<T>());
        detail::RegisterComponentFactory(TypeName<T>(), [] { return std::unique_ptr<Component>(new T()); });
    }
    template <class T>
    static void RegisterName() {
        detail::RegisterTypeName(typeid(T), TypeName<T>());
    }
    // A new component of the named class (full name, or the short name after the last "."),
    // or null when no such class is registered.
    static std::unique_ptr<Component> CreateComponent(const std::string& name);
    static bool HasComponent(const std::string& name);
};

}  // namespace engine
