/*
 * Registers a builder for each battle scene, fits a new scene's camera, masks and shadows in
 * Awake, and then drives the camera and the obstacle fading from Update. RegisterScenes has to run
 * before a battle scene is asked for by name, since the builder is what creates the scene root. A
 * fading pass restores what the previous pass faded before it gathers obstacles again, with
 * obs_List carrying them from one pass to the next. Steps that need the camera rig or a marker are
 * skipped while that reference is empty.
 */
#include "battle/BattleGameScene.h"

#include <algorithm>
#include <memory>

#include "battle/BasePVPAI.h"
#include "battle/BaseSoldier.h"
#include "battle/BattleHelper.h"
#include "battle/BattleManager.h"
#include "boot/AssetsLoaderMgr.h"
#include "boot/LowEndDeviceAdapter.h"
#include "cards/CardEffectHelper.h"
#include "core/BitMaskOptions.h"
#include "core/LogMgr.h"
#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Material.h"
#include "engine/core/Renderer.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/PrefabLoader.h"
#include "engine/ui/ShaderEffectShader.h"
#include "net/NetTime.h"
#include "ui/UIMgr.h"

namespace {

// Epoch 1 stands in until the manager and its player data exist, so callers can use the result
// without a check.
int BattleScenePlayerEpoch() {
    GameManager* root = GameManager::Instance();
    return root && root->PlayerData ? root->PlayerData->epoch : 1;
}

}  // namespace

// Three terrains by four layouts give twelve names, from Scene_grass_plain to Scene_ocean_river.
// Each name also serves as the template's file name, so the two have to stay equal.
std::vector<std::string> BattleGameScene::SceneNames() {
    std::vector<std::string> names;
    for (const char* terrain : {"grass", "waste", "ocean"})
        for (const char* layout : {"plain", "narrow", "forest", "river"})
            names.push_back(std::string("Scene_") + terrain + "_" + layout);
    return names;
}

void BattleGameScene::RegisterScenes() {
    // The lambda captures the name by value because it outlives the loop and the list; a reference
    // would dangle when the scene is built.
    for (const std::string& name : SceneNames())
        engine::SceneManager::RegisterScene(name, [name] {
            UIMgr::Instance();  // the game's components, creatable by name in templates
            // The faded obstacles' shader: its "_Opacity" is what the fading pass sets.
            if (!engine::Shader::Find(kObstacleShader)) engine::Shader::Register(kObstacleShader);
            engine::GameObject* root = engine::PrefabLoader::Instantiate(kTemplateFolder + name);
            if (!root) {
                Fennick::LogMgr::LogError("battle scene " + name + ": no template " +
                                          std::string(kTemplateFolder) + name);
                return;
            }
            root->name(kRootName);
        });
}

void BattleGameScene::Awake() {
    if (skillUsed) skillUsed->gameObject()->layer(engine::LayerMask::NameToLayer("Default"));

    std::shared_ptr<Config> config = ConfigManager::GetConfig();
    if (config && !config->cameraHeight.empty() && RenderCamreas) {
        // Epochs count from 1 and the entries from 0, and epochs past the end share the last
        // height. With three heights, epoch 5 gives 4, clamped to entry 2.
        const int entry =
            std::clamp(BattleScenePlayerEpoch() - 1, 0, static_cast<int>(config->cameraHeight.size()) - 1);
        const float height = config->cameraHeight[static_cast<size_t>(entry)];
        engine::Vector3 p = RenderCamreas->position();
        RenderCamreas->position({p.x, height, p.z});
        // The glide's target takes the same height, otherwise Update would draw the rig back to
        // the template's height once cameraMove is set.
        RenderCameraEndPos.y = height;
    }

    SetHighLighting();
    if (engine::Camera* main = BattleManager::Instance()->BattleMainCamera())
        main->allowDynamicResolution(false);

    if (auto* adapter = gameObject()->GetComponentInChildren<Tolvex::LowEndDeviceAdapter>(true))
        adapter->OnAdd(Fennick::BitMaskOptions::Option_3);
    else
        Fennick::LogMgr::LogError("lowEndDeviceAdapter is null");
}

