/*
 * Runs one Goblins level from scene load to exit: it builds the grid's buildings and enemies from
 * the level JSON, lays the saved progress over them, and then handles drags, purchases, kills and
 * income. EnterGLevel leads to LoadLevel, which calls CreateLevel and, for a level with a save
 * entry, LoadLvSave. The current step and its two target counters are shared state: a death or an
 * occupied building lowers a counter, and at zero ChangeStep moves play to the next band of rows.
 * Saving has two stages: SaveData copies live state into the record and raises _frameSave, and
 * UpdateSave does the write from Update. Nothing is synced until loadedLevel is true, so a
 * half-built level cannot overwrite its own save.
 */
#include "events/goblins/GoblinsManager.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "boot/AssetsLoaderMgr.h"
#include "boot/AssetsManager.h"
#include "boot/LoadSceneManager.h"
#include "core/Camera3DUtils.h"
#include "core/EventManager.h"
#include "core/LogMgr.h"
#include "core/SaveDataMgr.h"
#include "core/Utils.h"
#include "data/BuildingDetail.h"
#include "data/BuildingHp.h"
#include "data/BuildingTotal.h"
#include "data/GEnemyArmy.h"
#include "data/GSelfArmy.h"
#include "data/GoblinsBuyCfg.h"
#include "data/GoblinsCard.h"
#include "data/GoblinsConfig.h"
#include "data/LocalizationHelper.h"
#include "economy/GameManager.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Screen.h"
#include "events/goblins/CellUtils.h"
#include "events/goblins/EnvGenerator.h"
#include "events/goblins/GLevelSave.h"
#include "events/goblins/GoblinsArmy.h"
#include "events/goblins/GoblinsBuilding.h"
#include "events/goblins/GoblinsCell.h"
#include "events/goblins/GoblinsCellEx.h"
#include "events/goblins/GoblinsConfigEx.h"
#include "events/goblins/GoblinsExtManager.h"
#include "events/goblins/GoblinsSaveData.h"
#include "events/goblins/GoblinsSceneSet.h"
#include "events/goblins/Goblins_Drag.h"
#include "events/goblins/UI_Goblins_Game.h"
#include "hub/UI_Main.h"
#include "net/NetTime.h"
#include "net/UnbiasedTime.h"
#include "platform/AppEvent.h"
#include "ui/UIMgr.h"
#include "warmap/UI_World.h"

namespace {

// The result is never null: a table that fails to load is logged and replaced by a
// default-constructed one. The rest of the class relies on this and dereferences config, bd_hp and
// the other tables without a check.
template <class T>
std::shared_ptr<T> LoadTable() {
    auto table = engine::Resources::Load<T>(T::AssetPath);
    if (!table) {
        Fennick::LogMgr::LogError(std::string("GoblinsManager: no table ") + T::AssetPath);
        table = std::make_shared<T>();
    }
    return table;
}

// Accepts a whole decimal number with optional spaces around it. " 12 " gives 12, while "12a",
// "+5", an empty text and a value too large for int all give nullopt.
std::optional<int> ParseInt(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops quietly at the first character it cannot use, so the end pointer has to be
    // compared too, or "12a" would pass as 12.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Keeps empty parts: "a;;b" gives three parts, "a;" gives two and an empty text gives one empty
// part. The views point into the caller's text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        parts.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return parts;
}

// The text is taken by value because it is lowered in place. The lambda takes unsigned char
// because std::tolower is undefined for negative values, which a plain char can hold. Spaces are
// not trimmed, so " true" is not a match.
bool IsTrueText(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text == "true";
}

// Casts to int, so (3, 5) becomes "3,5" with no decimals. SyncLevel stores army targets in this
// form and LoadLvSave parses them back with UtilsEx::ToVector2.
std::string CoordText(engine::Vector2 coord) {
    return std::to_string(static_cast<int>(coord.x)) + "," + std::to_string(static_cast<int>(coord.y));
}

// Serves the save cooldown and the stamp period only. Time away from the game is measured with
// UnbiasedTime instead, because it has to span separate runs.
double Now() {
    return NetTime::realtimeSinceStartup();
}

}  // namespace

// ---------------------------------------------------------------- lookups

GoblinsSaveData* GoblinsManager::saveData() {
    // Null without a game root, so callers test the result before they touch the record.
    GameManager* root = GameManager::Instance();
    return root ? root->GetGoblinsSaveData().get() : nullptr;
}

// The root object is searched for by name on each call until it is found, and the component is
// then kept. The result is null while the Goblins scene is not there, and env() and main_camera()
// pass that null on.
GoblinsSceneSet* GoblinsManager::goblinsScene() {
    if (!_goblinsScene)
        if (engine::GameObject* go = engine::GameObject::Find(GoblinsSceneSet::kRootName))
            _goblinsScene = go->GetComponent<GoblinsSceneSet>();
    return _goblinsScene.get();
}

EnvGenerator* GoblinsManager::env() {
    GoblinsSceneSet* scene = goblinsScene();
    return scene ? scene->env.get() : nullptr;
}

engine::Camera* GoblinsManager::main_camera() {
    GoblinsSceneSet* scene = goblinsScene();
    return scene ? scene->main_camera.get() : nullptr;
}

// Has to run before a level is built, since SetUp, CreateLevel and CreateArmy read these tables
// directly.
void GoblinsManager::onGetInstance() {
    config = LoadTable<GoblinsConfig>();
    buyCfg = LoadTable<GoblinsBuyCfg>();
    selfArmyCfg = LoadTable<GSelfArmy>();
    enemyArmyCfg = LoadTable<GEnemyArmy>();
    bd_total = LoadTable<BuildingTotal>();
    bd_hp = LoadTable<BuildingHp>();
    goblinsCardCfg = LoadTable<GoblinsCard>();
}

void GoblinsManager::Start() {
    // The flag keeps the pause handler registered once however often Start runs, and lets
    // OnDestroy skip the removal when nothing was registered.
    if (subscribed_) return;
    subscribed_ = true;
    Fennick::EventManager::Instance()->RegisterEvent<&GoblinsManager::OnApplicationPauseEvent>(
        Fennick::AppEvent::OnApplicationPauseEvent, this);
}

void GoblinsManager::OnDestroy() {
    if (!subscribed_) return;
    subscribed_ = false;
    Fennick::EventManager::Instance()->RemoveEvent<&GoblinsManager::OnApplicationPauseEvent>(
        Fennick::AppEvent::OnApplicationPauseEvent, this);
}

// ---------------------------------------------------------------- entering and leaving

void GoblinsManager::EnterGLevel(const std::string& levelName, int rank) {
    UIMgr* ui = UIMgr::Instance();
    for (const char* screen :
         {"UI_Main", "UI_War", "UI_Military", "UI_Giant", "UI_World", "UI_Boss", "UI_Expedition"})
        ui->CloseUI(screen, false);
    // The scene and the HUD both load asynchronously, so the callbacks hold a Ref and test it
    // again at each stage: the manager may be gone by the time they run.
    engine::Ref<GoblinsManager> self(this);
    LoadSceneManager::Instance()->LoadScene(kSceneName, [self, levelName, rank] {
        if (!self) return;
        // The level is built once the HUD is open: its marks and mask live there.
        UIMgr::Instance()->TryAsyncOpenUI<UI_Goblins_Game>(kHudName, true,
                                                           [self, levelName, rank](UI_Goblins_Game* hud) {
                                                               if (!self) return;
                                                               if (hud) hud->SetPlayerRank(rank);
                                                               // checkOffBft is raised only for a level that
                                                               // loaded, so the first Update after that compares
                                                               // the saved stamp with the present and can offer
                                                               // offline income.
                                                               if (self->LoadLevel(levelName))
                                                                   self->checkOffBft = true;
                                                           });
    });
}

