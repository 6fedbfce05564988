// Scene objects, behaviours, routines, scenes and the clocks of one Runtime, and the frame
// that runs them. Game code reaches these through GameObject, Time, SceneManager and friends.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Routine.h"

namespace engine {

class Runtime;

struct CoroutineState {
    MonoBehaviour* owner = nullptr;
    std::vector<Routine> stack;  ///< the routine and the nested routines it waits on
    Yield wait;
    double waitUntil = 0;  ///< for Seconds/RealSeconds
    long waitFrame = 0;    ///< frame in which the wait began
    bool finished = false;
    bool executing = false;
    bool stopRequested = false;
};

struct TimeState {
    double time = 0, unscaledTime = 0, realtimeSinceStartup = 0, fixedTime = 0;
    float deltaTime = 0, unscaledDeltaTime = 0;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    long frameCount = 0;
    double fixedAccumulator = 0;
    bool inFixedStep = false;
};

struct AppState {
    bool isPlaying = true;
    int targetFrameRate = -1;
    bool quitRequested = false;
    bool paused = false;
};

class AsyncOperation;

class World {
public:
    static constexpr int kDontDestroyOnLoadScene = -2;
    static constexpr int kPrefabScene = GameObject::kPrefabSceneHandle;

    explicit World(Runtime& rt);
    ~World();

    static World& Current();

    TimeState& time() { return time_; }
    AppState& app() { return app_; }

    // Objects
    GameObject* NewObject(std::string name, std::unique_ptr<Transform> t, Transform* parent);
    Component* Attach(GameObject* go, std::unique_ptr<Component> c);
    void SetActive(GameObject* go, bool value);
    void SetEnabled(Behaviour* b, bool value);
    void SetParent(Transform* child, Transform* parent, bool worldPositionStays);
    void Destroy(Object* obj, float delay);
    void DestroyImmediate(Object* obj);
    void DontDestroyOnLoad(Object* obj);
    // `place` runs on the copy before any of its hooks.
    GameObject* Clone(const GameObject* original, Transform* parent, bool worldPositionStays,
                      const std::function<void(GameObject*)>& place = {});
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    // Changes whenever a component is added or removed or an object changes parent, so what
    // was found from the object tree is looked for again only then.
    uint64_t structureVersion() const { return structureVersion_; }
    // Changes whenever a component is added to or removed from an existing object (not with
    // parents): what was found from an object's components alone holds while it holds.
    uint64_t componentChanges() const { return componentChanges_; }
    // How many behaviours the phase of a per-frame hook (hooks::kUpdate, kLateUpdate,
    // kFixedUpdate) visits, destroyed ones not yet collected included.
    size_t PhaseSize(uint32_t hook) const;
    // While a prefab scope is open, new root objects belong to no scene: they get no hooks,
    // are found by no search and outlive scene loads, and serve only as originals to copy.
    void BeginPrefab() { ++prefabDepth_; }
    void EndPrefab() { --prefabDepth_; }

    // Routines
    Coroutine StartCoroutine(MonoBehaviour* owner, Routine routine);
    void StopCoroutine(const Coroutine& c);
    void StopAllCoroutines(MonoBehaviour* owner);
    size_t RoutineCount() const { return routines_.size(); }

    // Scenes
    int activeScene() const { return activeScene_; }
    const std::string& activeSceneName() const;
    int SceneByName(const std::string& name) const;
    void RegisterScene(const std::string& name, std::function<void()> builder);
    bool HasScene(const std::string& name) const;
    std::vector<std::string> SceneNames() const;  ///< registered scenes, in registration order
    std::shared_ptr<AsyncOperation> LoadScene(const std::string& name, bool additive);
    std::shared_ptr<AsyncOperation> UnloadScene(const std::string& name);
    std::vector<std::function<void(const std::string&)>>& sceneLoaded() { return sceneLoaded_; }

    // Application notifications reach every live behaviour.
    void BroadcastPause(bool paused);
    void BroadcastFocus(bool focused);
    void BroadcastQuit();

    // One frame of `unscaledDelta` seconds.
    void Frame(double unscaledDelta);
    void SetRenderHook(std::function<void()> hook) { renderHook_ = std::move(hook); }

    bool InHook() const { return hookDepth_ > 0; }
    // Runs f on a behaviour as the loop runs its hooks: what it throws is logged and the caller
    // goes on (contact messages and other engine callbacks).
    void Invoke(MonoBehaviour* mb, const std::function<void(MonoBehaviour*)>& f);

private:
    struct SceneInfo {
        std::string name;
        int handle;
    };
    struct PendingDestroy {
        Object* obj;
        std::shared_ptr<detail::ObjectHandle> handle;
        double at;  ///< game time; 0 = this frame
    };
    struct PendingLoad {
        std::shared_ptr<AsyncOperation> op;
        std::string name;
        bool additive;
        bool unload;
    };

