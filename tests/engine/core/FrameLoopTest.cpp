// The frame visits a behaviour only in the phases its class defines, and reads a kept
// activeInHierarchy flag; both must leave the lifecycle exactly as it was.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/EngineFixture.h"

namespace frame_loop_test {

using namespace engine;

namespace {

// Shared by all Updaters, so it shows the order of hooks across objects and not just within one.
std::vector<std::string> frameJournal;

// Counts and records its updates, then runs the test's callback. The entry is written first, so
// hooks set off by the callback appear after the Update that caused them.
class Updater : public MonoBehaviour {
public:
    int updates = 0;
    std::function<void(Updater*)> onUpdate;
    void Update() override {
        ++updates;
        frameJournal.push_back(gameObject()->name() + ".Update");
        if (onUpdate) onUpdate(this);
    }
    void OnEnable() override { frameJournal.push_back(gameObject()->name() + ".OnEnable"); }
    void OnDisable() override { frameJournal.push_back(gameObject()->name() + ".OnDisable"); }
};

// Defines a single phase hook, so it must appear in the LateUpdate phase and stay out of the
// Update and FixedUpdate phases.
class LateOnly : public MonoBehaviour {
public:
    int lateUpdates = 0;
    void LateUpdate() override { ++lateUpdates; }
};

class InheritsUpdate : public Updater {};  // the base's override counts

// The override is private, yet it is still called through the base class, so detection has to
// count it although the name is not accessible from outside.
class PrivateUpdate : public MonoBehaviour {
public:
    int updates = 0;

private:
    void Update() override { ++updates; }
};

// Update can be named through this class but is not overridden, so finding the name must not be
// taken for defining the hook.
class UsesBaseUpdate : public MonoBehaviour {
public:
    using MonoBehaviour::Update;  // names the empty hook itself
};

class NoHooks : public MonoBehaviour {};

// Never registered: added only through AddComponent(unique_ptr).
class Unregistered : public MonoBehaviour {
public:
    int updates = 0;
    void Update() override { ++updates; }
};

// HooksOf yields a bit mask at compile time, so a wrong mask stops the build before any test runs.
static_assert(detail::HooksOf<MonoBehaviour>() == 0);
static_assert(detail::HooksOf<NoHooks>() == 0);
static_assert(detail::HooksOf<LateOnly>() == hooks::kLateUpdate);
static_assert(detail::HooksOf<Updater>() == (hooks::kUpdate | hooks::kOnEnable | hooks::kOnDisable));
static_assert(detail::HooksOf<InheritsUpdate>() == detail::HooksOf<Updater>());
static_assert(detail::HooksOf<PrivateUpdate>() & hooks::kUpdate);
static_assert(detail::HooksOf<UsesBaseUpdate>() == 0);

using V = std::vector<std::string>;

class FrameLoop : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        frameJournal.clear();
    }
    // Hands over the journal and empties it, so each expectation covers only the hooks since the
    // previous Take.
    static V Take() {
        V j = frameJournal;
        frameJournal.clear();
        return j;
    }
};

TEST_F(FrameLoop, PhasesVisitOnlyBehavioursWhoseClassDefinesTheHook) {
    auto* late = GameObject::Create("late")->AddComponent<LateOnly>();
    auto* none = GameObject::Create("none")->AddComponent<NoHooks>();
    auto* updater = GameObject::Create("u")->AddComponent<Updater>();
    auto* inherited = GameObject::Create("i")->AddComponent<InheritsUpdate>();
    auto* hidden = GameObject::Create("p")->AddComponent<PrivateUpdate>();
    auto* unregistered =
        static_cast<Unregistered*>(GameObject::Create("x")->AddComponent(std::make_unique<Unregistered>()));
    // Copies are made by class name and keep their class's phases.
    auto* lateCopy = Instantiate(late->gameObject())->GetComponent<LateOnly>();
    // The copies have to be counted below as well: if a copy lost its class's phases, it would
    // exist but never update.
    auto* updaterCopy = Instantiate(updater->gameObject())->GetComponent<Updater>();
    ASSERT_TRUE(lateCopy && updaterCopy);

    // A class never registered is visited everywhere, as before.
    EXPECT_EQ(world().PhaseSize(hooks::kUpdate), 5u);
    // The five in Update are updater, its copy, inherited, hidden and unregistered. LateUpdate has
    // late, its copy and unregistered; FixedUpdate has unregistered alone.
    EXPECT_EQ(world().PhaseSize(hooks::kLateUpdate), 3u);
    EXPECT_EQ(world().PhaseSize(hooks::kFixedUpdate), 1u);

    Frames(3);
    EXPECT_EQ(late->lateUpdates, 3);
    EXPECT_EQ(lateCopy->lateUpdates, 3);
    EXPECT_EQ(updater->updates, 3);
    EXPECT_EQ(updaterCopy->updates, 3);
    EXPECT_EQ(inherited->updates, 3);
    EXPECT_EQ(hidden->updates, 3);
    EXPECT_EQ(unregistered->updates, 3);
    // NoHooks is in no phase list, yet started() must still turn true, since other code can ask
    // for it.
    EXPECT_TRUE(late->started() && none->started());  // Start still counts as done

    // One object goes at the end of the frame and one at once. After the frame both have left
    // their lists: Update falls from 5 to 4 and LateUpdate from 3 to 2.
    Object::Destroy(updater->gameObject());
    Object::DestroyImmediate(late->gameObject());
    Frames(1);
    EXPECT_EQ(world().PhaseSize(hooks::kUpdate), 4u);
    EXPECT_EQ(world().PhaseSize(hooks::kLateUpdate), 2u);
}

