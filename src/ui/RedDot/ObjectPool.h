// A pool of recyclable objects kept per concrete type, last in first out. Types are named at run
// time by their type_index; only types registered as recyclable (RegisterType, or any use of the
// typed forms) can be made by that name.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "ui/RedDot/IRecycle.h"

namespace RedDotSystem {

class ObjectPool {
public:
    static ObjectPool& Singleton();

    template <class T>
    static void RegisterType() {
        static_assert(std::is_base_of_v<IRecycle, T>);
        Factories()[std::type_index(typeid(T))] = {[] { return std::unique_ptr<IRecycle>(new T()); },
                                                   typeid(T).name()};
    }

    template <class T>
    void push(std::unique_ptr<T> obj) {
        RegisterType<T>();
        pushAsObj(std::unique_ptr<IRecycle>(std::move(obj)));
    }
    // Files the object under its concrete type.
    void pushAsObj(std::unique_ptr<IRecycle> obj);

    template <class T>
    std::unique_ptr<T> pop() {
        RegisterType<T>();
        return std::unique_ptr<T>(static_cast<T*>(popWithType(typeid(T)).release()));
    }
    // Null for a type that is not known as recyclable.
    std::unique_ptr<IRecycle> popWithType(std::type_index type);

    template <class T>
    bool clear() {
        RegisterType<T>();
        return clear(std::type_index(typeid(T)).hash_code());
    }
    bool clearWithType(std::type_index type);
    bool clear(size_t hashcode);
    void clearAll();

    template <class T>
    void initialize(int number) {
        RegisterType<T>();
        initialize(typeid(T), number);
    }
    void initialize(std::type_index type, int number);

    // The number of pooled objects of a type (0 without an entry).
    size_t Count(std::type_index type) const;
    bool HasEntry(std::type_index type) const { return ObjectPoolMap.contains(type.hash_code()); }

private:
    struct Factory {
        std::function<std::unique_ptr<IRecycle>()> make;
        std::string name;
    };
    static std::unordered_map<std::type_index, Factory>& Factories();
    static std::string NameOf(std::type_index type);

    std::unordered_map<size_t, std::vector<std::unique_ptr<IRecycle>>> ObjectPoolMap;  ///< key: type hash
};

}  // namespace RedDotSystem
