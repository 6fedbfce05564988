/*
 * Objects wait in one stack per concrete type, keyed by the type's hash, while a separate static
 * table holds the factories. Pushing calls OnDispose and popping calls OnCreate, whether the
 * object is reused or new. Popping or clearing by type_index needs a registered factory.
 */
#include "ui/RedDot/ObjectPool.h"

#include "engine/base/Debug.h"

namespace RedDotSystem {

// Both live until the process ends and are never destroyed: the red-dot model, a static
// singleton itself, returns its nodes here while the program exits.
ObjectPool& ObjectPool::Singleton() {
    static ObjectPool& pool = *new ObjectPool;
    return pool;
}

std::unordered_map<std::type_index, ObjectPool::Factory>& ObjectPool::Factories() {
    static auto& factories = *new std::unordered_map<std::type_index, Factory>;
    return factories;
}

std::string ObjectPool::NameOf(std::type_index type) {
    return type.name();
}

void ObjectPool::pushAsObj(std::unique_ptr<IRecycle> obj) {
    if (!obj) return;
    obj->OnDispose();
    // typeid on a reference to a polymorphic object yields its concrete type, so the object is not
    // filed under IRecycle.
    const IRecycle& ref = *obj;
    ObjectPoolMap[std::type_index(typeid(ref)).hash_code()].push_back(std::move(obj));
}

std::unique_ptr<IRecycle> ObjectPool::popWithType(std::type_index type) {
    auto factory = Factories().find(type);
    if (factory == Factories().end()) {
        engine::Debug::LogError("传入的类型:" + NameOf(type) + "不符合类型T:IRecycle要求，出对象池失败!");
        return nullptr;
    }
    auto entry = ObjectPoolMap.find(type.hash_code());
    if (entry == ObjectPoolMap.end() || entry->second.empty()) {
        std::unique_ptr<IRecycle> made = factory->second.make();
        made->OnCreate();
        return made;
    }
    std::unique_ptr<IRecycle> obj = std::move(entry->second.back());
    entry->second.pop_back();
    obj->OnCreate();
    // An emptied stack loses its entry: with two objects pooled, the second pop makes HasEntry
    // false. The popped object has already left the stack, so this clear does not dispose it.
    if (entry->second.empty()) clear(type.hash_code());
    return obj;
}

bool ObjectPool::clearWithType(std::type_index type) {
    if (!Factories().contains(type)) {
        engine::Debug::LogError("传入的类型:" + NameOf(type) + "不符合类型T:IRecycle要求，清理对象池失败!");
        return false;
    }
    return clear(type.hash_code());
}

bool ObjectPool::clear(size_t hashcode) {
    auto entry = ObjectPoolMap.find(hashcode);
    if (entry == ObjectPoolMap.end()) return false;
    // The stack leaves the map before OnDispose runs, so a callback that pushes to the pool cannot
    // disturb this loop.
    std::vector<std::unique_ptr<IRecycle>> objects = std::move(entry->second);
    ObjectPoolMap.erase(entry);
    for (auto& obj : objects) obj->OnDispose();
    return true;
}

void ObjectPool::clearAll() {
    // Keys are copied first because clear erases entries from the map being walked.
    std::vector<size_t> keys;
    for (const auto& [key, stack] : ObjectPoolMap) keys.push_back(key);
    for (size_t key : keys) clear(key);
    ObjectPoolMap.clear();
}

void ObjectPool::initialize(std::type_index type, int number) {
    auto factory = Factories().find(type);
    if (factory == Factories().end()) {
        engine::Debug::LogError("传入的类型:" + NameOf(type) +
                                "不符合类型where T:IRecycle要求，初始化池对象失败!");
        return;
    }
    // Goes through pushAsObj, so a prefilled object gets OnDispose before its first OnCreate. Zero
    // or a negative number adds nothing.
    for (int i = 0; i < number; ++i) pushAsObj(factory->second.make());
}

size_t ObjectPool::Count(std::type_index type) const {
    auto entry = ObjectPoolMap.find(type.hash_code());
    return entry == ObjectPoolMap.end() ? 0 : entry->second.size();
}

}  // namespace RedDotSystem
