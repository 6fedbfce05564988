/*
 * Runs the screen where the player draws soldiers onto the ground before an expedition battle.
 * Refresh resets FormationManager's data, builds the items from the run's army and registers the
 * swap callback. A drag on the strip opens a record through ShowPlacePip, Update adds soldiers to
 * it while the drag lasts, and the drag's end moves it to drawLineRecordCache. Reverting and
 * swapping work on that cache, so they touch finished strokes only. FormationManager holds the
 * population and the chosen soldier throughout.
 */
#include "military/UI_ExpeditionFormation.h"

#include <algorithm>

#include "battle/BaseSoldier.h"
#include "battle/BattleConfig_AssetItem.h"
#include "battle/BattleGameScene.h"
#include "battle/BattleHelper.h"
#include "battle/BattleManager.h"
#include "battle/PressRaycast.h"
#include "battle/SoldierGroup.h"
#include "battle/UI_BattleFormation_New.h"
#include "boot/AssetsManager.h"
#include "cards/CardEffectHelper.h"
#include "core/EnumExtension.h"
#include "core/TimerManager_New.h"
#include "core/Utils.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "engine/base/NetFormat.h"
#include "engine/core/Input.h"
#include "engine/ui/GridLayoutGroup.h"
#include "military/CrusadeManager.h"
#include "military/EachSoldierConfig_CSV.h"
#include "military/MilitaryManager.h"
#include "tutorial/GuideManager.h"
#include "ui/ButtonClick.h"
#include "ui/UIMgr.h"

namespace {

constexpr float kExpeditionFormationToastRaise = 150;
constexpr float kExpeditionFormationToastSeconds = 1;
constexpr float kExpeditionFormationStationarySeconds = 5;

void ExpeditionFormationToast(const char* key) {
    Utils::ShowPopups(LocalizationHelper::GetWord(key), kExpeditionFormationToastRaise,
                      kExpeditionFormationToastSeconds, false);
}

engine::Transform* ExpeditionFormationMarker() {
    BattleGameScene* scene = BattleManager::Instance()->GameSceneRoot();
    return scene ? scene->PlaceSoldier.get() : nullptr;
}

void ExpeditionFormationHideMarker() {
    if (engine::Transform* marker = ExpeditionFormationMarker()) marker->gameObject()->SetActive(false);
}

}  // namespace

void UI_ExpeditionFormation::Awake() {
    engine::Ref<UI_ExpeditionFormation> self(this);
    // Outside the guide, the finger appears after 5 seconds unless ClearGuide stops the timer
    // first; both use the kStationaryTimer key.
    if (!GuideManager::IsInGuide())
        TimerManager_New::Instance()->BeginTimer(
            kExpeditionFormationStationarySeconds,
            [self] {
                if (self && self->guideFinger_go) self->guideFinger_go->SetActive(true);
            },
            kStationaryTimer);
    auto on = [self](void (UI_ExpeditionFormation::*action)()) {
        return [self, action] {
            if (self) (self.get()->*action)();
        };
    };
    ReplaceClick(beginBattle_btn.get(), on(&UI_ExpeditionFormation::OnBeginBattleButtonDown));
    ReplaceClick(quit_btn.get(), on(&UI_ExpeditionFormation::OnQuitButtonDown));
    ReplaceClick(revert_btn.get(), on(&UI_ExpeditionFormation::RevertLineSoldier));
    if (UIDrawLine* strip = ui_drawline.get()) {
        // The strip reports only the two ends of a drag here; the placing in between is done frame
        // by frame in CheckPlaceSoldiers.
        strip->onBeginDragCB = [self] {
            if (self) self->ShowPlacePip(true);
        };
        strip->onEndDragCB = [self] {
            if (self) self->ShowPlacePip(false);
        };
    }
    if (soldierItem_go) soldierItem_go->SetActive(false);
    HideSelectSoldierPanel();
}

void UI_ExpeditionFormation::Start() {
    SetPlaceSoldierArea();
}

void UI_ExpeditionFormation::SetPlaceSoldierArea() {
    UI_BattleFormation_New::MarkPlaceArea(ui_drawline.get());
}

void UI_ExpeditionFormation::OnDisView() {
    UIBase::OnDisView();
    // Removed by the same handle that Refresh registered, so a hidden screen no longer reacts to a
    // change of soldier.
    if (FormationManager* fm = FormationManager::HeldInstance(); fm && selectedHandle_)
        fm->RemoveSoldierSelectedCB(selectedHandle_);
}

// ---- the army

