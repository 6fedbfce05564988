/*
 * Registers the scene and the components its template needs, then builds the field and fits the
 * camera to it. SetUp generates the cells and starts FitCamera, which casts rays onto a measuring
 * plane to get the view size and two depth offsets. The row alignment methods share those offsets,
 * so their results mean nothing until the measuring is done. Gliding moves store a target that
 * Update approaches frame by frame.
 */
#include "events/goblins/GoblinsSceneSet.h"

#include <algorithm>
#include <cmath>

#include "core/LogMgr.h"
#include "core/Utils.h"
#include "data/DataCheck.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/ui/PrefabLoader.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TemplateFields.h"
#include "engine/ui/UiSystem.h"
#include "events/goblins/GoblinsArmy.h"
#include "events/goblins/GoblinsBuilding.h"
#include "events/goblins/GoblinsBullet.h"
#include "events/goblins/GoblinsCell.h"
#include "events/goblins/UI_Goblins_Game.h"
#include "ui/UIMgr.h"

void GoblinsSceneSet::RegisterComponents() {
    // Both the scene loader and the template check can call this, so the flag makes repeat calls
    // harmless.
    static bool done = false;
    if (done) return;
    done = true;
    engine::RegisterUiComponents();  // the engine's own components and the template loader
    engine::PrefabLoader::RegisterEnum<ArmyCamp>({{"Self", ArmyCamp::Self}, {"Enemy", ArmyCamp::Enemy}});
    engine::PrefabLoader::RegisterComponent<GoblinsCell>();
    engine::PrefabLoader::RegisterComponent<GoblinsArmy>();
    engine::PrefabLoader::RegisterComponent<GoblinsNearArmy>();
    engine::PrefabLoader::RegisterComponent<GoblinsRemoteArmy>();
    engine::PrefabLoader::RegisterComponent<GoblinsBuilding>();
    engine::PrefabLoader::RegisterComponent<GoblinsBenifits>();
    engine::PrefabLoader::RegisterComponent<GParabolaBullet>();
    engine::PrefabLoader::RegisterComponent<GStraightBullet>();
    engine::PrefabLoader::RegisterComponent<UI_Goblins_Game>();
    engine::PrefabLoader::RegisterComponent<UI_Goblins_Offline>();
    engine::PrefabLoader::RegisterComponent<Goblins_Drag>();
    engine::PrefabLoader::RegisterComponent<UI_gArmy_Mark>();
    engine::PrefabLoader::RegisterComponent<UI_gBuildng_Mark>();
    engine::PrefabLoader::RegisterComponent<EnvGenerator>();
    engine::PrefabLoader::RegisterComponent<GoblinsSceneSet>();
}

void GoblinsSceneSet::RegisterScene() {
    // The lambda runs when the scene is loaded, not at registration.
    engine::SceneManager::RegisterScene(kSceneName, [] {
        UIMgr::Instance();  // the game's components, creatable by name in templates
        RegisterComponents();
        engine::GameObject* root = engine::PrefabLoader::Instantiate(kSceneTemplate);
        if (!root) {
            Fennick::LogMgr::LogError(std::string("Goblins scene: no template ") + kSceneTemplate);
            return;
        }
        root->name(kRootName);
    });
}

void GoblinsSceneSet::SetUp(UI_Goblins_Game* hud, int row, int col, const std::vector<int>& stepRows,
                            const std::string& savedCameraPos, const std::vector<std::string>& cellModels) {
    if (!env || !main_camera) {
        Fennick::LogMgr::LogError("GoblinsSceneSet: no field generator or camera to set up");
        return;
    }
    engine::Transform* camera = main_camera->transform();
    // Sine of the camera's downward pitch, converted from degrees. It is the factor by which
    // ground depth looks shortened on screen, and it must not be zero because the cell depth is
    // divided by it.
    project_value = std::sin(camera->localEulerAngles().x * 3.1415927f / 180.0f);

    env->row = row;
    env->col = col;
    env->step_rows = stepRows;
    // Stretches the cells in depth to cancel the tilt: at a pitch of 30 degrees the factor is 0.5,
    // so a depth of 2 becomes 4. This overwrites the stored size, so it must happen once per
    // generator and before GenerateCell.
    env->cell_size.y /= project_value;
    env->GenerateCell(cellModels);

    const engine::Vector3 p = camera->position();
    // Centres the camera across the columns: 6 columns of width 2 put it at x = 6.
    camera->position({env->cell_size.x * static_cast<float>(col) * 0.5f, p.y, p.z});
    StartCoroutine(FitCamera(engine::Ref<UI_Goblins_Game>(hud), savedCameraPos));
}

