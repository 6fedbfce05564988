/*
 * Drives the battle scenes, the finger pan and the press raycast through real engine frames and
 * checks the state they leave behind. The shared fixture fills the configs and registers the
 * scenes first; a test then loads a scene by name and reads its root back from the battle manager.
 * Scene creation reads epoch, quality, shadow setting and battle mode, so a test sets these before
 * it loads and loads again after a change. The fading tests build a bare scene root by hand
 * instead, so that every ray can be worked out from a few positions. The press test needs no scene
 * and runs on an engine runtime of its own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BasePVPAI.h"
#include "battle/BaseSoldier.h"
#include "battle/BattleGameScene.h"
#include "battle/BattleManager.h"
#include "battle/DragCamera.h"
#include "battle/PressRaycast.h"
#include "battle/SoldierGroup.h"
#include "boot/AssetsManager.h"
#include "boot/LowEndDeviceAdapter.h"
#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Light.h"
#include "engine/core/Material.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ScreenTestSupport.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CameraShake.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Screen.h"
#include "support/BattleTestUnit.h"
#include "ui/UIMgr.h"

namespace battle_game_scene_test {

using engine::Vector3;

// Base for the tests that need a battle scene or its configs. Managers reached through Instance()
// outlive a single test, so what SetUp and the tests put into them has to be undone in TearDown.
class SceneFixture : public uitest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The pan distances expected below are worked out for a width of 750, so the size is fixed
        // here.
        engine::Screen::SetResolution(750, 1334);
        // The fixture class that shares this name is declared further down, so here the plain name
        // still finds the global scene class.
        BattleGameScene::RegisterScenes();
        configs = engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
        // LoadScene replaces the objects of the old scene. Tests that load several scenes need
        // this config holder to survive each change.
        engine::Object::DontDestroyOnLoad(configs->gameObject());
        configs->battleConfig->Init();
        configs->skillConfig->Init();
    }
    void TearDown() override {
        // These holders are emptied while the engine of the base fixture is still running; the
        // base teardown therefore comes last.
        UIMgr::ResetForTests();
        AssetsManager::ResetForTests();
        ScreenTest::TearDown();
    }
    ::BattleGameScene* Load(const std::string& name) {
        engine::SceneManager::LoadScene(name);
        // One frame runs between the request and the reading of the root. The result can be null,
        // so a test that goes on to use it should assert first.
        Frames(1);
        return BattleManager::Instance()->GameSceneRoot();
    }
    // Makes the player data that scene creation reads. Call it before Load: a scene built without
    // it gets the camera height of epoch 1, which is 18.
    GameManager* Root(int epoch) {
        auto* root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        // One test keeps changing this object between loads, so it must not go down with the first
        // scene.
        engine::Object::DontDestroyOnLoad(root->gameObject());
        root->PlayerData = std::make_shared<PlayerData>();
        root->PlayerData->epoch = epoch;
        return root;
    }
    static std::vector<engine::GameObject*> Tagged(const std::string& tag) {
        return engine::GameObject::FindGameObjectsWithTag(tag);
    }

    // Not owned by the fixture: the component belongs to its game object.
    ConfigManager* configs = nullptr;
};

// gtest names a suite after its fixture class, and this one hides the scene class of the same
// name. Tests in this suite must therefore write ::BattleGameScene for the real one. DragCamera
// below has the same need.
class BattleGameScene : public SceneFixture {};
class DragCamera : public SceneFixture {};

// Loads each registered scene in turn and checks first the parts they share, then the extras that
// depend on the end of the name.
TEST_F(BattleGameScene, EveryBattleSceneBuildsWithItsParts) {
    for (const std::string& name : ::BattleGameScene::SceneNames()) {
        SCOPED_TRACE(name);
        // Without this the two zero counts below would also include messages from the scenes
        // before this one.
        engine::Debug::ClearCapture();
        ::BattleGameScene* scene = Load(name);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name, name);
        EXPECT_EQ(engine::Debug::CaptureCount(engine::LogType::Warning), 0u);
        EXPECT_EQ(engine::Debug::CaptureCount(engine::LogType::Error), 0u);

        // The parts are dereferenced below, so a missing one has to stop the test here. An ASSERT
        // leaves the whole test body, so the remaining scenes are then not checked.
        ASSERT_TRUE(scene->RenderCamreas && scene->PCGroup && scene->AIGroup && scene->PlaceArea &&
                    scene->skillUsed);
        // Loading alone leaves the side empty. The group is added by onLoadBattleScene, which this
        // test does not call.
        EXPECT_EQ(scene->PCGroup->childCount(), 0) << "the group object comes with the scene step";
        EXPECT_EQ(scene->AIGroup->gameObject()->name(), "AIGroups");
        // No player data exists in this test, so the first height, 18, applies to both the start
        // and the end of the glide.
        EXPECT_FLOAT_EQ(scene->RenderCamreas->position().y, 18) << "epoch 1";
        EXPECT_FLOAT_EQ(scene->RenderCameraEndPos.y, 18);
        engine::Camera* main = BattleManager::Instance()->BattleMainCamera();
        ASSERT_NE(main, nullptr);
        EXPECT_EQ(engine::Camera::main(), main);
        EXPECT_NE(main->GetComponent<engine::CameraShake>(), nullptr);
        EXPECT_FALSE(main->allowDynamicResolution());
        ASSERT_NE(BattleManager::Instance()->HighLayerCamera(), nullptr);
        EXPECT_EQ(scene->HighLightingCamrea.get(), BattleManager::Instance()->HighLayerCamera());
        EXPECT_TRUE(scene->shadow_light);

        int grounds = 0;
        for (auto* surface : engine::FindObjectsOfType<engine::NavMeshSurface>()) {
            EXPECT_EQ(surface->gameObject()->layer(), engine::LayerMask::NameToLayer("BattleGround"));
            EXPECT_NE(surface->GetComponent<engine::BoxCollider>(), nullptr);
            ++grounds;
        }
        // Exactly one walkable surface per scene. A second one would also mean that the scene
        // loaded before had not been cleared away.
        EXPECT_EQ(grounds, 1);
        auto adapters = engine::FindObjectsOfType<Tolvex::LowEndDeviceAdapter>();
        ASSERT_EQ(adapters.size(), 1u);
        EXPECT_EQ(adapters[0]->options, 4);
        EXPECT_EQ(adapters[0]->onAddCount, 1);

        // The last word of the name decides the extras: Scene_grass_forest must have fading trees,
        // a river scene trigger volumes, a narrow scene two carving walls, and a scene ending in
        // plain none of these.
        const bool forest = name.ends_with("forest"), river = name.ends_with("river"),
                   narrow = name.ends_with("narrow");
        // Compares both directions at once: a forest without trees fails, and so does any other
        // scene that has them.
        EXPECT_EQ(Tagged("FadeObs").empty(), !forest);
        for (engine::GameObject* tree : Tagged("FadeObs")) {
            EXPECT_NE(tree->GetComponent<engine::BoxCollider>(), nullptr);
            EXPECT_FALSE(tree->GetComponent<engine::MeshRenderer>()->materials().empty());
        }
        EXPECT_EQ(Tagged("river").empty(), !river);
        for (engine::GameObject* volume : Tagged("river"))
            EXPECT_TRUE(volume->GetComponent<engine::BoxCollider>()->isTrigger());
        // Counts only obstacles that carve the nav mesh; others may be present without failing the
        // test.
        int walls = 0;
        for (auto* obstacle : engine::FindObjectsOfType<engine::NavMeshObstacle>())
            walls += obstacle->carving() ? 1 : 0;
        EXPECT_EQ(walls, narrow ? 2 : 0);
    }
}

// Walks one scene through several settings. Each block changes the settings first and then loads
// again, because the checks are on what creation made of them.
TEST_F(BattleGameScene, CreationFitsTheEpochAndTheDevice) {
    GameManager* root = Root(3);
    root->LowQualityMark = true;
    ConfigManager::GetConfig()->openShadow = false;
    ::BattleGameScene* scene = Load("Scene_grass_plain");
    ASSERT_NE(scene, nullptr);
    // Epoch 3 reads index 2 of the height table, which holds 19.
    EXPECT_FLOAT_EQ(scene->RenderCamreas->position().y, 19) << "cameraHeight[epoch - 1]";
    EXPECT_FLOAT_EQ(scene->RenderCameraEndPos.y, 19);
    EXPECT_EQ(scene->skillUsed->gameObject()->layer(), 0);
    EXPECT_FALSE(scene->HighLightingCamrea->gameObject()->activeSelf())
        << "no highlight camera in low quality";
    // Comparing the masked value with the whole mask demands both layer bits; a plain non-zero
    // test would pass with one. With the highlight camera off, the main camera has to draw both
    // layers itself.
    const int both = engine::LayerMask::GetMask({"Default", "ForceHighLight"});
    EXPECT_EQ(BattleManager::Instance()->BattleMainCamera()->cullingMask() & both, both);
    EXPECT_EQ(scene->shadow_light->shadows(), engine::LightShadows::None);

    // A world-boss battle of an early epoch highlights the default layer only; shadows stay on.
    root->LowQualityMark = false;
    // Epoch 2 lies below the limit of 3 tested further down, so the highlight camera takes Default
    // alone. The main camera draws neither of the two layers while the highlight camera is on.
    root->PlayerData->epoch = 2;
    ConfigManager::GetConfig()->openShadow = true;
    BattleManager::Instance()->CurBattleMode = BattleMode::WORLDBOSS;
    scene = Load("Scene_grass_plain");
    EXPECT_TRUE(scene->HighLightingCamrea->gameObject()->activeSelf());
    EXPECT_EQ(scene->HighLightingCamrea->cullingMask(), engine::LayerMask::GetMask({"Default"}));
    EXPECT_EQ(BattleManager::Instance()->BattleMainCamera()->cullingMask() & both, 0);
    EXPECT_NE(scene->shadow_light->shadows(), engine::LightShadows::None);

    // Only the epoch changes here, so the wider mask must come from it and not from the mode,
    // which is still the world boss.
    root->PlayerData->epoch = 3;
    scene = Load("Scene_grass_plain");
    EXPECT_EQ(scene->HighLightingCamrea->cullingMask(), both) << "from epoch 3 on, as the scene sets it";
    // The mode is kept by the manager and not by the scene, so it would carry over into the next
    // load.
    BattleManager::Instance()->CurBattleMode = BattleMode::NOT_IN_BATTLE;

    // An epoch far past the table must take its last entry, 25, instead of reading beyond the end.
    root->PlayerData->epoch = 99;
    EXPECT_FLOAT_EQ(Load("Scene_grass_plain")->RenderCamreas->position().y, 25)
        << "the last height past the table";

    engine::Debug::ClearCapture();
    // A root added by hand has no adapter assigned. No frame runs before the check, so the error
    // has to come from adding the component itself.
    engine::GameObject::Create("GameScene2")->AddComponent<::BattleGameScene>();
    EXPECT_TRUE(engine::Debug::CaptureContains("lowEndDeviceAdapter is null", engine::LogType::Error));
}

// Follows the camera from standing still, through the start of the glide and a pause, to its end.
// The steps build on each other: each begins where the last one left the rig.
TEST_F(BattleGameScene, TheCameraGlidesOnceTheBattleBegins) {
    ::BattleGameScene* scene = Load("Scene_grass_plain");
    const Vector3 start = scene->RenderCamreas->position();
    Frames(10, 1.0 / 30);
    EXPECT_EQ(scene->RenderCamreas->position(), start) << "no glide during placement";

    // The area is centred between the corners on x and z: (-6 + 6) / 2 = 0 and (-14 - 6) / 2 =
    // -10, while y stays 0. Its 12 units of width come out as scale 1.8 and its 8 units of depth
    // as 0.8.
    scene->SetPlaceArea({-6, 0, -14}, {6, 3, -6});
    EXPECT_TRUE(scene->PlaceArea->gameObject()->activeSelf());
    EXPECT_TRUE(engine::Approximately(scene->PlaceArea->position(), {0, 0, -10}));
    EXPECT_TRUE(engine::Approximately(scene->PlaceArea->localScale(), {1.8f, 1, 0.8f}));

    // Hiding the area is also what starts the glide, by raising cameraMove.
    scene->HidePlaceArea();
    EXPECT_FALSE(scene->PlaceArea->gameObject()->activeSelf());
    EXPECT_TRUE(scene->cameraMove);
    const Vector3 end = scene->RenderCameraEndPos;
    Frames(1, 1.0 / 30);
    // Each frame covers a share of the distance still left, speed times frame time. The expected
    // share of 1/30 after one frame of 1/30 s means a speed of 1.
    EXPECT_TRUE(engine::Approximately(scene->RenderCamreas->position(), start + (end - start) * (1.0f / 30)));

    // With the time scale at 0 the frame time on the game clock is 0, so three more frames must
    // not move the rig at all.
    engine::Time::timeScale(0);
    const Vector3 paused = scene->RenderCamreas->position();
    Frames(3, 1.0 / 30);
    EXPECT_EQ(scene->RenderCamreas->position(), paused) << "on game time";
    engine::Time::timeScale(1);

    // A speed of 100 over 1/30 s would give a factor of about 3.3 and throw the rig past its end.
    scene->RenderCamreaMoveSpeed = 100;  // the factor stops at 1: no overshoot
    Frames(1, 1.0 / 30);
    EXPECT_TRUE(engine::Approximately(scene->RenderCamreas->position(), end));
    // A further frame at the end must leave the rig where it is.
    Frames(1, 1.0 / 30);
    EXPECT_TRUE(engine::Approximately(scene->RenderCamreas->position(), end));
}

// A scene root built by hand: the rig above the player's side, a tree in front of the soldiers
// and another to the right.
class Fading : public SceneFixture {
protected:
    // Sets the geometry the fading tests rely on. The rays run from the rig to each soldier in the
    // manager's two lists.
    void SetUp() override {
        SceneFixture::SetUp();
        engine::GameObject* go = engine::GameObject::Create("GameScene");
        scene = go->AddComponent<::BattleGameScene>();
        engine::GameObject* rig = engine::GameObject::Create("RenderCameras", go->transform());
        rig->transform()->position({0, 10, -10});
        scene->RenderCamreas = rig->transform();
        scene->openRaycastObs = true;
        // From (0, 10, -10) to a soldier at z = 5, a ray has gone two thirds of its way at z = 0.
        // It is then at height 3.3 and within 0.2 of x = 0, inside this tree's box.
        treeA = Tree("TreeA", {0, 0, 0});
        // Lies on the way to a soldier at x = 10, since two thirds of 10 is 6.67. The rays to the
        // starting positions miss it.
        treeB = Tree("TreeB", {6.67f, 0, 0});
        // At z = 2.5 the rays are about 1.7 high and cross this box as well, so only the missing
        // tag keeps it from fading.
        engine::GameObject* bush = Tree("Bush", {0, 0, 2.5f});
        bush->tag("Untagged");
        pc = Soldier({-0.3f, 0, 5});
        ai = Soldier({0.3f, 0, 5});
        BattleManager* mgr = BattleManager::Instance();
        // One soldier in each list, so that a tree hit on behalf of both sides shows whether it
        // gets listed twice.
        mgr->pcTotalSoldiers.Add(pc);
        mgr->aiTotalSoldiers.Add(ai);
        mgr->InBattle(true);
    }
    engine::GameObject* Tree(const std::string& name, Vector3 at) {
        engine::GameObject* tree = engine::GameObject::Create(name);
        tree->tag("FadeObs");
        tree->transform()->position(at);
        auto* box = tree->AddComponent<engine::BoxCollider>();
        // Centre 3 and height 6 make the box stand on the ground and reach from 0 to 6.
        box->center({0, 3, 0});
        box->size({2, 6, 2});
        // Two materials, so that a fade reaching only the first is noticed. Each tree gets
        // instances of its own; shared ones would carry one tree's opacity over to the other.
        auto* renderer = tree->AddComponent<engine::MeshRenderer>();
        renderer->materials(
            {std::make_shared<engine::Material>(nullptr), std::make_shared<engine::Material>(nullptr)});
        return tree;
    }
    // The caller registers the soldier with the manager; until then it stands in neither list.
    BaseSoldier* Soldier(Vector3 at) {
        engine::GameObject* go = engine::GameObject::Create("soldier");
        go->transform()->position(at);
        return go->AddComponent<BaseSoldier>();
    }
    // The opacity of every material of the object's renderer; -1 where none was set.
    static std::vector<float> Opacity(engine::GameObject* go) {
        std::vector<float> out;
        for (const auto& m : go->GetComponent<engine::MeshRenderer>()->materials())
            out.push_back(m->HasProperty("_Opacity") ? m->GetFloat("_Opacity") : -1);
        return out;
    }
    // Keeps order and repeats, so a tree that was listed twice would fail the comparison.
    std::vector<std::string> Listed() const {
        std::vector<std::string> names;
        for (const auto& t : scene->obs_List) names.push_back(t->gameObject()->name());
        return names;
    }

    ::BattleGameScene* scene = nullptr;
    engine::GameObject* treeA = nullptr;
    engine::GameObject* treeB = nullptr;
    BaseSoldier* pc = nullptr;
    BaseSoldier* ai = nullptr;
};

TEST_F(Fading, AnObstacleBeforeTwoSoldiersFadesOnceAndComesBackWhenClear) {
    // At 0.4 s no pass has run yet. The next 0.2 s bring the total to 0.6 s and cross the first
    // pass at 0.5 s.
    Seconds(0.4);
    EXPECT_TRUE(scene->obs_List.empty()) << "the first pass comes at 0.5 s of real time";
    Seconds(0.2);
    EXPECT_EQ(Listed(), std::vector<std::string>{"TreeA"})
        << "hit by both rays, listed once; the bush is untagged";
    EXPECT_EQ(Opacity(treeA), (std::vector<float>{0.44f, 0.44f}));
    // -1 means the opacity was never written. A tree that has faded and come back holds an
    // explicit 1 instead.
    EXPECT_EQ(Opacity(treeB), (std::vector<float>{-1, -1}));

    // At z = 0 the new rays pass x = 6.5 and x = 6.8, inside the second tree's box, which spans
    // 5.67 to 7.67, and well clear of the first tree.
    pc->transform()->position({9.8f, 0, 5});
    ai->transform()->position({10.2f, 0, 5});
    engine::Time::timeScale(0);  // the passes run on real time
    Seconds(0.5);
    EXPECT_EQ(Listed(), std::vector<std::string>{"TreeB"});
    EXPECT_EQ(Opacity(treeA), (std::vector<float>{1, 1}));
    EXPECT_EQ(Opacity(treeB), (std::vector<float>{0.44f, 0.44f}));

    // A flyer before the tree still fades it: the ray goes on past the soldier.
    pc->transform()->position({0, 8.5f, -8});
    // The flyer is at z = -8, nearer to the rig than the tree, yet the line through it is 2.5 high
    // at z = 0 and meets the tree's box. The other soldier's ray passes far to the left, so only
    // the flyer can cause this hit.
    ai->transform()->position({-20, 0, 5});
    Seconds(0.5);
    EXPECT_EQ(Listed(), std::vector<std::string>{"TreeA"});

    // Works at once, without waiting for a pass, and writes the opacity back before it drops the
    // list.
    scene->ResetObs();
    EXPECT_TRUE(scene->obs_List.empty());
    EXPECT_EQ(Opacity(treeA), (std::vector<float>{1, 1}));
}

// Tries the two conditions one at a time, with the other one met. Two seconds would be enough for
// several passes.
TEST_F(Fading, NothingFadesWithFadingOffOrOutsideABattle) {
    scene->openRaycastObs = false;
    Seconds(2);
    EXPECT_TRUE(scene->obs_List.empty());
    EXPECT_EQ(Opacity(treeA), (std::vector<float>{-1, -1}));

    scene->openRaycastObs = true;
    BattleManager::Instance()->InBattle(false);
    Seconds(2);
    // Still -1 and not 1: the materials were never written at all.
    EXPECT_EQ(Opacity(treeA), (std::vector<float>{-1, -1}));
}

TEST_F(BattleGameScene, ObstacleRulesAndTheCommander) {
    ::BattleGameScene* scene = Load("Scene_grass_plain");
    scene->InitIgnoreObsMap({SoldierType::C11, SoldierType::A1, SoldierType::G51});
    for (SoldierGroupType g : {SoldierGroupType::Near, SoldierGroupType::Remote, SoldierGroupType::Mount,
                               SoldierGroupType::Machine})
        EXPECT_FALSE(scene->IgnoreObs(g)) << "no card covers it";

    // Without a commander the call must simply return; the same call is repeated below with one in
    // place.
    scene->InitPVPAI();  // no commander: nothing
    // An unknown name yields null and an error naming the full resource path, so callers have to
    // expect null.
    EXPECT_EQ(scene->SetPVPAI("NoSuchCommander"), nullptr);
    EXPECT_TRUE(engine::Debug::CaptureContains("Prefabs/PVPAI/NoSuchCommander", engine::LogType::Error));

    // Counts its starts, which shows that InitPVPAI reaches the commander exactly once per call.
    struct Commander : BasePVPAI {
        void InitAI() override { ++started; }
        int started = 0;
    };
    auto* commander = engine::GameObject::Create("AI")->AddComponent<Commander>();
    scene->curPVPAI = commander;
    scene->InitPVPAI();
    EXPECT_EQ(commander->started, 1);
}

TEST_F(DragCamera, ThePanMovesAgainstTheFingerWithinTheBounds) {
    ::BattleGameScene* scene = Load("Scene_grass_plain");
    auto* drag = engine::GameObject::Create("Drag")->AddComponent<::DragCamera>();
    engine::Transform* rig = scene->RenderCamreas.get();
    const Vector3 start = rig->position();
    struct Case {
        engine::Vector2 delta;
        int screenWidth;
        Vector3 expected;
    };
    // At width 750 a drag of 100 pixels moves the rig 0.5 units, and at width 1500 half of that,
    // so the same share of the screen gives the same pan. Vertical drags move z. The huge values
    // check the bounds, whose y component limits z.
    const Case cases[] = {
        {{100, 0}, 750, {start.x - 0.5f, start.y, start.z}},
        {{100, 0}, 1500, {start.x - 0.25f, start.y, start.z}},
        {{0, -200}, 750, {start.x, start.y, start.z + 1}},
        {{100000, 0}, 750, {scene->cameraMin.x, start.y, start.z}},
        {{-100000, 0}, 750, {scene->cameraMax.x, start.y, start.z}},
        {{0, 100000}, 750, {start.x, start.y, scene->cameraMin.y}},
        {{0, -100000}, 750, {start.x, start.y, scene->cameraMax.y}},
    };
    for (const Case& c : cases) {
        // Every case starts from the same place with the glide running, so no case depends on the
        // one before.
        rig->position(start);
        scene->cameraMove = true;
        engine::Screen::SetResolution(c.screenWidth, 1334);
        engine::PointerEventData event(nullptr);
        event.delta = c.delta;
        drag->OnDrag(event);
        EXPECT_TRUE(engine::Approximately(rig->position(), c.expected))
            << c.delta.x << "," << c.delta.y << " on " << c.screenWidth;
        EXPECT_FALSE(scene->cameraMove) << "a drag stops the glide";
    }
    // Starting and ending a drag without any movement must leave the glide alone; only OnDrag
    // stops it.
    engine::PointerEventData event(nullptr);
    scene->cameraMove = true;
    drag->OnBeginDrag(event);
    drag->OnEndDrag(event);
    EXPECT_TRUE(scene->cameraMove);
}

TEST(PressRaycast, APressReportsEveryTaggedHitNearestFirst) {
    // Declared first, so it is destroyed last and outlives everything below that points into the
    // engine.
    engine::Runtime runtime;
    engine::Screen::SetResolution(750, 1334);
    engine::GameObject* eye = engine::GameObject::Create("Eye");
    eye->transform()->position({0, 10, 0});
    // A turn of 90 degrees about x makes the camera look straight down. The middle of the screen,
    // (375, 667), then aims along the line on which all the boxes stand.
    eye->transform()->rotation(engine::Quaternion::Euler(90, 0, 0));
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->orthographic(false);
    // The boxes are made from low to high on purpose: an answer in creation order would put Lower
    // before Upper and fail.
    auto box = [](const std::string& name, const std::string& tag, float y, int layer) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->tag(tag);
        go->layer(layer);
        go->transform()->position({0, y, 0});
        go->AddComponent<engine::BoxCollider>()->size({1, 0.5f, 1});
        return go;
    };
    box("Lower", "river", 1, 0);
    box("Plain", "Untagged", 3, 0);
    box("Upper", "Soldier", 5, 0);
    // Nearest to the eye and correctly tagged, so only the layer mask can keep it out.
    box("Hidden", "Soldier", 7, engine::LayerMask::NameToLayer("Water"));
    // Carries the right tag and layer, so only the length of the ray can leave it out.
    box("Far", "Soldier", -2000, 0);

    auto* press = engine::GameObject::Create("Press")->AddComponent<::PressRaycast>();
    press->ray_camera = camera;
    press->raycastTags = {"Soldier", "river"};
    press->raycastMask = ~engine::LayerMask::GetMask({"Water"});
    std::vector<std::string> hits;
    int released = 0;
    // Called once for each accepted hit, always with the pointer position of the press. It
    // captures locals by reference, so the component must not report after this test has ended.
    press->onRaycast = [&](engine::Vector2 at, const engine::RaycastHit& hit) {
        EXPECT_EQ(at, (engine::Vector2{375, 667}));
        hits.push_back(hit.collider->gameObject()->name());
    };
    press->onPointerUp = [&] { ++released; };

    engine::PointerEventData event(nullptr);
    event.position = {375, 667};
    press->OnPointerDown(event);
    EXPECT_EQ(hits, (std::vector<std::string>{"Upper", "Lower"}))
        << "untagged, masked and past 1000 units left out";
    press->OnDrag(event);
    press->OnPointerClick(event);
    // Neither a drag in progress nor a click counts as a release. The pointer going up and the
    // beginning of a drag each count as one, which gives 2 below.
    EXPECT_EQ(released, 0);
    press->OnPointerUp(event);
    press->OnBeginDrag(event);
    EXPECT_EQ(released, 2);
}

TEST_F(BattleGameScene, AForestBattleWithSoldiersPlaced) {
    ::BattleGameScene* scene = Load("Scene_grass_forest");
    BattleManager* mgr = BattleManager::Instance();
    mgr->SetBattleMode(BattleMode::PVE);
    // Creates the group under each side, so it has to come before the GetChild(0) calls.
    mgr->onLoadBattleScene({});
    engine::GameObject* tpl = testsupport::TestUnitTemplate();
    auto* pcGroup = scene->PCGroup->GetChild(0)->GetComponent<SoldierGroup>();
    pcGroup->SetCellInfo(6, 3, {1.5f, 1.5f});
    // Each soldier joins both the group and the manager's list. The group holds the formation,
    // while the fading pass takes its soldiers from the lists.
    for (int i = 0; i < 14; ++i) {
        auto* unit = engine::Instantiate(tpl)->GetComponent<testsupport::TestUnit>();
        unit->Reset();
        unit->soldierGroupType = i % 2 ? SoldierGroupType::Remote : SoldierGroupType::Mount;
        pcGroup->AddSoldier(unit);
        mgr->pcTotalSoldiers.Add(unit);
    }
    auto* aiGroup = scene->AIGroup->GetChild(0)->GetComponent<SoldierGroup>();
    for (int i = 0; i < 8; ++i) {
        auto* unit = engine::Instantiate(tpl)->GetComponent<testsupport::TestUnit>();
        unit->Reset();
        // Eight soldiers 1.5 apart, from -5.25 to 5.25, so the row is centred on x = 0.
        unit->transform()->position({-5.25f + 1.5f * static_cast<float>(i), 0, 10});
        unit->transform()->rotation(engine::Quaternion::Euler(0, 180, 0));
        aiGroup->DirectAddSoldier(unit);
        mgr->aiTotalSoldiers.Add(unit);
    }
    EXPECT_EQ(pcGroup->soldiers.size(), 14u);
    mgr->InBattle(true);
    scene->HidePlaceArea();
    // One second crosses the first fading pass at 0.5 s.
    Seconds(1, 1.0 / 30);
    EXPECT_FALSE(scene->obs_List.empty()) << "trees before the soldiers fade";
    mgr->InBattle(false);

    Shot("BattleGameScene_grass_forest");
}

}  // namespace battle_game_scene_test