void GoblinsManager::ExitGLevel() {
    // Must come before loadedLevel is cleared, because SaveData copies nothing once it is false,
    // and before the scene changes, because the sync reads the grid and the camera.
    SaveAllData(true);
    // Written directly instead of through UpdateSave: Update returns early as soon as loadedLevel
    // is false, so a raised _frameSave would stay pending.
    if (GoblinsSaveData* record = saveData()) SaveDataMgr::Instance()->SavePlayerData(*record);
    _frameSave = false;
    loadedLevel = false;
    AssetsManager::Instance()->RecyleAllEffect();
    UIMgr::Instance()->DisposeUI(kHudName);
    game_ui.reset();
    LoadSceneManager::Instance()->LoadScene(kMainScene, [] {
        engine::Resources::UnloadUnusedAssets();
        UIMgr* ui = UIMgr::Instance();
        ui->TryAsyncOpenUI<UI_World>();
        if (UI_Main* main = ui->FindUI<UI_Main>()) main->RefreshButtonState();
    });
}

// ---------------------------------------------------------------- building the level

bool GoblinsManager::LoadLevel(const std::string& lvName) {
    // Returns false when the record, the level data or the field is missing, or when an army
    // cannot be created. loadedLevel is set only near the end of each branch, so SaveData calls
    // made during the build do not copy partial state into the record.
    curLevelName = lvName;
    curBuyCount = 0;
    curArmyCount = 0;
    // No real purchase count is -1, so the next curBuyCost recomputes the price even if the count
    // equals the one from the level played before.
    _last_update_buycount = -1;
    curStepIdx = 0;
    GoblinsSaveData* record = saveData();
    if (!record) {
        Fennick::LogMgr::LogError("GoblinsManager: no Goblins record to load " + lvName);
        return false;
    }
    if (GLevelSave* entry = record->FindLevelSave(lvName)) {
        // Has to precede getDeadEnemies, so that enemies saved with no health left are already on
        // the dead list that CreateLevel skips.
        FormatLvSave(*entry);
        // Set before CreateLevel because the target counters there are counted for the current
        // step.
        curStepIdx = entry->curStepIdx;
        if (!CreateLevel(lvName, entry->getDeadEnemies(), entry->cameraPos)) return false;
        // The entry is looked up by name again, so the pointer taken before CreateLevel is not
        // relied on after it.
        if (!LoadLvSave(*record->FindLevelSave(lvName))) return false;
        loadedLevel = true;
    } else {
        if (!CreateLevel(lvName, {}, GoblinsSceneSet::kNoPosition)) return false;
        // Set before the two saves, which would otherwise copy nothing. The first of them also
        // adds the level's entry to the record and stamps it, so the first offline check measures
        // from now.
        loadedLevel = true;
        SaveData(Op_SaveMode::SyncOffline, true);
        SaveData(Op_SaveMode::SyncLevel, true);
    }
    CheckAllEnemyVisable();
    return true;
}

// Turns leftover statuses with no health into dead entries. A status with xy 17 and hp 0 becomes
// dead enemy 17 and is removed, so that enemy is not built again. The xy values are gathered first
// because Remove_enemyStatus changes the list being walked.
void GoblinsManager::FormatLvSave(GLevelSave& save) {
    std::vector<int> dead;
    for (const GEnemyStatus& status : save.enemyStatus)
        if (status.hp <= 0) dead.push_back(status.xy);
    for (int xy : dead) {
        if (!save.isEnemyDead(xy)) save.SetEnemyDead(xy);
        save.Remove_enemyStatus(xy);
    }
}

void GoblinsManager::SetUp(const GoblinsLevelJson& level, const std::string& cEndPos,
                           const std::vector<std::string>& models) {
    // The HUD is resolved first because both the scene's SetUp and BindDrag use it. If the UI
    // manager does not know it, the loaded objects are searched. With no HUD at all the level is
    // still built, but without marks or drag input.
    game_ui = UIMgr::Instance()->FindUI<UI_Goblins_Game>(kHudName);
    if (!game_ui) game_ui = engine::FindObjectOfType<UI_Goblins_Game>();
    if (UI_Goblins_Game* hud = game_ui.get()) {
        hud->ShowMask(true);
        hud->SetArmyLimit(config->Get_army_limit(kSettingsRow));
    }
    if (GoblinsSceneSet* scene = goblinsScene())
        scene->SetUp(game_ui.get(), level.row, level.col, level.stepRows, cEndPos, models);
    BindDrag();
}

// The handlers ask for Instance() at call time instead of capturing this, so the drag object holds
// no pointer to the manager. It runs on every level build, and assigning the handlers replaces the
// old ones instead of adding to them.
void GoblinsManager::BindDrag() {
    UI_Goblins_Game* hud = game_ui.get();
    Goblins_Drag* drag = hud ? hud->dragHandler.get() : nullptr;
    if (!drag) return;
    drag->__onPointerDown = [](engine::Vector3 p) { GoblinsManager::Instance()->onPointerDown(p); };
    drag->__onBeginDrag = [](engine::Vector3 p) { GoblinsManager::Instance()->onBeginDrag(p); };
    drag->__onDrag = [](engine::PointerEventData& e) { GoblinsManager::Instance()->onDrag(e); };
    drag->__onEndDrag = [](engine::Vector3 p) { GoblinsManager::Instance()->onEndDrag(p); };
}

// Builds the level in its initial state; LoadLvSave then adjusts it. skipArmy holds the xy of
// enemies already killed, and cEndPos is the saved camera position or kNoPosition. A missing cell
// or enemy fails the whole level, while a broken building entry is skipped.
bool GoblinsManager::CreateLevel(const std::string& lvName, const std::vector<int>& skipArmy,
                                 const std::string& cEndPos) {
    enemyArmys.clear();
    buildings.clear();
    curStepTargetArmyCounter = 0;
    curStepTargetBuildingCounter = 0;
    std::optional<GoblinsLevelJson> level = GoblinsLevelJson::Load(lvName);
    if (!level) return false;
    std::vector<std::string> models;
    models.reserve(level->cellDatas.size());
    for (const GoblinsCellDataJson& data : level->cellDatas) models.push_back(data.cell_model);
    camera_ZDistance = level->cameraZMax;
    // Must come before the grid is read: it hands the scene the rows, columns and step rows that
    // FindCell and the step tests below depend on. It also sets game_ui, from which new buildings
    // and armies get their marks.
    SetUp(*level, cEndPos, models);
    EnvGenerator* grid = env();
    if (!grid) {
        Fennick::LogMgr::LogError("GoblinsManager: no field to build " + lvName + " on");
        return false;
    }
    for (int i = 0; i < level->row; ++i) {
        for (int j = 0; j < level->col; ++j) {
            const GoblinsCellDataJson* data = level->GetCellData(i, j);
            GoblinsCell* cell = grid->FindCell(i, j);
            if (!data || !cell) return false;
            cell->Locked(data->cell_locked);
            // Content 2 places a building and content 1 an enemy army; with another value only the
            // cell's lock state is set.
            if (data->cell_content == 2) {
                std::optional<int> id =
                    data->other_params.empty() ? std::nullopt : ParseInt(data->other_params[0]);
                if (!id) {
                    Fennick::LogMgr::LogError("GoblinsManager: building without id at " +
                                              CoordText(cell->coord));
                    continue;
                }
                GoblinsBuilding* building =
                    CreateBuilding("Goblins/Buildings/Building_" + std::to_string(*id), cell);
                if (!building) continue;
                building->SetBuildingLv(data->obj_lv);
                // The third parameter is the occupied flag. A shorter list leaves the building
                // unoccupied, and the size test keeps the index in range.
                building->occupied = data->other_params.size() > 2 && IsTrueText(data->other_params[2]);
                // Called for false as well, so that the building is told its initial state and not
                // only later changes.
                building->onOccupiedChanged(building->occupied);
                const double work = bd_hp->Get_hp(*id);
                building->SetHp(work, work);
                if (building->model && data->other_params.size() > 3)
                    if (auto euler = UtilsEx::ToVector3(data->other_params[3]))
                        building->model->transform()->localEulerAngles(*euler);
                buildings.emplace_back(building);
                if (isBuildingInCurStep(building)) ++curStepTargetBuildingCounter;
            } else if (data->cell_content == 1) {
                const int xy = XYOf(cell);
                // A killed enemy is left out here, so it enters neither enemyArmys nor the step
                // counter.
                if (std::find(skipArmy.begin(), skipArmy.end(), xy) != skipArmy.end()) continue;
                std::string error;
                GoblinsArmy* army =
                    CreateArmy("Goblins/Enemy/lv" + std::to_string(data->obj_lv), cell, &error);
                if (!army) {
                    Fennick::LogMgr::LogError(error);
                    return false;
                }
                enemyArmys.emplace_back(army);
                if (isArmyInCurStep(army)) ++curStepTargetArmyCounter;
            }
        }
    }
    Fennick::LogMgr::Log("剩余目标数量=> " + std::to_string(curStepTargetCounter()));
    // Decorations are spread over several frames and nothing waits for them, so play can start
    // while some are still being placed.
    StartCoroutine(LoadSceneSets(level->sceneSets));
    return true;
}

