/*
 * Runs the screen on which the player places an army before a battle, by dragging lines over a
 * strip or picking a hero. SetBattleFormationUI builds the unit items and picks a first selection;
 * each frame PlaceStep then turns the finger's ground hit into soldiers of the selected kind. A
 * finished line becomes a record in drawLineRecordCache, which undo, variant changes and hero
 * placing share. The toggle for the last formation excludes manual placing: while it is on, the
 * line and selection handlers return at once. Starting or uploading checks the army first and then
 * leaves through LeaveScreen.
 */
#include "battle/UI_BattleFormation_New.h"

#include <algorithm>

#include "battle/BaseSoldier.h"
#include "battle/BattleConfig_AssetItem.h"
#include "battle/BattleGameScene.h"
#include "battle/BattleHelper.h"
#include "battle/BattleManager.h"
#include "battle/HeroConfig.h"
#include "battle/PressRaycast.h"
#include "battle/SoldierGroup.h"
#include "battle/UIHeroItem.h"
#include "battle/UI_BattleFormation_SelectSoldierPanel.h"
#include "battle/UI_BattleFormation_SoldierItem_New.h"
#include "boot/AssetsManager.h"
#include "core/EnumExtension.h"
#include "core/LogMgr.h"
#include "core/TimerManager_New.h"
#include "core/Utils.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "economy/GameManager.h"
#include "engine/base/NetFormat.h"
#include "engine/core/Input.h"
#include "engine/ui/GridLayoutGroup.h"
#include "military/MilitaryData.h"
#include "military/MilitaryManager.h"
#include "net/MonoExtension.h"
#include "social/TFService.h"
#include "tutorial/GuideManager.h"
#include "tutorial/UI_Guide3.h"
#include "ui/UIMgr.h"

namespace {

// These texts double as lookup keys: Toast passes them through LocalizationHelper::GetWord, so
// changing one here also changes the key that is looked up.
constexpr const char* kNoNavy = "当前没有海军兵种，请先进化兵种";
constexpr const char* kNoPopulation = "人口不足";
constexpr const char* kArmyFull = "部队数量已达上限";
constexpr const char* kClassFull = "该兵种数量已达上限";
constexpr const char* kNoSoldiers = "没有参加战斗的士兵";
constexpr const char* kNeedSurface = "必须要有水面单位才能进行战斗";
constexpr const char* kNeedGround = "必须要有地面单位才能进行战斗";
constexpr float kUploadErrorSeconds = 2;

// Falls back to epoch 1 while there is no game manager or no player data, so callers get a number
// to work with in either case.
int FormationPlayerEpoch() {
    GameManager* root = GameManager::Instance();
    return root && root->PlayerData ? root->PlayerData->epoch : 1;
}

UI_Guide3* FormationGuide3() {
    return UIMgr::Instance()->FindUI<UI_Guide3>(UI_Guide3::kGuideName);
}

// Gates two things: whether the last-formation toggle is shown at all, and, through
// HeroButtonShown, whether the hero button can appear.
bool FormationModeOffersLast(BattleMode mode) {
    return mode == BattleMode::PVE || mode == BattleMode::PVP;
}

void FormationSetActive(engine::Component* c, bool value) {
    if (c) c->gameObject()->SetActive(value);
}

}  // namespace

void UI_BattleFormation_New::Toast(const std::string& text) {
    Utils::ShowPopups(LocalizationHelper::GetWord(text), kToastRaise, kToastSeconds, false);
}

// ---- creation

