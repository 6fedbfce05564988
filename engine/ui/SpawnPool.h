// Named pools of ready-made objects: a pool holds copies of one template; Spawn takes one (or
// makes one) under a parent at a world position, Despawn gives it back, inactive, to be reused.
// Pools and the objects they hold live under the object "SpawnPools", kept across scene loads.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"

namespace engine {

class SpawnPool {
public:
    // Creates the pool `name` of copies of `prefab` (a scene object or a template's original),
    // making `preload` of them now. A pool of that name gives up its held objects and its template.
    static void Create(const std::string& name, const GameObject* prefab, int preload = 0);
    // The same with the template at `prefabPath`; false when it can't be loaded.
    static bool Create(const std::string& name, std::string_view prefabPath, int preload = 0);
    static bool Exists(const std::string& name);

    // An active object of the pool under `parent` at world `position`; null with an error for a
    // pool that doesn't exist.
    static GameObject* Spawn(const std::string& name, Transform* parent, Vector3 position);
    // Takes a spawned object back. False, and nothing happens, for an object that isn't out of a
    // pool (never spawned, or given back already).
    static bool Despawn(GameObject* obj);
    static bool IsSpawned(const GameObject* obj);

    static int CountAvailable(const std::string& name);
    static int CountSpawned(const std::string& name);
    // Destroys every pool and the objects they hold (spawned ones stay where they are).
    static void DestroyAll();
};

}  // namespace engine