GoblinsBuilding* GoblinsManager::CreateBuilding(const std::string& path, GoblinsCell* cell) {
    // The neighbours are tested before anything is created, because they are claimed for the
    // building below and must not already hold something.
    if (!CanPlaceBuilding(cell)) return nullptr;
    auto* building = dynamic_cast<GoblinsBuilding*>(cell->CreateObj(path, {}));
    if (!building) return nullptr;
    if (UI_Goblins_Game* hud = game_ui.get()) {
        building->mark = hud->GetGoblinsMark<UI_gBuildng_Mark>(building->transform());
        if (building->mark) building->mark->Follow(main_camera(), building->position());
    }
    // Locking the main cell keeps FindEmptyCell and FindEmptyCellR from offering it to an army.
    cell->Locked(true);
    EnvGenerator* grid = env();
    // At the edge of the field FindCell gives no neighbour for some offsets, and those are passed
    // over.
    for (engine::Vector2 offset : CellUtils::Const_8Neighbor)
        if (GoblinsCell* next =
                grid ? grid->FindCell(cell->coord.x + offset.x, cell->coord.y + offset.y) : nullptr)
            next->TakeByBuilding(building);
    return building;
}

bool GoblinsManager::CanPlaceBuilding(const GoblinsCell* cell) const {
    return cell && CellUtils::isCellAroundEmpty(cell, CellUtils::Const_8Neighbor);
}

// A coroutine outlives the call that starts it, so the list is taken by value: the level data it
// comes from is a local of CreateLevel. The parent is a Ref tested for each item, since the scene
// may close between two frames.
engine::Routine GoblinsManager::LoadSceneSets(std::vector<SceneSetInfo> sets) {
    engine::GameObject* root = engine::GameObject::Find(GoblinsSceneSet::kRootName);
    engine::Ref<engine::GameObject> parent(root);
    int placed = 0;
    for (const SceneSetInfo& info : sets) {
        auto tpl = AssetsLoaderMgr::Instance()->LoadAssetFromResources<engine::GameObject>(
            "Prefabs/Goblins/SceneSet/" + info.prefabName);
        engine::GameObject* go =
            tpl ? engine::Instantiate(tpl.get(), parent ? parent->transform() : nullptr) : nullptr;
        if (!go) {
            Fennick::LogMgr::LogError("找不到场景装饰物体:" + info.prefabName);
        } else {
            go->name(info.prefabName);
            go->transform()->position(info.Position());
            go->transform()->rotation(info.Rotation());
            go->transform()->localScale(info.Scale());
        }
        // Failed items count as well, so a run of missing prefabs still yields every
        // kDecorationsPerFrame entries.
        if (++placed % kDecorationsPerFrame == 0) co_yield engine::WaitForEndOfFrame();
    }
}

// Restored health and work stay between their floor and their maximum: a stamp from the future
// (another device, a clock stepped back) heals nothing.
bool GoblinsManager::LoadLvSave(GLevelSave& save) {
    totalBenifits = BigNumber::Parse(save.totalBenifits);
    curBuyCount = save.buyArmyCount;
    // One time span is used for the whole restore. The digging speeds saved with the level are
    // applied over it, so work goes on while the player is away.
    const double t = OfflineSeconds(save);
    EnvGenerator* grid = env();
    if (!grid) return false;
    for (int r = 0; r < grid->row; ++r) {
        for (int c = 0; c < grid->col; ++c) {
            GoblinsCell* cell = grid->FindCell(r, c);
            if (!cell) continue;
            const int xy = XYOf(cell);
            GoblinsArmy* army = cell->gArmy.get();
            if (army && save.Has_enemyStatus(xy)) {
                const GEnemyStatus& status = save.Get_enemyStatus(xy);
                // An enemy with 50 hp dug at 2 per second comes back with 30 after 10 seconds.
                // After 30 seconds the sum is -10 and the floor gives 0.001, which is above the hp
                // <= 0 that FormatLvSave treats as dead. The kill itself is left to play, where
                // onArmyDead pays the reward.
                army->SetCurHp(std::min(army->maxHp, std::max(0.001, status.hp - status.digging * t)));
            }
            // A building's status is stored under the xy of its main cell, so it is restored from
            // that cell alone.
            GoblinsBuilding* building = cell->isBuildMainCell ? cell->gBuilding.get() : nullptr;
            if (building && save.Has_buildingStatus(xy)) {
                const GbuildingStatus status = save.Get_buildingStatus(xy);
                building->MaxHp = bd_hp->Get_hp(building->buildingId);
                // Unlike enemies, a building may come back at exactly 0. The occupied flag is
                // restored separately from the saved status and is not derived from this value.
                building->CurHp = std::min(building->MaxHp, std::max(0.0, status.hp - status.digging * t));
                building->SetBuildingLv(status.lv);
                // The callback runs only on a real difference, because CreateLevel has already
                // reported the state from the level data.
                if (status.occupied != building->occupied) {
                    building->occupied = status.occupied;
                    building->onOccupiedChanged(building->occupied);
                }
                building->autoGainBenifit(status.auto_);
            }
            if (const GSelfStatus* self = save.Find_selfStatus(xy)) {
                const GSelfStatus status = *self;
                ++curArmyCount;
                std::string error;
                GoblinsArmy* mine = CreateArmy("Goblins/Player/lv" + std::to_string(status.lv), cell, &error);
                if (!mine) {
                    Fennick::LogMgr::LogError(error);
                    return false;
                }
                std::optional<engine::Vector2> target = UtilsEx::ToVector2(status.target);
                // Coordinates are floats, so a target within a squared distance of 1e-10 of
                // INVALID_COORD counts as no target. Enemies and buildings were all placed by
                // CreateLevel, so a target may lie in a cell this scan has not reached yet. If its
                // enemy has died, the cell is empty and SetArmyTarget ignores it.
                if (target && (*target - CellUtils::INVALID_COORD).sqrMagnitude() >= 1e-10f) {
                    GoblinsCell* tar = grid->FindCell(target->x, target->y);
                    SetArmyTarget(cell, tar, CellUtils::GetCellDirection(cell, tar));
                }
            }
        }
    }
    // Restored occupied flags can differ from those CreateLevel counted, so buildings are counted
    // again. The enemy counter still holds, because the restore removes no enemy.
    curStepTargetBuildingCounter = 0;
    for (const auto& building : buildings)
        if (isBuildingInCurStep(building.get())) ++curStepTargetBuildingCounter;
    // If the saved step has no targets left, play moves on at once, as no later death or
    // occupation would trigger it.
    if (curStepTargetCounter() < 1) ChangeStep(curStepIdx + 1);
    return true;
}

double GoblinsManager::OfflineSeconds(const GLevelSave& save) const {
    // A stamp 90 * TicksPerSecond ticks old gives 90. A stamp later than the present gives a
    // negative difference, which becomes 0.
    const int64_t ticks = UnbiasedTime::Now().Ticks() - save.lastestOnline;
    return std::max(0.0, static_cast<double>(ticks) / static_cast<double>(engine::TimeSpan::TicksPerSecond));
}

// ---------------------------------------------------------------- steps

// The first row of the next step belongs to both steps.
bool GoblinsManager::isRowInCurStep(int row) const {
    // env() is not const because it may cache the scene on its first lookup; the cast changes
    // nothing else here.
    const EnvGenerator* grid = const_cast<GoblinsManager*>(this)->env();
    if (!grid || curStepIdx < 0 || static_cast<size_t>(curStepIdx) >= grid->step_rows.size()) return false;
    const size_t s = static_cast<size_t>(curStepIdx);
    // With step_rows {0, 8, 16} and 24 rows, step 0 covers rows 0 to 8, step 1 covers 8 to 16 and
    // step 2 covers 16 to 24. The last bound is one past the final row, which matches no extra
    // cell. An invalid step index matches no row at all.
    const int upper = s + 1 < grid->step_rows.size() ? grid->step_rows[s + 1] : grid->row;
    return grid->step_rows[s] <= row && row <= upper;
}