void UI_BattleFormation_New::Awake() {
    BattleManager* mgr = BattleManager::Instance();
    // A negative saveEcoph means that no formation was saved. The answer is taken once here; while
    // it is false, RefreshPopulation leaves the toggle as disabled below.
    unlockUseLast = mgr->lastFromationData().saveEcoph >= 0;
    // The listeners capture a Ref and test it when they run, so a press or drag that arrives after
    // the screen is gone does nothing.
    engine::Ref<UI_BattleFormation_New> self(this);
    auto bind = [self](engine::Button* button, void (UI_BattleFormation_New::*action)()) {
        if (!button) return;
        button->onClick().AddListener([self, action] {
            if (UI_BattleFormation_New* screen = self.get()) (screen->*action)();
        });
    };
    bind(beginBattle_btn.get(), &UI_BattleFormation_New::OnBeginBattleButtonDown);
    bind(quit_btn.get(), &UI_BattleFormation_New::OnQuitButtonDown);
    bind(revert_btn.get(), &UI_BattleFormation_New::RevertLineSoldier);
    bind(uploadBattleArray_btn.get(), &UI_BattleFormation_New::OnUploadBattleArrayButton);
    bind(heroBtn.get(), &UI_BattleFormation_New::OnHeroButton);
    bind(closeHeroBtn.get(), &UI_BattleFormation_New::HideHeroPanel);
    bind(UseLastHint.get(), &UI_BattleFormation_New::OnUseLastHint);
    if (UIDrawLine* strip = ui_drawline.get()) {
        strip->onBeginDragCB = [self] {
            if (self) self->OnLineBegin();
        };
        strip->onEndDragCB = [self] {
            if (self) self->OnLineEnd();
        };
    }

    const BattleMode mode = mgr->CurBattleMode;
    if (UseLast) {
        UseLast->gameObject()->SetActive(FormationModeOffersLast(mode));
        UseLast->onValueChanged().AddListener([self](bool isOn) {
            if (self) self->OnUseLastChanged(isOn);
        });
    }
    // DisableUseLast also switches on the hint button, so a press on the locked toggle's hint can
    // explain why it is locked.
    if (!unlockUseLast || !mgr->CanUseLastFormation()) DisableUseLast();
    if (!GuideManager::IsInGuide()) BeginStationary();
    // In placing mode the army is uploaded instead of fought with, so the upload button takes the
    // place of the start and quit buttons.
    const bool placing = mode == BattleMode::PLACRSOLDIER;
    FormationSetActive(beginBattle_btn.get(), !placing);
    FormationSetActive(quit_btn.get(), !placing);
    FormationSetActive(uploadBattleArray_btn.get(), placing);
    // Must be filled before HeroButtonShown is asked, since an empty list hides the hero button.
    placeHeroTypes = BattleHelper::GetCanPlaceHeroType(mgr->inSea);
    FormationSetActive(heroBtn.get(), HeroButtonShown());
}

void UI_BattleFormation_New::Start() {
    SetPlaceSoldierArea();
}

bool UI_BattleFormation_New::HeroButtonShown() const {
    return !placeHeroTypes.empty() && FormationModeOffersLast(BattleManager::Instance()->CurBattleMode);
}