void UI_ExpeditionFormation::Refresh(bool sea) {
    FormationManager* fm = FormationManager::Instance();
    // The earlier registration goes first; otherwise a second Refresh would leave two callbacks
    // replacing the same soldiers.
    if (selectedHandle_) fm->RemoveSoldierSelectedCB(selectedHandle_);
    fm->ResetExpeditionFormationData();
    fm->InitExpeditionRemainPopulation();
    isSelectNavy = sea;
    for (const engine::Ref<ExpeditionSoldierItem>& item : tempList)
        if (item) engine::Object::DestroyImmediate(item->gameObject());
    tempList.clear();
    const CrusadeSaveData* run = CrusadeManager::Instance()->GetCrusadeSaveData();
    const std::vector<CrusadeUseSoldiers> army = run ? run->useSoldiers : std::vector<CrusadeUseSoldiers>{};
    if (soldierItem_content)
        if (auto* grid = soldierItem_content->GetComponent<engine::GridLayoutGroup>())
            grid->spacing(army.size() == 2 ? engine::Vector2{200, 100} : engine::Vector2{80, 100});
    engine::Ref<UI_ExpeditionFormation> self(this);
    for (const CrusadeUseSoldiers& group : army) {
        if (!soldierItem_go || !soldierItem_content) break;
        engine::GameObject* copy = engine::Instantiate(soldierItem_go.get(), soldierItem_content.get());
        copy->SetActive(true);
        auto* item = copy->GetComponent<ExpeditionSoldierItem>();
        if (!item) continue;
        item->formation = self;
        // Only the first item built can become the initial selection, because tempList is filled
        // at the end of this pass. It is set before the item's own Refresh.
        if (tempList.empty() && !group.soldierIDs.empty()) {
            fm->CurSelectSoldier(group.soldierIDs.front());
            fm->CurSoldierItem = copy;
        }
        item->Refresh(group);
        tempList.emplace_back(item);
    }
    RefreshPopulation();
    RefreshSelectImage();
    // RevertLineSoldier later removes soldiers from this group's list. With no scene or no child
    // the reference is left as it was.
    if (BattleGameScene* scene = BattleManager::Instance()->GameSceneRoot();
        scene && scene->PCGroup && scene->PCGroup->childCount() > 0)
        soldierGroup = scene->PCGroup->GetChild(0)->GetComponent<SoldierGroup>();
    // Registered last, so the initial selection made in the loop above does not reach
    // onSoldierChanged.
    selectedHandle_ = std::make_shared<const FormationManager::SelectedCallback>(
        [self](const std::string& oldId, const std::string& newId) {
            if (self) self->onSoldierChanged(oldId, newId);
        });
    fm->AddSoldierSelectedCB(selectedHandle_);
}

int UI_ExpeditionFormation::PopulationCap() const {
    const CrusadeSaveData* run = CrusadeManager::Instance()->GetCrusadeSaveData();
    // With no run, the cap is asked for with 1 in place of the run's value.
    return FormationManager::GetPopulationCap(run ? run->ecoph : 1, isSelectNavy);
}

void UI_ExpeditionFormation::RefreshPopulation() {
    if (population_txt)
        population_txt->text(LocalizationHelper::GetWord("部队上限") +
                             engine::NetFormat::Format("{0}/{1}", FormationManager::Instance()->CurPopulation,
                                                       PopulationCap()));
}

void UI_ExpeditionFormation::RefreshSelectImage() {
    for (const engine::Ref<ExpeditionSoldierItem>& item : tempList)
        if (item) item->RefreshSelectImage();
}

// Matches the item's current choice only: another id of the same group, not chosen at the moment,
// gives null.
ExpeditionSoldierItem* UI_ExpeditionFormation::GetSoldierItem(const std::string& id) {
    for (const engine::Ref<ExpeditionSoldierItem>& item : tempList)
        if (item && item->CurSelectId == id) return item.get();
    return nullptr;
}

void UI_ExpeditionFormation::ShowSelectSoldierPanel(ExpeditionSoldierItem* item) {
    if (!selectSoldierPanel || !item) return;
    selectSoldierPanel->transform()->SetParent(transform(), false);
    selectSoldierPanel->gameObject()->SetActive(true);
    selectSoldierPanel->Refresh(item);
}

void UI_ExpeditionFormation::HideSelectSoldierPanel() {
    if (selectSoldierPanel) selectSoldierPanel->gameObject()->SetActive(false);
}

// ---- placing

void UI_ExpeditionFormation::Update() {
    // Placing goes first because it can end the drag; the mask then follows the state that is
    // left.
    CheckPlaceSoldiers();
    if (DrawlineMask) DrawlineMask->SetActive(IsDrawing());
    UI_BattleFormation_New::FormationDebugKeys();
}