bool GoblinsManager::isCellInCurStep(const GoblinsCell* cell) const {
    return cell && isRowInCurStep(static_cast<int>(cell->coord.x));
}

bool GoblinsManager::isArmyInCurStep(const GoblinsArmy* army) const {
    // An army's step follows from the cell it stands in, so an army without a parent cell is in no
    // step.
    return army && isCellInCurStep(army->parent.get());
}

// A building counts only while it is not dug out.
bool GoblinsManager::isBuildingInCurStep(const GoblinsBuilding* building) const {
    return building && !building->occupied && isCellInCurStep(building->parent.get());
}

// Refuses an index past the last step and leaves curStepIdx unchanged, so the final step stays
// current once it is cleared. With three steps, 3 is logged and refused. Without a grid the limit
// is -1, so an index of 0 or more fails, and ChangeStep can use the grid after a success.
bool GoblinsManager::setCurStepIdx(int idx) {
    EnvGenerator* grid = env();
    const int last = grid ? static_cast<int>(grid->step_rows.size()) - 1 : -1;
    if (idx <= last) {
        curStepIdx = idx;
        return true;
    }
    Fennick::LogMgr::LogError("区域索引超过限制:" + std::to_string(idx) + "/" + std::to_string(last));
    return false;
}

// An army that finds no free cell in the new step stays where it is.
void GoblinsManager::ChangeStep(int step_idx) {
    // Moves play to a new step: the camera turns to its first row, the player's armies follow, and
    // the targets are counted again. When there is no further step nothing happens, and armies and
    // camera stay put.
    if (!setCurStepIdx(step_idx)) return;
    EnvGenerator* grid = env();
    const int row = grid->step_rows[static_cast<size_t>(step_idx)];
    if (GoblinsSceneSet* scene = goblinsScene()) scene->SetCameraLookAtRow(row, Op_AlignMode::Bottom, true);
    // Gathered before anything moves. Armies move to later rows, so moving them during the scan
    // would let it meet the same army twice.
    std::vector<GoblinsCell*> mine;
    for (const auto& cells : grid->cells)
        for (const auto& cell : cells)
            if (cell && cell->gArmy && cell->gArmy->camp == ArmyCamp::Self) mine.push_back(cell.get());
    for (GoblinsCell* cell : mine) {
        // Searched again for each army, because the one before has just filled a cell.
        GoblinsCell* free = FindEmptyCell(row);
        if (!free) continue;
        GoblinsCell::SwitchArmyFromCell(cell, free, free->transform()->position(), true);
    }
    // Must follow the index change, as the counters are measured against curStepIdx.
    RecountTargets();
}

void GoblinsManager::RecountTargets() {
    // Counts from the lists instead of adjusting the old numbers. Dead enemies have left
    // enemyArmys, and occupied buildings are excluded by isBuildingInCurStep.
    curStepTargetArmyCounter = 0;
    curStepTargetBuildingCounter = 0;
    for (const auto& army : enemyArmys)
        if (isArmyInCurStep(army.get())) ++curStepTargetArmyCounter;
    for (const auto& building : buildings) {
        const bool in = isBuildingInCurStep(building.get());
        Fennick::LogMgr::Log(std::string("isBuildingInCurStep(build) = ") + (in ? "True" : "False"));
        if (in) ++curStepTargetBuildingCounter;
    }
}

void GoblinsManager::onBuildingOccupied(GoblinsBuilding* /*building*/) {
    // The counter is lowered, not recounted, so this has to run once for each building that was
    // counted in the current step.
    --curStepTargetBuildingCounter;
    if (curStepTargetCounter() <= 0) ChangeStep(curStepIdx + 1);
}

GoblinsCell* GoblinsManager::FindEmptyCell(int start_row) {
    EnvGenerator* grid = env();
    if (!grid) return nullptr;
    // Scans from start_row to the end of the grid, columns from 0, and may go past the current
    // step. A negative start is raised to 0, and a full field gives null.
    for (int r = std::max(0, start_row); r < grid->row; ++r)
        for (int c = 0; c < grid->col; ++c)
            if (GoblinsCell* cell = grid->FindCell(r, c); cell && !cell->Locked() && cell->Empty())
                return cell;
    return nullptr;
}

int GoblinsManager::XYOf(const GoblinsCell* cell) const {
    // -1 stands for no cell or no grid. onArmyDead tests for it before recording a death, since
    // real keys start at 0.
    const EnvGenerator* grid = const_cast<GoblinsManager*>(this)->env();
    return cell && grid ? CellUtils::Coord2XY(cell->coord, grid->col) : -1;
}

// ---------------------------------------------------------------- saving

void GoblinsManager::SaveData(Op_SaveMode mode, bool forced) {
    // The copy into the record happens on every call in a loaded level; only the write to storage
    // is throttled. A call inside the cooldown raises no flag, so its data waits in the record for
    // a later write.
    if (loadedLevel) {
        switch (mode) {
            case Op_SaveMode::SyncLevel:
                SyncLevel();
                break;
            case Op_SaveMode::SyncBenefit:
                SyncBenifit();
                break;
            case Op_SaveMode::SyncOffline:
                SyncOnlineTime();
                break;
            case Op_SaveMode::SyncOutscene:
            case Op_SaveMode::Other:
                break;
        }
    }
    // A forced save skips the cooldown without restarting it, so an unforced save soon afterwards
    // may still raise the flag.
    if (forced) {
        _frameSave = true;
        return;
    }
    const double now = Now();
    if (now - _save_cd_timer >= kSaveCooldown) {
        _frameSave = true;
        _save_cd_timer = now;
    }
}

void GoblinsManager::SaveAllData(bool forced) {
    // Four syncs lead to a single write, because they all raise the same _frameSave flag.
    for (Op_SaveMode mode : {Op_SaveMode::SyncLevel, Op_SaveMode::SyncBenefit, Op_SaveMode::SyncOffline,
                             Op_SaveMode::SyncOutscene})
        SaveData(mode, forced);
}

GLevelSave& GoblinsManager::SafelyGetLvData() {
    GoblinsSaveData* record = saveData();
    static GLevelSave none;  // only without a game root; never written to the store
    // The scratch entry is reset on every call, so nothing written to it is seen by the next
    // caller.
    if (!record) return none = GLevelSave{};
    // An entry is added the first time a level is asked for, even by a caller that only reads, so
    // callers always get a usable reference.
    if (GLevelSave* entry = record->FindLevelSave(curLevelName)) return *entry;
    GLevelSave& entry = record->gLevels.emplace_back();
    entry.levelName = curLevelName;
    return entry;
}

void GoblinsManager::SyncLevel() {
    // Without a name SafelyGetLvData would add an entry that no level could claim.
    if (curLevelName.empty()) return;
    GLevelSave& entry = SafelyGetLvData();
    entry.buyArmyCount = curBuyCount;
    entry.totalBenifits = totalBenifits.ToString();
    entry.curStepIdx = curStepIdx;
    // During a camera move the destination is saved, not the point it happens to pass, so a reload
    // does not open on a half-finished move.
    if (GoblinsSceneSet* scene = goblinsScene(); scene && scene->main_camera)
        entry.cameraPos = Utils::Vector3ToString(
            scene->inCamereMoving ? scene->camera_target_pos : scene->main_camera->transform()->position());
    // The player's armies move between cells, so their list is rebuilt from the grid each time.
    // Keeping old entries would create the same army in both its old and its new cell on load.
    entry.selfStatus.clear();
    EnvGenerator* grid = env();
    if (!grid) return;
    for (const auto& cells : grid->cells) {
        for (const auto& ref : cells) {
            const GoblinsCell* cell = ref.get();
            if (!cell) continue;
            const int xy = XYOf(cell);
            if (const GoblinsArmy* army = cell->gArmy.get()) {
                if (army->camp == ArmyCamp::Self) {
                    GSelfStatus& status = entry.selfStatus.emplace_back();
                    status.xy = xy;
                    status.lv = army->lv;
                    status.target = army->target ? CoordText(army->target->coord) : "-1,-1";
                } else if (army->maxHp > army->curHp) {
                    // Only wounded enemies get a status. One at full health needs none, because
                    // CreateLevel gives it full health from the table.
                    GEnemyStatus& status = entry.Get_enemyStatus(xy);
                    status.hp = army->curHp;
                    status.digging = army->diggingSpeed;
                }
            }
            if (const GoblinsBuilding* building = cell->isBuildMainCell ? cell->gBuilding.get() : nullptr) {
                GbuildingStatus& status = entry.Get_buildingStatus(xy);
                status.lv = building->lv;
                status.hp = building->CurHp;
                // The speed is saved next to the remaining work so that LoadLvSave can carry the
                // digging on over the time away.
                status.digging = building->occupySpeed;
                status.occupied = building->occupied;
                status.auto_ = building->autoGainBenifit();
            }
        }
    }
}