// Rebuilds the screen for land or navy units: resets the formation manager, replaces the unit
// items, selects the first usable one and registers the selection callback. It can run repeatedly,
// because the old items and the old callback are removed before new ones are added.
void UI_BattleFormation_New::SetBattleFormationUI(bool selectNavy) {
    FormationManager* fm = FormationManager::Instance();
    fm->Reset();
    isSelectNavy = selectNavy;
    if (soldierItem_frame && soldierItem_frame->childCount() > 0)
        soldierItem_frame->GetChild(0)->gameObject()->SetActive(false);
    // Epochs count from 1 and the sprites from 0, so epoch 3 shows epoch_sprites[2]. An epoch
    // outside the list keeps the title image as it is.
    const int epoch = FormationPlayerEpoch();
    if (title_img && epoch >= 1 && epoch <= static_cast<int>(epoch_sprites.size()))
        title_img->sprite(epoch_sprites[static_cast<size_t>(epoch - 1)]);
    for (const engine::Ref<UI_BattleFormation_SoldierItem_New>& item : tempSoldierItemList)
        if (item) engine::Object::Destroy(item->gameObject());
    tempSoldierItemList.clear();

    MilitaryManager* military = MilitaryManager::Instance();
    const int count = military->GetTypeCount(epoch);
    // Two unit types are set 200 apart, any other number 80. The count is that of the types,
    // including those skipped below for having no ids.
    if (soldierItem_frame)
        if (auto* grid = soldierItem_frame->GetComponent<engine::GridLayoutGroup>())
            grid->spacing(count == 2 ? engine::Vector2{200, 100} : engine::Vector2{80, 100});
    std::shared_ptr<MilitaryData> record = MilitaryData::Current();
    bool selected = false;
    // Unit types count from 1. A type without ids for this epoch and terrain gets no item, so
    // tempSoldierItemList can be shorter than count and its index is not the type number.
    for (int i = 1; i <= count; ++i) {
        const int classEpoch = record->SoldierTypeEpoch(i, epoch);
        const std::vector<std::string> ids = military->GetEmbattleId(i, classEpoch, isSelectNavy);
        if (ids.empty() || !soldierItem_go || !soldierItem_frame) continue;
        engine::GameObject* copy = engine::Instantiate(soldierItem_go.get(), soldierItem_frame.get());
        copy->SetActive(true);
        auto* item = copy->GetComponent<UI_BattleFormation_SoldierItem_New>();
        if (!item) continue;
        item->formation = this;
        tempSoldierItemList.emplace_back(item);
        fm->InitSoldierRemainPopulationDict(i, ids, isSelectNavy);
        item->SetSoldierItem(ids, i);
        // The first type that really got an item becomes the selection, with the first of its ids,
        // even if type 1 was skipped.
        if (!selected) {
            selected = true;
            fm->CurSelectSoldier(ids.front());
            fm->CurSoldierItem = copy;
        }
    }
    RefreshSelectSoldierImage();
    RefreshPopulation();
    // RevertLineSoldier later takes undone soldiers out of this group, so the reference is fetched
    // anew with each rebuild.
    if (BattleGameScene* scene = BattleManager::Instance()->GameSceneRoot();
        scene && scene->PCGroup && scene->PCGroup->childCount() > 0)
        soldierGroup = scene->PCGroup->GetChild(0)->GetComponent<SoldierGroup>();
    // The handle is what identifies the callback on removal. Dropping the previous one first keeps
    // a second call from leaving two callbacks that would both replace soldiers on one change.
    if (selectedHandle_) fm->RemoveSoldierSelectedCB(selectedHandle_);
    engine::Ref<UI_BattleFormation_New> self(this);
    selectedHandle_ = std::make_shared<const FormationManager::SelectedCallback>(
        [self](const std::string& oldId, const std::string& newId) {
            if (self) self->OnSelectionChanged(oldId, newId);
        });
    fm->AddSoldierSelectedCB(selectedHandle_);
}

void UI_BattleFormation_New::SetPlaceSoldierArea() {
    MarkPlaceArea(ui_drawline.get());
}

// Projects two corners of the strip onto the ground and hands them to the scene as the placing
// area. The anchored position serves as the lower-left corner, which fits a rect whose x and y are
// 0: at (100, 50) with size 600 by 300 the other corner is (700, 350). If either ray misses the
// ground, the area stays unchanged.
void UI_BattleFormation_New::MarkPlaceArea(UIDrawLine* strip) {
    BattleManager* mgr = BattleManager::Instance();
    BattleGameScene* scene = mgr->GameSceneRoot();
    engine::RectTransform* rect = strip ? strip->rect.get() : nullptr;
    if (!rect || !scene) return;
    const engine::Vector2 pivot = rect->anchoredPosition();
    const engine::Rect r = rect->rect();
    const engine::Vector2 corner = pivot + engine::Vector2{r.x, r.y} + engine::Vector2{r.width, r.height};
    engine::Camera* camera = mgr->BattleMainCamera();
    auto lb = PressRaycast::CastGround(camera, Utils::Canvas2ScreenPosition(pivot));
    auto rt = PressRaycast::CastGround(camera, Utils::Canvas2ScreenPosition(corner));
    if (lb && rt) scene->SetPlaceArea(lb->point, rt->point);
}

void UI_BattleFormation_New::OnView() {
    UIBase::OnView();
    // Also brings the toggle, the undo button and the hero button into their state for a closed
    // panel, so the screen does not open with them locked.
    HideHeroPanel();
}

void UI_BattleFormation_New::OnDisView() {
    UIBase::OnDisView();
    // Both managers are fetched through HeldInstance and tested, as either may be absent when the
    // screen goes away. SetBattleFormationUI registers a new selection callback when it next runs.
    if (FormationManager* fm = FormationManager::HeldInstance(); fm && selectedHandle_)
        fm->RemoveSoldierSelectedCB(selectedHandle_);
    if (TimerManager_New* timers = TimerManager_New::HeldInstance()) timers->ClearTimer(kStationaryTimer);
}

