// Inactive copies of one template scene object kept for reuse under a holder named after the
// pool. T is GameObject or a component class. Apply hands out the copy given back last.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/PoolObjectMark.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"

template <class T>
class ObjectPool {
    static_assert(std::is_same_v<T, engine::GameObject> || std::is_base_of_v<engine::Component, T>,
                  "a pool holds scene objects or components");

public:
    // A pool and its holder under the shared "ObjectPools" object. A template that is not a T
    // leaves the pool without one.
    static std::shared_ptr<ObjectPool> CreateObjectPool(std::string pool_id, engine::Object* templ) {
        auto pool = std::shared_ptr<ObjectPool>(new ObjectPool());
        pool->pool_id_ = std::move(pool_id);
        pool->template_.reset(dynamic_cast<T*>(templ));
        pool->pool_obj_root.reset(engine::GameObject::Create(pool->pool_id_, PoolsRoot()->transform()));
        return pool;
    }

    virtual ~ObjectPool() = default;

    // The copy given back last, or a new copy (marked with this pool's id) when none is kept;
    // active and at the top level of the scene. Null when the kept entry is gone or empty.
    T* Apply() {
        T* item = nullptr;
        if (poolCahce.empty()) {
            T* templ = template_.get();
            if (!templ) return nullptr;
            item = engine::Instantiate(templ);
            if (!item) return nullptr;
            engine::GameObject* copy = ObjectOf(item);
            copy->AddComponent<PoolObjectMark>()->host_pool_id = pool_id_;
        } else {
            item = poolCahce.back().get();
            poolCahce.pop_back();
            if (!item) return nullptr;
        }
        engine::GameObject* go = ObjectOf(item);
        go->SetActive(true);
        go->transform()->SetParent(nullptr);
        return item;
    }

    // Deactivates the copy and keeps it under the holder. A null is kept too and later handed
    // out as null. A copy the pool holds already is ignored with a log line: held twice, it would
    // be handed out twice.
    void Recyle(T* obj) {
        if (obj && std::any_of(poolCahce.begin(), poolCahce.end(),
                               [obj](const engine::Ref<T>& k) { return k == obj; })) {
            engine::Debug::Log(pool_id_ + ": already holds " + ObjectOf(obj)->name() + "; not kept twice");
            return;
        }
        if (obj) {
            engine::GameObject* go = ObjectOf(obj);
            go->SetActive(false);
            if (pool_obj_root) go->transform()->SetParent(pool_obj_root->transform());
        }
        poolCahce.emplace_back(obj);
    }

    // Destroys the kept copies at once and the holder with the frame; copies that are out stay.
    virtual void Dispose() {
        engine::Debug::Log((pool_obj_root ? pool_obj_root->name() : pool_id_) + "  => Dispose!");
        template_.reset();
        for (engine::Ref<T>& kept : poolCahce)
            if (T* item = kept.get()) engine::Object::DestroyImmediate(ObjectOf(item));
        poolCahce.clear();
        if (pool_obj_root) engine::Object::Destroy(pool_obj_root.get());
    }

    const std::string& pool_id() const { return pool_id_; }
    T* Template() const { return template_.get(); }
    void Template(T* templ) { template_.reset(templ); }
    // The kept copies, the next one handed out last.
    const std::vector<engine::Ref<T>>& Cache() const { return poolCahce; }

private:
    ObjectPool() = default;

    static engine::GameObject* ObjectOf(T* item) {
        if constexpr (std::is_same_v<T, engine::GameObject>)
            return item;
        else
            return item->gameObject();
    }

    // Holder of every pool's holder for this T, kept across scene loads.
    static engine::GameObject* PoolsRoot() {
        static engine::Ref<engine::GameObject> _pools_root;
        if (!_pools_root) {
            _pools_root.reset(engine::GameObject::Create("ObjectPools"));
            engine::Object::DontDestroyOnLoad(_pools_root.get());
        }
        return _pools_root.get();
    }

    std::string pool_id_;
    engine::Ref<T> template_;  ///< `template` is a keyword in C++
    std::vector<engine::Ref<T>> poolCahce;
    engine::Ref<engine::GameObject> pool_obj_root;
};