void GoblinsManager::SyncBenifit() {
    SafelyGetLvData().totalBenifits = totalBenifits.ToString();
}

void GoblinsManager::SyncOnlineTime() {
    // OfflineSeconds counts from this stamp, both for restored health and for offline income.
    SafelyGetLvData().lastestOnline = UnbiasedTime::Now().Ticks();
}

void GoblinsManager::UpdateSave() {
    // Several requests within a frame end in one write. The flag is cleared even when there is no
    // record, so the request is not repeated every frame.
    if (!_frameSave) return;
    if (GoblinsSaveData* record = saveData()) SaveDataMgr::Instance()->SavePlayerData(*record);
    _frameSave = false;
}

void GoblinsManager::UpdateOffline() {
    // Has to run before the stamp below is renewed, or the time away would measure as nearly zero.
    // The flag is consumed after one check, whether or not the span was long enough.
    if (checkOffBft) {
        const double t = OfflineSeconds(SafelyGetLvData());
        if (t >= kOfflineMinSeconds) {
            // Buildings that yield 20 per second in total give 6000 for 300 seconds. The sum is
            // handed to the offline window and not added to totalBenifits here.
            const BigNumber income = allBuildingsProduct() * BigNumber(t);
            if (UI_Goblins_Game* hud = game_ui.get(); hud && hud->offline_ui)
                hud->offline_ui->ShowOffline(income, t, hud);
        }
        checkOffBft = false;
    }
    // The periodic stamp pauses while the offline window is open; SaveAllData still stamps on exit
    // or when the app is paused.
    if (game_ui && game_ui->showOfflineUI()) return;
    const double now = Now();
    if (now - _offline_timer >= kStampPeriod) {
        _offline_timer = now;
        SaveData(Op_SaveMode::SyncOffline, false);
    }
}

void GoblinsManager::ClearLvData() {
    // Drops the entries of every level, not just the current one. If a level is running, its next
    // sync adds a new entry for it.
    if (GoblinsSaveData* record = saveData()) record->gLevels.clear();
    _frameSave = true;
}

void GoblinsManager::Update() {
    if (!loadedLevel) return;
    // Runs before UpdateSave so that a stamp which raises the flag is written in the same frame.
    UpdateOffline();
    UpdateSave();
}

// Going to the background writes the whole level at once: the throttle must not leave the last
// kills unwritten while their rewards are kept.
void GoblinsManager::OnApplicationPauseEvent(bool paused) {
    if (!paused || !loadedLevel) return;
    SaveAllData(true);
    // Called directly because another Update may not come before the app is suspended.
    UpdateSave();
    // SaveAllData has just stamped the time, so the first Update after the return measures exactly
    // the time spent in the background.
    checkOffBft = true;
}

// ---------------------------------------------------------------- money and price

void GoblinsManager::GianBenifits(const BigNumber& bft, bool checkBuilding) {
    // The new total reaches the record at once, but the save is unforced, so steady income does
    // not cause a write for each payment. checkBuilding lets the buildings compare their upgrade
    // price with the new total.
    totalBenifits += bft;
    if (checkBuilding)
        for (const auto& building : buildings)
            if (building) building->CheckLvUpVal();
    SaveData(Op_SaveMode::SyncBenefit, false);
}

// A rate per second: UpdateOffline multiplies it by the seconds away. Unoccupied buildings yield
// nothing.
BigNumber GoblinsManager::allBuildingsProduct() const {
    BigNumber sum;
    for (const auto& building : buildings)
        if (building && building->occupied) sum += building->bftRealPerSecond();
    return sum;
}

void GoblinsManager::GainBuildingBenifits(GoblinsBuilding* building) {
    if (building) GianBenifits(building->GianBenifit(), false);
}

void GoblinsManager::BuildingLvUp(GoblinsBuilding* building, int lvUp) {
    // A total equal to the cost is enough. The cost is taken once whatever lvUp is, so
    // building->cost must already be the price of the whole jump.
    if (!building || totalBenifits < building->cost) return;
    // Paid before the level changes, so the amount deducted is the one that was just compared.
    totalBenifits -= building->cost;
    building->SetBuildingLv(building->lv + lvUp);
    SaveData(Op_SaveMode::SyncLevel, true);
}

void GoblinsManager::RefreshBuildingsGainHeap() {
    for (const auto& building : buildings)
        if (building && building->occupied) building->RefreshGainHeap();
}

BuildingDetail* GoblinsManager::GetBuildingDetail(int build_id) {
    // Loaded tables are kept per building id, and bd_details owns them, so callers get a borrowed
    // pointer. Failures are not remembered: a missing table gives null and is looked up and logged
    // again on the next call.
    auto it = bd_details.find(build_id);
    if (it != bd_details.end()) return it->second.get();
    std::optional<std::string> name = bd_total->Get_detail(build_id);
    std::shared_ptr<BuildingDetail> detail;
    if (name && !name->empty())
        detail = engine::Resources::Load<BuildingDetail>(BuildingDetail::Folder + *name);
    if (!detail) {
        Fennick::LogMgr::LogError("GoblinsManager: no level table for building " + std::to_string(build_id));
        return nullptr;
    }
    return bd_details.emplace(build_id, std::move(detail)).first->second.get();
}

std::string GoblinsManager::GetBuildingName(int buildingId) {
    std::optional<std::string> key = bd_total->Get_buildingName(buildingId);
    return key && !key->empty() ? LocalizationHelper::GetWord(*key) : std::string();
}

std::vector<int> GoblinsManager::GetOccupiedBuildingTindelIds() const {
    std::vector<int> ids;
    for (const auto& building : buildings)
        if (building && building->occupied) ids.push_back(building->cardId());
    return ids;
}

void GoblinsManager::OccupyBuilding(GoblinsBuilding* building) {
    // A second call returns here, so the callback runs once per building. The flag is set before
    // the callback, which therefore sees the new state.
    if (!building || building->occupied) return;
    building->occupied = true;
    building->onOccupiedChanged(true);
}

int GoblinsManager::maxArmyLevel() {
    return config->Get_MaxMergeLevel(kSettingsRow);
}

BigNumber GoblinsManager::curBuyCost() {
    // The price depends only on the number of purchases, so it is recomputed when that number
    // changes and reused otherwise.
    if (curBuyCount != _last_update_buycount) {
        _curButCost = GoblinsConfigEx::GetCurBuyCost(*buyCfg, curBuyCount);
        _last_update_buycount = curBuyCount;
    }
    return _curButCost;
}

int GoblinsManager::curBuyLevel() {
    // Capped so that a purchase cannot exceed what merging can reach: a table level of 12 with a
    // maximum of 10 gives 10.
    return std::min(maxArmyLevel(), GoblinsConfigEx::GetCurBuyLevel(*buyCfg, curBuyCount));
}

float GoblinsManager::curBuyLvUpProgoress() {
    // At the top level there is no next one to progress towards, so the bar reads full.
    return curBuyLevel() < maxArmyLevel() ? GoblinsConfigEx::GetStepBuyProgress(*buyCfg, curBuyCount) : 1.0f;
}

// ---------------------------------------------------------------- rewards

