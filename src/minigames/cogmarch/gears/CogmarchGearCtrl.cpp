/*
 * Drives one gear on the board: its look, turning, energy, output, moves and merges. Init creates
 * ctrlData, which the role widget shares, and has to succeed before most other methods may run.
 * UpdateDeltaTime is the frame step: timers first, then turning, then either energy for a driven
 * gear or the finished-turn event for a pointer. Cells, links and positions come from
 * CogmarchGridMgr, and results go out through EventManager.
 */
#include "minigames/cogmarch/gears/CogmarchGearCtrl.h"

#include <cmath>
#include <string>

#include "boot/AssetsLoaderMgr.h"
#include "core/EventManager.h"
#include "core/LogMgr.h"
#include "engine/tween/ShortcutExtensions.h"
#include "minigames/cogmarch/AudioMgr.h"
#include "minigames/cogmarch/CogmarchDataManager.h"
#include "minigames/cogmarch/CogmarchEvents.h"
#include "minigames/cogmarch/battle/CogmarchSoldierManager.h"
#include "minigames/cogmarch/board/CogmarchGridMgr.h"
#include "minigames/cogmarch/board/CogmarchLevelDataManager.h"
#include "minigames/cogmarch/gears/CogmarchGearViews.h"

namespace MiniGame::Cogmarch {

namespace {

void TurnTo(engine::Transform* t, float angle) {
    if (t) t->localEulerAngles({0, 0, angle});
}

}  // namespace

void CogmarchGearCtrl::Awake() {
    FindParts();
}

// Fills only references that are still empty, so Awake and Init can both call it in either order
// and parts set beforehand are kept.
void CogmarchGearCtrl::FindParts() {
    if (!skin)
        if (engine::Transform* t = transform()->Find("ImgGear"))
            skin.reset(t->GetComponent<engine::SpriteRenderer>());
    if (!ndAngle) ndAngle.reset(transform()->Find("ImgNdAngle"));
    if (!ui) ui.reset(transform()->Find("ImgIcon"));
    if (!text)
        if (engine::Transform* t = transform()->Find("TeNum"))
            text.reset(t->GetComponent<engine::TextMesh>());
}

// gearType is the table ID of the row to load, unlike ctrlData->gearType, which holds that row's
// Type. An unknown ID returns false and leaves the present state as it was.
bool CogmarchGearCtrl::Init(int gearType, float angle, GearSkewState skewState) {
    auto cfg = CogmarchDataManager::Instance()->GetGearConfig(gearType);
    if (!cfg) {
        Fennick::LogMgr::LogError("no gear with id ", gearType);
        return false;
    }
    FindParts();
    ctrlData = std::make_shared<CogmarchGameStu>(*cfg);
    LoadSkin();
    SyncAngle(true);
    ctrlData->angle = angle;
    SetGearSkewState(skewState);
    return true;
}

void CogmarchGearCtrl::LoadSkin() {
    const GearConfig& cfg = ctrlData->cfg;
    if (cfg.ID == 0) return;
    if (skin) TurnTo(skin->transform(), cfg.offsetAngle);
    const bool booster = cfg.Type == 1;
    if (text) {
        text->gameObject()->SetActive(booster);
        if (booster) text->text(std::to_string(cfg.GearLevel));
    }
    if (ui) ui->gameObject()->SetActive(!booster);
    if (skin)
        skin->sprite(
            AssetsLoaderMgr::Instance()->LoadSpriteOrPlaceholder(kSkinFolder + cfg.GearImg + ".png"));
    // Soldier and skill gears get a role widget. It is built once and only filled again when a
    // merge reloads the skin.
    if (cfg.Type > 1 && ui) {
        if (!roleCtrl)
            roleCtrl.reset(CogmarchGearViews::BuildRoleWidget(ui.get())->GetComponent<CogmarchGearRole>());
        roleCtrl->Init(ctrlData);
        UpdateRoleSpeed();
        // The widget's info stays hidden while the gear has no cell (−1); MoveToTargetGrid shows
        // it later.
        roleCtrl->ShowInfo(ctrlData->gridIndex != -1);
    }
}

// ndAngle carries the bare logical angle, from which a pointer's direction is read; the picture's
// own offsetAngle goes to the skin alone.
void CogmarchGearCtrl::SyncAngle(bool updateSkin) {
    TurnTo(ndAngle.get(), ctrlData->angle);
    if (updateSkin && skin) TurnTo(skin->transform(), ctrlData->angle + ctrlData->cfg.offsetAngle);
}

void CogmarchGearCtrl::SetGearSkewState(GearSkewState state) {
    ctrlData->angle = state == GearSkewState::Skew ? -22.5f : 0.0f;
    // Ends a running turn, otherwise the next UpdateAngle would overwrite the angle just set.
    ctrlData->angleMoveTween.SetCompleted();
    SyncAngle(true);
    ctrlData->skewState = state;
}

// A level gear gets its flag and a normal one raises the soldier limit; a video gear gets neither.
void CogmarchGearCtrl::SetBornState(GridBornState state) {
    ctrlData->bornState = state;
    if (state == GridBornState::LevelConfig)
        ShowFlag();
    else if (state == GridBornState::Normal)
        AddMaxSoldierNum();
}

void CogmarchGearCtrl::ShowFlag() {
    if (!ui) return;
    engine::Transform* flag = ui->Find("flag");
    if (!flag) return;
    flag->gameObject()->SetActive(!ctrlData->IsPointer());
    if (auto* r = flag->GetComponent<engine::SpriteRenderer>()) r->sortingOrder(10);
}

// Queues one more step. During a turn the new target builds on the old target and not on the
// current angle, so no step is cut short: at 20 degrees on the way to 45, a step of 45 gives a
// turn from 20 to 90.
void CogmarchGearCtrl::ActuateRotation(RotationDir dir) {
    CogmarchGameStu& d = *ctrlData;
    d.rotationDir = dir;
    const float step = d.gearAngleSpeedStep * static_cast<float>(dir);
    const float from = d.angleMoveTween.IsCompleted() ? d.angle : d.angleMoveTween.endAngle;
    d.angleMoveTween.InitWithSpeed(d.angle, from + step, d.angleSpeed);
}

void CogmarchGearCtrl::UpdateToolTime(float dt) {
    ctrlData->durationTime -= dt;
    // The cooldown starts to run only once the duration is used up: with Duration 2 and CD 5 a
    // gear takes energy again after about 7 s.
    if (ctrlData->durationTime <= 0) {
        ctrlData->coolTime -= dt;
        if (roleCtrl) roleCtrl->SetBarValue(ctrlData->energyValue);
    }
}

bool CogmarchGearCtrl::IsCanAddEnergy() const {
    return CogmarchLevelDataManager::Instance()->GetState() == GearState::Playing && ctrlData->coolTime <= 0;
}

void CogmarchGearCtrl::UpdateDeltaTime(float dt) {
    if (!ctrlData) return;
    CogmarchGameStu& d = *ctrlData;
    UpdateToolTime(dt);
    // Taken before the turn is advanced, so that energy is granted just in the frame in which a
    // step ends. Without it a resting gear would gain energy on each frame.
    const bool wasComplete = d.IsRotationCompleted();
    d.UpdateAngle(dt, CogmarchLevelDataManager::Instance()->GetAngleSpeedMul());
    SyncAngle(true);
    if (!d.IsPointer()) {
        // Energy needs a step finished in this frame, a role widget, a game in play with the
        // cooldown over, and a link to a pointer gear.
        if (wasComplete || !d.IsRotationCompleted() || !roleCtrl || !IsCanAddEnergy() ||
            !CogmarchGridMgr::Instance()->IsLinkToPointer(d.gridIndex))
            return;
        d.AddEnergy();
        roleCtrl->UpdateBar(d.energyValue);
        if (d.energyValue >= 1 && !d.isOutSoldierFull) SendOut();
        return;
    }
    // There is no check for the moment of arrival here: the event goes out in each update that
    // finds the pointer at 90, until SetPointerColliderGear starts the next quarter.
    if (d.rotationAngle == CogmarchGameStu::kQuarterTurn) {
        float z = ndAngle ? ndAngle->eulerAngles().z : d.angle;
        // The second fmod brings negative angles into 0 to 360: −90 becomes 270, which GetPointDir
        // reads as Down.
        z = std::fmod(std::fmod(z, 360.0f) + 360.0f, 360.0f);
        Fennick::EventManager::Instance()->DispatchEvent(CogmarchEvent::PointerRotationFinished, this,
                                                         GetPointDir(z));
    }
}

// Needs roleCtrl, which UpdateDeltaTime checks before it calls. The energy is paid and the bar
// redrawn before the event goes out, so listeners see the state after the release.
void CogmarchGearCtrl::SendOut() {
    CogmarchGameStu& d = *ctrlData;
    d.ResetEnergy();
    roleCtrl->UpdateBar(d.energyValue);
    auto map = CogmarchGridMgr::Instance()->gridMap;
    const engine::Vector2 pos = map ? map->GetGridWorldPos(d.gridIndex) : engine::Vector2{};
    auto* bus = Fennick::EventManager::Instance();
    if (d.cfg.Type == 2) {
        if (roleCtrl->soldierData)
            bus->DispatchEvent(CogmarchEvent::SendSoldierOut, roleCtrl->soldierData, pos);
    } else if (d.cfg.Type == 3) {
        bus->DispatchEvent(CogmarchEvent::SendSkillOut, d.cfg, pos);
    }
}

// Pointers, boosters and video gears take no boost. For the others the boost raises the energy per
// step: Energy 0.2 with strongValue 0.5 gives 0.3.
void CogmarchGearCtrl::CalculateStrongValue() {
    const CogmarchGameStu& d = *ctrlData;
    if (d.IsPointer() || d.bornState == GridBornState::Video || IsBooster() || !roleCtrl) return;
    ctrlData->strongValue = CogmarchGridMgr::Instance()->FindStrongLinksValue(d.gridIndex);
    UpdateRoleSpeed();
}

void CogmarchGearCtrl::ResetStrongState() {
    if (ctrlData->IsPointer() || IsBooster()) return;
    ctrlData->strongValue = 0;
    UpdateRoleSpeed();
}

void CogmarchGearCtrl::UpdateRoleSpeed() {
    if (roleCtrl) roleCtrl->UpdateValue(ctrlData->GetEnergyAdditionStep());
}

// The board's data changes at once and the object glides after it, so cell lookups don't wait for
// the animation. Only the merge's upgrade and the removal of this gear are left to the end of the
// move. BackToOrigin changes no cell.
void CogmarchGearCtrl::MoveToTargetGrid(int targetIndex, MoveType moveType) {
    if (roleCtrl) roleCtrl->ShowInfo(true);
    ctrlData->shopItemId = 0;
    auto* mgr = CogmarchGridMgr::Instance();
    auto map = mgr->gridMap;
    if (!map) return;
    const int oldIndex = ctrlData->gridIndex;
    auto emptyOld = [&] {
        // Clears the old cell only if it still holds this gear; another gear placed there in the
        // meantime stays.
        if (auto cell = map->GetGridDataByIndex(oldIndex); cell && cell->ndGear.get() == gameObject())
            cell->ndGear.reset();
    };
    if (moveType == MoveType::Merge) {
        emptyOld();
    } else if (moveType == MoveType::MoveToNewPos) {
        // The old cell is emptied before the new one is filled. If both are the same cell, the
        // other order would erase the gear just entered.
        emptyOld();
        ctrlData->gridIndex = targetIndex;
        if (auto cell = map->GetGridDataByIndex(targetIndex)) cell->ndGear.reset(gameObject());
        // Comes after the gear is entered in its cell and has its new gridIndex, so the grid
        // manager finds it at targetIndex.
        mgr->CalculateNewGridAngle(targetIndex);
        Fennick::EventManager::Instance()->DispatchEvent(CogmarchEvent::UpdateStrongValue);
    }
    // Stops an earlier move, otherwise two tweens would pull the same transform to different
    // places.
    engine::DOKill(transform());
    const engine::Vector2 p = map->GetPosByIndex(targetIndex);
    // The gear may be destroyed before the move ends; the callback tests this reference before it
    // touches anything.
    engine::Ref<CogmarchGearCtrl> self(this);
    engine::DOLocalMove(transform(), {p.x, p.y, 0}, kMoveSeconds)
        ->OnComplete([self, moveType, targetIndex, map] {
            if (!self) return;
            self->transform()->SetAsLastSibling();
            if (moveType == MoveType::BackToOrigin) {
                self->SyncAngle(true);
            } else if (moveType == MoveType::Merge) {
                // The target is looked up on arrival, so the gear then in the cell gets the
                // upgrade. This gear is destroyed even if the cell has become empty.
                if (auto cell = map->GetGridDataByIndex(targetIndex); cell && cell->ndGear)
                    if (auto* target = cell->ndGear->GetComponent<CogmarchGearCtrl>()) target->MergeUpgrade();
                engine::Object::Destroy(self->gameObject());
            }
        });
}

// CRB holds the table ID of the next level's row; without such a row the gear stays as it is.
void CogmarchGearCtrl::MergeUpgrade() {
    auto next = CogmarchDataManager::Instance()->GetGearConfig(ctrlData->cfg.CRB);
    if (!next) return;
    // Replaced inside the shared record, so the role widget goes on working with the same object.
    ctrlData->cfg = *next;  // gearType, speeds and energy stay
    LoadSkin();
    Fennick::EventManager::Instance()->DispatchEvent(CogmarchEvent::UpdateStrongValue);
    if (AudioMgr* audio = AudioMgr::Instance()) audio->PlaySound("UI_Gear2");
}

GridDirection CogmarchGearCtrl::GetPointDir(float angle) {
    // Rounds to the nearest quarter, halves to the even one: 45 gives 0 (Right) and 135 gives 2
    // (Left). 350 rounds to 4, and the modulo below turns 360 back into 0.
    const float a = std::nearbyint(std::fmod(std::fmod(angle, 360.0f) + 360.0f, 360.0f) / 90.0f);
    switch ((static_cast<int>(a) * 90) % 360) {
        case 0:
            return GridDirection::Right;
        case 90:
            return GridDirection::Up;
        case 180:
            return GridDirection::Left;
        default:
            return GridDirection::Down;
    }
}

// Fullness is asked per GearLevel, so soldier gears of one level share the answer. While it is
// set, AddEnergy adds nothing and UpdateDeltaTime sends nothing out.
void CogmarchGearCtrl::CheckFull() {
    if (ctrlData->cfg.Type != 2) return;
    ctrlData->isOutSoldierFull = CogmarchSoldierManager::Instance()->IsFull(ctrlData->cfg.GearLevel);
    if (!ui) return;
    if (engine::Transform* tag = ui->Find("full_tag"))
        tag->gameObject()->SetActive(ctrlData->isOutSoldierFull);
}

void CogmarchGearCtrl::AddMaxSoldierNum() const {
    const GearConfig& cfg = ctrlData->cfg;
    if (cfg.Type == 2)
        CogmarchSoldierManager::Instance()->AddMaxNum(cfg.GearLevel, cfg.SoldierMaxNum == 0 ? 5 : 0);
}

// Uses the same level and amount as AddMaxSoldierNum, so the two cancel out as long as cfg is the
// same in both calls.
void CogmarchGearCtrl::SubMaxSoldierNum() const {
    const GearConfig& cfg = ctrlData->cfg;
    if (cfg.Type == 2)
        CogmarchSoldierManager::Instance()->SubMaxNum(cfg.GearLevel, cfg.SoldierMaxNum == 0 ? 5 : 0);
}

}  // namespace MiniGame::Cogmarch