// ---- the frame

void UI_BattleFormation_New::FormationDebugKeys() {
    const std::shared_ptr<Config> config = ConfigManager::GetConfig();
    if (!config || !config->openCheatButton) return;  // debug keys only with the cheat switch
    if (engine::Input::GetKeyDown(engine::KeyCode::L)) BattleManager::Instance()->LoadLastFormationData();
    if (engine::Input::GetKeyDown(engine::KeyCode::K)) BattleManager::Instance()->CleanLastFormationData();
}

void UI_BattleFormation_New::Update() {
    // Placing comes first because it can end the drag; the mask then follows the state after this
    // frame's step.
    PlaceStep();
    if (DrawlineMask) DrawlineMask->SetActive(IsDrawing());
    FormationDebugKeys();
}

// Places at most one soldier per frame, so a fast swipe leaves wider gaps than the spacing asks
// for. The early returns are ordered from cheap state checks to the ground ray and then to the
// population check, and a soldier is generated only after all of them pass.
void UI_BattleFormation_New::PlaceStep() {
    if (UseLast && UseLast->isOn()) return;
    UIDrawLine* strip = ui_drawline.get();
    if (!strip) return;
    FormationManager* fm = FormationManager::Instance();
    const std::string selection = fm->CurSelectSoldier();
    // Refreshed even when no line is being drawn, so that the strip already knows whether the next
    // drag may start.
    strip->CanDrawLine(fm->canPlaceSoldier(selection, isSelectNavy));
    BattleManager* mgr = BattleManager::Instance();
    BattleGameScene* scene = mgr->GameSceneRoot();
    engine::Transform* marker = scene ? scene->PlaceSoldier.get() : nullptr;
    if (!strip->isDrawingLine) {
        if (marker) marker->gameObject()->SetActive(false);
        return;
    }
    // A second finger pauses placing without ending the line; it goes on when one finger is left.
    if (engine::Input::touchCount() >= 2) return;
    std::optional<engine::RaycastHit> ground =
        PressRaycast::CastGround(mgr->BattleMainCamera(), PressRaycast::FirstPressPoint());
    if (!ground) return;
    hit = ground;
    // The raised point is used for the marker, the soldier and lastPlacePosition alike, so the
    // spacing test compares points at the same offset above the ground.
    const engine::Vector3 raised = ground->point + engine::Vector3(0, 0.1f, 0);
    if (marker) {
        marker->gameObject()->SetActive(true);
        marker->position(raised);
    }
    // An id that names no SoldierType is looked up as Invalid. The 1.5 applies only when the
    // battle configuration itself is absent.
    const SoldierType type = EnumExtension::FromName<SoldierType>(selection).value_or(SoldierType::Invalid);
    ConfigManager* configs = ConfigManager::Instance();
    const float spacing =
        configs && configs->battleConfig ? configs->battleConfig->GetSoldierPlaceSpace(type) : 1.5f;
    // With a spacing of 1.5, a finger 1.4 from the last soldier places nothing, and at 1.6 it
    // places one and that point becomes the new reference. The distance is straight-line, so
    // curling back near the last soldier places nothing either.
    if (engine::Vector3::Distance(raised, lastPlacePosition) < spacing) return;
    const EachSoldierConfig_CSV* row = MilitaryManager::Instance()->GetSoldierCsvConfigById(selection);
    if (!row) return;
    // The remaining population must cover the unit's whole cost: with 3 left, a unit costing 4 is
    // refused, while one costing 3 still fits. The drag is ended because lastPlacePosition has not
    // moved, and the same refusal would otherwise return on the next frame.
    if (fm->GetRemainPopulation(selection) < row->repPopulation) {
        if (GuideManager::CurrentGuide() == GuideType::Guide3)
            if (UI_Guide3* guide = FormationGuide3()) guide->ConinueBattleFormationGuide1();
        Toast(kClassFull);
        strip->EndDrag();
        return;
    }
    // Set before the soldier is generated, so if that fails the next attempt waits for another
    // full spacing instead of retrying every frame.
    lastPlacePosition = raised;
    BaseSoldier* soldier = mgr->GenerateSoldier_PC(selection, raised, -1, true);
    if (!soldier) return;
    soldier->AnimaShow();
    // The soldier joins the open record; it can be undone once OnLineEnd has pushed that record.
    curDrawLineRecord.add_soldiers.emplace_back(soldier);
    StopStationary();
}

