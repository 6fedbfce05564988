// Named pools: spawn under a parent at a world position, give back, reuse the last given back.
#include "engine/ui/SpawnPool.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/core/SceneManager.h"

namespace spawn_pool_test {

namespace {

using namespace engine;

// Counts its wake-ups and enables, as a pooled toast would notice them.
class Probe : public MonoBehaviour {
public:
    int awakes = 0, enables = 0;
    void Awake() override { ++awakes; }
    void OnEnable() override { ++enables; }
};

class SpawnPool : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        prefab = Box("Tip", canvas(), {0, 0}, {100, 40});
        prefab->AddComponent<Probe>();
        prefab->SetActive(false);
        engine::SpawnPool::Create("Tip", prefab, 2);
    }
    GameObject* prefab = nullptr;
};

TEST_F(SpawnPool, SpawnAndDespawnReuseObjects) {
    EXPECT_EQ(engine::SpawnPool::CountAvailable("Tip"), 2);
    GameObject* overlay = Box("Overlay", canvas(), {100, 0}, {300, 300});
    Vector3 at = overlay->transform()->position();
    GameObject* a = engine::SpawnPool::Spawn("Tip", overlay->transform(), at);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->activeInHierarchy());
    EXPECT_EQ(a->transform()->parent(), overlay->transform());
    EXPECT_TRUE(Approximately(a->transform()->position(), at, 1e-4f));
    EXPECT_EQ(a->transformAs<RectTransform>()->anchoredPosition(), (Vector2{0, 0}));
    EXPECT_TRUE(engine::SpawnPool::IsSpawned(a));
    EXPECT_EQ(engine::SpawnPool::CountSpawned("Tip"), 1);

    EXPECT_TRUE(engine::SpawnPool::Despawn(a));
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(engine::SpawnPool::Despawn(a));        // given back already
    EXPECT_FALSE(engine::SpawnPool::Despawn(overlay));  // never from a pool
    GameObject* again = engine::SpawnPool::Spawn("Tip", canvas(), {0, 0, 0});
    EXPECT_EQ(again, a);  // the last one given back
    auto* probe = again->GetComponent<Probe>();
    EXPECT_EQ(probe->awakes, 1);
    EXPECT_EQ(probe->enables, 2);

    // More than the pool holds: new copies.
    GameObject* b = engine::SpawnPool::Spawn("Tip", canvas(), {0, 0, 0});
    GameObject* c = engine::SpawnPool::Spawn("Tip", canvas(), {0, 0, 0});
    EXPECT_NE(b, c);
    EXPECT_EQ(engine::SpawnPool::CountSpawned("Tip"), 3);
    Object::DestroyImmediate(c);  // destroyed by its user: no longer out, never back
    EXPECT_EQ(engine::SpawnPool::CountSpawned("Tip"), 2);
}

TEST_F(SpawnPool, UnknownPoolsAndMissingTemplatesGiveNothing) {
    Debug::ClearCapture();
    EXPECT_EQ(engine::SpawnPool::Spawn("Nope", canvas(), {0, 0, 0}), nullptr);
    EXPECT_TRUE(Debug::CaptureContains("no pool named 'Nope'", LogType::Error));
    EXPECT_FALSE(engine::SpawnPool::Create("X", "Prefabs/UI/Missing"));
    EXPECT_TRUE(engine::SpawnPool::Create("Row", "Prefabs/UI/Item_TestRow", 1));
    GameObject* row = engine::SpawnPool::Spawn("Row", canvas(), {0, 0, 0});
    ASSERT_NE(row, nullptr);
    EXPECT_NE(row->transform()->Find("BtnGet"), nullptr);
}

TEST_F(SpawnPool, PoolsOutliveSceneLoads) {
    SceneManager::RegisterScene("Next", [] {});
    SceneManager::LoadScene("Next");
    Frames(2);
    GameObject* a = engine::SpawnPool::Spawn("Tip", nullptr, {0, 0, 0});
    ASSERT_NE(a, nullptr);
    engine::SpawnPool::DestroyAll();
    EXPECT_FALSE(engine::SpawnPool::Exists("Tip"));
    EXPECT_TRUE(a->activeSelf());  // what was out stays
}

}  // namespace

}  // namespace spawn_pool_test
