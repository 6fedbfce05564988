/*
 * Checks two kinds of reuse. An ObjectPool copies a template, marks the copy with its pool id and,
 * when it is given back, deactivates it and parks it under a holder below the ObjectPools root;
 * the copy given back last is handed out first. The mark can also return its object by itself
 * after a delay, through AssetsManager. PoolManager is simpler: a static queue per type that hands
 * out plain shared objects, oldest first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "boot/AssetsManager.h"
#include "core/ObjectPool.h"
#include "core/PoolManager.h"
#include "core/PoolObjectMark.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/World.h"
#include "support/EngineFixture.h"

namespace object_pool_test {

namespace {

class Bullet : public engine::MonoBehaviour {
public:
    int damage = 0;
    ENGINE_COMPONENT_FIELDS(Bullet, engine::MonoBehaviour, damage)
};

// Named after the class under test; the class itself is ::ObjectPool here.
class ObjectPool : public testsupport::EngineTest {
protected:
    // The template is built inside a PrefabScope, which ends with this function. Its damage of 7
    // differs from the default 0, so a copy that lost its field values would show.
    void SetUp() override {
        EngineTest::SetUp();
        engine::PrefabScope scope;
        templ = engine::GameObject::Create("Bullet");
        templ->AddComponent<Bullet>()->damage = 7;
    }
    engine::GameObject* templ = nullptr;
};

// Gives null both when the root does not exist and when it has no child with that id.
engine::Transform* Holder(const std::string& poolId) {
    engine::GameObject* root = engine::GameObject::Find("ObjectPools");
    return root ? root->transform()->Find(poolId) : nullptr;
}

TEST_F(ObjectPool, ReusesTheCopyGivenBack) {
    auto pool = ::ObjectPool<engine::GameObject>::CreateObjectPool("bullets", templ);
    ASSERT_NE(Holder("bullets"), nullptr);
    engine::GameObject* first = pool->Apply();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, templ);
    ASSERT_NE(first->GetComponent<PoolObjectMark>(), nullptr);
    EXPECT_EQ(first->GetComponent<PoolObjectMark>()->host_pool_id, "bullets");
    EXPECT_EQ(first->GetComponent<Bullet>()->damage, 7);
    EXPECT_TRUE(first->activeSelf());

    pool->Recyle(first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(first->transform()->parent(), Holder("bullets"));
    EXPECT_EQ(pool->Cache().size(), 1u);

    // Moves the parked copy away from its holder, so the next Apply has to detach it from whatever
    // parent it has by then. The mark is also not added a second time on reuse.
    engine::Transform* somewhere = engine::GameObject::Create("parent")->transform();
    first->transform()->SetParent(somewhere);
    EXPECT_EQ(pool->Apply(), first);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->transform()->parent(), nullptr);  // detached to the top level
    EXPECT_EQ(first->GetComponents<PoolObjectMark>().size(), 1u);
}

TEST_F(ObjectPool, HandsOutLastInFirstOut) {
    auto pool = ::ObjectPool<engine::GameObject>::CreateObjectPool("bullets", templ);
    engine::GameObject* a = pool->Apply();
    engine::GameObject* b = pool->Apply();
    EXPECT_NE(a, b);
    pool->Recyle(a);
    pool->Recyle(b);
    EXPECT_EQ(pool->Apply(), b);
    EXPECT_EQ(pool->Apply(), a);
    EXPECT_NE(pool->Apply(), nullptr);  // empty again: a new copy
}

// A null or destroyed entry still takes a place in the cache. Apply removes it and returns null
// instead of making a new copy, so callers must check the result. Here the null lies on top of a
// and comes out first; a is destroyed while parked and uses up the second call.
TEST_F(ObjectPool, EmptyAndDestroyedEntriesGiveNone) {
    auto pool = ::ObjectPool<engine::GameObject>::CreateObjectPool("bullets", templ);
    engine::GameObject* a = pool->Apply();
    pool->Recyle(a);
    pool->Recyle(nullptr);
    EXPECT_EQ(pool->Apply(), nullptr);
    engine::Object::DestroyImmediate(a);
    EXPECT_EQ(pool->Apply(), nullptr);
    EXPECT_TRUE(pool->Cache().empty());

    // The given object has no Bullet component, so the pool ends up without a template and has
    // nothing to copy.
    auto wrong = ::ObjectPool<Bullet>::CreateObjectPool("wrong", engine::GameObject::Create("not a bullet"));
    EXPECT_EQ(wrong->Template(), nullptr);
    EXPECT_EQ(wrong->Apply(), nullptr);
}

// The pool hands out the component, but copying, deactivating and parking apply to the whole game
// object that carries it.
TEST_F(ObjectPool, ComponentPools) {
    auto pool = ::ObjectPool<Bullet>::CreateObjectPool("bullet components", templ->GetComponent<Bullet>());
    Bullet* shot = pool->Apply();
    ASSERT_NE(shot, nullptr);
    EXPECT_NE(shot->gameObject(), templ);
    EXPECT_EQ(shot->damage, 7);
    EXPECT_EQ(shot->GetComponent<PoolObjectMark>()->host_pool_id, "bullet components");
    pool->Recyle(shot);
    EXPECT_FALSE(shot->gameObject()->activeSelf());
    EXPECT_EQ(shot->transform()->parent(), Holder("bullet components"));
    EXPECT_EQ(pool->Apply(), shot);
}

// The Refs turn false once their object is destroyed, so they can be tested after Dispose where
// raw pointers would dangle. The copy still handed out is not the pool's to destroy and survives,
// as does the shared root.
TEST_F(ObjectPool, DisposeDestroysKeptCopiesAndTheHolder) {
    auto pool = ::ObjectPool<engine::GameObject>::CreateObjectPool("bullets", templ);
    engine::Ref<engine::GameObject> a = pool->Apply();
    engine::Ref<engine::GameObject> b = pool->Apply();
    engine::Ref<engine::GameObject> out = pool->Apply();
    pool->Recyle(a.get());
    pool->Recyle(b.get());
    engine::Ref<engine::Transform> holder = Holder("bullets");
    pool->Dispose();
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_TRUE(out);
    EXPECT_EQ(pool->Template(), nullptr);
    Frames(1);
    EXPECT_FALSE(holder);
    EXPECT_TRUE(out);
    EXPECT_NE(engine::GameObject::Find("ObjectPools"), nullptr);
}

TEST_F(ObjectPool, AutoRecycleHandsTheObjectToTheAssetManagerOnTheFixedStep) {
    // The manager is a single shared instance, so it is reset here and at the end to keep its
    // pools out of other tests. That also ends the life of the pool reference taken below.
    AssetsManager::ResetForTests();
    AssetsManager* assets = AssetsManager::Instance();
    assets->CreateObjectPool("bullets", templ);
    auto& pool = *assets->assetsObjPool.at("bullets");
    engine::GameObject* shot = assets->ApplyAsset("bullets");
    PoolObjectMark* mark = shot->GetComponent<PoolObjectMark>();
    Frames(1);  // Start
    // With a delay of 0.1, the object is still out after 0.05 and back by 0.15. Timer and flag are
    // cleared on return; a leftover timer would send the reused copy back too early in the second
    // round.
    mark->EnableAutoRecyle(0.1f);
    Seconds(0.05);
    EXPECT_TRUE(pool.Cache().empty());
    Seconds(0.1);
    ASSERT_EQ(pool.Cache().size(), 1u);
    EXPECT_EQ(pool.Cache()[0].get(), shot);
    EXPECT_FALSE(mark->autoRecyle);
    EXPECT_EQ(mark->autoRecyleTimer, 0);
    EXPECT_FALSE(shot->activeSelf());

    // A reused copy counts afresh.
    EXPECT_EQ(assets->ApplyAsset("bullets"), shot);
    mark->EnableAutoRecyle(0.1f);
    Seconds(0.05);
    EXPECT_TRUE(pool.Cache().empty());
    Seconds(0.1);
    EXPECT_EQ(pool.Cache().size(), 1u);
    AssetsManager::ResetForTests();
}

// If a were held twice, two callers could receive the same object. The repeat is logged and
// ignored, so the cache holds a and b, and the third Apply has to make a new copy.
TEST_F(ObjectPool, ACopyGivenBackTwiceIsHeldOnce) {
    auto pool = ::ObjectPool<engine::GameObject>::CreateObjectPool("bullets", templ);
    engine::GameObject* a = pool->Apply();
    engine::GameObject* b = pool->Apply();
    pool->Recyle(a);
    pool->Recyle(a);
    EXPECT_TRUE(engine::Debug::CaptureContains("bullets: already holds"));
    pool->Recyle(b);
    EXPECT_EQ(pool->Cache().size(), 2u);
    EXPECT_EQ(pool->Apply(), b);
    EXPECT_EQ(pool->Apply(), a);
    EXPECT_NE(pool->Apply(), a) << "the pool is empty: a new copy";
}

}  // namespace

namespace {
struct AssetTask {
    std::string path;
};
}  // namespace

// The queue is static and shared by all users of the type, so it is reset before and after.
// Objects come back with their old contents, which means the caller must overwrite stale fields
// such as path.
TEST(PoolManager, QueuesObjectsForReuse) {
    using Pool = Fennick::PoolManager<AssetTask>;
    Pool::Reset();
    std::shared_ptr<AssetTask> a = Pool::alloc();
    std::shared_ptr<AssetTask> b = Pool::alloc();
    EXPECT_NE(a, b);  // an empty queue always makes a fresh one
    a->path = "kept";
    Pool::recycle(a);
    Pool::recycle(b);
    std::shared_ptr<AssetTask> again = Pool::alloc();
    EXPECT_EQ(again, a);  // first in, first out, unchanged
    EXPECT_EQ(again->path, "kept");
    EXPECT_EQ(Pool::alloc(), b);
    // The queue is empty again, so a new object is made. The test still holds a, so the new one
    // cannot have the same address by chance.
    EXPECT_NE(Pool::alloc(), a);
    Pool::Reset();
}

}  // namespace object_pool_test