// ---- lines

bool UI_BattleFormation_New::CheckLinePopulation() {
    // Checks the army's cap first, then whether a unit is selected at all, then whether this unit
    // may still be placed; each refusal shows its own message. The cap is the totalPopulation last
    // stored by RefreshPopulation, so that has to run before a line is drawn.
    FormationManager* fm = FormationManager::Instance();
    if (fm->CurPopulation < totalPopulation) {
        const std::string& selection = fm->CurSelectSoldier();
        if (selection == FormationManager::NotPlaced) {
            Toast(kNoNavy);
            return false;
        }
        if (fm->canPlaceSoldier(selection, isSelectNavy)) return true;
        Toast(kNoPopulation);
        return false;
    }
    // Reaching the cap is also what moves the tutorial on, so this step must stay on the full-army
    // path.
    if (GuideManager::IsInGuide())
        if (UI_Guide3* guide = FormationGuide3()) guide->ConinueBattleFormationGuide2();
    Toast(kArmyFull);
    return false;
}

void UI_BattleFormation_New::OnLineBegin() {
    if (UseLast && UseLast->isOn()) return;
    if (!CheckLinePopulation()) return;
    if (selectSoldierPanel) selectSoldierPanel->HideSelectSoldieraPanel();
    curDrawLineRecord = {FormationManager::Instance()->CurSelectSoldier(), {}};
    // A point far off the field, so the first ground hit of a line passes the spacing test
    // wherever the previous line ended.
    lastPlacePosition = {-10000, -10000, -10000};
}

// Lines that placed nothing are not recorded, so an undo does not use up a press on an empty line.
// The final population check is made for its message and tutorial step; its result is not used.
void UI_BattleFormation_New::OnLineEnd() {
    if (UseLast && UseLast->isOn()) return;
    if (!curDrawLineRecord.add_soldiers.empty()) {
        drawLineRecordCache.push_back(curDrawLineRecord);
        curDrawLineRecord.add_soldiers.clear();  // pushed once
    }
    CheckLinePopulation();
}

// Takes back the latest record as a whole, be it a line or a single hero. It refuses while a line
// is being drawn, since that line's soldiers are not in the cache yet.
void UI_BattleFormation_New::RevertLineSoldier() {
    if (IsDrawing() || drawLineRecordCache.empty()) return;
    DrawLineRecord record = drawLineRecordCache.back();
    drawLineRecordCache.pop_back();
    FormationManager* fm = FormationManager::Instance();
    // Population is given back for the recorded number, including soldiers whose reference has
    // gone empty; the loop below skips those.
    fm->ReducePopulation_New(record.soldier_id, static_cast<int>(record.add_soldiers.size()));
    bool hero = false;
    for (const engine::Ref<BaseSoldier>& s : record.add_soldiers) {
        BaseSoldier* soldier = s.get();
        if (!soldier) continue;
        // Hero types are recognised by an enum name that begins with an underscore.
        if (EnumExtension::GetName(soldier->soldierType).starts_with("_")) hero = true;
        // The soldier leaves the group before its object is recycled, so the group keeps no
        // reference to an object handed back to the asset manager.
        if (SoldierGroup* group = soldierGroup.get())
            std::erase_if(group->soldiers,
                          [&](const engine::Ref<BaseSoldier>& g) { return g.get() == soldier; });
        soldier->gameObject()->SetActive(false);
        AssetsManager::Instance()->RecyleAsset(soldier->gameObject());
    }
    if (hero && fm->CurPopulation < 1) EnableUseLast();
}

// ---- heroes

