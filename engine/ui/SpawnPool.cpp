/*
 * Reuses copies of a prefab under named pools. Spawn takes an idle copy or makes one, places and
 * activates it, and records it by instance id; Despawn looks up that record to find the pool,
 * deactivates the object and parks it under the pool's holder. The pools and the records live
 * together in one module of the current Runtime. Users may destroy spawned objects themselves, so
 * the references are tested before use.
 */
#include "engine/ui/SpawnPool.h"

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/ui/PrefabLoader.h"

namespace engine {
namespace {

struct Pool {
    Ref<GameObject> prefab;
    std::shared_ptr<GameObject> keep;  ///< a template's original, kept loaded
    Ref<GameObject> holder;
    // Idle, inactive copies. Entries can refer to objects destroyed meanwhile; Spawn drops those
    // it comes across and CountAvailable skips them.
    std::vector<Ref<GameObject>> available;
};

struct Out {
    // A plain pointer into Pools::byName. It survives changes to the map because the pools are
    // held by unique_ptr, but records must be erased when their pool is replaced.
    Pool* pool;
    Ref<GameObject> object;
};

struct Pools {
    std::map<std::string, std::unique_ptr<Pool>> byName;
    std::unordered_map<int, Out> out;  ///< spawned objects by instance id
    Ref<GameObject> root;

    Transform* Root() {
        // Made on first use, and again if the former root was destroyed.
        if (!root) {
            root = GameObject::Create("SpawnPools");
            Object::DontDestroyOnLoad(root.get());
        }
        return root->transform();
    }
};

Pools& State() {
    return Runtime::Current().Module<Pools>();
}

// The copy is returned inactive, ready to be stored; Spawn activates it. Null when the prefab no
// longer exists.
GameObject* MakeCopy(Pool& p) {
    if (!p.prefab) return nullptr;
    GameObject* go = Instantiate(p.prefab.get(), p.holder ? p.holder->transform() : nullptr, false);
    if (go) go->SetActive(false);
    return go;
}

}  // namespace

void SpawnPool::Create(const std::string& name, const GameObject* prefab, int preload) {
    Pools& s = State();
    auto& slot = s.byName[name];
    // Creating a pool under a name in use starts afresh: idle copies go with the old holder, while
    // copies spawned under other parents live on but are forgotten, so Despawn refuses them.
    if (slot && slot->holder) Object::Destroy(slot->holder.get());
    if (slot)
        for (auto it = s.out.begin(); it != s.out.end();)
            it = it->second.pool == slot.get() ? s.out.erase(it) : std::next(it);
    slot = std::make_unique<Pool>();
    slot->prefab = const_cast<GameObject*>(prefab);
    slot->holder = GameObject::Create(name, s.Root());
    for (int i = 0; i < preload; ++i)
        if (GameObject* go = MakeCopy(*slot)) slot->available.emplace_back(go);
}

bool SpawnPool::Create(const std::string& name, std::string_view prefabPath, int preload) {
    auto original = PrefabLoader::Load(prefabPath);
    // Tested before anything is changed, so a failed load leaves an existing pool of that name as
    // it was.
    if (!original) {
        Debug::LogError("SpawnPool: no template '" + std::string(prefabPath) + "' for the pool '" + name +
                        "'");
        return false;
    }
    Create(name, original.get(), preload);
    // Set after Create, which puts a new Pool in the slot; until then the local pointer keeps the
    // template loaded.
    State().byName[name]->keep = std::move(original);
    return true;
}

bool SpawnPool::Exists(const std::string& name) {
    return State().byName.count(name) > 0;
}

GameObject* SpawnPool::Spawn(const std::string& name, Transform* parent, Vector3 position) {
    Pools& s = State();
    auto it = s.byName.find(name);
    if (it == s.byName.end()) {
        Debug::LogError("SpawnPool: no pool named '" + name + "'");
        return nullptr;
    }
    Pool& p = *it->second;
    GameObject* go = nullptr;
    while (!go && !p.available.empty()) {
        go = p.available.back().get();  // the most recently returned first
        p.available.pop_back();
    }
    // The preload count is no limit: an empty pool grows by one copy for each further Spawn.
    if (!go) go = MakeCopy(p);
    if (!go) {
        Debug::LogError("SpawnPool: the template of '" + name + "' is gone");
        return nullptr;
    }
    go->transform()->SetParent(parent, false);
    go->transform()->position(position);
    // Activated last, so whatever runs on activation finds the parent and position already set.
    go->SetActive(true);
    s.out[go->GetInstanceID()] = Out{&p, Ref<GameObject>(go)};
    return go;
}

bool SpawnPool::Despawn(GameObject* obj) {
    if (!IsAlive(obj)) return false;
    Pools& s = State();
    auto it = s.out.find(obj->GetInstanceID());
    // An object that no pool spawned, or that was already returned, has no record; this keeps one
    // object from entering the idle list twice.
    if (it == s.out.end()) return false;
    Pool& p = *it->second.pool;
    s.out.erase(it);
    obj->SetActive(false);
    obj->transform()->SetParent(p.holder ? p.holder->transform() : nullptr, false);
    p.available.emplace_back(obj);
    return true;
}

bool SpawnPool::IsSpawned(const GameObject* obj) {
    return IsAlive(obj) && State().out.count(obj->GetInstanceID()) > 0;
}

int SpawnPool::CountAvailable(const std::string& name) {
    auto& pools = State().byName;
    auto it = pools.find(name);
    if (it == pools.end()) return 0;
    int n = 0;
    for (auto& r : it->second->available) n += r ? 1 : 0;
    return n;
}

int SpawnPool::CountSpawned(const std::string& name) {
    Pools& s = State();
    auto it = s.byName.find(name);
    if (it == s.byName.end()) return 0;
    // Spawned objects destroyed by their users no longer count.
    int n = 0;
    for (auto& [id, o] : s.out) n += o.pool == it->second.get() && o.object ? 1 : 0;
    return n;
}

// Spawned objects parented elsewhere are not destroyed, only forgotten. The root stays and serves
// pools created later.
void SpawnPool::DestroyAll() {
    Pools& s = State();
    for (auto& [name, p] : s.byName)
        if (p->holder) Object::Destroy(p->holder.get());
    s.byName.clear();
    s.out.clear();
}

}  // namespace engine