    template <class F>
    void CallHook(MonoBehaviour* mb, F&& f);
    void Activate(Transform* t);                      // Awake/OnEnable of a tree that became active
    void Deactivate(Transform* t, bool root = true);  // OnDisable of a tree that became inactive
    void AwakeAndEnable(MonoBehaviour* mb);
    void DestroyNow(Object* obj);
    void DestroyTree(GameObject* go, bool wasActive);
    static void CollectTree(Transform* t, std::vector<GameObject*>& out);  // t's live tree, parents first
    struct CloneScratch {
        CloneMap map;
        std::vector<std::pair<const Component*, Component*>> pairs;  ///< originals and copies, to fill in
    };
    GameObject* CloneTree(const GameObject* src, Transform* dstParent, CloneScratch& scratch);
    static void SetSceneOfTree(Transform* t, int scene);
    void DestroyComponent(Component* c, bool detach);
    void CollectGarbage();
    void RunPendingStarts();
    void RunFixedSteps();
    void ResumeRoutines(bool endOfFrame, bool fixedStep);
    void Step(const std::shared_ptr<CoroutineState>& s);
    void FinishRoutine(CoroutineState& s);
    void RunDestroys();
    void RunSceneLoads();
    void ActivateScene(PendingLoad& load);
    void UnloadSceneObjects(int handle);
    template <class F>
    void ForEachBehaviour(F&& fn);
    template <class F>
    void RunPhase(const std::vector<MonoBehaviour*>& list, F&& hook);
    static bool Runs(const MonoBehaviour* mb);
    // activeInHierarchy of t's tree from its own flag and its parent's: after every change of
    // an active flag or a parent, before any hook can read it.
    static void RefreshActive(Transform* t);
    // Hands the object's activeInHierarchy to its components: after every change of its active
    // chain or scene.
    static void NoteActivity(GameObject* go);

    Runtime& rt_;
    TimeState time_;
    AppState app_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<MonoBehaviour*> behaviours_;  ///< creation order; null slots are compacted
    // The behaviours whose class defines the hook of each per-frame phase, in creation order.
    std::vector<MonoBehaviour*> fixedUpdates_, updates_, lateUpdates_;
    std::vector<MonoBehaviour*> pendingStart_;
    // Bumped when an object's activity, scene or a behaviour's enabling changes; with the waiting
    // count of the last pass it lets a frame skip a start pass that can start nothing.
    static inline std::uint64_t startGate_ = 0;  ///< shared by every world: a bump anywhere reruns a pass
    std::uint64_t passedGate_ = ~std::uint64_t{0};
    std::size_t passedWaiting_ = 0;
    std::vector<std::shared_ptr<CoroutineState>> routines_;
    std::vector<PendingDestroy> destroys_;
    std::unordered_set<const Object*>
        destroysQueued_;  ///< the objects in destroys_, so a request need not scan it
    std::vector<std::unique_ptr<Component>> garbageComponents_;
    bool garbageObjects_ = false;
    bool garbageBehaviours_ = false;
    std::vector<SceneInfo> scenes_;
    std::vector<std::pair<std::string, std::function<void()>>> builders_;
    std::vector<PendingLoad> loads_;
    std::vector<std::function<void(const std::string&)>> sceneLoaded_;
    std::function<void()> renderHook_;
    int activeScene_ = 0;
    int nextSceneHandle_ = 1;
    uint64_t structureVersion_ = 1;
    uint64_t componentChanges_ = 1;
    int hookDepth_ = 0;
    // Snapshots of the lists that activation walks, shared by nested walks as stacks.
    std::vector<Component*> componentStack_;
    std::vector<Transform*> childStack_;
    std::vector<GameObject*> treeStack_;  ///< the trees being destroyed
    CloneScratch cloneScratch_;           ///< kept between clones
    bool cloneScratchBusy_ = false;
    int prefabDepth_ = 0;
    bool constructing_ = false;  ///< Clone builds the copy before any hook runs
};

// RAII for World::BeginPrefab/EndPrefab.
class PrefabScope {
public:
    PrefabScope();
    ~PrefabScope();
    PrefabScope(const PrefabScope&) = delete;
    PrefabScope& operator=(const PrefabScope&) = delete;
};

}  // namespace engine