void UI_BattleFormation_New::OnHeroButton() {
    // One hero at a time: with a hero already on the field the panel stays closed and a message
    // appears instead.
    if (BattleManager::Instance()->GetHeroSoldierInScene(BattleCamp::PC)) {
        Toast("英雄设置");
        return;
    }
    ShowHeroPanel();
}

// While the panel is open the toggle and the undo button are locked, so the field cannot change
// underneath it; HideHeroPanel undoes this.
void UI_BattleFormation_New::ShowHeroPanel() {
    if (heroPanel) heroPanel->SetActive(true);
    FormationSetActive(heroBtn.get(), false);
    if (UseLast) UseLast->interactable(false);
    if (revert_btn) revert_btn->interactable(false);
    if (!heroContent) return;
    engine::Ref<UI_BattleFormation_New> self(this);
    for (size_t i = 0; i < placeHeroTypes.size(); ++i) {
        UIHeroItem* item = nullptr;
        // Items from an earlier opening are reused by position and only the shortfall is created:
        // with 3 heroes and 2 children, two are refilled and one is instantiated.
        if (static_cast<int>(i) < heroContent->childCount())
            item = heroContent->GetChild(static_cast<int>(i))->GetComponent<UIHeroItem>();
        else if (heroItemTemp)
            item = engine::Instantiate(heroItemTemp.get(), heroContent.get())->GetComponent<UIHeroItem>();
        if (!item) continue;
        item->SetHero(placeHeroTypes[i], [self](SoldierType type) {
            UI_BattleFormation_New* screen = self.get();
            if (!screen) return;
            // The panel closes whether or not the hero could be placed.
            screen->PlaceHero(type);
            screen->HideHeroPanel();
        });
    }
}

void UI_BattleFormation_New::HideHeroPanel() {
    // The toggle goes back to what the last-formation rules last said, not to usable.
    if (UseLast) UseLast->interactable(useLastEnabled_);
    if (revert_btn) revert_btn->interactable(true);
    if (heroPanel) heroPanel->SetActive(false);
    FormationSetActive(heroBtn.get(), HeroButtonShown());
}

void UI_BattleFormation_New::PlaceHero(SoldierType type) {
    const std::string name = EnumExtension::GetName(type);
    ConfigManager* configs = ConfigManager::Instance();
    std::shared_ptr<HeroConfig> hero = configs ? configs->GetHeroConfig(type) : nullptr;
    // A hero without a configuration is placed at the origin.
    const engine::Vector3 at = hero ? hero->heroScenePostion : engine::Vector3();
    BaseSoldier* soldier = BattleManager::Instance()->GenerateSoldier_PC(name, at, -1, true);
    if (!soldier) return;
    soldier->AnimaShow();
    // Stored as a line of one soldier, so the ordinary undo button removes a hero too.
    drawLineRecordCache.push_back({name, {engine::Ref<BaseSoldier>(soldier)}});
    DisableUseLast();
}

// ---- variants

void UI_BattleFormation_New::OnSelectionChanged(const std::string& oldId, const std::string& newId) {
    // Swaps soldiers already on the field when the player picks another variant of the same group
    // type; a change to a different group type leaves them alone. Records are converted one by
    // one, so undo keeps its steps: lines of 5 and then 3 old soldiers stay two records, and the
    // first undo takes back the replacements of the 3.
    if (UseLast && UseLast->isOn()) return;
    if (oldId == FormationManager::NotPlaced || newId == FormationManager::NotPlaced) return;
    AssetsManager* assets = AssetsManager::Instance();
    BaseSoldier* from = assets->GetSoldierAsset(SoldierAssetType::Player, oldId);
    BaseSoldier* to = assets->GetSoldierAsset(SoldierAssetType::Player, newId);
    if (!from || !to || from->soldierGroupType != to->soldierGroupType) return;
    BattleManager* mgr = BattleManager::Instance();
    for (DrawLineRecord& record : drawLineRecordCache) {
        if (record.soldier_id != oldId) continue;
        std::vector<BaseSoldier*> placed;
        // Soldiers that no longer exist are dropped here, so the rewritten record holds just what
        // ReplaceSoldiers returns.
        for (const engine::Ref<BaseSoldier>& s : record.add_soldiers)
            if (BaseSoldier* soldier = s.get()) placed.push_back(soldier);
        record.soldier_id = newId;
        record.add_soldiers.clear();
        for (BaseSoldier* fresh : mgr->ReplaceSoldiers(placed, oldId, newId, -1))
            record.add_soldiers.emplace_back(fresh);
    }
}

