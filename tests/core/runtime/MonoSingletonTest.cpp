/*
 * Checks the life cycle of several singleton bases through small subclasses: how an instance is
 * made, found again, replaced, kept over a scene load and let go. The hook and creation counters
 * in the subclasses show which path an access took, because the returned pointer alone can't tell
 * a creation from a finding. ResetForTests forgets the held pointer and leaves a scene object
 * alive, so a test can force a lookup. The holders are static, so the fixture clears them before
 * and after each test.
 */
#include <gtest/gtest.h>

#include "RuntimeFixture.h"
#include "core/DontDestroy.h"
#include "core/ManagerSingleton.h"
#include "core/MonoSingleton.h"
#include "core/Singleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

using engine::GameObject;
using engine::Object;
using engine::Ref;

namespace runtime_tests {

class GameMgr : public ::MonoSingleton<GameMgr> {
public:
    static constexpr const char* kTypeName = "Game.GameMgr";
    // Counted per object, so a newly created manager starts again from 0 and shows only its own
    // hooks.
    int hooks = 0;

protected:
    void onGetInstance() override { ++hooks; }
};

class FrameworkMgr : public ::Fennick::MonoSingleton<FrameworkMgr> {
public:
    static constexpr const char* kTypeName = "Fennick.FrameworkMgr";
    int hooks = 0;
    int awakes = 0;
    void OnAwake() override { ++awakes; }

protected:
    void onGetInstance() override { ++hooks; }
};

class PlainMgr : public ::Singleton<PlainMgr> {
public:
    // Static, because the counts must outlive the object that DestroyInstance ends.
    static inline int created = 0, destroyed = 0;

protected:
    void OnGetNewInstance() override { ++created; }
    void OnDestroyInstance() override { ++destroyed; }
};

class FrameworkPlain : public ::Fennick::Singleton<FrameworkPlain> {
public:
    static inline int created = 0;

protected:
    void OnGetInstance() override { ++created; }
};

class Account : public ::DontDestroy<Account> {};

class TaskMgr : public ::Fennick::ManagerSingleton<TaskMgr> {
public:
    static constexpr const char* kTypeName = "Fennick.TaskMgr";
};

class MonoSingleton : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        ResetAll();
    }
    // The base goes down first, so whatever it still leaves in the holders is cleared by the reset
    // after it.
    void TearDown() override {
        RuntimeTest::TearDown();
        ResetAll();
    }
    static void ResetAll() {
        GameMgr::ResetForTests();
        FrameworkMgr::ResetForTests();
        PlainMgr::ResetForTests();
        // Zeroed after the reset, so a hook that runs during the reset can't be counted in the
        // next test.
        PlainMgr::created = PlainMgr::destroyed = 0;
        FrameworkPlain::ResetForTests();
        FrameworkPlain::created = 0;
        Account::ResetForTests();
        TaskMgr::ResetForTests();
    }
    // The scene's builder is empty, so objects found afterwards come from before the load. Loading
    // is asynchronous, and the one frame lets it take place before the caller checks survival.
    void LoadScene(const std::string& name) {
        engine::SceneManager::RegisterScene(name, [] {});
        engine::SceneManager::LoadSceneAsync(name);
        Frames(1);
    }
};

TEST_F(MonoSingleton, FirstUseCreatesOneObjectNamedAfterTheClassThatSurvivesSceneLoads) {
    GameMgr* mgr = GameMgr::Instance();
    ASSERT_NE(mgr, nullptr);
    EXPECT_EQ(mgr->gameObject()->name(), "Game.GameMgr");
    EXPECT_EQ(GameMgr::Instance(), mgr);
    EXPECT_EQ(mgr->hooks, 1);
    // A Ref turns false once its object is destroyed, which the raw pointer can't show.
    Ref<GameMgr> kept(mgr);
    LoadScene("Next");
    EXPECT_TRUE(kept);
    EXPECT_EQ(GameMgr::Instance(), mgr);
    EXPECT_EQ(engine::FindObjectsOfType<GameMgr>().size(), 1u);
}

TEST_F(MonoSingleton, AnObjectPlacedInTheSceneIsFoundAndAFoundObjectGetsNoFurtherHook) {
    GameMgr* placed = GameObject::Create("placed")->AddComponent<GameMgr>();
    EXPECT_EQ(GameMgr::HeldInstance(), placed);  // its creation step took it
    // Only the holder is emptied; the object stays in the scene, so the next access has to look it
    // up.
    GameMgr::ResetForTests();
    EXPECT_EQ(GameMgr::Instance(), placed);
    // The single run belongs to the object's creation; the lookup after the reset added none.
    EXPECT_EQ(placed->hooks, 1);
    EXPECT_EQ(GameObject::Find("Game.GameMgr"), nullptr);
}

TEST_F(MonoSingleton, ASecondObjectTakesOverAndTheFirstStaysAlive) {
    Ref<GameMgr> first(GameMgr::Instance());
    // Adding the component is enough to replace the held instance, with no call to Instance.
    GameMgr* second = GameObject::Create("second")->AddComponent<GameMgr>();
    EXPECT_EQ(GameMgr::Instance(), second);
    EXPECT_TRUE(first);
}