void BattleGameScene::SetHighLighting() {
    std::shared_ptr<Config> config = ConfigManager::GetConfig();
    if (engine::Camera* highlight = HighLightingCamrea.get()) {
        GameManager* root = GameManager::Instance();
        // With the highlighting camera off, the main camera has to draw its layers. The bits are
        // added to the mask, so what the main camera already drew stays visible.
        if (root && root->LowQualityMark) {
            highlight->gameObject()->SetActive(false);
            if (engine::Camera* main = BattleManager::Instance()->BattleMainCamera())
                main->cullingMask(main->cullingMask() |
                                  engine::LayerMask::GetMask({"Default", "ForceHighLight"}));
        }
        // Here the mask is replaced, not extended: in a world boss battle of the first two epochs
        // the highlighting camera keeps Default alone.
        if (BattleManager::Instance()->CurBattleMode == BattleMode::WORLDBOSS &&
            BattleScenePlayerEpoch() <= 2)
            highlight->cullingMask(engine::LayerMask::GetMask({"Default"}));
    }
    // Shadows are only ever turned off here; without a config the light keeps the setting it came
    // with.
    if (engine::Light* light = shadow_light.get(); light && config && !config->openShadow)
        light->shadows(engine::LightShadows::None);
}

void BattleGameScene::Update() {
    if (cameraMove && RenderCamreas) {
        // The step is a share of the distance left, so the rig slows as it nears the target: at
        // speed 2, a frame of 0.05 s covers 0.1 of it. The clamp to 1 keeps a long frame from
        // overshooting.
        const float t =
            std::clamp(static_cast<float>(engine::Time::deltaTime()) * RenderCamreaMoveSpeed, 0.0f, 1.0f);
        const engine::Vector3 p = RenderCamreas->position();
        RenderCamreas->position(p + (RenderCameraEndPos - p) * t);
    }
    if (openRaycastObs && BattleManager::Instance()->InBattle() &&
        NetTime::realtimeSinceStartup() - raycastObjCheckTimer >= raycastObsFreq)
        RaycastObs();
}

void BattleGameScene::RaycastObs() {
    // Set before the early returns, so a pass that finds no rig or no layers also waits the full
    // interval before the next try.
    raycastObjCheckTimer = NetTime::realtimeSinceStartup();
    // Must come before the list is rebuilt: an obstacle no longer in the way would drop out of the
    // list and stay faded.
    ResetObs();
    if (!RenderCamreas) return;
    // Rays only see the layers the fading obstacles stand on: none, no rays.
    int layers = 0;
    // Each obstacle sets the bit of its layer: layers 3 and 8 give 8 | 256 = 264.
    for (const engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag(kFadeTag))
        layers |= 1 << go->layer();
    layers &= engine::Physics::DefaultRaycastLayers;
    if (layers == 0) return;
    const engine::Vector3 origin = RenderCamreas->position();
    auto castTo = [&](BaseSoldier* soldier) {
        const engine::Vector3 toward = soldier->transform()->position() - origin;
        // A soldier exactly at the camera gives no direction to cast along.
        if (toward.sqrMagnitude() <= 0) return;
        // Unbounded: obstacles beyond the soldier count too.
        engine::Physics::RaycastAll(engine::Ray(origin, toward), rayHits_, engine::Physics::kInfinity,
                                    layers);
        for (const engine::RaycastHit& hit : rayHits_) {
            engine::Transform* obstacle = hit.collider ? hit.collider->transform() : nullptr;
            // The mask selects whole layers, so untagged objects sharing a layer can be hit as
            // well; the tag keeps them out.
            if (!obstacle || obstacle->gameObject()->tag() != kFadeTag) continue;
            // Rays to different soldiers often meet the same obstacle, which is listed once.
            if (std::none_of(obs_List.begin(), obs_List.end(),
                             [&](const engine::Ref<engine::Transform>& o) { return o.get() == obstacle; }))
                obs_List.emplace_back(obstacle);
        }
    };
    BattleManager* mgr = BattleManager::Instance();
    mgr->pcTotalSoldiers.ForEach(castTo);
    mgr->aiTotalSoldiers.ForEach(castTo);
    // Fading waits until all rays are cast, so an obstacle is changed once per pass however many
    // soldiers it hides.
    for (const engine::Ref<engine::Transform>& obstacle : obs_List) SetOpacity(obstacle.get(), obsAlpha);
}

