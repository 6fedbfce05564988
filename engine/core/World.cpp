/*
 * Owns the objects and runs their life: creation, activation, parenting, cloning, coroutines,
 * scene loads and destruction, all driven by Frame in a fixed order of phases. Hooks may change
 * nearly anything while a list is being walked, so walks go by index or over a snapshot and check
 * each item again before using it. Destroying only marks things and leaves them in place;
 * CollectGarbage frees them later, when no hook can still be running in them. Counters such as
 * startGate_ and structureVersion_ grow with changes, which lets RunPendingStarts skip passes that
 * would find nothing new.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Debug.h"
#include "engine/core/CachedCast.h"
#include "engine/core/DrawMarks.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"

namespace engine {

namespace {

// A copy of a list on a stack that nested walks share: each walk pushes its copy and pops it
// when done, so walking a list that hooks may change allocates nothing once the stack has grown.
template <class T>
class StackSnapshot {
public:
    // With 5 entries already on the stack and a list of 3, base_ is 5 and size_ is 3, so item 0 is
    // read from stack_[5].
    template <class List, class Get>
    StackSnapshot(std::vector<T>& stack, const List& list, Get get) : stack_(stack), base_(stack.size()) {
        for (const auto& item : list) stack.push_back(get(item));
        size_ = stack.size() - base_;
    }
    // Cuts the stack back to where this walk began. Snapshots on one stack must therefore end in
    // the reverse order of their creation, which block scopes ensure.
    ~StackSnapshot() { stack_.resize(base_); }
    // A copy's destructor would cut the shared stack a second time, perhaps under a walk still
    // using it.
    StackSnapshot(const StackSnapshot&) = delete;
    StackSnapshot& operator=(const StackSnapshot&) = delete;
    size_t size() const { return size_; }
    // By index: a nested walk may grow the stack and move it.
    T operator[](size_t i) const { return stack_[base_ + i]; }

private:
    std::vector<T>& stack_;
    size_t base_, size_ = 0;
};

}  // namespace

namespace {
// Counts the calls into user code now on the call stack. DestroyImmediate frees memory only at
// depth 0, and the destructor lowers the count even when an exception leaves the scope.
struct HookDepth {
    int& depth;
    explicit HookDepth(int& d) : depth(d) { ++depth; }
    ~HookDepth() { --depth; }
};
}  // namespace

World::World(Runtime& rt) : rt_(rt) {
    scenes_.push_back({"", 1});  // the untitled scene objects live in until a scene is loaded
    activeScene_ = 1;
    // Handle 1 belongs to the untitled scene, so the first loaded scene gets 2; handles only count
    // up and aren't given out again after an unload.
    nextSceneHandle_ = 2;
}

World::~World() {
    // Tear down without hooks: routines first (their frames may hold references), then objects.
    for (auto& s : routines_) s->stack.clear();
    routines_.clear();
    // Everything is marked before anything is freed, so a destructor that asks about another
    // object finds it already destroyed.
    for (auto& o : objects_) {
        for (auto& c : o->components_) c->MarkDestroyed();
        o->MarkDestroyed();
    }
    behaviours_.clear();
    fixedUpdates_.clear();
    updates_.clear();
    lateUpdates_.clear();
    // Components go in a pass of their own while all GameObjects still exist, so a component's
    // destructor can still reach its object.
    for (auto& o : objects_) {
        o->components_.clear();
    }
    objects_.clear();
    garbageComponents_.clear();
}

World& World::Current() {
    return Runtime::Current().GetWorld();
}

// Runs one hook with the depth raised and turns whatever it throws into a log entry, so one
// failing behaviour doesn't keep the others in the phase from running.
template <class F>
void World::CallHook(MonoBehaviour* mb, F&& f) {
    HookDepth d(hookDepth_);
    try {
        f(mb);
    } catch (const std::exception& e) {
        Debug::LogException(e);
    } catch (...) {
        Debug::LogException("unknown exception in " + mb->name());
    }
}

void World::Invoke(MonoBehaviour* mb, const std::function<void(MonoBehaviour*)>& f) {
    CallHook(mb, f);
}

// ---------------------------------------------------------------- objects

GameObject* World::NewObject(std::string name, std::unique_ptr<Transform> t, Transform* parent) {
    auto go = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* raw = go.get();
    raw->scene_ = prefabDepth_ > 0 ? kPrefabScene : activeScene_;
    ++startGate_;
    objects_.push_back(std::move(go));
    t->gameObject_ = raw;
    t->transform_ = t.get();
    raw->transform_ = t.get();
    // The transform is always put in first, at index 0; CloneTree relies on this when it copies
    // the other components from index 1.
    raw->components_.push_back(std::move(t));
    raw->componentsVersion_ = ++structureVersion_;
    NoteActivity(raw);
    Transform::NoteDrawChange();
    // Comes last because SetParent reads the child's GameObject and activity, which the lines
    // above have just set up.
    if (parent) SetParent(raw->transform_, parent, false);
    return raw;
}

Component* World::Attach(GameObject* go, std::unique_ptr<Component> c) {
    if (!go || go->IsDestroyed() || !c) return nullptr;
    if (CachedCast<Transform>(c.get())) {
        Debug::LogError("Can't add a second Transform to " + go->name());
        return nullptr;
    }
    Component* raw = c.get();
    raw->gameObject_ = go;
    raw->transform_ = go->transform();
    raw->objectActive_ = go->activeInHierarchy();
    go->components_.push_back(std::move(c));
    go->componentsVersion_ = ++structureVersion_;
    ++componentChanges_;
    Transform::NoteDrawChange();
    if (auto* mb = CachedCast<MonoBehaviour>(raw)) {
        // The mask comes from the dynamic type. It decides which phase lists the behaviour joins,
        // so a class without Update costs nothing in the Update phase.
        mb->hooks_ = detail::HooksOfType(typeid(*mb));
        behaviours_.push_back(mb);
        if (mb->hooks_ & hooks::kFixedUpdate) fixedUpdates_.push_back(mb);
        if (mb->hooks_ & hooks::kUpdate) updates_.push_back(mb);
        if (mb->hooks_ & hooks::kLateUpdate) lateUpdates_.push_back(mb);
        // While a clone is being built its fields are not copied yet, so Awake is held back here
        // and Clone activates the finished tree instead.
        if (!constructing_ && go->activeInHierarchy()) AwakeAndEnable(mb);
    }
    return raw;
}

// Brings a behaviour to life: Awake once in its lifetime, OnEnable each time it becomes live, and
// Start merely queued for RunPendingStarts.
void World::AwakeAndEnable(MonoBehaviour* mb) {
    if (!mb->awakened_) {
        // Set before the call, so an Awake that switches its own object off and on doesn't enter
        // Awake again.
        mb->awakened_ = true;
        if (mb->hooks_ & hooks::kAwake) CallHook(mb, [](MonoBehaviour* m) { m->Awake(); });
    }
    // Awake may have destroyed or disabled the behaviour or switched its object off, so all three
    // are asked again before OnEnable.
    if (mb->IsDestroyed() || !mb->enabled_ || !mb->gameObject()->activeInHierarchy()) return;
    if (mb->hooks_ & hooks::kOnEnable) CallHook(mb, [](MonoBehaviour* m) { m->OnEnable(); });
    if (!mb->started_) {
        // Switching the object off and on before its Start queues it a second time;
        // RunPendingStarts skips the extra entry because started_ is set by then.
        pendingStart_.push_back(mb);
        ++startGate_;
    }
}

// Wakes an object's components first and its children after them, so a parent's Awake and OnEnable
// run before those of its children. A child switched off by its own flag is skipped with
// everything below it.
void World::Activate(Transform* t) {
    GameObject* go = t->gameObject();
    if (!go->activeSelf_ || go->IsDestroyed()) return;
    // Copy: hooks may add components or children.
    {
        StackSnapshot<Component*> comps(componentStack_, go->components_, [](auto& c) { return c.get(); });
        for (size_t i = 0; i < comps.size(); ++i) {
            Component* c = comps[i];
            if (c->IsDestroyed()) continue;
            if (auto* mb = CachedCast<MonoBehaviour>(c)) {
                // An earlier component's hook may have switched the object off again; the
                // remaining components and the children must then not be woken.
                if (!go->activeInHierarchy()) return;
                AwakeAndEnable(mb);
            } else if (auto* b = CachedCast<Behaviour>(c)) {
                b->OnEnabledChanged();
            }
        }
    }
    StackSnapshot<Transform*> kids(childStack_, t->children_, [](Transform* k) { return k; });
    // A hook of an earlier sibling may have destroyed this child or moved it elsewhere; SetParent
    // has then dealt with its activity already, so only children still in place are woken.
    for (size_t i = 0; i < kids.size(); ++i)
        if (Transform* k = kids[i]; !k->IsDestroyed() && k->parent_ == t) Activate(k);
}

// Sends OnDisable down a tree that has just gone inactive. For the root the own flag is ignored,
// as SetActive has already cleared it; a child whose own flag is off was inactive before and must
// not get a second OnDisable.
void World::Deactivate(Transform* t, bool root) {
    GameObject* go = t->gameObject();
    if ((!root && !go->activeSelf_) || go->IsDestroyed()) return;
    {
        StackSnapshot<Component*> comps(componentStack_, go->components_, [](auto& c) { return c.get(); });
        for (size_t i = 0; i < comps.size(); ++i) {
            Component* c = comps[i];
            if (c->IsDestroyed()) continue;
            if (auto* mb = CachedCast<MonoBehaviour>(c)) {
                // Routines end when the object goes inactive, even those of a disabled behaviour.
                // Disabling only the behaviour through SetEnabled leaves them running.
                if (mb->routineCount_ > 0) StopAllCoroutines(mb);
                if (mb->awakened_ && mb->enabled_ && (mb->hooks_ & hooks::kOnDisable))
                    CallHook(mb, [](MonoBehaviour* m) { m->OnDisable(); });
            } else if (auto* b = CachedCast<Behaviour>(c)) {
                b->OnEnabledChanged();
            }
        }
    }
    StackSnapshot<Transform*> kids(childStack_, t->children_, [](Transform* k) { return k; });
    for (size_t i = 0; i < kids.size(); ++i)
        if (Transform* k = kids[i]; !k->IsDestroyed() && k->parent_ == t) Deactivate(k, false);
}

void World::SetActive(GameObject* go, bool value) {
    if (!go || go->IsDestroyed() || go->activeSelf_ == value) return;
    Transform* parent = go->transform_->parent_;
    bool parentActive = !parent || parent->gameObject()->activeInHierarchy();
    // Objects in the prefab scene are treated as if under an inactive parent: their flags change,
    // but no hooks run.
    if (go->scene_ == kPrefabScene) parentActive = false;
    // The flags first, so OnEnable and OnDisable already read the new activeInHierarchy.
    go->activeSelf_ = value;
    // Keeps the state from before the switch, so that switching an object off and back on can be
    // recognised as no change.
    NoteSwitch(go, !value);
    RefreshActive(go->transform_);
    if (!parentActive) return;
    if (value)
        Activate(go->transform_);
    else
        Deactivate(go->transform_, true);
}

void World::SetEnabled(Behaviour* b, bool value) {
    if (b->enabled_ == value) return;
    b->enabled_ = value;
    ++startGate_;
    Transform::NoteDrawChange();
    if (b->IsDestroyed()) return;
    bool live = b->gameObject() && b->gameObject()->activeInHierarchy();
    auto* mb = CachedCast<MonoBehaviour>(b);
    if (!mb) {
        if (live) b->OnEnabledChanged();
        return;
    }
    // A behaviour that has not had its Awake gets no OnEnable here; AwakeAndEnable calls both in
    // order once the object becomes active.
    if (!live || !mb->awakened_) return;
    if (value) {
        if (mb->hooks_ & hooks::kOnEnable) CallHook(mb, [](MonoBehaviour* m) { m->OnEnable(); });
        // A behaviour disabled before its Start may still be waiting in the queue, so it is added
        // only when absent.
        if (!mb->started_ && std::find(pendingStart_.begin(), pendingStart_.end(), mb) == pendingStart_.end())
            pendingStart_.push_back(mb), ++startGate_;
    } else if (mb->hooks_ & hooks::kOnDisable) {
        CallHook(mb, [](MonoBehaviour* m) { m->OnDisable(); });
    }
}

void World::SetParent(Transform* child, Transform* parent, bool worldPositionStays) {
    if (!child || child == parent) return;
    // Walks up from the new parent. Meeting the child there would mean a cycle, and loops that
    // follow parent_ to the root would never end.
    for (Transform* p = parent; p; p = p->parent_)
        if (p == child) {
            Debug::LogError("Can't parent " + child->name() + " under its own descendant");
            return;
        }
    // Activity and world placement are read while the old parent is still linked; after the switch
    // the same calls would answer for the new one.
    bool wasActive = child->gameObject()->activeInHierarchy();
    Vector3 wp = child->position();
    Quaternion wr = child->rotation();
    Vector3 ws = child->lossyScale();
    // Removed before being added again, so the child is listed once. Setting the parent it already
    // has moves it to the end of the siblings.
    if (child->parent_) child->parent_->RemoveChild(child);
    child->parent_ = parent;
    // The kept world placement was worked out from the old parent and must go before anything
    // reads it.
    child->MarkWorldStale();
    ++structureVersion_;
    Transform::NoteDrawChange();
    GameObject* go = child->gameObject();
    if (parent) {
        parent->children_.push_back(child);
        go->scene_ = parent->gameObject()->scene_;
        ++startGate_;
    } else if (go->scene_ == kPrefabScene && prefabDepth_ == 0) {
        // An object detached from a prefab tree outside a prefab scope becomes an ordinary object
        // of the active scene.
        go->scene_ = activeScene_;
        ++startGate_;
    }
    RefreshActive(child);
    NoteActivity(go);
    if (worldPositionStays) {
        Quaternion pr = parent ? parent->rotation() : Quaternion::identity();
        Vector3 ps = parent ? parent->lossyScale() : Vector3::one();
        // The local fields are written directly, which skips OnTransformChanged, so MarkWorldStale
        // has to be called by hand below.
        child->localPosition_ = parent ? parent->InverseTransformPoint(wp) : wp;
        child->localRotation_ = pr.Inverse() * wr;
        // Divides the parent's scale out per axis: a world scale of 6 under a parent scale of 2
        // gives 3. An axis the parent scales to 0 can't be undone and gets 0 instead of a division
        // by zero.
        child->localScale_ = {ps.x != 0 ? ws.x / ps.x : 0, ps.y != 0 ? ws.y / ps.y : 0,
                              ps.z != 0 ? ws.z / ps.z : 0};
        child->MarkWorldStale();
    }
    child->OnParentChanged();
    // Children inherit the scene of their root.
    std::function<void(Transform*)> setScene = [&](Transform* t) {
        for (Transform* k : t->children_) {
            k->gameObject()->scene_ = go->scene_;
            NoteActivity(k->gameObject());
            ++startGate_;
            setScene(k);
        }
    };
    setScene(child);
    bool nowActive = go->activeInHierarchy();
    // Hooks run only if the move changed the activity in effect; going from one active parent to
    // another calls neither OnEnable nor OnDisable.
    if (wasActive && !nowActive) {
        Deactivate(child);  // as if the parent switched off
    } else if (!wasActive && nowActive && !constructing_) {
        Activate(child);
    }
}

// Copies the object's activity into each of its components, so Runs can test it without a detour
// through the GameObject. It must run again after a change to the active flags, the parent or the
// scene.
void World::NoteActivity(GameObject* go) {
    const bool active = go->activeInHierarchy();
    for (const auto& c : go->components_) c->objectActive_ = active;
}

// Recomputes activeChain_, which is the own flag and the parent's chain together, from the top
// down. When a parent is switched on above a child whose own flag is off, the child's value stays
// false and the walk ends there.
void World::RefreshActive(Transform* t) {
    GameObject* go = t->gameObject();
    const Transform* parent = t->parent_;
    const bool active = go->activeSelf_ && (!parent || parent->gameObject()->activeChain_);
    if (go->activeChain_ == active) return;  // so is every flag below it
    go->activeChain_ = active;
    NoteActivity(go);
    ++startGate_;
    for (Transform* k : t->children_) RefreshActive(k);
}

void World::Destroy(Object* obj, float delay) {
    if (!obj || obj->IsDestroyed()) return;
    // The game time at which it is due: a delay of 2 requested at time 10 gives 12. Zero means the
    // next destroy pass.
    double at = delay > 0 ? time_.time + delay : 0;
    // Only an object already queued (or a new one at a queued one's address) looks for its entry.
    if (!destroysQueued_.insert(obj).second)
        for (auto& p : destroys_)
            if (p.obj == obj && p.handle->object) {
                // The earlier request wins. If 12 is queued and a new call asks for 11.5, the
                // entry becomes 11.5; a call without delay makes it 0, and a later delayed call
                // can't push that back.
                if (at < p.at || at == 0) p.at = at;
                return;
            }
    // The handle is stored beside the raw pointer, so RunDestroys can tell that the object was
    // destroyed some other way without touching its memory.
    destroys_.push_back({obj, obj->Handle(), at});
}

void World::DestroyImmediate(Object* obj) {
    if (!obj || obj->IsDestroyed()) return;
    DestroyNow(obj);
    // Inside a hook the memory stays, since the caller may be running in a method of the very
    // object it destroyed; a later collection frees it.
    if (hookDepth_ == 0) CollectGarbage();
}

void World::DestroyNow(Object* obj) {
    if (auto* go = CachedCast<GameObject>(obj)) {
        // Read before it leaves its parent: a tree that was inactive there gets no OnDisable.
        bool wasActive = go->activeInHierarchy();
        if (go->transform_->parent_) go->transform_->parent_->RemoveChild(go->transform_);
        go->transform_->parent_ = nullptr;
        go->transform_->MarkWorldStale();
        ++structureVersion_;
        Transform::NoteDrawChange();
        RefreshActive(go->transform_);
        DestroyTree(go, wasActive);
        garbageObjects_ = true;
    } else if (auto* t = CachedCast<Transform>(obj)) {
        Debug::LogError("Destroying the transform component is not allowed; destroy the GameObject " +
                        t->name());
    } else if (auto* c = CachedCast<Component>(obj)) {
        DestroyComponent(c, true);
    } else {
        obj->MarkDestroyed();
    }
}

// Lists parents before their children, which is also the order in which DestroyTree calls
// OnDestroy. A branch already destroyed is left out.
void World::CollectTree(Transform* t, std::vector<GameObject*>& out) {
    if (t->gameObject()->IsDestroyed()) return;
    out.push_back(t->gameObject());
    for (Transform* k : t->children_) CollectTree(k, out);
}

void World::DestroyTree(GameObject* root, bool wasActive) {
    // OnDisable over the whole tree, then OnDestroy, then every handle turns null. The tree sits
    // on a stack that hooks destroying other trees share, so it is read by index.
    const size_t base = treeStack_.size();
    CollectTree(root->transform_, treeStack_);
    // Fixed before any hook runs. A nested DestroyTree pushes its own tree above this end and cuts
    // back to it, so the entries from base to end stay as they are.
    const size_t end = treeStack_.size();
    if (wasActive) Deactivate(root->transform_);
    for (size_t i = base; i < end; ++i) {
        GameObject* go = treeStack_[i];
        StackSnapshot<Component*> comps(componentStack_, go->components_,
                                        [](const std::unique_ptr<Component>& c) { return c.get(); });
        for (size_t j = 0; j < comps.size(); ++j) {
            auto* mb = CachedCast<MonoBehaviour>(comps[j]);
            if (!mb || mb->destroyedHooked_) continue;
            // Set before the hooks, so an OnDestroy that destroys its own object or component
            // again doesn't get called twice.
            mb->destroyedHooked_ = true;
            if (mb->routineCount_ > 0) StopAllCoroutines(mb);
            if (mb->awakened_ && (mb->hooks_ & hooks::kOnDestroy))
                CallHook(mb, [](MonoBehaviour* m) { m->OnDestroy(); });
            // OnDestroy may itself have started routines, as the object isn't marked destroyed
            // yet; they must not outlive it.
            if (mb->routineCount_ > 0) StopAllCoroutines(mb);
        }
    }
    // Marking waits until every OnDestroy in the tree has run, so those hooks can still use the
    // other objects of the tree.
    for (size_t i = base; i < end; ++i) {
        GameObject* go = treeStack_[i];
        for (auto& c : go->components_) c->MarkDestroyed();
        go->MarkDestroyed();
        garbageBehaviours_ = true;
    }
    treeStack_.resize(base);
}

// Ends one component while its object lives on. OnDisable is called here because no Deactivate
// pass covers it, and only if the behaviour was awake, enabled and active.
void World::DestroyComponent(Component* c, bool detach) {
    auto* mb = CachedCast<MonoBehaviour>(c);
    if (mb && !mb->destroyedHooked_) {
        mb->destroyedHooked_ = true;
        if (mb->routineCount_ > 0) StopAllCoroutines(mb);
        if (mb->awakened_ && mb->enabled_ && (mb->hooks_ & hooks::kOnDisable) &&
            c->gameObject()->activeInHierarchy())
            CallHook(mb, [](MonoBehaviour* m) { m->OnDisable(); });
        if (mb->awakened_ && (mb->hooks_ & hooks::kOnDestroy))
            CallHook(mb, [](MonoBehaviour* m) { m->OnDestroy(); });
        if (mb->routineCount_ > 0) StopAllCoroutines(mb);
        garbageBehaviours_ = true;
    }
    c->MarkDestroyed();
    if (!detach) return;
    auto& comps = c->gameObject()->components_;
    for (auto it = comps.begin(); it != comps.end(); ++it) {
        if (it->get() == c) {
            // Ownership moves to the garbage list instead of ending here, because the component
            // may be destroying itself from one of its own methods.
            garbageComponents_.push_back(std::move(*it));
            comps.erase(it);
            c->gameObject()->componentsVersion_ = ++structureVersion_;
            ++componentChanges_;
            Transform::NoteDrawChange();
            // Erasing has invalidated the iterator, so the loop must not go on.
            break;
        }
    }
}

void World::CollectGarbage() {
    // Destroyed behaviours leave the lists (skipped until now) before their memory goes.
    if (garbageBehaviours_) {
        garbageBehaviours_ = false;
        auto gone = [](MonoBehaviour* mb) { return mb == nullptr || mb->IsDestroyed(); };
        std::erase_if(behaviours_, gone);
        std::erase_if(fixedUpdates_, gone);
        std::erase_if(updates_, gone);
        std::erase_if(lateUpdates_, gone);
        std::erase_if(pendingStart_, gone);
    }
    garbageComponents_.clear();
    // Scanning all objects costs time in a large world, so it happens only after some GameObject
    // was destroyed.
    if (garbageObjects_) {
        garbageObjects_ = false;
        std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->IsDestroyed(); });
    }
}

void World::DontDestroyOnLoad(Object* obj) {
    GameObject* go = CachedCast<GameObject>(obj);
    if (!go)
        if (auto* c = CachedCast<Component>(obj)) go = c->gameObject();
    if (!go || go->IsDestroyed()) return;
    if (go->transform_->parent_) {
        Debug::LogWarning("DontDestroyOnLoad only works for root GameObjects: " + go->name());
        return;
    }
    // Moves the whole tree to another scene handle. Unloading picks root objects by handle, so
    // this tree is no longer matched when the scene it came from goes.
    std::function<void(Transform*)> mark = [&](Transform* t) {
        t->gameObject()->scene_ = kDontDestroyOnLoadScene;
        NoteActivity(t->gameObject());
        ++startGate_;
        for (Transform* k : t->children_) mark(k);
    };
    mark(go->transform_);
}

// Builds the bare copy of a tree: objects, components and links, with no field values yet. Each
// pair of source and copy is noted in the scratch, from which Clone copies the fields afterwards.
GameObject* World::CloneTree(const GameObject* src, Transform* dstParent, CloneScratch& scratch) {
    // The source may carry a class derived from Transform, so the source itself makes the new one.
    auto t = std::unique_ptr<Transform>(static_cast<Transform*>(src->transform_->NewSameType().release()));
    GameObject* go = NewObject(src->name(), std::move(t), nullptr);
    go->activeSelf_ = src->activeSelf_;
    go->tag_ = src->tag_;
    go->layer_ = src->layer_;
    if (dstParent) {
        // Linked by hand, since SetParent would also work out a placement, which is of no use
        // before the fields are copied.
        go->transform_->parent_ = dstParent;
        dstParent->children_.push_back(go->transform_);
        ++structureVersion_;
        Transform::NoteDrawChange();
        go->scene_ = dstParent->gameObject()->scene_;
        ++startGate_;
    }
    RefreshActive(go->transform_);
    NoteActivity(go);
    scratch.map.Add(src, go);
    scratch.map.Add(src->transform_, go->transform_);
    scratch.pairs.push_back({src->transform_, go->transform_});
    for (size_t i = 1; i < src->components_.size(); ++i) {
        const Component* sc = src->components_[i].get();
        if (sc->IsDestroyed()) continue;
        auto nc = sc->NewSameType();
        if (!nc) {
            Debug::LogError("Instantiate: can't copy component " + TypeNameOf(typeid(*sc)) + " of " +
                            src->name());
            continue;
        }
        Component* raw = Attach(go, std::move(nc));
        scratch.map.Add(sc, raw);
        scratch.pairs.push_back({sc, raw});
    }
    for (Transform* k : src->transform_->children_)
        if (!k->IsDestroyed()) CloneTree(k->gameObject(), go->transform_, scratch);
    return go;
}

void World::SetSceneOfTree(Transform* t, int scene) {
    t->gameObject()->scene_ = scene;
    NoteActivity(t->gameObject());
    ++startGate_;
    for (Transform* k : t->children_) SetSceneOfTree(k, scene);
}

GameObject* World::Clone(const GameObject* original, Transform* parent, bool worldPositionStays,
                         const std::function<void(GameObject*)>& place) {
    if (!original || original->IsDestroyed()) return nullptr;
    // The kept scratch, unless a clone is being built already (no hook runs then, but a
    // constructor could copy something).
    CloneScratch local;
    CloneScratch& scratch = cloneScratchBusy_ ? local : cloneScratch_;
    // A clone started while another is being built uses its own local scratch, so the pairs the
    // outer one is still collecting stay untouched.
    const bool ownsScratch = !cloneScratchBusy_;
    cloneScratchBusy_ = true;
    scratch.map.Clear();
    scratch.pairs.clear();
    bool wasConstructing = constructing_;
    // Holds back Awake and OnEnable until the whole tree exists with its fields copied and its
    // parent set.
    constructing_ = true;
    GameObject* root = CloneTree(original, nullptr, scratch);
    // Fields are copied only after the entire tree was created, so the map already knows the
    // copies of objects that come later in it. A component that throws is logged and the rest
    // still get their fields.
    for (auto& [src, dst] : scratch.pairs) {
        try {
            dst->CopyFieldsFrom(*src, scratch.map);
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
    }
    scratch.map.Clear();
    scratch.pairs.clear();
    if (ownsScratch) cloneScratchBusy_ = false;
    root->name(original->name() + "(Clone)");
    // Restored rather than cleared, so a nested clone doesn't release the hooks the outer one is
    // holding back.
    constructing_ = wasConstructing;
    if (root->scene_ == kPrefabScene && prefabDepth_ == 0) SetSceneOfTree(root->transform_, activeScene_);
    if (parent) {
        // Placed under the parent before any hook runs.
        constructing_ = true;
        SetParent(root->transform_, parent, worldPositionStays);
        constructing_ = wasConstructing;
    }
    // Runs before activation, so Awake and OnEnable already see the position or other values the
    // caller sets here.
    if (place) place(root);
    if (!constructing_ && root->activeInHierarchy()) Activate(root->transform_);
    return root;
}

// ---------------------------------------------------------------- routines

Coroutine World::StartCoroutine(MonoBehaviour* owner, Routine routine) {
    if (!owner || owner->IsDestroyed() || !owner->gameObject()->activeInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the the game object '" +
                        (owner ? owner->gameObject()->name() : std::string("null")) + "' is inactive!");
        return {};
    }
    auto s = std::make_shared<CoroutineState>();
    s->owner = owner;
    s->stack.push_back(std::move(routine));
    // Listed and counted before the first step, so a routine that stops all routines of its owner
    // in that step is found, and the count FinishRoutine lowers has been raised.
    routines_.push_back(s);
    ++owner->routineCount_;
    // The routine runs up to its first wait before this call returns; one that never waits is
    // already finished when the caller gets the handle.
    Step(s);
    return Coroutine(s);
}

// Ends a routine exactly once: the early return keeps a second stop from lowering the owner's
// count again.
void World::FinishRoutine(CoroutineState& s) {
    if (s.finished) return;
    s.finished = true;
    if (s.owner) --s.owner->routineCount_;
    // A routine that stops itself is still running in one of these frames, so they can't be
    // destroyed here; Step does it when the frame has returned.
    if (s.executing) {
        s.stopRequested = true;  // frames are freed once the running step returns
    } else {
        s.stack.clear();
        s.wait = Yield();
    }
}

void World::StopCoroutine(const Coroutine& c) {
    if (c.State()) FinishRoutine(*c.State());
}

void World::StopAllCoroutines(MonoBehaviour* owner) {
    for (size_t i = 0; i < routines_.size(); ++i) {
        auto s = routines_[i];
        if (s->owner == owner && !s->finished) FinishRoutine(*s);
    }
}

// Advances a routine until it waits or ends. When A yields a nested routine B, the stack becomes
// A, B and B starts at once; when B ends it is popped and A goes on in the same call.
void World::Step(const std::shared_ptr<CoroutineState>& sp) {
    CoroutineState& s = *sp;
    HookDepth d(hookDepth_);
    while (!s.finished && !s.stack.empty()) {
        Routine& top = s.stack.back();
        bool more = false;
        s.executing = true;
        try {
            more = top.MoveNext();
        } catch (const std::exception& e) {
            // Cleared first, so FinishRoutine frees the frames right away instead of leaving that
            // for later.
            s.executing = false;
            Debug::LogException(e);
            FinishRoutine(s);
            break;
        } catch (...) {
            s.executing = false;
            Debug::LogException(std::string_view("unknown exception in a routine"));
            FinishRoutine(s);
            break;
        }
        s.executing = false;
        // The routine was stopped from inside its own step, so what it yielded no longer matters.
        if (s.finished) break;
        if (!more) {
            s.stack.pop_back();
            continue;  // the parent resumes at once
        }
        Yield y = s.stack.back().TakeCurrent();
        if (y.kind() == Yield::Kind::Nested) {
            auto nested = y.TakeNested();
            if (nested && nested->Valid()) s.stack.push_back(std::move(*nested));
            continue;
        }
        // ResumeRoutines asks for a later frame than this one, so even a wait of 0 seconds lasts
        // until the next frame.
        s.waitFrame = time_.frameCount;
        if (y.kind() == Yield::Kind::Seconds) s.waitUntil = time_.time + y.seconds();
        if (y.kind() == Yield::Kind::RealSeconds) s.waitUntil = time_.realtimeSinceStartup + y.seconds();
        s.wait = std::move(y);
        return;
    }
    // Reached with the stack empty when the outermost routine has ended, or with the routine
    // already finished after a stop or an exception.
    if (!s.finished) FinishRoutine(s);
    if (s.stopRequested) {
        s.stopRequested = false;
        s.stack.clear();
        s.wait = Yield();
    }
}

// Frame calls this once after Update with both flags false and once after rendering with
// endOfFrame, and RunFixedSteps calls it after each fixed step. Only the first kind of call looks
// at waits on frames, seconds, conditions or other routines.
void World::ResumeRoutines(bool endOfFrame, bool fixedStep) {
    // Counted beforehand, so routines started during this pass, which have already had their first
    // step, aren't looked at again in it.
    size_t n = routines_.size();
    for (size_t i = 0; i < n && i < routines_.size(); ++i) {
        auto s = routines_[i];
        if (s->finished || s->executing) continue;
        const Yield& w = s->wait;
        bool ready = false;
        switch (w.kind()) {
            case Yield::Kind::EndOfFrame:
                ready = endOfFrame;
                break;
            case Yield::Kind::FixedUpdate:
                ready = fixedStep;
                break;
            default:
                if (endOfFrame || fixedStep || s->waitFrame >= time_.frameCount) break;
                switch (w.kind()) {
                    case Yield::Kind::NextFrame:
                        ready = true;
                        break;
                    case Yield::Kind::Seconds:
                        // The small allowance keeps a wait from lasting a frame too long when
                        // summed frame times fall just short through rounding.
                        ready = time_.time + 1e-7 >= s->waitUntil;
                        break;
                    case Yield::Kind::RealSeconds:
                        ready = time_.realtimeSinceStartup + 1e-7 >= s->waitUntil;
                        break;
                    case Yield::Kind::Until: {
                        HookDepth d(hookDepth_);
                        try {
                            // A missing predicate counts as met, so the routine can't hang on it.
                            // One that throws ends the routine.
                            ready = !w.predicate() || w.predicate()();
                        } catch (const std::exception& e) {
                            Debug::LogException(e);
                            FinishRoutine(*s);
                        }
                        break;
                    }
                    case Yield::Kind::While: {
                        HookDepth d(hookDepth_);
                        try {
                            ready = !w.predicate() || !w.predicate()();
                        } catch (const std::exception& e) {
                            Debug::LogException(e);
                            FinishRoutine(*s);
                        }
                        break;
                    }
                    case Yield::Kind::Handle:
                        ready = !w.handle().IsRunning();
                        break;
                    default:
                        break;
                }
        }
        // Asked again because the predicate may have stopped the routine or ended it by throwing.
        if (ready && !s->finished) Step(s);
    }
    // Finished routines leave only after the loop, so the indexes hold while it runs.
    std::erase_if(routines_,
                  [](const std::shared_ptr<CoroutineState>& s) { return s->finished && !s->executing; });
}

// ---------------------------------------------------------------- scenes

const std::string& World::activeSceneName() const {
    for (auto& s : scenes_)
        if (s.handle == activeScene_) return s.name;
    // Static, as the function returns a reference that must outlive the call.
    static const std::string empty;
    return empty;
}

int World::SceneByName(const std::string& name) const {
    for (auto& s : scenes_)
        if (s.name == name) return s.handle;
    // The value for a scene that isn't loaded; UnloadScene tests for it.
    return -100;
}

void World::RegisterScene(const std::string& name, std::function<void()> builder) {
    for (auto& b : builders_)
        if (b.first == name) {
            // Registering a name again replaces its builder, so a name has one entry.
            b.second = std::move(builder);
            return;
        }
    builders_.emplace_back(name, std::move(builder));
}

bool World::HasScene(const std::string& name) const {
    return std::any_of(builders_.begin(), builders_.end(), [&](auto& b) { return b.first == name; });
}

std::vector<std::string> World::SceneNames() const {
    std::vector<std::string> names;
    for (auto& b : builders_) names.push_back(b.first);
    return names;
}

std::shared_ptr<AsyncOperation> World::LoadScene(const std::string& name, bool additive) {
    if (!HasScene(name)) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    // Only queued: the switch happens in RunSceneLoads at the start of a later frame, so the
    // calling hook can finish with its objects still alive.
    loads_.push_back({op, name, additive, false});
    return op;
}

std::shared_ptr<AsyncOperation> World::UnloadScene(const std::string& name) {
    if (SceneByName(name) == -100) {
        Debug::LogError("Unload of scene '" + name + "' failed: it is not loaded");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    loads_.push_back({op, name, false, true});
    return op;
}

void World::UnloadSceneObjects(int handle) {
    // Roots are gathered first, because OnDestroy may create objects and so change objects_. Each
    // is checked again below, as destroying one root may have destroyed another.
    std::vector<GameObject*> roots;
    for (auto& o : objects_)
        if (!o->IsDestroyed() && o->scene_ == handle && !o->transform_->parent_) roots.push_back(o.get());
    for (GameObject* r : roots)
        if (!r->IsDestroyed()) DestroyNow(r);
}

void World::ActivateScene(PendingLoad& load) {
    if (load.unload) {
        int h = SceneByName(load.name);
        UnloadSceneObjects(h);
        std::erase_if(scenes_, [&](const SceneInfo& s) { return s.handle == h; });
        // Falls back to the oldest scene still loaded, or to 0 when none is left.
        if (activeScene_ == h) activeScene_ = scenes_.empty() ? 0 : scenes_.front().handle;
        load.op->Finish();
        return;
    }
    if (!load.additive) {
        // Goes through the listed scenes only, so trees moved by DontDestroyOnLoad survive the
        // change.
        for (auto& s : scenes_) UnloadSceneObjects(s.handle);
        scenes_.clear();
    }
    int handle = nextSceneHandle_++;
    scenes_.push_back({load.name, handle});
    // Made active before the builder runs, as NewObject puts new objects in the active scene. This
    // holds for additive loads too.
    activeScene_ = handle;
    for (auto& b : builders_)
        if (b.first == load.name) {
            HookDepth d(hookDepth_);
            try {
                b.second();
            } catch (const std::exception& e) {
                Debug::LogException(e);
            }
            break;
        }
    load.op->Finish();
    // A copy, so a callback may add or remove callbacks while they are being called.
    auto callbacks = sceneLoaded_;
    for (auto& cb : callbacks) {
        HookDepth d(hookDepth_);
        try {
            if (cb) cb(load.name);
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
    }
}

void World::RunSceneLoads() {
    if (loads_.empty()) return;
    // A load waits (at 0.9) while its activation is held back, and holds back the ones after it.
    std::vector<PendingLoad> pending;
    // Taken out of the queue first, so loads requested by builders or callbacks during this pass
    // wait for the next frame.
    pending.swap(loads_);
    size_t i = 0;
    for (; i < pending.size(); ++i) {
        auto& l = pending[i];
        if (!l.unload && !l.op->allowSceneActivation()) {
            l.op->SetProgress(0.9f);
            break;
        }
        ActivateScene(l);
    }
    // Puts the held loads in front of those requested meanwhile. If A ran, B is held, C follows
    // and A's builder asked for D, the queue becomes B, C, D.
    if (i < pending.size()) loads_.insert(loads_.begin(), pending.begin() + i, pending.end());
    CollectGarbage();
}

// ---------------------------------------------------------------- the frame

template <class F>
void World::ForEachBehaviour(F&& fn) {
    // Behaviours added during the walk are past this count and left out. The list doesn't shrink
    // under it, since CallHook raises the depth and DestroyImmediate then puts off the collection.
    size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        MonoBehaviour* mb = behaviours_[i];
        if (mb && !mb->IsDestroyed()) fn(mb);
    }
}

// Inline: asked of every behaviour in every phase.
inline bool World::Runs(const MonoBehaviour* mb) {
    // Asking for started_ guarantees that no Update, FixedUpdate or LateUpdate comes before the
    // behaviour's Start.
    return mb->started_ && mb->enabled_ && !mb->IsDestroyed() && mb->objectActive_;
}

// Behaviours added by a hook wait for the next frame; destroyed ones stay in the list, skipped,
// until the garbage pass. The list is read by index, as hooks may add to it.
template <class F>
void World::RunPhase(const std::vector<MonoBehaviour*>& list, F&& hook) {
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        // Thousands of behaviours a phase, each on its own allocation: fetched ahead.
        if (i + 8 < n) __builtin_prefetch(list[i + 8]);
        MonoBehaviour* mb = list[i];
        // Tested right before each call, as a hook earlier in this phase may have disabled or
        // destroyed this behaviour.
        if (Runs(mb)) CallHook(mb, hook);
    }
}

void World::BroadcastPause(bool paused) {
    // Set first, so the hooks already read the new state. The broadcast reaches every awakened
    // behaviour, including disabled ones and those on inactive objects.
    app_.paused = paused;
    ForEachBehaviour([&](MonoBehaviour* mb) {
        if (mb->awakened_ && (mb->hooks_ & hooks::kOnApplicationPause))
            CallHook(mb, [&](MonoBehaviour* m) { m->OnApplicationPause(paused); });
    });
}

void World::BroadcastFocus(bool focused) {
    ForEachBehaviour([&](MonoBehaviour* mb) {
        if (mb->awakened_ && (mb->hooks_ & hooks::kOnApplicationFocus))
            CallHook(mb, [&](MonoBehaviour* m) { m->OnApplicationFocus(focused); });
    });
}

void World::BroadcastQuit() {
    ForEachBehaviour([&](MonoBehaviour* mb) {
        if (mb->awakened_ && (mb->hooks_ & hooks::kOnApplicationQuit))
            CallHook(mb, [](MonoBehaviour* m) { m->OnApplicationQuit(); });
    });
}

void World::RunPendingStarts() {
    // What waits can only start after an object's activity, scene or enabling changed, or a new
    // one was queued: until then another pass would find the same nothing to do.
    if (startGate_ == passedGate_ && pendingStart_.size() == passedWaiting_) return;
    // Read before the loop: if a Start activates or enables something, startGate_ moves past this
    // value and the next call makes a full pass instead of returning early.
    const std::uint64_t gate = startGate_;
    // Starts queued by other Starts run in the same pass.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        MonoBehaviour* mb = pendingStart_[i];
        if (!mb || mb->IsDestroyed() || mb->started_) continue;
        if (!mb->enabled_ || !mb->gameObject()->activeInHierarchy()) continue;  // waits for enabling
        // Set before the call, so a Start that throws isn't tried again.
        mb->started_ = true;
        if (mb->hooks_ & hooks::kStart) CallHook(mb, [](MonoBehaviour* m) { m->Start(); });
    }
    std::erase_if(pendingStart_, [](MonoBehaviour* mb) { return !mb || mb->started_; });
    passedGate_ = gate;
    passedWaiting_ = pendingStart_.size();
}

size_t World::PhaseSize(uint32_t hook) const {
    if (hook == hooks::kFixedUpdate) return fixedUpdates_.size();
    if (hook == hooks::kUpdate) return updates_.size();
    if (hook == hooks::kLateUpdate) return lateUpdates_.size();
    return 0;
}

void World::RunFixedSteps() {
    // Capping the frame time limits how many steps one long frame can cause.
    double delta = std::min<double>(time_.unscaledDeltaTime, time_.maximumDeltaTime) * time_.timeScale;
    time_.fixedAccumulator += delta;
    const double step = time_.fixedDeltaTime;
    // A step of zero or less would never use up the accumulator, and the loop below would not end.
    if (step <= 0) return;
    float savedDelta = time_.deltaTime;
    // A tiny tolerance keeps 0.02 × 50 from losing a step to rounding.
    while (time_.fixedAccumulator + 1e-9 >= step) {
        // With a step of 0.02 and 0.05 accumulated, two steps run and 0.01 is carried over to the
        // next frame.
        time_.fixedAccumulator -= step;
        time_.fixedTime += step;
        time_.inFixedStep = true;
        // During the step deltaTime reads as the fixed step; the frame's own value is put back
        // after each one, for the phases that follow.
        time_.deltaTime = static_cast<float>(step);
        RunPhase(fixedUpdates_, [](MonoBehaviour* m) { m->FixedUpdate(); });
        {
            HookDepth d(hookDepth_);
            rt_.RunHooks(rt_.fixedHooks_);
        }
        ResumeRoutines(false, true);
        time_.inFixedStep = false;
        time_.deltaTime = savedDelta;
    }
    // The tolerance can let a step run slightly early and leave a tiny negative rest, which is
    // dropped here.
    if (time_.fixedAccumulator < 0) time_.fixedAccumulator = 0;
}

void World::RunDestroys() {
    // Destroys requested while this pass runs (by OnDestroy) are handled in it too.
    for (size_t i = 0; i < destroys_.size(); ++i) {
        // A copy, since OnDestroy may queue more destroys and make the vector reallocate.
        PendingDestroy p = destroys_[i];
        // The object was already destroyed in another way, for example with its parent, so its
        // pointer must not be used.
        if (!p.handle->object) continue;
        if (p.at > 0 && p.at > time_.time) continue;
        DestroyNow(p.obj);
    }
    std::erase_if(destroys_, [&](const PendingDestroy& p) { return !p.handle->object; });
    // Rebuilt from the entries that remain before any memory is freed, so addresses of destroyed
    // objects don't linger in the set.
    destroysQueued_.clear();
    for (const PendingDestroy& p : destroys_) destroysQueued_.insert(p.obj);
    CollectGarbage();
}

void World::Frame(double unscaledDelta) {
    if (unscaledDelta < 0) unscaledDelta = 0;
    TimeState& t = time_;
    t.frameCount += 1;
    t.unscaledDeltaTime = static_cast<float>(unscaledDelta);
    // With a cap of 0.1 and a time scale of 2, a frame of 0.5 seconds gives a deltaTime of 0.2,
    // while the unscaled clocks still advance by 0.5.
    t.deltaTime = static_cast<float>(std::min<double>(unscaledDelta, t.maximumDeltaTime) * t.timeScale);
    t.time += t.deltaTime;
    t.unscaledTime += unscaledDelta;
    t.realtimeSinceStartup += unscaledDelta;

    {
        HookDepth d(hookDepth_);
        rt_.RunHooks(rt_.startHooks_);
    }
    if (!rt_.posted_.empty()) {
        // Moved out first, so a function that posts another one leaves it for the next frame
        // instead of lengthening this loop.
        auto posted = std::move(rt_.posted_);
        rt_.posted_.clear();
        for (auto& fn : posted) {
            HookDepth d(hookDepth_);
            try {
                fn();
            } catch (const std::exception& e) {
                Debug::LogException(e);
            }
        }
    }
    // Loads come before the starts, so objects a scene has just built get Start and their first
    // Update in this same frame.
    RunSceneLoads();
    RunPendingStarts();
    RunFixedSteps();
    RunPhase(updates_, [](MonoBehaviour* m) { m->Update(); });
    {
        HookDepth d(hookDepth_);
        rt_.RunHooks(rt_.updateHooks_);
    }
    ResumeRoutines(false, false);
    {
        HookDepth d(hookDepth_);
        rt_.RunHooks(rt_.lateHooks_);
    }
    RunPhase(lateUpdates_, [](MonoBehaviour* m) { m->LateUpdate(); });
    // Before rendering, so objects due for destruction are no longer there to be drawn. A Destroy
    // requested after this point waits for the next frame's pass.
    RunDestroys();
    if (renderHook_) {
        HookDepth d(hookDepth_);
        try {
            renderHook_();
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
    }
    ResumeRoutines(true, false);
    {
        HookDepth d(hookDepth_);
        rt_.RunHooks(rt_.endHooks_);
    }
    // Frees what DestroyImmediate left behind when called from render hooks, end-of-frame routines
    // or end hooks.
    CollectGarbage();
}

// ---------------------------------------------------------------- PrefabScope

PrefabScope::PrefabScope() {
    // The destructor makes the matching call, so the scope also ends when the block is left by a
    // return or an exception.
    World::Current().BeginPrefab();
}
PrefabScope::~PrefabScope() {
    World::Current().EndPrefab();
}

}  // namespace engine