TEST_F(MonoSingleton, CloseDestroysTheObjectOfTheClassNameAtTheEndOfTheFrame) {
    Ref<GameMgr> first(GameMgr::Instance());
    // The object was created by Instance and so bears the class name by which Close picks what to
    // destroy. The holder is empty at once, before the object goes.
    GameMgr::Close();
    EXPECT_EQ(GameMgr::HeldInstance(), nullptr);
    EXPECT_TRUE(first);  // destruction waits for the frame
    Frames(1);
    EXPECT_FALSE(first);
    GameMgr* again = GameMgr::Instance();
    EXPECT_NE(again, nullptr);
    EXPECT_EQ(again->hooks, 1);
}

TEST_F(MonoSingleton, CloseOfAnObjectUnderAnotherNameOnlyForgetsIt) {
    GameMgr* placed = GameObject::Create("other name")->AddComponent<GameMgr>();
    // The held object is called "other name", so nothing matches the class name and only the
    // holder changes.
    GameMgr::Close();
    Frames(1);
    EXPECT_TRUE(Ref<GameMgr>(placed));
    EXPECT_EQ(GameMgr::HeldInstance(), nullptr);
    EXPECT_EQ(GameMgr::Instance(), placed);
}

TEST_F(MonoSingleton, FrameworkFlavourRunsItsHookTwiceOnCreationAndOnEveryFindingAccess) {
    FrameworkMgr* mgr = FrameworkMgr::Instance();
    EXPECT_EQ(mgr->gameObject()->name(), "Fennick.FrameworkMgr");
    // One creating access runs the hook twice here, while GameMgr counts 1.
    EXPECT_EQ(mgr->hooks, 2);
    EXPECT_EQ(mgr->awakes, 1);
    FrameworkMgr::Instance();
    EXPECT_EQ(mgr->hooks, 2);  // held: no hook
    FrameworkMgr::ResetForTests();
    EXPECT_EQ(FrameworkMgr::Instance(), mgr);  // found again
    // The 2 runs of the creation plus 1 for the access that found the object.
    EXPECT_EQ(mgr->hooks, 3);
    Ref<FrameworkMgr> kept(mgr);
    LoadScene("Next");
    EXPECT_TRUE(kept);
}

TEST_F(MonoSingleton, FrameworkCloseDestroysTheHeldObjectWhateverItsNameAndDoesNothingWhenNoneIsHeld) {
    FrameworkMgr::Close();  // nothing held: nothing happens
    // The new component is held at once, and Close below goes by that held object, not by the name
    // "elsewhere".
    Ref<FrameworkMgr> placed(GameObject::Create("elsewhere")->AddComponent<FrameworkMgr>());
    FrameworkMgr::Close();
    EXPECT_EQ(FrameworkMgr::HeldInstance(), nullptr);
    Frames(1);
    EXPECT_FALSE(placed);
}

TEST_F(MonoSingleton, PlainSingletonIsNewAfterDestroyInstance) {
    PlainMgr* first = PlainMgr::Instance();
    EXPECT_EQ(PlainMgr::Instance(), first);
    EXPECT_EQ(PlainMgr::created, 1);
    first->DestroyInstance();
    EXPECT_EQ(PlainMgr::destroyed, 1);
    PlainMgr* second = PlainMgr::Instance();
    // The counter below proves that this is a new object; comparing addresses would not, since an
    // allocator may hand out the same one again.
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(PlainMgr::created, 2);

    EXPECT_EQ(FrameworkPlain::Instance(), FrameworkPlain::Instance());
    EXPECT_EQ(FrameworkPlain::created, 1);
}

TEST_F(MonoSingleton, DontDestroyNeitherLooksUpNorCreates) {
    // Asking before one is placed answers null and, as the next check shows, leaves no object
    // behind.
    EXPECT_EQ(Account::Instance(), nullptr);
    EXPECT_TRUE(engine::FindObjectsOfType<Account>().empty());
    Account* placed = GameObject::Create("AccountManager")->AddComponent<Account>();
    EXPECT_EQ(Account::Instance(), placed);
    LoadScene("Next");
    EXPECT_EQ(Account::Instance(), placed);
    // Destroyed within the call, so the holder must be empty without a frame in between.
    Object::DestroyImmediate(placed->gameObject());
    EXPECT_EQ(Account::Instance(), nullptr);
}

TEST_F(MonoSingleton, ManagerSingletonIsKeptAcrossScenesAndReleasedAtOnce) {
    TaskMgr::ReleaseInstance();  // nothing held: nothing happens
    Ref<TaskMgr> mgr(TaskMgr::Instance());
    EXPECT_EQ(mgr->gameObject()->name(), "Fennick.TaskMgr");
    LoadScene("Next");
    EXPECT_TRUE(mgr);
    // No frame runs before the next check: unlike Close, the release doesn't wait for the end of
    // the frame.
    TaskMgr::ReleaseInstance();
    EXPECT_FALSE(mgr);
    EXPECT_NE(TaskMgr::Instance(), nullptr);
}

TEST_F(MonoSingleton, ResetForgetsEveryHeldInstance) {
    GameMgr::Instance();
    PlainMgr* plain = PlainMgr::Instance();
    (void)plain;
    GameMgr::ResetForTests();
    PlainMgr::ResetForTests();
    EXPECT_EQ(GameMgr::HeldInstance(), nullptr);
    PlainMgr::Instance();
    // The reset leaves the counter alone: 1 from the first access plus 1 for the new instance.
    EXPECT_EQ(PlainMgr::created, 2);
}

}  // namespace runtime_tests