TEST_F(FrameLoop, ObjectReparentedUnderAnInactiveParentStopsUpdatingInTheSameFrame) {
    GameObject* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    auto* a = GameObject::Create("a")->AddComponent<Updater>();
    auto* b = GameObject::Create("b")->AddComponent<Updater>();
    Frames(1);
    Take();
    // a was created first, so b's turn is still to come in this pass. SetParent runs b's OnDisable
    // on the spot, inside a's Update, and b must then be skipped.
    a->onUpdate = [&](Updater*) { b->transform()->SetParent(hidden->transform(), false); };
    Frames(1);
    EXPECT_EQ(Take(), (V{"a.Update", "b.OnDisable"}));
    EXPECT_FALSE(b->gameObject()->activeInHierarchy());
    // Back under an active root within an Update: it runs later in that same pass.
    a->onUpdate = [&](Updater* self) {
        b->transform()->SetParent(nullptr, false);
        // Clearing the callback destroys the closure that is running, so this has to be the last
        // statement that touches the captures.
        self->onUpdate = nullptr;
    };
    Frames(1);
    EXPECT_EQ(Take(), (V{"a.Update", "b.OnEnable", "b.Update"}));
}

TEST_F(FrameLoop, DeepHierarchyDeactivatedAtItsRoot) {
    std::vector<Updater*> chain;
    // Each object becomes the parent of the next, so n0 is the root and n99 lies 99 levels below
    // it.
    Transform* parent = nullptr;
    for (int i = 0; i < 100; ++i) {
        GameObject* go = GameObject::Create("n" + std::to_string(i), parent);
        chain.push_back(go->AddComponent<Updater>());
        parent = go->transform();
    }
    Frames(1);
    Take();
    GameObject* root = chain.front()->gameObject();
    // One call must reach all 100 objects, parents before children, and run each OnDisable before
    // it returns.
    root->SetActive(false);
    V disabled = Take();
    ASSERT_EQ(disabled.size(), 100u);
    EXPECT_EQ(disabled.front(), "n0.OnDisable");
    EXPECT_EQ(disabled.back(), "n99.OnDisable");
    for (Updater* u : chain) EXPECT_FALSE(u->gameObject()->activeInHierarchy());
    Frames(1);
    EXPECT_TRUE(Take().empty());

    // A node switched off meanwhile keeps its part of the tree off when the root comes back.
    chain[50]->gameObject()->SetActive(false);
    EXPECT_TRUE(Take().empty());
    root->SetActive(true);
    EXPECT_EQ(Take().size(), 50u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(chain[i]->gameObject()->activeInHierarchy(), i < 50) << i;
    Frames(1);
    // All updated once in the first frame and none while the root was off. The last frame adds one
    // for n0 to n49 only.
    for (int i = 0; i < 100; ++i) EXPECT_EQ(chain[i]->updates, i < 50 ? 2 : 1) << i;
}

TEST_F(FrameLoop, BehaviourAddedDuringUpdateFirstUpdatesInTheNextFrame) {
    auto* a = GameObject::Create("a")->AddComponent<Updater>();
    GameObject* b = GameObject::Create("b");  // later in creation order than a
    Updater* added = nullptr;
    Frames(1);
    Take();
    a->onUpdate = [&](Updater* self) {
        // OnEnable runs inside AddComponent, so it appears in this frame. The Update pass has not
        // yet reached b's place in the order, but must still leave the newcomer for the next
        // frame.
        added = b->AddComponent<Updater>();
        self->onUpdate = nullptr;
    };
    Frames(1);
    EXPECT_EQ(Take(), (V{"a.Update", "b.OnEnable"}));
    ASSERT_TRUE(added);
    EXPECT_EQ(added->updates, 0);
    Frames(1);
    EXPECT_EQ(Take(), (V{"a.Update", "b.Update"}));
}

TEST_F(FrameLoop, DestroyingAnObjectUnderAnInactiveParentRunsNoSecondOnDisable) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    child->AddComponent<Updater>();
    Take();
    // This is the child's one OnDisable. Destroying it afterwards must not send another, because
    // it is already disabled through its parent.
    parent->SetActive(false);
    EXPECT_EQ(Take(), (V{"child.OnDisable"}));
    // The raw pointer may not be used once the object is gone, so a Ref is kept to ask about it
    // after the frame.
    Ref<GameObject> gone(child);
    Object::Destroy(child);
    Frames(1);
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(gone.IsStale());
}