// The run's level plus the card bonus for that type: 12 with a bonus of 2 gives 14. A missing run
// or table row adds 0.
int UI_ExpeditionFormation::PlacedLevel(const std::string& id) {
    const CrusadeSaveData* run = CrusadeManager::Instance()->GetCrusadeSaveData();
    const EachSoldierConfig_CSV* row = MilitaryManager::Instance()->GetSoldierCsvConfigById(id);
    return (run ? run->aveSoldierLv : 0) +
           (row ? CardEffectHelper::GetSoldierAddLevel(row->type, row->isNavy) : 0);
}

void UI_ExpeditionFormation::CheckPlaceSoldiers() {
    UIDrawLine* strip = ui_drawline.get();
    if (!strip) return;
    FormationManager* fm = FormationManager::Instance();
    // The two population checks have opposite senses. This one is true when the total is full, as
    // the limit message in ShowPlacePip shows, while CheckSoldierRemainPopulation below is false
    // when the chosen type is full.
    if (!fm->CanPlaceSoldier(isSelectNavy) || fm->CheckTotalRemainPopulation(isSelectNavy)) {
        strip->CanDrawLine(false);
        ExpeditionFormationHideMarker();
        return;
    }
    strip->CanDrawLine(true);
    if (!strip->isDrawingLine) {
        ExpeditionFormationHideMarker();
        return;
    }
    // A second finger pauses placing without ending the drag, and the marker stays where it was.
    if (engine::Input::touchCount() >= 2) return;
    BattleManager* mgr = BattleManager::Instance();
    std::optional<engine::RaycastHit> ground =
        PressRaycast::CastGround(mgr->BattleMainCamera(), PressRaycast::FirstPressPoint());
    if (!ground) return;
    hit = ground;
    // The marker and the soldier share this point, 0.1 above the ground. lastPlacePosition stores
    // raised points too, so the lift does not distort the spacing test.
    const engine::Vector3 raised = ground->point + engine::Vector3(0, 0.1f, 0);
    if (engine::Transform* marker = ExpeditionFormationMarker()) {
        marker->gameObject()->SetActive(true);
        marker->position(raised);
    }
    const std::string id = fm->CurSelectSoldier();
    // A name that matches no member becomes Invalid, and the spacing is then looked up for that.
    const SoldierType type = EnumExtension::FromName<SoldierType>(id).value_or(SoldierType::Invalid);
    ConfigManager* configs = ConfigManager::Instance();
    const float spacing =
        configs && configs->battleConfig ? configs->battleConfig->GetSoldierPlaceSpace(type) : 1.5f;
    // Measured from the last placement: with a spacing of 1.5, moving 1.4 places nothing and
    // moving 1.5 does. It precedes the check of the type's limit, so that message appears only
    // when another soldier is due.
    if (engine::Vector3::Distance(raised, lastPlacePosition) < spacing) return;
    if (!fm->CheckSoldierRemainPopulation()) {
        ExpeditionFormationToast("该兵种数量已达上限");
        // The last position is not updated on this path, so without ending the drag the message
        // would repeat on every frame of it.
        strip->EndDrag();
        return;
    }
    // Set before the soldier is made, so a failed attempt also waits for a full spacing before the
    // next one.
    lastPlacePosition = raised;
    BaseSoldier* soldier = mgr->GenerateSoldier_PC(id, raised, PlacedLevel(id), true);
    if (!soldier) return;
    CrusadeManager::Instance()->CalculateSoldierGiftEx(soldier);
    soldier->AnimaShow();
    curDrawLineRecord.add_soldiers.emplace_back(soldier);
    ClearGuide();
}

void UI_ExpeditionFormation::ShowPlacePip(bool begin) {
    // A stroke that placed nobody is not cached, so it costs the player no revert step. Clearing
    // the list after the copy keeps a repeated end call from caching the stroke twice.
    if (!begin && !curDrawLineRecord.add_soldiers.empty()) {
        drawLineRecordCache.push_back(curDrawLineRecord);
        curDrawLineRecord.add_soldiers.clear();
    }
    FormationManager* fm = FormationManager::Instance();
    // Both refusal messages can appear at the start and at the end of a drag; only a start that
    // passes the checks opens a new record.
    if (fm->CheckTotalRemainPopulation(isSelectNavy)) {
        ExpeditionFormationToast("部队数量已达上限");
    } else if (fm->CanPlaceSoldier(isSelectNavy)) {
        if (!begin) return;
        HideSelectSoldierPanel();
        curDrawLineRecord = {fm->CurSelectSoldier(), {}};
        // Far off the field, so the first ground hit exceeds the spacing and places a soldier at
        // once.
        lastPlacePosition = {-10000, -10000, -10000};
    } else {
        ExpeditionFormationToast("人口不足");
    }
}

