// The battle asset pools on a small tree of templates, and the low-end and rendering helpers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "battle/BaseSoldier.h"
#include "battle/BaseWeapon.h"
#include "boot/AssetsLoadConfig.h"
#include "boot/AssetsLoaderMgr.h"
#include "boot/AssetsManager.h"
#include "boot/AssetsReferenceMgr.h"
#include "boot/LowEndDeviceAdapter.h"
#include "boot/MeshCombineHelperEX.h"
#include "boot/MeshCombineHelperMgr.h"
#include "boot/PreLoadAssetsMgr.h"
#include "core/BitMaskOptions.h"
#include "core/PoolObjectMark.h"
#include "core/TaskCoroutineManager.h"
#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/ParticleSystem.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/UiSystem.h"
#include "platform/SdkMgr.h"
#include "support/EngineFixture.h"
#include "ui/UIMgr.h"

using engine::Debug;
using engine::GameObject;

namespace poolstest {

namespace fs = std::filesystem;

// Runs the pools against a temporary asset root holding four small templates. Options() writes
// them because the root must be filled and named when the runtime is configured; tests that need
// more files add them with Write().
class PoolFixture : public testsupport::EngineTest {
protected:
    engine::RuntimeOptions Options() override {
        Write("Effect/Spark.json", R"({"name": "Spark"})");
        Write("Prefabs/Weapons/Bow.json", R"({"name": "Bow", "components": {"BaseWeapon": {}}})");
        // Has no BaseWeapon on purpose: the template loads, yet no weapon can be taken from it.
        Write("Prefabs/Weapons/Stick.json", R"({"name": "Stick"})");
        // The single soldier template. There is none for enemies, which the soldier test uses for
        // its failing case.
        Write("Prefabs/Soldiers/Player/A1.json",
              R"({"name": "A1", "components": {"BaseSoldier": {"soldierAssetType": 0, "soldierType": 1}}})");
        engine::RuntimeOptions o;
        o.assetsRoot = tree.str();
        return o;
    }
    void SetUp() override {
        EngineTest::SetUp();
        engine::RegisterUiComponents();
        ::UIMgr::Instance();  // registers the game's template components
        Reset();
        Debug::ClearCapture();
        // Fetched after Reset(), so the pointer belongs to the instance the test goes on to use.
        assets = ::AssetsManager::Instance();
    }
    void TearDown() override {
        Reset();
        EngineTest::TearDown();
    }
    static void Reset() {
        ::AssetsManager::ResetForTests();
        ::AssetsLoaderMgr::ResetForTests();
        ::AssetsLoadConfig::ResetForTests();
        Fennick::PreLoadAssetsMgr::ResetForTests();
        Fennick::TaskCoroutineManager::ResetForTests();
        ::MeshCombineHelperMgr::ResetForTests();
        Fennick::SdkMgr::ResetForTests();
        ::UIMgr::ResetForTests();
    }
    void Write(const std::string& rel, const std::string& text) {
        fs::create_directories((tree.path() / rel).parent_path());
        std::ofstream(tree.path() / rel) << text;
    }
    // Counts the objects lying in a pool, not those handed out. at() throws for a pool that does
    // not exist, so a wrong name fails the test instead of reading as an empty pool.
    size_t Held(const std::string& pool) { return assets->assetsObjPool.at(pool)->Cache().size(); }

