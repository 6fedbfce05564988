/*
 * Runs the gear board: it fills the cells for a level, lets the player buy, move, merge and sell
 * gears, and passes a pointer's turn on from gear to gear. The shared state is the gridMap in
 * CogmarchGridMgr, where a cell's ndGear tells which gear occupies it. InitGame has to run before
 * the board is used, and EndClear drops the map again, which is why many methods test it for null.
 * A drag goes through TouchStart, TouchMove and TouchUp, and a short lock follows while the gear
 * flies to its cell. Cell numbers come in two bases: AddGear and TouchUpBuyGear count from 1,
 * TouchUp and the map from 0.
 */
#include "minigames/cogmarch/board/CogmarchGrid.h"

#include <algorithm>

#include <string>

#include "core/EventManager.h"
#include "core/LogMgr.h"
#include "engine/base/Random.h"
#include "engine/core/Timer.h"
#include "minigames/cogmarch/AudioMgr.h"
#include "minigames/cogmarch/CogmarchDataManager.h"
#include "minigames/cogmarch/battle/CogmarchSoldierManager.h"
#include "minigames/cogmarch/board/CogmarchGridMgr.h"
#include "minigames/cogmarch/board/CogmarchLevelDataManager.h"
#include "minigames/cogmarch/gears/CogmarchGearCtrl.h"
#include "minigames/cogmarch/gears/CogmarchGearViews.h"