// The routine outlives the call that starts it, so it holds the HUD by Ref and the string by
// value. The HUD is tested again after each wait because it may be gone by then.
engine::Routine GoblinsSceneSet::FitCamera(engine::Ref<UI_Goblins_Game> hud, std::string savedCameraPos) {
    co_yield engine::WaitForSecondsRealtime(kSettleSeconds);
    // Width comes first because it changes the orthographic size, which moves the points that the
    // height rays hit. Row alignment then needs the measured heights.
    MeasureWidth();
    co_yield engine::WaitForSecondsRealtime(kSettleSeconds);
    const float bar = hud && hud->bottomPanel ? hud->bottomPanel->sizeDelta().y : 0;
    MeasureHeight(bar + kBottomBarMargin);
    SetCameraLookAtRow(0, Op_AlignMode::Bottom, false);
    // Taken while the camera is aligned to row 0 and before the saved position is applied, so the
    // minimum doesn't depend on where the player left off.
    if (main_camera) camera_ZMin = main_camera->transform()->position().z;
    if (savedCameraPos != kNoPosition) {
        if (std::optional<engine::Vector3> saved = UtilsEx::ToVector3(savedCameraPos))
            SetCameraPosition(*saved);
        else
            Fennick::LogMgr::LogError("GoblinsSceneSet: saved camera position \"" + savedCameraPos +
                                      "\" does not read; the camera stays on row 0");
    }
    if (hud) hud->ShowMask(false);
}

std::optional<engine::Vector3> GoblinsSceneSet::HitMeasure(engine::Vector3 screenPoint) const {
    const engine::Ray ray = ScreenPointToRay(screenPoint);
    // The mask keeps colliders on other layers from supplying a depth.
    const int mask = engine::LayerMask::GetMask({kMeasureLayer});
    if (std::optional<engine::RaycastHit> hit = engine::Physics::Raycast(ray, kRayLength, mask))
        return hit->point;
    return std::nullopt;
}

void GoblinsSceneSet::MeasureWidth() {
    if (!env || !main_camera || !cell_meature_col) return;
    const float width = env->cell_size.x * static_cast<float>(env->col);
    // Depth is doubled because the box is centred on z = 0, so half of it covers the rows' full
    // length on the positive side.
    cell_meature_col->size({width, 0.1f, 2 * env->cell_size.y * static_cast<float>(env->row)});
    cell_meature_col->center({0, 0, 0});
    cell_meature_col->transform()->position({width * 0.5f, -0.1f, 0});
    // Pushes the moved collider into physics now; otherwise the rays below could test its old
    // place.
    engine::Physics::SyncTransforms();

    const std::optional<engine::Vector3> left = HitMeasure({0, 0, 0});
    const std::optional<engine::Vector3> right =
        HitMeasure({static_cast<float>(engine::Screen::width()), 0, 0});
    if (!left || !right) {
        Fennick::LogMgr::LogWaring(
            "GoblinsSceneSet: a width ray missed the measuring plane; the camera keeps its size");
        return;
    }
    const float c = engine::Vector3::Distance(*left, *right);
    // An orthographic view widens in proportion to its size, so this fits the field when c was
    // measured at size 1. With a field 12 wide and c = 1.5, the size becomes 8.
    if (c > 0) main_camera->orthographicSize(width / c);
}