// ---- the last formation

void UI_BattleFormation_New::OnUseLastChanged(bool isOn) {
    BattleManager* mgr = BattleManager::Instance();
    if (isOn) {
        mgr->LoadLastFormationData();
        if (UseLastMask) UseLastMask->SetActive(true);
        if (heroBtn) heroBtn->interactable(false);
        // This holds while the toggle is on, because PlaceStep returns before it would refresh the
        // value. After the toggle goes off, the value set below lasts until PlaceStep next
        // computes it.
        if (ui_drawline) ui_drawline->CanDrawLine(false);
        StopStationary();
        return;
    }
    mgr->CleanLastFormationData();
    if (UseLastMask) UseLastMask->SetActive(false);
    if (heroBtn) heroBtn->interactable(true);
    if (ui_drawline) ui_drawline->CanDrawLine(true);
}

// The toggle and its hint button are kept opposite: when one accepts presses the other does not.
// useLastEnabled_ remembers the decision so that HideHeroPanel can restore it after the panel's
// temporary lock.
void UI_BattleFormation_New::DisableUseLast() {
    useLastEnabled_ = false;
    if (UseLast) UseLast->interactable(false);
    if (UseLastHint) {
        UseLastHint->interactable(true);
        if (auto* image = UseLastHint->GetComponent<engine::Image>()) image->raycastTarget(true);
    }
}

void UI_BattleFormation_New::EnableUseLast() {
    useLastEnabled_ = true;
    if (UseLast) UseLast->interactable(true);
    if (UseLastHint) {
        UseLastHint->interactable(false);
        // Without this the hint's image would go on catching presses although its button is off.
        if (auto* image = UseLastHint->GetComponent<engine::Image>()) image->raycastTarget(false);
    }
}

// Gives the first reason that applies: nothing saved, saved but not usable now, or a field that is
// not empty. With an empty field there is nothing to explain and no message appears.
void UI_BattleFormation_New::OnUseLastHint() {
    BattleManager* mgr = BattleManager::Instance();
    if (mgr->lastFromationData().saveEcoph < 0) {
        Toast("没有上次布阵数据");
        return;
    }
    if (!mgr->CanUseLastFormation()) {
        Toast("无法使用上次布阵数据");
        return;
    }
    if (FormationManager::Instance()->CurPopulation < 1 && !mgr->GetHeroSoldierInScene(BattleCamp::PC))
        return;
    Toast("清空阵地后可以使用上次布阵功能");
}

void UI_BattleFormation_New::RefreshPopulation() {
    FormationManager* fm = FormationManager::Instance();
    // Stored for CheckLinePopulation, which compares against this value instead of asking for the
    // cap again.
    totalPopulation = FormationManager::GetPopulationCap(FormationPlayerEpoch(), isSelectNavy);
    curPopulation = fm->CurPopulation;
    if (population_txt)
        population_txt->text(LocalizationHelper::GetWord("部队上限") +
                             engine::NetFormat::Format("{0}/{1}", curPopulation, totalPopulation));
    if (!unlockUseLast) return;
    BattleManager* mgr = BattleManager::Instance();
    const bool on = UseLast && UseLast->isOn();
    const bool hero = mgr->GetHeroSoldierInScene(BattleCamp::PC) != nullptr;
    // Soldiers or a hero on the field lock the toggle only while it is off, as when it is on they
    // may come from the loaded formation and the player must be able to switch it off. So 12
    // placed by hand lock it, and 12 with the toggle on do not, provided the saved formation is
    // still usable.
    if ((curPopulation > 0 && !on) || !mgr->CanUseLastFormation() || (hero && !on))
        DisableUseLast();
    else
        EnableUseLast();
}

void UI_BattleFormation_New::RefreshSelectSoldierImage() {
    const std::string& selection = FormationManager::Instance()->CurSelectSoldier();
    for (const engine::Ref<UI_BattleFormation_SoldierItem_New>& item : tempSoldierItemList)
        if (item) item->RefreshSelectedImageShow(item->CurId == selection);
}