namespace MiniGame::Cogmarch {

namespace {

// Accepts a null parent, and keeps the parent itself so that it can be filled again.
void DestroyChildren(engine::Transform* parent) {
    if (!parent) return;
    for (engine::Transform* child : parent->children()) engine::Object::Destroy(child->gameObject());
}

}  // namespace

// The stage event is registered here and not in OnEnable, because this method also hides the board
// and stage changes have to arrive while it is hidden.
void CogmarchGrid::Awake() {
    instance_.reset(this);
    gameObject()->SetActive(false);
    Fennick::EventManager::Instance()->RegisterEvent<&CogmarchGrid::OnGameStateChange>(
        CogmarchEvent::GameStateChange, this);
}

void CogmarchGrid::OnEnable() {
    // The board can be shown more than once. Without this flag a second showing would register the
    // handlers again, and one AddGear event would place two gears.
    if (listening_) return;
    listening_ = true;
    auto* bus = Fennick::EventManager::Instance();
    bus->RegisterEvent<&CogmarchGrid::OnPointerRotationFinished>(CogmarchEvent::PointerRotationFinished,
                                                                 this);
    bus->RegisterEvent<&CogmarchGrid::OnAddGear>(CogmarchEvent::AddGear, this);
    bus->RegisterEvent<&CogmarchGrid::OnUpdateStrongValue>(CogmarchEvent::UpdateStrongValue, this);
}

void CogmarchGrid::OnDestroy() {
    // Each visit to the scene would otherwise leave four dead entries on the bus.
    Fennick::EventManager::Instance()->RemoveEventsOf(this);
    // Another board may have taken over instance_ by now, and its entry must survive the end of
    // this one.
    if (instance_.get() == this) instance_.reset();
}

// Returns null after EndClear until the next InitGame, so callers have to test the result.
std::shared_ptr<CogmarchMapGrids> CogmarchGrid::GetGridMap() const {
    return CogmarchGridMgr::Instance()->gridMap;
}

// Makes an active gear object under ndGears, from the template if there is one and otherwise from
// scratch. The controller is added only when missing, so a node never gets a second one here.
engine::GameObject* CogmarchGrid::GetGearNode() {
    engine::GameObject* node = gearTemplate ? engine::Instantiate(gearTemplate.get(), ndGears.get(), false)
                                            : CogmarchGearViews::BuildGearTemplate(ndGears.get());
    node->SetActive(true);
    if (!node->GetComponent<CogmarchGearCtrl>()) node->AddComponent<CogmarchGearCtrl>();
    return node;
}

// The order matters: Init prepares the map, the loop gives it cells without gears, and only then
// can InitLevelGears look cells up and fill them.
void CogmarchGrid::InitGame() {
    DestroyChildren(ndGears.get());
    CogmarchSoldierManager::Instance()->InitSoldiers();
    auto* mgr = CogmarchGridMgr::Instance();
    mgr->Init();
    const int cells = ndGrids ? ndGrids->childCount() : 0;
    if (cells != kCellCount) Fennick::LogMgr::LogError("the board holds ", cells, " cells instead of 24");
    // Bounded by both counts, so a wrong number of cell objects is logged but not overrun: with 20
    // objects, slots 0 to 19 are filled.
    for (int i = 0; i < cells && i < kCellCount; ++i) {
        auto cell = std::make_shared<CogmarchGridData>();
        // The map slot counts from 0 but the cell's own index from 1: slot 0 holds index 1 and
        // slot 23 holds index 24.
        cell->index = i + 1;
        cell->position = mgr->gridMap->GetPosByIndex(i);
        mgr->gridMap->SetGridDataByIndex(cell, i);
    }
    mgr->gridMap->ndRoot = ndGrids;
    InitLevelGears();
}

void CogmarchGrid::InitLevelGears() {
    auto map = GetGridMap();
    for (const GearPosition& g : CogmarchLevelDataManager::Instance()->GetGears()) {
        auto cell = map ? map->GetGridDataByIndex(g.y) : nullptr;
        // AddGear does not check whether a cell is taken, so it is checked here. If two level
        // gears name the same cell, the first stays and the second is logged and skipped.
        if (!cell || cell->ndGear) {
            Fennick::LogMgr::LogError("level gear ", g.x, " has no free cell ", g.y);
            continue;
        }
        // Here g.x is the gear id and g.y the slot from 0. For g.y = 5 the cell's index is 6,
        // which AddGear turns back into slot 5.
        AddGear(g.x, cell->index, 0, GridBornState::LevelConfig, GearSkewState::None);
    }
    // Done once after the loop, because the links between gears depend on the whole layout.
    UpdateStrongValues();
}

// Puts a new gear on the cell gridIndex, counted from 1. The caller makes sure that the cell is
// free and refreshes the strong values afterwards. Returns null if the cell does not exist or the
// gear's Init fails.
CogmarchGearCtrl* CogmarchGrid::AddGear(int gearType, int gridIndex, int rotationDir, GridBornState bornState,
                                        GearSkewState gearSkewState) {
    auto* mgr = CogmarchGridMgr::Instance();
    const int index = gridIndex - 1;
    auto cell = mgr->gridMap ? mgr->gridMap->GetGridDataByIndex(index) : nullptr;
    if (!cell) {
        Fennick::LogMgr::LogError("no board cell ", gridIndex);
        return nullptr;
    }
    engine::GameObject* node = GetGearNode();
    auto* gear = node->GetComponent<CogmarchGearCtrl>();
    if (!gear->Init(gearType, static_cast<float>(rotationDir), gearSkewState)) {
        // The cell does not refer to the node yet, so removing the node is all the undoing a
        // failed Init needs.
        engine::Object::DestroyImmediate(node);
        return nullptr;
    }
    gear->ctrlData->gridIndex = index;
    gear->SetBornState(bornState);
    if (bornState == GridBornState::Video) mgr->AddVideoGearIndex(index);
    cell->ndGear.reset(node);
    node->transform()->localPosition({cell->position.x, cell->position.y, 0});
    // Gear type 0 is the pointer, which drives the others: it goes on the list of pointers, while
    // other gears have their angle worked out for their cell.
    if (gear->ctrlData->gearType == 0)
        mgr->pointerGearIndexs.push_back(index);
    else
        mgr->CalculateNewGridAngle(index);
    return gear;
}

void CogmarchGrid::OnAddGear(int gearId) {
    std::vector<int> empty = CogmarchGridMgr::Instance()->FindEmptyGrids();
    // Leaving early on a full board also keeps the random pick below from running on an empty
    // range.
    if (empty.empty()) {
        Fennick::LogMgr::LogNormal("没有可放置的位置");
        return;
    }
    // The pick indexes the list directly, so the upper bound has to be exclusive. The list holds
    // slots from 0, hence the + 1 in the call below: slot 7 is passed as cell 8.
    const int pick = empty[engine::Random::Range(0, static_cast<int>(empty.size()))];
    AddGear(gearId, pick + 1, 0, GridBornState::Normal, GearSkewState::None);
}

// Finds the linked gears anew and visits all cells. Gears outside the links are reset, so one that
// has lost its link after a move does not keep its old strong state.
void CogmarchGrid::UpdateStrongValues() {
    auto* mgr = CogmarchGridMgr::Instance();
    if (!mgr->gridMap) return;
    const std::vector<int> linked = mgr->FindPointerLinks(mgr->GetVideoGears());
    for (int i = 0; i < kCellCount; ++i) {
        CogmarchGearCtrl* gear = mgr->GearAt(i);
        if (!gear) continue;
        if (std::find(linked.begin(), linked.end(), gear->ctrlData->gridIndex) != linked.end())
            gear->CalculateStrongValue();
        else
            gear->ResetStrongState();
    }
}

void CogmarchGrid::OnUpdateStrongValue() {
    Fennick::LogMgr::LogNormal("UpdateStrongValue事件执行");
    UpdateStrongValues();
}

void CogmarchGrid::OnGameStateChange(CogmarchGameStage stage) {
    // Only Start lets the gears play; any other stage pauses them.
    CogmarchLevelDataManager::Instance()->SetState(stage == CogmarchGameStage::Start ? GearState::Playing
                                                                                     : GearState::Pause);
}

// Places a shop gear on a free cell or merges it into a matching one; targetIndex counts from 1.
// The muscle is checked first but taken last, so a failed drop is free: with 30 muscle and a price
// of 20, a drop on a gear that does not match returns false and leaves 30.
bool CogmarchGrid::TouchUpBuyGear(int targetIndex, const GearConfig& dragConfig, int price) {
    auto* level = CogmarchLevelDataManager::Instance();
    if (level->GetGearMuscle() < price) {
        Fennick::LogMgr::LogNormal("不够钱购买新齿轮");
        return false;
    }
    auto map = GetGridMap();
    if (!map) return false;
    auto cell = map->GetGridDataByIndex(targetIndex - 1);
    if (!cell) return false;
    auto* bus = Fennick::EventManager::Instance();
    bool bought = false;
    if (!cell->ndGear) {
        bought =
            AddGear(dragConfig.ID, targetIndex, 1, GridBornState::Normal, GearSkewState::None) != nullptr;
        bus->DispatchEvent(CogmarchEvent::UpdateStrongValue);
    } else if (auto* target = cell->ndGear->GetComponent<CogmarchGearCtrl>()) {
        const GearConfig& there = target->ctrlData->cfg;
        // A CRB of 0 rules merging out, so two gears that both have 0 do not merge although the
        // values are equal.
        if (target->ctrlData->IsCanMerge() && there.CRB != 0 && there.CRB == dragConfig.CRB) {
            target->MergeUpgrade();
            bought = true;
        }
    }
    bus->DispatchEvent(CogmarchEvent::ShowSellInfo);
    if (!bought) return false;
    level->SubGearMuscle(price);
    return true;
}

// Settles a drag by trying four outcomes in order: sell in the bin, move to a free cell, merge
// with a matching gear, or fly back. Here targetIndex counts from 0, and -1 together with
// IsInDustbin means the bin.
void CogmarchGrid::TouchUp(engine::GameObject* SelectObj, CogmarchGearCtrl* dragCtrl, int targetIndex,
                           bool IsInDustbin) {
    auto map = GetGridMap();
    if (!map || !dragCtrl) return;
    auto own = map->GetGridDataByIndex(dragCtrl->ctrlData->gridIndex);
    if (own && targetIndex == -1 && IsInDustbin) {
        // The cell is freed only if it still names this gear, so that another gear's place is not
        // wiped.
        if (own->ndGear.get() == dragCtrl->gameObject()) own->ndGear.reset();
        auto row = CogmarchDataManager::Instance()->GetGearConfig(dragCtrl->ctrlData->cfg.ID);
        // A gear without a config row is still sold and removed, for a price of 0.
        const int price = row ? row->SellPrice : 0;
        Fennick::LogMgr::LogNormal("齿轮售卖价格= " + std::to_string(price));
        Fennick::EventManager::Instance()->DispatchEvent(CogmarchEvent::SellGear, price);
        if (SelectObj) engine::Object::Destroy(SelectObj);
        return;
    }
    auto target = map->GetGridDataByIndex(targetIndex);
    if (target && !target->ndGear) {
        MoveToNewGrid(dragCtrl, targetIndex, MoveType::MoveToNewPos);
        return;
    }
    // A gear dropped on its own cell must not reach the merge test: it would be compared with
    // itself, and its CRB would match.
    if (target && target->ndGear.get() != dragCtrl->gameObject())
        if (auto* other = target->ndGear->GetComponent<CogmarchGearCtrl>()) {
            const int crb = other->ctrlData->cfg.CRB;
            if (other->ctrlData->IsCanMerge() && crb != 0 && crb == dragCtrl->ctrlData->cfg.CRB) {
                MoveToNewGrid(dragCtrl, targetIndex, MoveType::Merge);
                return;
            }
        }
    Fennick::LogMgr::LogNormal("不可合成");
    // TouchStart moved the gear under drageRoot, so it goes back under ndGears before the flight.
    // Its gridIndex still names the cell it came from, which is the target here.
    dragCtrl->transform()->SetParent(ndGears.get());
    StartFlyGear();
    dragCtrl->MoveToTargetGrid(dragCtrl->ctrlData->gridIndex, MoveType::BackToOrigin);
}

// Starts the flight only; the cells' ndGear refs are not changed in this method.
void CogmarchGrid::MoveToNewGrid(CogmarchGearCtrl* gear, int gridIndex, MoveType moveType) {
    StartFlyGear();
    gear->transform()->SetParent(ndGears.get());
    gear->MoveToTargetGrid(gridIndex, moveType);
}

// Blocks TouchStart for kMoveSeconds, so no gear can be picked up during a flight.
void CogmarchGrid::StartFlyGear() {
    isGearMoving = true;
    engine::Ref<CogmarchGrid> self(this);
    engine::Timer::Register(
        CogmarchGearCtrl::kMoveSeconds,
        [self] {
            // The board may be gone when the timer fires, hence the Ref and this test in place of
            // a bare this.
            if (self) self->ResetGearMoving();
        },
        false, false, this);
}

void CogmarchGrid::TouchStart(engine::Vector3 position, float /*force*/) {
    if (isGearMoving || !ndGrids) return;
    auto map = GetGridMap();
    if (!map) return;
    // Cell positions are local to ndGrids, so the touch has to be converted before the lookup.
    const engine::Vector3 local = ndGrids->InverseTransformPoint(position);
    auto cell = map->GetGridDataByPos({local.x, local.y});
    if (!cell || !cell->ndGear) return;
    auto* gear = cell->ndGear->GetComponent<CogmarchGearCtrl>();
    if (!gear || !gear->ctrlData->IsCanMove()) return;
    // Only the parent changes; the home cell keeps its ndGear during the drag, and TouchUp uses
    // that to recognise a drop on the same cell.
    gear->transform()->SetParent(drageRoot.get());
    gear->transform()->SetAsLastSibling();
    dragGrid.reset(gear);
    gear->ctrlData->isDragging = true;
    Fennick::EventManager::Instance()->DispatchEvent(CogmarchEvent::ShowSellInfo, true, gear->ctrlData->cfg);
}

void CogmarchGrid::TouchMove(engine::Vector3 position, float /*force*/) {
    if (!dragGrid || !ndGrids) return;
    const engine::Vector3 local = ndGrids->InverseTransformPoint(position);
    // Setting the local z to 0 drops the depth of the touch point and keeps the gear in the plane
    // of the board.
    dragGrid->transform()->position(ndGrids->TransformPoint({local.x, local.y, 0}));
}

void CogmarchGrid::OnPointerRotationFinished(CogmarchGearCtrl* pointer, GridDirection direction) {
    auto map = GetGridMap();
    if (!map || !pointer) return;
    const int n = map->GetGridByDirectionIndex(pointer->ctrlData->gridIndex, direction);
    Fennick::LogMgr::LogNormal("完成一次齿轮旋转 gridIndex= ", n);
    // With no gear in the pointed direction there is nothing to drive, so the pointer's angle
    // returns to 0 and the turn ends here.
    if (!CogmarchGridMgr::Instance()->GearAt(n)) {
        pointer->ctrlData->rotationAngle = 0;
        return;
    }
    Fennick::LogMgr::LogNormal("齿轮播放音效 待处理");
    if (AudioMgr* audio = AudioMgr::Instance()) audio->PlayEffect("UI_Gear1", 1);
    pointer->ctrlData->SetPointerColliderGear(true);
    PointerMotivation(pointer->ctrlData->gridIndex, direction);
}

// Drives the gear the pointer points at, then lets Spread carry the turn on. The start cell is in
// the affected list from the beginning, so the turn cannot come back to the pointer.
void CogmarchGrid::PointerMotivation(int startIndex, GridDirection direction) {
    auto* mgr = CogmarchGridMgr::Instance();
    std::vector<int> affected{startIndex};
    CogmarchGearCtrl* start = mgr->GearAt(startIndex);
    if (!start || !mgr->gridMap) return;
    const int n = mgr->gridMap->GetGridByDirectionIndex(startIndex, direction);
    CogmarchGearCtrl* first = mgr->GearAt(n);
    // A pointer is not driven by another pointer, so the chain ends at gear type 0.
    if (!first || first->ctrlData->gearType == 0) return;
    affected.push_back(n);
    first->ActuateRotation(CogmarchGridMgr::GetReverseRotationDir(start->ctrlData->rotationDir));
    Spread(n, affected);
}

// Walks depth first through the four neighbours and turns each gear against the one that drives
// it, so directions alternate along a chain. The affected list is shared by the whole recursion: a
// gear is driven once, by whichever path reaches it first, and a ring of gears comes to an end.
void CogmarchGrid::Spread(int index, std::vector<int>& affected) {
    auto* mgr = CogmarchGridMgr::Instance();
    CogmarchGearCtrl* from = mgr->GearAt(index);
    for (int nb : mgr->gridMap->GetFourIndex(index)) {
        if (nb < 0 || std::find(affected.begin(), affected.end(), nb) != affected.end()) continue;
        CogmarchGearCtrl* gear = mgr->GearAt(nb);
        if (!gear || gear->ctrlData->gearType == 0) continue;
        affected.push_back(nb);
        // Has to come before the recursive call, which reads this gear's rotationDir to find the
        // direction for the next one.
        gear->ActuateRotation(CogmarchGridMgr::GetReverseRotationDir(from->ctrlData->rotationDir));
        Spread(nb, affected);
    }
}

void CogmarchGrid::UpdateDeltaTime(float deltaTime) {
    auto* mgr = CogmarchGridMgr::Instance();
    if (!mgr->gridMap) return;
    for (int i = 0; i < kCellCount; ++i)
        if (CogmarchGearCtrl* gear = mgr->GearAt(i)) gear->UpdateDeltaTime(deltaTime);
}

void CogmarchGrid::EndClear() {
    // A gear that is being dragged hangs under drageRoot and not under ndGears, so both parents
    // have to be emptied.
    DestroyChildren(drageRoot.get());
    DestroyChildren(ndGears.get());
    auto* mgr = CogmarchGridMgr::Instance();
    // The map and its cells are shared pointers, so another holder could outlive the reset below;
    // clearing ndGear first leaves no destroyed gears in them.
    if (mgr->gridMap)
        for (int i = 0; i < kCellCount; ++i)
            if (auto cell = mgr->gridMap->GetGridDataByIndex(i)) cell->ndGear.reset();
    mgr->gridMap.reset();
    CogmarchLevelDataManager::Instance()->EndClear();
}

}  // namespace MiniGame::Cogmarch