    testsupport::TempDir tree;
    ::AssetsManager* assets = nullptr;
};

// These empty classes give each suite its own name on one shared fixture. They hide the global
// classes of the same name in this namespace, hence the leading :: on ::AssetsManager and
// ::MeshCombineHelperMgr.
class AssetsManager : public PoolFixture {};
class LowEndDeviceAdapter : public PoolFixture {};
class MeshCombineHelperMgr : public PoolFixture {};

TEST_F(AssetsManager, AnEffectComesBackAfterItsLifetimeOfGameTime) {
    GameObject* spark = assets->ApplyEffect("Spark", 2);
    ASSERT_TRUE(spark);
    Frames(1);  // its mark starts
    // The lifetime is 2 s: after 1.9 s the effect is still out, and 0.2 s more brings it to 2.1 s
    // and back to its pool.
    Seconds(1.9);
    EXPECT_TRUE(spark->activeSelf());
    Seconds(0.2);
    EXPECT_FALSE(spark->activeSelf());
    EXPECT_EQ(Held("Spark"), 1u);
    EXPECT_TRUE(assets->battleEffects.empty()) << "back in its pool, no longer handed out";

    GameObject* again = assets->ApplyEffect("Spark", 2);
    // The same pointer shows that the pool handed out the returned object rather than a new copy.
    EXPECT_EQ(again, spark);
    Frames(1);
    // At scale 0 ten seconds of frames add nothing to the lifetime, five times over what would
    // otherwise end it.
    engine::Time::timeScale(0);
    Seconds(10);
    EXPECT_TRUE(again->activeSelf()) << "game time stands still";
    engine::Time::timeScale(1);
}

TEST_F(AssetsManager, AWeaponGivenBackTwiceIsHeldOnce) {
    BaseWeapon* bow = assets->ApplyWeapon<BaseWeapon>("Bow");
    ASSERT_TRUE(bow);
    EXPECT_EQ(assets->instancedWeapons.size(), 1u);
    EXPECT_TRUE(assets->RecyleWeapon(bow));
    EXPECT_FALSE(Debug::CaptureContains("回收武器失败 "));
    // The second return must log an error and leave the pool alone. Were the bow held twice, two
    // later requests could receive the same object.
    assets->RecyleWeapon(bow);
    EXPECT_TRUE(Debug::CaptureContains(
        "回收武器失败 " + std::to_string(bow->gameObject()->GetInstanceID()) + ",", engine::LogType::Error));
    EXPECT_EQ(Held("Bow"), 1u);

    // Two different failures: Stick has a template, so the pool exists but yields no weapon, while
    // Axe has no file and therefore no pool.
    EXPECT_FALSE(assets->ApplyWeapon<BaseWeapon>("Stick"));
    EXPECT_TRUE(Debug::CaptureContains("对象池中找不到武器 ", engine::LogType::Error));
    EXPECT_FALSE(assets->ApplyWeapon<BaseWeapon>("Axe"));
    EXPECT_TRUE(Debug::CaptureContains("没有武器对象池 Axe", engine::LogType::Error));
}

// The one-off copies and the weapon pool share one template, read from its file once.
TEST_F(AssetsManager, AWeaponTemplateIsReadOnceForItsCopiesAndItsPool) {
    BaseWeapon* first = assets->CreateWeaponCopy("Bow");
    ASSERT_TRUE(first);
    // With the file gone, any further bow has to come from the template already in memory.
    fs::remove(tree.path() / "Prefabs/Weapons/Bow.json");
    engine::Resources::UnloadUnusedAssets();  // what only a load cache held is gone
    BaseWeapon* second = assets->CreateWeaponCopy("Bow");
    ASSERT_TRUE(second);
    EXPECT_NE(first, second) << "the first is still out";
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_TRUE(assets->instancedWeapons.empty()) << "copies are no pool's";
    // The pool is first asked for here, after the file was removed, so this succeeds only if it
    // uses the template that the copies were made from.
    EXPECT_TRUE(assets->ApplyWeapon<BaseWeapon>("Bow"));
    EXPECT_FALSE(Debug::CaptureContains("没有武器"));
    EXPECT_FALSE(assets->CreateWeaponCopy("Axe"));
    EXPECT_TRUE(Debug::CaptureContains("没有武器模板 Axe", engine::LogType::Error));
}

TEST_F(AssetsManager, AnObjectWithoutAMarkIsDestroyed) {
    // The Ref turns false once its object is destroyed, which makes the destruction testable
    // without touching a dangling pointer.
    engine::Ref<GameObject> stray(GameObject::Create("Stray"));
    EXPECT_FALSE(assets->RecyleAsset(stray.get()));
    EXPECT_FALSE(stray);
    EXPECT_TRUE(Debug::CaptureContains("找不到对象池标记 Stray", engine::LogType::Error));
    // Null is answered with false as well, so callers may pass it.
    EXPECT_FALSE(assets->RecyleAsset(nullptr));

    GameObject* spark = assets->ApplyEffect("Spark", 5);
    // Taken while the effect is still out, so that its end can be observed after the pools are
    // disposed.
    engine::Ref<GameObject> orphan(spark);
    // The effect is handed out at this moment and loses the pool it would return to; giving it
    // back then returns false and the object ends up destroyed.
    assets->DisposeObjectPool();
    EXPECT_FALSE(assets->RecyleAsset(spark)) << "its pool is gone";
    EXPECT_FALSE(orphan);
}

TEST_F(AssetsManager, ASoldierIdByNameOrNumberSharesTheTemplateNotThePool) {
    BaseSoldier* byName = assets->ApplyNewSoldier(SoldierAssetType::Player, "A1");
    BaseSoldier* byNumber = assets->ApplyNewSoldier(SoldierAssetType::Player, "1");
    ASSERT_TRUE(byName && byNumber);
    EXPECT_NE(byName, byNumber);
    // Both ids resolve to one template, so the cache holds a single entry for Player.
    EXPECT_EQ(assets->soldiersAssetsCache[SoldierAssetType::Player].size(), 1u);
    // The pool key is the asset type plus the id exactly as passed, giving Player_A1 and Player_1.
    // A soldier returned to one pool is therefore not found through the other id.
    EXPECT_TRUE(assets->assetsObjPool.count("Player_A1"));
    EXPECT_TRUE(assets->assetsObjPool.count("Player_1"));
    EXPECT_TRUE(Debug::CaptureContains("Prefabs/Soldiers/Player/A1"));
    EXPECT_FALSE(assets->ApplyNewSoldier(SoldierAssetType::Player, "NoSuchType"));
    EXPECT_FALSE(assets->ApplyNewSoldier(SoldierAssetType::Enemy, "A1")) << "no enemy template";

    assets->RecyleSoldier(byName);
    EXPECT_EQ(Held("Player_A1"), 1u);
    // Player_A1 holds one copy at this point, so the request takes that one instead of making
    // another.
    EXPECT_EQ(assets->ApplyNewSoldier(SoldierAssetType::Player, "A1"), byName) << "the copy given back last";
}

TEST_F(AssetsManager, AMarkReturnThenRecyleAllLeavesEachObjectOnce) {
    GameObject* a = assets->ApplyEffect("Spark", 0.5f);
    GameObject* b = assets->ApplyEffect("Spark", 30);
    Frames(1);
    // After 0.6 s the first effect, with its 0.5 s lifetime, has gone back by itself; the second,
    // with 30 s, is still out.
    Seconds(0.6);
    EXPECT_FALSE(a->activeSelf());
    // Has to pass over the effect that already returned: the pool must hold 2 objects, not 3.
    assets->RecyleAllEffect();
    EXPECT_EQ(Held("Spark"), 2u);
    GameObject* first = assets->ApplyEffect("Spark", 1);
    GameObject* second = assets->ApplyEffect("Spark", 1);
    // Either order is fine, but a pool holding one object twice would hand out the same pointer
    // for both requests.
    EXPECT_NE(first, second);
    EXPECT_TRUE((first == a && second == b) || (first == b && second == a));
}

TEST_F(AssetsManager, InitAssetsSkipSoldiersAndStoryOnALaterStart) {
    // Of the four listed paths the soldier is left out in every case below. The story path appears
    // only when the record is new and comics are on.
    Write(
        "AssetsInit.txt",
        "Sound/bgm_main\nPrefabs/UI/Comics/Comics_1\nPrefabs/Soldiers/Player/A1\nPrefabs/UI/Story/story_1\n");
    Write("Config/Config.json", R"({"useComics": true})");
    auto* root = GameObject::Create("GameManager")->AddComponent<GameManager>();
    // A default PlayerData counts as a new record, which the first expectation relies on.
    root->PlayerData = std::make_shared<PlayerData>();
    const std::vector<std::string> all = {"Sound/bgm_main", "Prefabs/UI/Comics/Comics_1",
                                          "Prefabs/UI/Story/story_1"};
    const std::vector<std::string> later = {"Sound/bgm_main", "Prefabs/UI/Comics/Comics_1"};

    EXPECT_EQ(assets->GetInitAssetsPaths(), all) << "a new record with comics on";
    // Despite its name, the flag being true gives the shorter list of a later start; false gives
    // that of a new record.
    root->PlayerData->isFirstStart = true;
    EXPECT_EQ(assets->GetInitAssetsPaths(), later) << "a later start";
    root->PlayerData->isFirstStart = false;
    // Changes the loaded config in place; the file still says true. The flag is back to false, so
    // comics alone decide this case.
    ConfigManager::GetConfig()->useComics = false;
    EXPECT_EQ(assets->GetInitAssetsPaths(), later) << "comics off";
}

TEST_F(AssetsManager, StillFramesAreCachedAndAFailureIsKept) {
    int calls = 0;
    std::shared_ptr<engine::Texture2D> got;
    // The texture does not exist, so the callback receives null. That null is stored under the
    // path like a successful result.
    assets->GetStaticFrame("StaticFrame/Nothing", [&](std::shared_ptr<engine::Texture2D> t) {
        ++calls;
        got = t;
    });
    Frames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(got);
    ASSERT_TRUE(assets->StaticFrameMaps.count("StaticFrame/Nothing"));
    assets->GetStaticFrame("StaticFrame/Nothing", [&](std::shared_ptr<engine::Texture2D>) { ++calls; });
    // No frame runs between the request and this check, so the callback was made inside the call
    // itself.
    EXPECT_EQ(calls, 2) << "answered at once from the kept failure";
}

// ---------------------------------------------------------------- low-end devices

TEST_F(LowEndDeviceAdapter, ParticlesThinToOnePercentOnlyWithCodeTwo) {
    auto* root = GameObject::Create("GameManager")->AddComponent<GameManager>();
    root->VeryLowQualityMark = true;
    // Builds a parent and a child particle system, to show that the limits of children are
    // adjusted too.
    auto make = [&](int a, int b) {
        GameObject* fx = GameObject::Create("Fx");
        fx->AddComponent<engine::ParticleSystem>()->main().maxParticles = a;
        GameObject* child = GameObject::Create("Sparks", fx->transform());
        child->AddComponent<engine::ParticleSystem>()->main().maxParticles = b;
        return fx->AddComponent<Tolvex::LowEndDeviceAdapter>();
    };
    // Returns the limits with the parent's first, so {2, 0} reads as parent then child.
    auto limits = [](Tolvex::LowEndDeviceAdapter* a) {
        std::vector<int> out;
        for (auto* ps : a->gameObject()->GetComponentsInChildren<engine::ParticleSystem>())
            out.push_back(ps->main().maxParticles);
        return out;
    };

    // The low quality mark alone is not enough: without code 2 in the remote config the limits
    // stay.
    auto* without = make(250, 99);
    without->OnAdd(Fennick::BitMaskOptions::Option_1);
    EXPECT_EQ(limits(without), (std::vector<int>{250, 99})) << "no code 2";

    Fennick::SdkMgr::Instance()->remotePublishCfg = Fennick::RemotePublishCfg{};
    Fennick::SdkMgr::Instance()->remotePublishCfg->gameCfg->devCodeList = {2};
    auto* with = make(250, 99);
    with->OnAdd(Fennick::BitMaskOptions::Option_1);
    // One percent in whole numbers, rounded down: 250 becomes 2 and 99 becomes 0.
    EXPECT_EQ(limits(with), (std::vector<int>{2, 0}));
    EXPECT_TRUE(Debug::CaptureContains("maxParticles 111: "));
    EXPECT_TRUE(Debug::CaptureContains("maxParticles 222: "));

    // The other half of the condition: code 2 is still set, but without the low quality mark
    // nothing is thinned.
    root->VeryLowQualityMark = false;
    auto* notLow = make(250, 99);
    notLow->OnAdd(Fennick::BitMaskOptions::Option_1);
    EXPECT_EQ(limits(notLow), (std::vector<int>{250, 99}));
}

TEST_F(LowEndDeviceAdapter, ObjectsHideAtTheFirstOnAddOnly) {
    auto* root = GameObject::Create("GameManager")->AddComponent<GameManager>();
    root->VeryLowQualityMark = true;
    GameObject* scene = GameObject::Create("Scene");
    GameObject* tree = GameObject::Create("Tree", scene->transform());
    GameObject* wall = GameObject::Create("Wall", scene->transform());
    wall->AddComponent<engine::BoxCollider>();
    auto* adapter = scene->AddComponent<Tolvex::LowEndDeviceAdapter>();

    auto* late = GameObject::Create("Late")->AddComponent<Tolvex::LowEndDeviceAdapter>();
    GameObject* bush = GameObject::Create("Bush", late->transform());
    late->OnAdd(Fennick::BitMaskOptions::Option_1);
    // Option_3 is the option that hides children, as the next adapter shows, so the bush would
    // vanish if a second call were acted on. The call is still counted.
    late->OnAdd(Fennick::BitMaskOptions::Option_3);
    EXPECT_TRUE(bush->activeSelf()) << "a second OnAdd adjusts nothing";
    EXPECT_EQ(late->onAddCount, 2);

    adapter->OnAdd(Fennick::BitMaskOptions::Option_3);
    EXPECT_FALSE(tree->activeSelf());
    EXPECT_TRUE(wall->activeSelf()) << "children with a collider stay";

    GameObject* listed = GameObject::Create("Listed");
    GameObject* other = GameObject::Create("Other", listed->transform());
    auto* byList = listed->AddComponent<Tolvex::LowEndDeviceAdapter>();
    // The list is filled while Other is the only child, so index 0 is Other.
    byList->gameObjectArr = {listed->transform()->GetChild(0)->gameObject()};
    // Kept has no collider and would be hidden under the rule used for the scene above. It stays
    // because a filled gameObjectArr decides instead.
    GameObject* kept = GameObject::Create("Kept", listed->transform());
    byList->OnAdd(Fennick::BitMaskOptions::Option_3);
    EXPECT_FALSE(other->activeSelf());
    EXPECT_TRUE(kept->activeSelf());
}

// ---------------------------------------------------------------- merged meshes

namespace {

// A source object with a mesh of one triangle.
engine::MeshFilter* Source(const std::string& name, std::shared_ptr<engine::Mesh> mesh, engine::Vector3 at) {
    GameObject* go = GameObject::Create(name);
    go->transform()->position(at);
    auto* f = go->AddComponent<engine::MeshFilter>();
    f->sharedMesh = std::move(mesh);
    return f;
}

// Each call makes a new mesh with its own instance id, so two triangles with equal vertices still
// count as different meshes.
std::shared_ptr<engine::Mesh> Triangle() {
    auto m = std::make_shared<engine::Mesh>();
    m->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    m->subMeshes = {{0, 1, 2}};
    return m;
}

}  // namespace

TEST_F(MeshCombineHelperMgr, GroupsOfTheSameMeshesAndMaterialShareOneMergedMesh) {
    auto rock = Triangle(), moss = Triangle();
    auto material = std::make_shared<engine::Material>(nullptr);
    material->name = "M";
    // Sources sit at the same offsets from their helper wherever it stands, so both groups look
    // identical in helper space.
    auto makeHelper = [&](const std::string& name, engine::Vector3 at) {
        GameObject* go = GameObject::Create(name);
        go->transform()->position(at);
        go->AddComponent<engine::MeshFilter>();
        go->AddComponent<engine::MeshRenderer>();
        auto* helper = go->AddComponent<MeshCombineHelperEX>();
        helper->combineGroup.meshFilters = {Source(name + "/a", rock, at + engine::Vector3(2, 0, 0)),
                                            Source(name + "/b", moss, at + engine::Vector3(0, 3, 0))};
        helper->combineGroup.commonMaterial = material;
        return helper;
    };
    auto* one = makeHelper("One", {0, 0, 0});
    auto* two = makeHelper("Two", {10, 0, 0});
    // The key is built from the mesh ids in order and the material's name. Positions are not part
    // of it, so One and Two get the same key although they stand 10 units apart.
    std::string key = ::MeshCombineHelperMgr::GetCacheCombineGroupKey(one->combineGroup);
    EXPECT_EQ(key, "mf_" + std::to_string(rock->GetInstanceID()) + "_" +
                       std::to_string(moss->GetInstanceID()) + ",mat_M");

    one->CombineMesh(one->combineGroup);
    two->CombineMesh(two->combineGroup);
    auto merged = one->GetComponent<engine::MeshFilter>()->sharedMesh;
    ASSERT_TRUE(merged);
    EXPECT_EQ(two->GetComponent<engine::MeshFilter>()->sharedMesh, merged);
    EXPECT_EQ(merged->subMeshCount(), 1);
    EXPECT_EQ(merged->vertices.size(), 6u);
    // The second vertex of rock, (1,0,0), is moved by its source's offset (2,0,0) to (3,0,0). The
    // last vertex of moss, (0,1,0), is moved by (0,3,0) to (0,4,0).
    EXPECT_TRUE(engine::Approximately(merged->vertices[1], {3, 0, 0})) << "in the helper's own space";
    EXPECT_TRUE(engine::Approximately(merged->vertices[5], {0, 4, 0}));
    // The indices of the second triangle are shifted by the 3 vertices before it, from 0, 1, 2 to
    // 3, 4, 5, and both parts end in one submesh.
    EXPECT_EQ(merged->subMeshes[0], (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_FALSE(one->combineGroup.meshFilters[0]->gameObject()->activeSelf());
    EXPECT_EQ(one->GetComponent<engine::MeshRenderer>()->material(), material);

    // Cleared so that the count below covers just the two refused calls.
    Debug::ClearCapture();
    // Refused because the key is taken; the next call has a free key but a group that is already
    // stored. Either clash is enough.
    EXPECT_FALSE(::MeshCombineHelperMgr::Instance()->AddCacheCombineGroup(key, two->combineGroup));
    EXPECT_FALSE(::MeshCombineHelperMgr::Instance()->AddCacheCombineGroup("other", one->combineGroup));
    EXPECT_EQ(Debug::CaptureCount(engine::LogType::Error), 2u);
    EXPECT_TRUE(Debug::CaptureContains("AddCacheCombineGroup has key or value: other"));

    // Undoes the merge by hiding the helper's own object and showing the sources again.
    two->RecoverMesh();
    EXPECT_FALSE(two->gameObject()->activeSelf());
    EXPECT_TRUE(two->combineGroup.meshFilters[0]->gameObject()->activeSelf());
}

TEST(AssetsReferenceMgr, TheFourPathsHoldNothing) {
    auto* refs = Fennick::AssetsReferenceMgr::Instance();
    EXPECT_EQ(refs->mobileKitGBDict.size(), 4u);
    EXPECT_TRUE(refs->mobileKitGBDict.count("UI/Graphy"));
    // A known path and an unknown one both give null, so the result does not tell whether a path
    // is registered; the dictionary does.
    EXPECT_EQ(refs->GetMobileKitUIGB("UI/Graphy"), nullptr);
    EXPECT_EQ(refs->GetMobileKitUIGB("UI/Unknown"), nullptr);
}

}  // namespace poolstest