// Undoes the last finished stroke as a whole; nothing happens during a drag or with an empty
// cache.
void UI_ExpeditionFormation::RevertLineSoldier() {
    if (IsDrawing() || drawLineRecordCache.empty()) return;
    DrawLineRecord record = drawLineRecordCache.back();
    drawLineRecordCache.pop_back();
    // Population is given back for the record's full count, under the id the record holds now,
    // which a swap may have changed.
    FormationManager::Instance()->ReducePopulation_Expedition(record.soldier_id,
                                                              static_cast<int>(record.add_soldiers.size()));
    for (const engine::Ref<BaseSoldier>& s : record.add_soldiers) {
        BaseSoldier* soldier = s.get();
        if (!soldier) continue;
        // Taken out of the group's list before the object is recycled, so the group does not keep
        // a soldier that has been handed back.
        if (SoldierGroup* group = soldierGroup.get())
            std::erase_if(group->soldiers,
                          [&](const engine::Ref<BaseSoldier>& g) { return g.get() == soldier; });
        soldier->gameObject()->SetActive(false);
        AssetsManager::Instance()->RecyleAsset(soldier->gameObject());
    }
}

// Replaced soldiers are rebuilt as placed ones are: the run's level with the card bonus and the
// run's buffs.
void UI_ExpeditionFormation::onSoldierChanged(const std::string& oldId, const std::string& newId) {
    if (oldId == FormationManager::NotPlaced || newId == FormationManager::NotPlaced) return;
    AssetsManager* assets = AssetsManager::Instance();
    BaseSoldier* from = assets->GetSoldierAsset(SoldierAssetType::Player, oldId);
    BaseSoldier* to = assets->GetSoldierAsset(SoldierAssetType::Player, newId);
    // Placed soldiers are swapped only within one group type. Choosing a soldier of another type
    // changes what is drawn next and leaves the field alone.
    if (!from || !to || from->soldierGroupType != to->soldierGroupType) return;
    BattleManager* mgr = BattleManager::Instance();
    const int level = PlacedLevel(newId);
    for (DrawLineRecord& record : drawLineRecordCache) {
        if (record.soldier_id != oldId) continue;
        std::vector<BaseSoldier*> placed;
        for (const engine::Ref<BaseSoldier>& s : record.add_soldiers)
            if (BaseSoldier* soldier = s.get()) placed.push_back(soldier);
        // The record takes the new id along with the new soldiers, so a later revert returns
        // population to the right type and a further swap still finds the stroke.
        record.soldier_id = newId;
        record.add_soldiers.clear();
        for (BaseSoldier* fresh : mgr->ReplaceSoldiers(placed, oldId, newId, level)) {
            CrusadeManager::Instance()->CalculateSoldierGiftEx(fresh);
            record.add_soldiers.emplace_back(fresh);
        }
    }
}

// ---- start and leave

void UI_ExpeditionFormation::ClearGuide() {
    if (guideFinger_go) guideFinger_go->SetActive(false);
    if (TimerManager_New* timers = TimerManager_New::HeldInstance()) timers->ClearTimer(kStationaryTimer);
}

void UI_ExpeditionFormation::OnBeginBattleButtonDown() {
    BattleManager* mgr = BattleManager::Instance();
    // An empty field is tested first, so its message comes before the one about a missing kind of
    // unit.
    if (FormationManager::Instance()->CurPopulation < 1) {
        ExpeditionFormationToast("没有参加战斗的士兵");
        return;
    }
    // Soldiers alone are not enough: the messages ask for a water unit in a sea battle and a
    // ground unit otherwise.
    if (!BattleHelper::isSoldierGroupValid(BattleCamp::PC)) {
        ExpeditionFormationToast(isSelectNavy ? "必须要有水面单位才能进行战斗"
                                              : "必须要有地面单位才能进行战斗");
        return;
    }
    ClearGuide();
    // The placement area and this screen are put away before the battle is initialised.
    if (BattleGameScene* scene = mgr->GameSceneRoot()) scene->HidePlaceArea();
    UIMgr::Instance()->CloseUI(kTypeName, true);
    mgr->InitBattle(true);
}

void UI_ExpeditionFormation::OnQuitButtonDown() {
    ClearGuide();
    BattleManager::Instance()->ExitBattleScene(false, false);
}
