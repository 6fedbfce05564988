/*
 * Checks when and in what order the engine calls a behaviour's hooks. Each Recorder writes its
 * hooks as "name.Hook" to one shared journal; a test makes objects, runs frames with Frames and
 * compares what Take returns. Hooks also run outside a frame, inside AddComponent, SetActive or
 * DestroyImmediate, so tests often call Take beforehand to drop entries they do not mean to check.
 * Other tests cover delayed destruction, fixed steps, exceptions and the searches for objects and
 * components.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

namespace lifecycle_test {

using namespace engine;

namespace {

std::vector<std::string> journal;

class Recorder : public MonoBehaviour {
public:
    // Filled in Awake, so later hooks, those during destruction included, write the same name
    // without asking the object again.
    std::string tagName;
    void Note(const char* hook) { journal.push_back(tagName + "." + hook); }
    std::function<void(Recorder*)> onUpdate;
    void Awake() override {
        tagName = gameObject()->name();
        Note("Awake");
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override {
        Note("Update");
        // Runs after the entry is written, so whatever the callback sets off is listed behind this
        // Update.
        if (onUpdate) onUpdate(this);
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

Recorder* Make(const std::string& name, GameObject* go = nullptr) {
    if (!go) go = GameObject::Create(name);
    // The name has to be set before AddComponent, because on an active object Awake runs inside
    // that call and copies it.
    go->name(name);
    return go->AddComponent<Recorder>();
}

class Lifecycle : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal.clear();
        Time::fixedDeltaTime(1.0f);  // keep fixed steps out of the way unless a test wants them
    }
    // Empties the journal as it returns it, so the next expectation starts from nothing.
    std::vector<std::string> Take() {
        auto j = journal;
        journal.clear();
        return j;
    }
};

using V = std::vector<std::string>;

TEST_F(Lifecycle, AwakeAndOnEnableRunInsideAddComponentThenStartBeforeFirstUpdate) {
    Make("a");
    EXPECT_EQ(Take(), (V{"a.Awake", "a.OnEnable"}));
    // Start is not part of AddComponent: it waits for the next frame and comes ahead of that
    // frame's Update. The second frame shows that it runs once.
    Frames(1);
    EXPECT_EQ(Take(), (V{"a.Start", "a.Update", "a.LateUpdate"}));
    Frames(1);
    EXPECT_EQ(Take(), (V{"a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, InactiveObjectDefersAwakeToFirstActivation) {
    GameObject* go = GameObject::Create("a");
    go->SetActive(false);
    Make("a", go);
    EXPECT_TRUE(Take().empty());
    Frames(1);
    EXPECT_TRUE(Take().empty());
    go->SetActive(true);
    EXPECT_EQ(Take(), (V{"a.Awake", "a.OnEnable"}));
    // Awake belongs to the first activation alone, so switching off and on again gives just
    // OnDisable and OnEnable.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(Take(), (V{"a.OnDisable", "a.OnEnable"}));
}

TEST_F(Lifecycle, BehavioursRunInCreationOrderWithinEachPhase) {
    Make("a");
    Make("b");
    Take();
    Frames(1);
    // Each phase finishes for all behaviours before the next begins: both Starts come before the
    // first Update.
    EXPECT_EQ(Take(), (V{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(Lifecycle, ObjectCreatedDuringUpdateGetsNoFurtherHookThatFrame) {
    Recorder* a = Make("a");
    Frames(1);
    Take();
    // b's Awake and OnEnable run nested in a's Update. Its Start, Update and LateUpdate wait for
    // the next frame, where b.Start comes even before a.Update.
    a->onUpdate = [](Recorder* self) {
        Make("b");
        self->onUpdate = nullptr;
    };
    Frames(1);
    EXPECT_EQ(Take(), (V{"a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate"}));
    Frames(1);
    EXPECT_EQ(Take(), (V{"b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyDuringUpdateTakesEffectAfterLateUpdate) {
    Recorder* a = Make("a");
    Recorder* b = Make("b");
    // b is destroyed below, so its raw pointer cannot be asked afterwards; the Ref can.
    Ref<Recorder> refB(b);
    Frames(1);
    Take();
    a->onUpdate = [&](Recorder*) { Object::Destroy(b->gameObject()); };
    // Both callbacks ask for the same object to be destroyed in one frame. The journal must still
    // hold one OnDisable and one OnDestroy.
    b->onUpdate = [](Recorder* self) { Object::Destroy(self->gameObject()); };  // destroys itself too
    Frames(1);
    EXPECT_EQ(Take(),
              (V{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate", "b.OnDisable", "b.OnDestroy"}));
    EXPECT_FALSE(refB);
    EXPECT_TRUE(refB.IsStale());
    // This callback uses b, which no longer exists, so it has to be removed before another frame
    // runs.
    a->onUpdate = nullptr;
    Frames(1);
    EXPECT_EQ(Take(), (V{"a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyImmediateInsideOwnUpdateIsSafe) {
    Recorder* a = Make("a");
    Ref<GameObject> go(a->gameObject());
    Frames(1);
    Take();
    // The hooks of destruction run inside this call, and a gets no LateUpdate. The callback must
    // not touch self after it.
    a->onUpdate = [](Recorder* self) { Object::DestroyImmediate(self->gameObject()); };
    Frames(1);
    EXPECT_EQ(Take(), (V{"a.Update", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(go);
}

TEST_F(Lifecycle, DestroyingParentDestroysChildren) {
    Recorder* p = Make("p");
    GameObject* child = GameObject::Create("c", p->transform());
    Make("c", child);
    Ref<GameObject> childRef(child);
    Take();
    Object::Destroy(p->gameObject());
    EXPECT_TRUE(childRef);  // still there until the end of the frame
    Frames(1);
    auto j = Take();
    // The frame first records the Starts and updates, so only the last four entries are compared.
    // Both OnDisable calls come before the first OnDestroy, with the parent ahead of the child
    // each time.
    EXPECT_EQ(V(j.end() - 4, j.end()), (V{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
    EXPECT_FALSE(childRef);
    EXPECT_EQ(GameObject::Find("c"), nullptr);
}

TEST_F(Lifecycle, DestroyWithDelayWaitsGameTime) {
    Recorder* a = Make("a");
    Ref<Recorder> ref(a);
    Object::Destroy(a->gameObject(), 0.5f);
    // Frames are 1/60 s long. 29 of them fall short of the 0.5 s delay and 31 make 0.517 s; the
    // 30th would land on the limit itself, where rounding could decide, so nothing is checked
    // there.
    Frames(29);  // 0.483 s
    EXPECT_TRUE(ref);
    Frames(2);
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, DisabledBehaviourGetsNoUpdatesAndStartsWhenEnabled) {
    Recorder* a = Make("a");
    Take();
    // Switched off before its first frame, so its Start is still owed. It must come after OnEnable
    // in the frame that follows enabling.
    a->enabled(false);
    Frames(2);
    EXPECT_EQ(Take(), (V{"a.OnDisable"}));
    a->enabled(true);
    Frames(1);
    EXPECT_EQ(Take(), (V{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

// A behaviour queued for its Start, held back before the pass, then let go after idle frames by
// each way that can let it go: it starts in the next frame.
TEST_F(Lifecycle, HeldBackStartRunsOnceLetGoAfterIdleFrames) {
    struct Case {
        const char* name;
        // Both take the holder so that the cases share one signature; only the reparenting case
        // uses it.
        std::function<void(Recorder*, GameObject*holder)> hold, release;
    };
    const Case cases[] = {
        {"enabling", [](Recorder* r, GameObject*) { r->enabled(false); },
         [](Recorder* r, GameObject*) { r->enabled(true); }},
        {"activation", [](Recorder* r, GameObject*) { r->gameObject()->SetActive(false); },
         [](Recorder* r, GameObject*) { r->gameObject()->SetActive(true); }},
        {"reparenting",
         [](Recorder* r, GameObject* holder) {
             // Here a stays switched on itself and is inactive only through its parent, so letting
             // it go changes no setting of its own.
             holder->SetActive(false);
             r->transform()->SetParent(holder->transform());
         },
         [](Recorder* r, GameObject*) { r->transform()->SetParent(nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* holder = GameObject::Create("holder");
        Recorder* a = Make("a");
        c.hold(a, holder);
        // Several passes go by in which the Start cannot run; the engine must not forget it
        // meanwhile.
        Frames(3);
        Take();
        c.release(a, holder);
        Frames(1);
        V seen = Take();
        // Exactly one: zero would mean the Start was lost while waiting, two that it was queued
        // again on release.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), "a.Start"), 1);
        // Clears the scene so that the next case starts without this one's objects.
        Object::DestroyImmediate(a->gameObject());
        Object::DestroyImmediate(holder);
    }
}

// A Start that switches on a behaviour queued before it: the waiting one starts a frame later.
TEST_F(Lifecycle, StartThatEnablesAnEarlierWaitingBehaviourStartsItNextFrame) {
    Recorder* a = Make("a");
    a->enabled(false);
    struct Enabler : MonoBehaviour {
        Recorder* target = nullptr;
        void Start() override { target->enabled(true); }
    };
    // b is made after a, so when b's Start enables a, the pass has already gone by a's place.
    GameObject::Create("b")->AddComponent<Enabler>()->target = a;
    Frames(1);
    // Drops the first frame's entries. A Start that came too early would be dropped with them, and
    // the count below would be 0.
    Take();
    Frames(1);
    V seen = Take();
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "a.Start"), 1);
}

TEST_F(Lifecycle, FixedStepsFollowScaledTime) {
    // Replaces the long step from SetUp, which would give a single fixed step per second.
    Time::fixedDeltaTime(0.02f);
    Make("a");
    // Reads through Take, so each case counts only its own FixedUpdates.
    auto countFixed = [&] {
        auto j = Take();
        return std::count(j.begin(), j.end(), "a.FixedUpdate");
    };
    Take();
    struct Case {
        float scale;
        long expected;
    };
    // The expected count is one second times the scale, divided by 0.02: scale 2 gives 100 and
    // scale 0.5 gives 25. At scale 0 frames go on but no fixed step is due.
    for (Case c : {Case{1.0f, 50}, Case{0.0f, 0}, Case{2.0f, 100}, Case{0.5f, 25}}) {
        Time::timeScale(c.scale);
        Frames(60);  // one second
        EXPECT_EQ(countFixed(), c.expected) << "time scale " << c.scale;
    }
}

TEST_F(Lifecycle, FixedDeltaInsideStepAndClampToMaximumDelta) {
    Time::fixedDeltaTime(0.02f);
    Recorder* a = Make("a");
    (void)a;
    Take();
    Frames(1, 2.0);  // a hitch of 2 s is clamped to a third of a second
    auto j = Take();
    // A third of a second holds 16 whole steps of 0.02 s (0.333 / 0.02 = 16.7). Unclamped, the
    // hitch would have caused about 100.
    EXPECT_EQ(std::count(j.begin(), j.end(), "a.FixedUpdate"), 16);
    EXPECT_NEAR(Time::deltaTime(), 1.0 / 3.0, 1e-6);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 2.0, 1e-6);
}

TEST_F(Lifecycle, ExceptionInHookIsLoggedAndFrameGoesOn) {
    Recorder* a = Make("a");
    Make("b");
    // a runs ahead of b in the same phase, so b.Update in the journal proves that the exception
    // ended only a's hook and not the pass.
    a->onUpdate = [](Recorder*) { throw std::runtime_error("boom"); };
    Take();
    Frames(1);
    auto j = Take();
    EXPECT_NE(std::find(j.begin(), j.end(), "b.Update"), j.end());
    EXPECT_TRUE(Debug::CaptureContains("boom", LogType::Exception));
}

TEST_F(Lifecycle, FindSeesActiveObjectsOnlyTransformFindSeesInactiveChildren) {
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", root->transform());
    GameObject::Create("b", a->transform());
    a->SetActive(false);
    EXPECT_EQ(GameObject::Find("root"), root);
    EXPECT_EQ(GameObject::Find("root/a"), nullptr);
    EXPECT_EQ(GameObject::Find("root/a/b"), nullptr);
    // Must stop the test on null, because the next line uses the result.
    ASSERT_NE(root->transform()->Find("a/b"), nullptr);
    EXPECT_EQ(root->transform()->Find("a/b")->name(), "b");
    EXPECT_EQ(root->transform()->Find("a/x"), nullptr);
    EXPECT_FALSE(a->activeInHierarchy());
    // b is inactive only because of its parent; its own setting, checked next, is still on.
    EXPECT_FALSE(a->transform()->GetChild(0)->gameObject()->activeInHierarchy());
    EXPECT_TRUE(a->transform()->GetChild(0)->gameObject()->activeSelf());
}

TEST_F(Lifecycle, GetComponentsAndFindObjectOfType) {
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", root->transform());
    Recorder* r = Make("c", child);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), r);
    child->SetActive(false);
    // Without the flag an inactive child is passed over, although it is the only match.
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), r);
    EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Recorder>(true), r);
    child->SetActive(true);
    EXPECT_EQ(FindObjectOfType<Recorder>(), r);
    // The search upwards begins at the behaviour's own object, so it finds the child's Transform
    // and not the root's.
    EXPECT_EQ(r->GetComponentInParent<Transform>(), child->transform());
}

// Each object's components before its children, depth first; an inactive branch only on request.
TEST_F(Lifecycle, ChildSearchesAgreeOnOrderAndActivity) {
    GameObject* root = GameObject::Create("root");
    GameObject* off = GameObject::Create("off", root->transform());
    GameObject* deep = GameObject::Create("deep", off->transform());
    GameObject* on = GameObject::Create("on", root->transform());
    Recorder* a = root->AddComponent<Recorder>();
    // Two behaviours of one class on one object: both must be found, in the order they were added.
    Recorder* a2 = root->AddComponent<Recorder>();
    Recorder* b = off->AddComponent<Recorder>();
    Recorder* c = deep->AddComponent<Recorder>();
    Recorder* d = on->AddComponent<Recorder>();
    off->SetActive(false);
    const struct {
        bool includeInactive;
        // With inactive ones included, c on deep comes before d on on, because the branch under
        // off is finished before its sibling. Without them the whole branch drops out, deep too,
        // though deep itself is switched on.
        std::vector<Recorder*> found;
    } cases[] = {{false, {a, a2, d}}, {true, {a, a2, b, c, d}}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.includeInactive);
        EXPECT_EQ(root->GetComponentsInChildren<Recorder>(k.includeInactive), k.found);
        std::vector<Recorder*> visited;
        // The visiting form must call back in the same order as the list returned above.
        root->ForEachComponentInChildren<Recorder>(k.includeInactive,
                                                   [&](Recorder* r) { visited.push_back(r); });
        EXPECT_EQ(visited, k.found);
        // Starting at the inactive object itself makes no exception: b is found only on request.
        EXPECT_EQ(off->GetComponentInChildren<Recorder>(k.includeInactive), k.includeInactive ? b : nullptr);
    }
}

}  // namespace

namespace {

class SeesState : public engine::MonoBehaviour {
public:
    // Starts as true so that the test also fails if OnDisable never runs.
    bool activeInDisable = true;
    void OnDisable() override { activeInDisable = gameObject()->activeInHierarchy(); }
};

TEST_F(Lifecycle, OnDisableAfterSetActiveFalseSeesTheObjectInactive) {
    engine::GameObject* parent = engine::GameObject::Create("p");
    auto* s = engine::GameObject::Create("c", parent->transform())->AddComponent<SeesState>();
    // Only the parent is switched off, so the child's state must already be brought up to date
    // when its OnDisable is called.
    parent->SetActive(false);
    EXPECT_FALSE(s->activeInDisable);
}

}  // namespace

}  // namespace lifecycle_test