void GoblinsSceneSet::MeasureHeight(float bottomOffset) {
    if (!env || !main_camera) return;
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // Depth at the screen centre less half a cell. Subtracting a hit's depth gives the camera
    // offset that puts that screen point half a cell before a row's z. For example, centre 10,
    // cell depth 4 and hit 3 give 8 - 3 = 5; a row at z = 20 then puts the camera at 25 and the
    // hit at 18.
    const float a = main_camera->ScreenToWorldPoint({w * 0.5f, h * 0.5f, 0}).z - 0.5f * env->cell_size.y;
    engine::Physics::SyncTransforms();
    // A miss keeps the constant from before: a depth from no hit would align rows nowhere.
    if (std::optional<engine::Vector3> top = HitMeasure({w * 0.5f, h, 0}))
        vp_top2center_const = a - top->z;
    else
        Fennick::LogMgr::LogWaring(
            "GoblinsSceneSet: the top ray missed the measuring plane; its offset is kept");
    // The bar height is in canvas units, while the ray needs screen pixels.
    const engine::Vector3 bar =
        Utils::Canvas2ScreenPosition({UIMgr::Instance()->canvasWidth * 0.5f, bottomOffset});
    if (std::optional<engine::Vector3> bottom = HitMeasure(bar))
        vp_bottom2center_const = a - bottom->z;
    else
        Fennick::LogMgr::LogWaring(
            "GoblinsSceneSet: the bottom-bar ray missed the measuring plane; its offset is kept");
}

engine::Ray GoblinsSceneSet::ScreenPointToRay(engine::Vector3 screenPoint) const {
    return main_camera ? main_camera->ScreenPointToRay(screenPoint) : engine::Ray{};
}

void GoblinsSceneSet::SetCameraLookAtRow(int row, Op_AlignMode mode, bool fading) {
    GoblinsCell* cell = env ? env->FindCell(row, 0) : nullptr;
    if (!cell || !main_camera) return;
    // Top alignment leaves this alone, so ResetCameraLookAt goes back to the last row aligned at
    // the bottom.
    if (mode == Op_AlignMode::Bottom) curLookAtRow = row;
    const float z = cell->transform()->position().z +
                    (mode == Op_AlignMode::Bottom ? vp_bottom2center_const : vp_top2center_const);
    engine::Transform* camera = main_camera->transform();
    const engine::Vector3 p = camera->position();
    if (!fading) {
        camera->position({p.x, p.y, z});
        return;
    }
    camera_target_pos = {p.x, p.y, z};
    inCamereMoving = true;
}

// True when the camera is short of the row's bottom alignment. With the row at z = 20 and an
// offset of 5, z = 24 gives true and exactly 25 gives false. A missing row or camera also gives
// false.
bool GoblinsSceneSet::CameraLookAtBlow(int row) const {
    const GoblinsCell* cell = env ? env->FindCell(row, 0) : nullptr;
    if (!cell || !main_camera) return false;
    return main_camera->transform()->position().z < cell->transform()->position().z + vp_bottom2center_const;
}

void GoblinsSceneSet::ResetCameraLookAt() {
    SetCameraLookAtRow(curLookAtRow, Op_AlignMode::Bottom, true);
}

void GoblinsSceneSet::SetCameraPosition(engine::Vector3 position) {
    // Cancels any glide, or Update would pull the camera away from the new position.
    inCamereMoving = false;
    if (main_camera) main_camera->transform()->position(position);
}

void GoblinsSceneSet::Update() {
    if (!inCamereMoving || !main_camera) return;
    engine::Transform* camera = main_camera->transform();
    const engine::Vector3 p = camera->position();
    // Each step covers a share of the remaining distance, so the glide slows down and would never
    // quite arrive; within the snap distance the camera is set on the target exactly. Clamping the
    // share to 1 stops a long frame from overshooting.
    if ((p - camera_target_pos).sqrMagnitude() > kMoveSnapSqrDistance) {
        const float t = std::clamp(engine::Time::deltaTime() * kMoveRate, 0.0f, 1.0f);
        camera->position(engine::Vector3::Lerp(p, camera_target_pos, t));
        return;
    }
    camera->position(camera_target_pos);
    inCamereMoving = false;
}

namespace {

// The check of the templates knows this scene's components too.
const bool kGoblinsComponentsChecked = (DataCheck::AddComponents(&GoblinsSceneSet::RegisterComponents), true);

}  // namespace