std::optional<std::vector<GoblinRandomReward>> GoblinsManager::ConvertToRewardList(
    const std::string& rewardString) {
    // Expects entries of type, count and weight split by commas, with semicolons between entries:
    // in "T,5,30" the count is 5 and the weight 30.
    std::vector<GoblinRandomReward> list;
    for (std::string_view part : Split(rewardString, ';')) {
        std::vector<std::string_view> items = Split(part, ',');
        std::optional<GoblinRewardType> type =
            items.size() == 3 ? ParseGoblinRewardType(items[0]) : std::nullopt;
        std::optional<int> count = items.size() == 3 ? ParseInt(items[1]) : std::nullopt;
        std::optional<int> weight = items.size() == 3 ? ParseInt(items[2]) : std::nullopt;
        // One bad entry rejects the whole list, so a reward is never drawn from a partial table. A
        // trailing semicolon has the same effect, because Split then returns an empty last part.
        if (!type || !count || !weight) {
            Fennick::LogMgr::LogError("GoblinsManager: broken reward entry \"" + std::string(part) +
                                      "\" in \"" + rewardString + "\"");
            return std::nullopt;
        }
        list.push_back({*type, *count, *weight});
    }
    return list;
}

std::optional<GoblinRandomReward> GoblinsManager::GetRewardRandom(const std::string& rewardString) {
    std::optional<std::vector<GoblinRandomReward>> list = ConvertToRewardList(rewardString);
    if (!list || list->empty()) return std::nullopt;
    int total = 0;
    for (const GoblinRandomReward& reward : *list) total += reward.weight;
    // r is matched against the running sum of weights. With weights 30 and 70 the total is 100: r
    // = 10 is covered by the first sum, 30, while r = 55 needs the second, 100. If all weights are
    // 0, r is 0 and the first entry is taken.
    const int r = total > 0 ? engine::Random::Range(0, total) : 0;
    int sum = 0;
    for (const GoblinRandomReward& reward : *list) {
        sum += reward.weight;
        if (sum >= r) return reward;
    }
    return list->back();
}

void GoblinsManager::ChangeArmyAddition(int addition) {
    if (GoblinsSaveData* record = saveData()) {
        // Stored before the refresh, so attackers recalculated below can already see the new bonus
        // in the record.
        record->armyAddition = addition;
        record->SetDirty();
    }
    for (const auto& enemy : enemyArmys)
        if (enemy) enemy->RefreshAttacker();
    for (const auto& building : buildings)
        if (building && !building->attackers.empty()) building->RefreshAttacker();
}

// ---------------------------------------------------------------- armies

GoblinsArmy* GoblinsManager::CreateArmy(const std::string& path, GoblinsCell* cell, std::string* error) {
    // Every failure returns null. The reason goes into the caller's string if one was given and to
    // the log otherwise, so a caller that passes error has to report it itself.
    auto fail = [&](std::string why) -> GoblinsArmy* {
        if (error)
            *error = std::move(why);
        else
            Fennick::LogMgr::LogError(why);
        return nullptr;
    };
    if (!cell) return fail("Can't Create Army ,Because there is no cell for " + path);
    // One cell holds one army, so a caller replacing an army must empty the cell first, as
    // Handle_MergeArmy does.
    if (!cell->Empty())
        return fail("Can't Create Army ,Because Cell(" + CoordText(cell->coord) +
                    ",xy=" + std::to_string(XYOf(cell)) + " is not Empty)");
    auto* army = dynamic_cast<GoblinsArmy*>(cell->CreateObj(path, {}));
    if (!army) return fail("Can't Create Army ,Because there is no army template " + path);
    if (UI_Goblins_Game* hud = game_ui.get()) {
        army->mark = hud->GetGoblinsMark<UI_gArmy_Mark>(army->transform());
        if (army->mark) {
            army->mark->Follow(main_camera(), army->position());
            army->mark->SetArmyLv(army->lv);
        }
    }
    // Enemies take their health from the table for their level. The player's armies take attack
    // from theirs and a fixed health of 1. The level is read from the created object, not from the
    // path.
    if (army->camp == ArmyCamp::Enemy) {
        army->SetHp(enemyArmyCfg->Get_hp(army->lv));
    } else {
        army->SetAtk(selfArmyCfg->Get_atk(army->lv));
        army->SetHp(1);
    }
    return army;
}

void GoblinsManager::Self_Army_Find_Target(GoblinsCell* cell) {
    CellDirection direction = CellDirection::None;
    if (GoblinsCell* tar = Find_Target_Army(cell, direction))
        SetArmyTarget(cell, tar, direction);
    else
        ResetArmyTarget(cell);
}

GoblinsCell* GoblinsManager::Find_Target_Army(GoblinsCell* cell, CellDirection& direction) {
    direction = CellDirection::None;
    // Returns the first match among the four adjoining cells, so their order sets the priority. An
    // enemy looks for the player's armies; a player's army looks for a living enemy or an
    // unoccupied building.
    const GoblinsArmy* army = GoblinsCellEx::GetArmy(cell);
    if (!army) return nullptr;
    const std::array<GoblinsCell*, 4> around = CellUtils::GetAdjoinCell(cell);
    for (size_t k = 0; k < around.size(); ++k) {
        GoblinsCell* next = around[k];
        if (!next) continue;
        const GoblinsArmy* other = next->gArmy.get();
        const bool hit = army->camp == ArmyCamp::Enemy
                             ? other && other->camp == ArmyCamp::Self
                             : (other && other->camp == ArmyCamp::Enemy && !other->isDead()) ||
                                   GoblinsCellEx::HasUnoccpiedBuilding(next);
        if (hit) {
            // The index is cast straight to a direction, so the order of GetAdjoinCell and the
            // values of CellDirection must stay in step.
            direction = static_cast<CellDirection>(k);
            return next;
        }
    }
    return nullptr;
}

void GoblinsManager::SetArmyTarget(GoblinsCell* cell, GoblinsCell* tar, CellDirection dir) {
    GoblinsArmy* army = GoblinsCellEx::GetArmy(cell);
    // An emptied target cell is ignored, so stale targets remembered from a save or a drag can be
    // passed in.
    if (!army || !tar || tar->Empty()) return;
    if (GoblinsArmy* enemy = tar->gArmy.get()) {
        if (army->camp != ArmyCamp::Self) return;
        army->ResetTarget();
        army->SetAttack(tar, dir);
        // The enemy strikes back, facing the opposite way, only while it has at most one attacker.
        // Later attackers do not make it turn.
        if (enemy->camp == ArmyCamp::Enemy && enemy->attackers.size() <= 1)
            enemy->SetAttack(cell, CellDirectionEx::Opposite(dir));
    } else if (tar->gBuilding) {
        army->ResetTarget();
        army->SetAttack(tar, dir);
    }
}

void GoblinsManager::ResetArmyTarget(GoblinsCell* cell) {
    GoblinsArmy* army = GoblinsCellEx::GetArmy(cell);
    // Enemies are left alone, so callers may pass any cell without checking whose army stands in
    // it.
    if (!army || army->camp != ArmyCamp::Self) return;
    army->ResetTarget();
    army->SetIdle();
}

void GoblinsManager::CheckAllEnemyVisable() {
    for (const auto& enemy : enemyArmys)
        if (enemy) enemy->CheckVisable();
}