// activeInHierarchy as the walk up the tree gives it.
bool WalkedActive(const GameObject* go) {
    // Objects of the prefab scene count as inactive even if they and all their parents are
    // switched on, so this is settled before the walk.
    if (go->scene() == World::kPrefabScene) return false;
    for (const Transform* t = go->transform(); t; t = t->parent())
        if (!t->gameObject()->activeSelf()) return false;
    return true;
}

// Applies random changes to a tree and, after each one, compares the kept flag with WalkedActive,
// which works it out afresh. A change that forgets to pass the flag down is caught at the step
// where it happens.
TEST_F(FrameLoop, KeptActiveFlagFollowsEveryChangeOfTheTree) {
    // The fixed seed lets a failing step be met again on the next run.
    std::mt19937 rng(7);
    // Gives 0 to n - 1; n must be above zero, which the minimum of four live objects ensures where
    // it is their count.
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    // Refs and not pointers, because a step may destroy an object along with children that are
    // also in this list.
    std::vector<Ref<GameObject>> all;
    GameObject* prefab = nullptr;
    {
        // The scope ends with this block, so only these two objects are made as prefab parts and
        // the ones created later are ordinary.
        PrefabScope scope;
        prefab = GameObject::Create("prefab");
        GameObject::Create("part", prefab->transform())->AddComponent<Updater>();
        prefab->AddComponent<Updater>();
    }
    // Collected anew at each use, since raw pointers from an earlier step may be dead. Objects
    // waiting for a delayed destruction are still included.
    auto live = [&] {
        std::vector<GameObject*> out;
        for (auto& r : all)
            if (r) out.push_back(r.get());
        return out;
    };
    for (int i = 0; i < 8; ++i) all.emplace_back(GameObject::Create("o"));
    for (int step = 0; step < 3000; ++step) {
        std::vector<GameObject*> objs = live();
        // Tops up the tree, as destruction can empty it. Such a step makes one object and skips
        // the comparison.
        if (objs.size() < 4) {
            all.emplace_back(GameObject::Create("o"));
            continue;
        }
        GameObject* x = objs[static_cast<size_t>(pick(static_cast<int>(objs.size())))];
        GameObject* y = objs[static_cast<size_t>(pick(static_cast<int>(objs.size())))];
        // Of the nine outcomes, toggling and reparenting take two each; only 8 reaches the default
        // and runs a frame.
        switch (pick(9)) {
            case 0:
            case 1:
                x->SetActive(!x->activeSelf());
                break;
            case 2:
            case 3:
                // Putting x under one of its own descendants would close a loop, and the walk to
                // the root would never end.
                if (!y->transform()->IsChildOf(x->transform()))
                    x->transform()->SetParent(y->transform(), pick(2));
                break;
            case 4:
                x->transform()->SetParent(nullptr);
                break;
            case 5: {
                GameObject* go = GameObject::Create("o", pick(2) ? x->transform() : nullptr);
                go->AddComponent<Updater>();
                all.emplace_back(go);
                break;
            }
            case 6: {
                GameObject* copy = Instantiate(pick(2) ? prefab : x, pick(2) ? y->transform() : nullptr);
                // A copy brings its children along, so the whole copied tree is walked and each
                // node added to the list for later steps to pick.
                std::function<void(Transform*)> keep = [&](Transform* t) {
                    all.emplace_back(t->gameObject());
                    for (Transform* k : t->children()) keep(k);
                };
                keep(copy->transform());
                break;
            }
            case 7:
                if (pick(2))
                    Object::DestroyImmediate(x);
                else
                    Object::Destroy(x);
                break;
            default: {
                // A frame: exactly the active, started behaviours update.
                std::vector<std::pair<Ref<Updater>, int>> before;
                // The expected count is fixed before the frame: one more if the object is active,
                // otherwise unchanged. These Updaters have no callback, so nothing alters the tree
                // while the phases run. Those not yet started are left out.
                for (GameObject* go : live())
                    if (auto* u = go->GetComponent<Updater>(); u && u->started())
                        before.push_back({Ref<Updater>(u), u->updates + (WalkedActive(go) ? 1 : 0)});
                Frames(1);
                for (auto& [u, want] : before) {
                    if (!u) continue;  // destroyed at the end of the frame
                    ASSERT_EQ(u->updates, want) << "step " << step;
                }
                break;
            }
        }
        for (GameObject* go : live()) ASSERT_EQ(go->activeInHierarchy(), WalkedActive(go)) << "step " << step;
        // The prefab is only ever copied, never picked for a change, so its pointer stays valid
        // throughout and its flag must not move.
        ASSERT_FALSE(prefab->activeInHierarchy());
    }
}

}  // namespace

}  // namespace frame_loop_test