void BattleGameScene::ResetObs() {
    for (const engine::Ref<engine::Transform>& obstacle : obs_List) SetOpacity(obstacle.get(), 1);
    obs_List.clear();
}

void BattleGameScene::SetOpacity(engine::Transform* obstacle, float opacity) {
    engine::Renderer* renderer = obstacle ? obstacle->GetComponent<engine::Renderer>() : nullptr;
    if (!renderer) return;
    for (const std::shared_ptr<engine::Material>& material : renderer->materials())
        if (material) material->SetFloat(kOpacity, opacity);
}

BasePVPAI* BattleGameScene::SetPVPAI(const std::string& className) {
    const std::string path = kPVPAIFolder + className;
    auto tpl = AssetsLoaderMgr::Instance()->LoadAssetFromResources<engine::GameObject>(path);
    engine::GameObject* copy = tpl ? engine::Instantiate(tpl.get(), transform()) : nullptr;
    // Assigned on failure too, so after a failed call curPVPAI is empty and InitPVPAI does nothing
    // instead of starting an earlier commander.
    curPVPAI = copy ? copy->GetComponent<BasePVPAI>() : nullptr;
    if (!curPVPAI) Fennick::LogMgr::LogError("SetPVPAI: no commander at " + path);
    return curPVPAI.get();
}

void BattleGameScene::InitPVPAI() {
    if (BasePVPAI* ai = curPVPAI.get()) ai->InitAI();
}

void BattleGameScene::InitIgnoreObsMap(const std::vector<SoldierType>& soldierTypes) {
    // One terrain-ignoring type is enough to mark its whole group. Entries are only added, so
    // groups marked by an earlier call stay marked.
    for (SoldierType type : soldierTypes)
        if (CardEffectHelper::IgnoreTerrain(type))
            ignoreObsMap.emplace(BattleHelper::SoldierType2GroupType(type), true);
}

bool BattleGameScene::IgnoreObs(SoldierGroupType groupType) const {
    auto it = ignoreObsMap.find(groupType);
    return it != ignoreObsMap.end() && it->second;
}

void BattleGameScene::SetPlaceArea(engine::Vector3 lb, engine::Vector3 rt) {
    if (!PlaceArea) return;
    // Corners (-10, 0, 0) and (10, 0, 20) put the marker at (0, 0, 10) with scale x 20 * 0.1 * 1.5
    // = 3 and z 20 * 0.1 = 2, which is 30 by 20 units. The corners' heights are not used.
    PlaceArea->position({(lb.x + rt.x) / 2, 0, (lb.z + rt.z) / 2});
    PlaceArea->localScale({(rt.x - lb.x) * 0.1f * 1.5f, 1, (rt.z - lb.z) * 0.1f});
    PlaceArea->gameObject()->SetActive(true);
}

void BattleGameScene::HidePlaceArea() {
    if (PlaceArea) PlaceArea->gameObject()->SetActive(false);
    cameraMove = true;
}

void BattleGameScene::SetCameraPanelPos(engine::Vector2 pos) {
    if (!RenderCamreas) return;
    // The min and max pairs let the two bounds be given in either order; std::clamp is undefined
    // when its low bound exceeds the high one.
    const float x = std::clamp(pos.x, std::min(cameraMin.x, cameraMax.x), std::max(cameraMin.x, cameraMax.x));
    const float z = std::clamp(pos.y, std::min(cameraMin.y, cameraMax.y), std::max(cameraMin.y, cameraMax.y));
    RenderCamreas->position({x, RenderCamreas->position().y, z});
}