void GoblinsManager::onArmyDead(GoblinsArmy* army) {
    if (!army) return;
    // The key comes from the cell the army stands in, so the army must still have its parent when
    // this is called.
    const int xy = XYOf(army->parent.get());
    // Recorded as dead in the save at once, so a reload does not bring the enemy back and pay for
    // it twice.
    if (xy >= 0) SafelyGetLvData().SetEnemyDead(xy);
    auto it =
        std::find_if(enemyArmys.begin(), enemyArmys.end(), [&](const auto& e) { return e.get() == army; });
    if (it != enemyArmys.end())
        enemyArmys.erase(it);
    else
        Fennick::LogMgr::LogError("Remove army error : " + army->gameObject()->name());
    CheckAllEnemyVisable();
    --curStepTargetArmyCounter;
    // The step may change here, before the reward is worked out; the code below uses only the
    // army's own level and position.
    if (curStepTargetCounter() <= 0) ChangeStep(curStepIdx + 1);

    const int level = army->lv;
    // A level without a reward text becomes "", which splits into one empty entry and is rejected,
    // so it ends in the error branch below.
    if (std::optional<GoblinRandomReward> reward =
            GetRewardRandom(enemyArmyCfg->Get_reward(level).value_or(""))) {
        GoblinsExtManager* ext = GoblinsExtManager::Instance();
        // The reward is granted first and does not depend on the activity request that follows,
        // which may fail.
        ext->GainReward(reward->rewardType, reward->count, "enemyDead");
        engine::GameObject* anchor = Camera3DUtils::GetCanvasPos(army->position());
        // The position is copied out because the anchor is destroyed below, while the callback may
        // run later.
        const engine::Vector3 from = anchor ? anchor->transform()->position() : engine::Vector3{};
        // The replies may arrive after the HUD has closed, so the callbacks hold a Ref and test it
        // before use.
        engine::Ref<UI_Goblins_Game> hud = game_ui;
        ext->ShowEffect(from, hud ? hud->transform() : nullptr, reward->rewardType, reward->count);
        const int score = enemyArmyCfg->Get_score(level);
        ext->SubmitActivityResult(kActivityId, score, [hud, from, score](bool ok) {
            if (!ok) return;
            GoblinsExtManager::Instance()->ActivityLogin(
                kActivityId,
                [hud](std::optional<IMActivityPlayerInfo> info) {
                    if (!info) return;
                    if (hud) {
                        hud->RefreshAll();
                        hud->SetPlayerRank(info->rank);
                    }
                    GoblinsExtManager::Instance()->CheckBattlePassUnlock();
                },
                std::nullopt, true);
            GameManager* root = GameManager::Instance();
            if (!root || !hud) return;
            const engine::Vector3 to = hud->scoreIcon ? hud->scoreIcon->position() : engine::Vector3{};
            // The score submitted is the full one; only the number of flying icons is capped, so
            // 500 points do not mean 500 icons.
            root->ShowAwardEffect(from, to, hud->transform(), kScoreIcon, 100,
                                  std::min(score, kMaxScoreIcons), nullptr, 0.5f, true, false);
        });
        if (anchor) engine::Object::Destroy(anchor);
        ext->SendGoblinsCounter("击败敌人", std::to_string(level), 0);
    } else {
        Fennick::LogMgr::LogError("GoblinsManager: no reward for the enemy of level " +
                                  std::to_string(level));
    }
    SaveData(Op_SaveMode::SyncLevel, false);
}

// ---------------------------------------------------------------- player input

GoblinsCell* GoblinsManager::PickCell(engine::Vector3 screenPoint, engine::Vector3* hitPoint) {
    // Null means no scene, no hit within kPickDistance, or a collider without a cell. hitPoint is
    // written on any collider hit, so it should be read only when a cell comes back.
    GoblinsSceneSet* scene = goblinsScene();
    if (!scene || !scene->main_camera) return nullptr;
    const int mask = engine::LayerMask::GetMask({kCellLayer});
    std::optional<engine::RaycastHit> hit =
        engine::Physics::Raycast(scene->ScreenPointToRay(screenPoint), kPickDistance, mask);
    if (!hit || !hit->collider) return nullptr;
    if (hitPoint) *hitPoint = hit->point;
    return hit->collider->GetComponent<GoblinsCell>();
}

void GoblinsManager::onPointerDown(engine::Vector3 screenPoint) {
    if (GoblinsCell* cell = PickCell(screenPoint)) Handle_Op_gObj_Select(cell);
}

void GoblinsManager::Handle_Op_gObj_Select(GoblinsCell* cell) {
    // The mode decides what the cell means: before a drag it is the starting cell, while an army
    // is dragged it is the cell under the pointer, and during a camera drag it is ignored.
    switch (op_Mode) {
        case Op_Mode::Selecting:
            emptySelect = cell;
            break;
        case Op_Mode::MovingGObject:
            movingSelect = cell;
            if (cell) {
                cell->onSelected();
                const GoblinsArmy* army = cell->gArmy.get();
                // Remembers the last enemy or unoccupied building the pointer crossed.
                // Handle_Op_Drag_End aims at it if it adjoins the final cell, so the player can
                // choose a target by the path of the drag.
                if ((army && army->camp == ArmyCamp::Enemy && !army->isDead()) ||
                    GoblinsCellEx::HasUnoccpiedBuilding(cell))
                    _lastPassTargetCell = cell;
            }
            break;
        case Op_Mode::MovingCamera:
            break;
    }
}

void GoblinsManager::onBeginDrag(engine::Vector3 /*screenPoint*/) {
    GoblinsCell* start = emptySelect.get();
    if (!start) return;
    // The starting cell settles the mode for the whole drag: a movable army is picked up, anything
    // else drags the camera, unless the camera is already moving by itself.
    if (start->gArmy && start->gArmy->canMove) {
        op_Mode = Op_Mode::MovingGObject;
        return;
    }
    GoblinsSceneSet* scene = goblinsScene();
    if (!scene || scene->inCamereMoving || !scene->main_camera) return;
    op_Mode = Op_Mode::MovingCamera;
    // The position at the start of the drag is the reference for camera_move_toward.
    before_camera_move = scene->main_camera->transform()->position();
}

void GoblinsManager::onDrag(engine::PointerEventData& eventData) {
    if (op_Mode == Op_Mode::MovingCamera) {
        Handle_Op_Camera_Move(eventData.delta.y);
    } else if (op_Mode == Op_Mode::MovingGObject) {
        engine::Vector3 point;
        if (GoblinsCell* cell = PickCell({eventData.position.x, eventData.position.y, 0}, &point)) {
            Handle_Op_gObj_Select(cell);
            Handle_Op_gObj_Move(point);
        }
    }
}

void GoblinsManager::Handle_Op_gObj_Move(engine::Vector3 point) {
    GoblinsCell* start = emptySelect.get();
    // The army still belongs to its starting cell while it is dragged. Only its position changes,
    // raised by kLiftHeight, and the cells are settled at the drop.
    if (op_Mode != Op_Mode::MovingGObject || !start || !start->gArmy) return;
    start->SetArmyPos(point + engine::Vector3{0, kLiftHeight, 0});
    start->gArmy->SetIdle();
}

// Scaled by the ratio to the reference height, so that short windows still drag the camera.
void GoblinsManager::Handle_Op_Camera_Move(float dy) {
    GoblinsSceneSet* scene = goblinsScene();
    if (!scene || !scene->main_camera) return;
    engine::Transform* camera = scene->main_camera->transform();
    engine::Vector3 position = camera->position();
    const float rate = static_cast<float>(engine::Screen::height()) / kReferenceScreenHeight;
    // At half the reference height the rate is 0.5, so a delta of 10 counts as 5 before
    // kCameraDragRate. The upper bound is camera_ZMin plus the level's cameraZMax, which must not
    // be negative, since std::clamp needs ordered bounds.
    position.z = std::clamp(position.z + rate * dy * kCameraDragRate, scene->camera_ZMin,
                            scene->camera_ZMin + camera_ZDistance);
    camera->position(position);
}

void GoblinsManager::onEndDrag(engine::Vector3 /*screenPoint*/) {
    Handle_Op_Drag_End();
    if (EnvGenerator* grid = env(); grid && grid->selectedMark)
        grid->selectedMark->gameObject()->SetActive(false);
}

void GoblinsManager::AimAt(GoblinsCell* cell, GoblinsCell* target) {
    SetArmyTarget(cell, target, CellUtils::GetCellDirection(cell, target));
}

void GoblinsManager::AimOrSearch(GoblinsCell* cell, GoblinsCell* target) {
    if (target)
        AimAt(cell, target);
    else
        Self_Army_Find_Target(cell);
}