UI_BattleFormation_SoldierItem_New* UI_BattleFormation_New::GetUISoldierItem(const std::string& id) {
    for (const engine::Ref<UI_BattleFormation_SoldierItem_New>& item : tempSoldierItemList)
        if (item && item->CurId == id) return item.get();
    return nullptr;
}

// ---- idle finger

void UI_BattleFormation_New::BeginStationary() {
    // The finger appears after kStationarySeconds unless StopStationary clears the timer first;
    // both use the same timer name, which is what links them.
    engine::Ref<UI_BattleFormation_New> self(this);
    TimerManager_New::Instance()->BeginTimer(
        kStationarySeconds,
        [self] {
            if (self && self->guideFinger_go) self->guideFinger_go->SetActive(true);
        },
        kStationaryTimer);
}

void UI_BattleFormation_New::StopStationary() {
    if (guideFinger_go) guideFinger_go->SetActive(false);
    if (TimerManager_New* timers = TimerManager_New::HeldInstance()) timers->ClearTimer(kStationaryTimer);
}

// ---- start, quit, upload

void UI_BattleFormation_New::LeaveScreen() {
    // Shared by starting and uploading. The timer is stopped first so that the finger cannot come
    // up on a screen that is closing.
    StopStationary();
    if (BattleGameScene* scene = BattleManager::Instance()->GameSceneRoot()) scene->HidePlaceArea();
    UIMgr::Instance()->CloseUI(kTypeName, true);
}

void UI_BattleFormation_New::OnBeginBattleButtonDown() {
    BattleManager* mgr = BattleManager::Instance();
    // A hero alone is enough to start, so it is tested separately from the population count.
    if (!mgr->GetHeroSoldierInScene(BattleCamp::PC) && FormationManager::Instance()->CurPopulation < 1) {
        Toast(kNoSoldiers);
        return;
    }
    if (!BattleHelper::isSoldierGroupValid(BattleCamp::PC)) {
        Toast(mgr->inSea ? kNeedSurface : kNeedGround);
        return;
    }
    LeaveScreen();
    mgr->InitBattle(true);
}

void UI_BattleFormation_New::OnQuitButtonDown() {
    StopStationary();
    BattleManager::Instance()->ExitBattleScene(false, false);
}

void UI_BattleFormation_New::OnUploadBattleArrayButton() {
    BattleManager* mgr = BattleManager::Instance();
    // Unlike starting a battle, an upload needs counted population; a hero alone does not pass.
    if (FormationManager::Instance()->CurPopulation < 1) {
        Toast(kNoSoldiers);
        return;
    }
    if (!BattleHelper::isSoldierGroupValid(BattleCamp::PC)) {
        Toast(mgr->inSea ? kNeedSurface : kNeedGround);
        return;
    }
    const GroupSerializeData army = mgr->GetPC_GSData_InGame();
    if (army.soldierDatas.empty()) {
        Utils::ShowPopups(LocalizationHelper::GetWord("解析布阵数据出错，请重新布阵"), kUploadErrorSeconds,
                          false);
        return;
    }
    // Locked until the reply, so repeated presses cannot send the army twice. A reply code other
    // than 1 unlocks it for another try; on success the screen closes instead.
    if (uploadBattleArray_btn) uploadBattleArray_btn->interactable(false);
    GameManager* root = GameManager::Instance();
    const std::string userId = root && root->PlayerData ? root->PlayerData->ttUserId : std::string();
    engine::Ref<UI_BattleFormation_New> self(this);
    TFService::UploadFlightCamp(this, userId, army.ToJson(), [self](const HttpEnvelope& reply) {
        // The reply arrives later, when the screen may already be gone; in that case neither the
        // button nor the scene is touched.
        UI_BattleFormation_New* screen = self.get();
        if (!screen) return;
        if (reply.code != 1) {
            if (screen->uploadBattleArray_btn) screen->uploadBattleArray_btn->interactable(true);
            return;
        }
        screen->LeaveScreen();
        BattleManager::Instance()->ExitBattleScene(false, true);
    });
}