void GoblinsManager::Handle_Op_Drag_End() {
    // A drop ends in one of three ways: onto another army it merges or swaps, onto a free cell it
    // moves, and anywhere else the army goes back to its start. In each case an adjoining target
    // passed on the way takes precedence over a search.
    if (op_Mode == Op_Mode::MovingGObject) {
        GoblinsCell* start = emptySelect.get();
        GoblinsCell* drop = movingSelect.get();
        GoblinsCell* passed = _lastPassTargetCell.get();
        const engine::Vector3 offset =
            goblinsScene() ? goblinsScene()->single_unit_offset : engine::Vector3{};
        // The drop cell must lie in the current step, so armies cannot be carried ahead into rows
        // that are not yet in play.
        const bool valid = start && drop && drop->CanPlace() && !drop->Equals(start) && isCellInCurStep(drop);
        if (valid && drop->HasArmy()) {
            // Both targets are read before the resets below, which clear them.
            GoblinsCell* t2 = start->gArmy ? start->gArmy->target.get() : nullptr;
            GoblinsCell* t3 = drop->gArmy->target.get();
            ResetArmyTarget(start);
            ResetArmyTarget(drop);
            if (!Handle_MergeArmy(start, drop)) {
                GoblinsCell::SwitchArmyFromCell(start, drop, offset, false);
                // After a swap, start holds the army that stood in drop, and it takes over the
                // target fought from this cell. Targets thus stay with the cells, where they are
                // still adjacent.
                AimOrSearch(start, t2);
            }
            if (passed && CellUtils::isCellAdjoin(drop, passed))
                AimAt(drop, passed);
            else
                AimOrSearch(drop, t3);
        } else if (valid) {
            GoblinsCell::SwitchArmyFromCell(start, drop, offset, false);
            if (passed && CellUtils::isCellAdjoin(drop, passed)) {
                ResetArmyTarget(drop);
                AimAt(drop, passed);
            } else {
                Self_Army_Find_Target(drop);
            }
        } else if (start && start->gArmy) {
            start->ResetObjPos(offset);
            if (passed && CellUtils::isCellAdjoin(start, passed)) {
                ResetArmyTarget(start);
                AimAt(start, passed);
            } else {
                Self_Army_Find_Target(start);
            }
        }
        // Cleared so that the next drag does not aim at a target passed during this one.
        _lastPassTargetCell = nullptr;
    }
    op_Mode = Op_Mode::Selecting;
    // Forced after camera drags too, since the camera position is part of the saved level.
    SaveData(Op_SaveMode::SyncLevel, true);
}

bool GoblinsManager::Handle_MergeArmy(GoblinsCell* from, GoblinsCell* to) {
    if (!from || !to || from->Equals(to) || !from->gArmy || !to->gArmy) return false;
    GoblinsArmy* dragged = from->gArmy.get();
    const int level = dragged->lv;
    // Only equal levels merge, and not beyond the maximum: with a maximum of 10, two armies of
    // level 10 are refused and the caller swaps them instead.
    if (to->gArmy->lv != level || level + 1 > maxArmyLevel()) return false;
    // The dragged army is taken out of its cell and the other one destroyed before CreateArmy,
    // which refuses a cell that is not empty.
    from->MoveArmy(nullptr, {}, true);
    to->DestroyObj();
    GoblinsArmy* merged = CreateArmy("Goblins/Player/lv" + std::to_string(level + 1), to);
    dragged->DestorySelf();
    // Two armies have become one, which frees a place under the army limit.
    --curArmyCount;
    if (merged)
        if (engine::GameObject* effect =
                AssetsManager::Instance()->ApplyEffect(kMergeEffect, kMergeEffectSeconds, true)) {
            effect->transform()->position(merged->position());
            effect->SetActive(true);
        }
    return true;
}

// The free cell is found before paying: with none the purchase changes nothing.
void GoblinsManager::BuyArmy() {
    if (curArmyCount >= config->Get_army_limit(kSettingsRow) || !CanBuyArmy()) return;
    GoblinsCell* cell = FindEmptyCellR(curStepIdx);
    if (!cell) return;
    // The level and the cost both depend on curBuyCount, so both are read before it is raised
    // below.
    GoblinsArmy* army = CreateArmy("Goblins/Player/lv" + std::to_string(curBuyLevel()), cell);
    if (!army) return;
    totalBenifits = totalBenifits - curBuyCost();
    Self_Army_Find_Target(cell);
    ++curBuyCount;
    ++curArmyCount;
    SaveData(Op_SaveMode::SyncLevel, true);
    // Spending lowers the total, so the buildings drop their cached upgrade values and check again
    // what is affordable.
    for (const auto& building : buildings) {
        if (!building) continue;
        building->ClearLvUpCache();
        building->CheckLvUpVal();
    }
}

void GoblinsManager::BuyArmyCheat() {
    EnvGenerator* grid = env();
    if (!grid || curStepIdx < 0 || static_cast<size_t>(curStepIdx) >= grid->step_rows.size()) return;
    const int first = grid->step_rows[static_cast<size_t>(curStepIdx)];
    // Fills the field up to the army limit without charging. curBuyCount still rises, so later
    // prices and levels climb as if the armies had been paid for. The loop also ends when no cell
    // is free.
    while (curArmyCount < config->Get_army_limit(kSettingsRow)) {
        GoblinsCell* cell = FindEmptyCell(first);
        if (!cell || !CreateArmy("Goblins/Player/lv" + std::to_string(curBuyLevel()), cell)) break;
        Self_Army_Find_Target(cell);
        ++curBuyCount;
        ++curArmyCount;
    }
    SaveData(Op_SaveMode::SyncLevel, true);
}

GoblinsCell* GoblinsManager::FindEmptyCellR(int stepIdx) {
    EnvGenerator* grid = env();
    if (!grid || stepIdx < 0 || static_cast<size_t>(stepIdx) >= grid->step_rows.size()) return nullptr;
    const size_t s = static_cast<size_t>(stepIdx);
    const int first = grid->step_rows[s];
    // Searches backwards from the far edge of the step, so new armies appear near the front. With
    // step_rows {0, 8, 16} and 24 rows, step 0 is searched from row 8 down to 0 and step 2 from
    // row 23 down to 16.
    const int from = s + 1 < grid->step_rows.size() ? grid->step_rows[s + 1] : grid->row - 1;
    for (int r = std::min(from, grid->row - 1); r >= first; --r)
        for (int c = 0; c < grid->col; ++c)
            if (GoblinsCell* cell = grid->FindCell(r, c); cell && !cell->Locked() && cell->Empty())
                return cell;
    return nullptr;
}

std::optional<float> GoblinsManager::RowDepth(int row) {
    EnvGenerator* grid = env();
    // The cell in column 0 stands for its whole row; a row outside the grid gives nullopt.
    GoblinsCell* cell = grid ? grid->FindCell(row, 0) : nullptr;
    if (!cell) return std::nullopt;
    return cell->transform()->position().z;
}

int GoblinsManager::Check_CameraUp_EndAt(engine::Vector3 position, Op_AlignMode& align) {
    align = Op_AlignMode::Bottom;
    EnvGenerator* grid = env();
    if (!grid) return -1;
    const float band = changeAreaRate * grid->cell_size.y;
    // Starts at 1 because the first step has no border in front of it. The result is the first row
    // of the step being entered, or -1 when the camera is near no border.
    for (size_t i = 1; i < grid->step_rows.size(); ++i) {
        const int r = grid->step_rows[i];
        const std::optional<float> d = RowDepth(r);
        if (!d || !(*d < position.z && position.z < *d + band)) continue;
        // Taking a row depth of 10, a band of 2 and an upStepRate of 0.5 as an example, a z of
        // 10.8 aligns to Top and 11.5 to Bottom. At exactly 10 or 12 the border does not count.
        align = position.z <= *d + upStepRate * band ? Op_AlignMode::Top : Op_AlignMode::Bottom;
        return r;
    }
    return -1;
}

int GoblinsManager::Check_CameraDown_EndAt(engine::Vector3 position) {
    EnvGenerator* grid = env();
    if (!grid) return -1;
    const float band = changeAreaRate * grid->cell_size.y;
    for (size_t i = 1; i < grid->step_rows.size(); ++i) {
        const std::optional<float> d = RowDepth(grid->step_rows[i]);
        // Uses the same band as the upward check but returns the step before the border: near row
        // 16 of {0, 8, 16} the answer is 8, where the upward check gives 16.
        if (d && *d < position.z && position.z < *d + band) return grid->step_rows[i - 1];
    }
    return -1;
}

bool GoblinsManager::camera_move_toward() {
    engine::Camera* camera = main_camera();
    // Compares with the position stored when the camera drag began, so it describes that drag
    // only. An unchanged depth counts as not moving forward.
    return camera && camera->transform()->position().z > before_camera_move.z;
}
