/*
 * Runs the war guide as a chain of steps, from the War button through two map tiles and the
 * formation screen to two skills in a paused battle. Up to the enemy tile each step starts the
 * next by a press, a timer or the map poll in Update; after that, outside calls to the public
 * steps carry it on. Most steps copy a real control onto this screen, point at it, and drop the
 * copy when it is pressed. Game time is stopped and restarted on the way, so the waits between
 * steps run on unscaled time. The copies, canSkip and waitingForMap_ hold the progress.
 */
#include "tutorial/UI_Guide3.h"

#include <string>
#include <utility>

#include "battle/BattleManager.h"
#include "battle/FormationManager.h"
#include "battle/SoldierType.h"
#include "battle/UI_Battle.h"
#include "battle/UI_BattleFormation_New.h"
#include "battle/UI_BattleFormation_SoldierItem_New.h"
#include "core/TimerManager.h"
#include "core/TimerManager_New.h"
#include "economy/GameManager.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hub/UI_Main.h"
#include "platform/Counter.h"
#include "tutorial/GuideManager.h"
#include "ui/UIMgr.h"
#include "ui/UI_PressBtn.h"
#include "warmap/UI_Player.h"
#include "warmap/UI_War.h"
#include "warmap/WarConfig.h"
#include "warmap/WarData.h"
#include "warmap/WarManager.h"

namespace {

constexpr int kSoldierTypeA1 = 1;  ///< the formation items after the hidden template
constexpr int kSoldierTypeA2 = 2;

template <class T>
T* FindG3() {
    UIMgr* mgr = UIMgr::HeldInstance();
    return mgr ? mgr->FindUI<T>() : nullptr;
}

// Waits on unscaled time: the battle is paused through most of this guide.
template <class F>
void AfterG3(UI_Guide3* guide, float seconds, F step) {
    // The Ref is tested when the timer fires, so a step gets a live guide and need not check it.
    // Callbacks that a step hands on, such as hints and clicks, run later and need a Ref of their
    // own.
    engine::Ref<UI_Guide3> self(guide);
    TimerManager::Instance()->ApplyTimer(
        seconds,
        [self, step] {
            if (self) step(self.get());
        },
        true);
}

// Depth first, starting with root itself: of two objects with the same name, the first one met in
// child order wins. Active state is not looked at, so Mask1 is found while hidden, which
// ShowFormationSlide relies on to show it.
engine::Transform* FindDeepG3(engine::Transform* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->gameObject()->name() == name) return root;
    for (int i = 0; i < root->childCount(); ++i)
        if (engine::Transform* hit = FindDeepG3(root->GetChild(i), name)) return hit;
    return nullptr;
}

// Null until the war screen is open and has its content object; Update tests this on each poll.
engine::Transform* MapContentG3() {
    UI_War* map = FindG3<UI_War>();
    return map && map->map_content ? map->map_content->transform() : nullptr;
}

engine::GameObject* Mask1G3(UI_BattleFormation_New* formation) {
    engine::Transform* t = formation ? FindDeepG3(formation->transform(), "Mask1") : nullptr;
    return t ? t->gameObject() : nullptr;
}

// The index must lie below the child count: with two children, child 1 is returned and child 2
// gives null.
UI_BattleFormation_SoldierItem_New* FormationItemG3(UI_BattleFormation_New* formation, int child) {
    if (!formation || !formation->soldierItem_frame || formation->soldierItem_frame->childCount() <= child)
        return nullptr;
    return formation->soldierItem_frame->GetChild(child)->GetComponent<UI_BattleFormation_SoldierItem_New>();
}

// Without a war manager or its config the time is 0, and the step after a walk follows with no
// added wait.
float MoveTimeG3() {
    WarManager* war = WarManager::HeldInstance();
    return war && war->WarConfig ? war->WarConfig->move_time : 0;
}

void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

void UI_Guide3::Start() {
    UI_GuideBase::Start();
    AfterG3(this, kFirstStepDelay, [](UI_Guide3* g) {
        UI_Main* main = UI_Main::Find();
        if (!main || !main->Bar_War) return;
        engine::Ref<UI_Guide3> self(g);
        g->war_btn = g->CopyTarget(main->Bar_War->gameObject(),
                                   [self] {
                                       if (self) self->OnWarButtonDown();
                                   },
                                   {.bottomBar = true, .untagged = true});
        if (!g->war_btn) return;
        g->PointAt(g->war_btn->transform());
        // This hint has no callback, so step 1 is reported right away; the later hints that report
        // a step do so from their callbacks.
        g->ShowHint(1, g->circle->position(), {170, 450}, true, nullptr);
        g->ReportStep(1, "点击底部战争按钮");
        Counter::ShowGuide(4, "解锁战争");
    });
}

void UI_Guide3::Update() {
    // Polled, not timed, because the build has no fixed length. The first area's tile must also
    // exist under the content, as ShowFirstArea copies it. The flag is cleared before the call so
    // that the step runs once.
    if (waitingForMap_) {
        WarManager* war = WarManager::HeldInstance();
        // A map built before the press may be rebuilt for the screen: wait for that build too.
        if (war && war->finishInit && !war->Building() && MapContentG3() &&
            MapContentG3()->Find(kFirstArea)) {
            waitingForMap_ = false;
            ShowFirstArea();
        }
    }
    // canSkip is set only by the remaining-population hint, so a tap at any other step does
    // nothing here. The timer is cleared first, or it would run ShowSecondType again after the
    // tap.
    if (!PointerDown() || !canSkip) return;
    canSkip = false;
    TimerManager_New::Instance()->ClearTimer(kContinueTimer);
    ShowSecondType(true);
}

void UI_Guide3::OnWarButtonDown() {
    DestroyCopy(war_btn);
    HidePointers();
    if (UI_Main* main = UI_Main::Find()) main->OnWarButtonDown();
    ToFront();
    // From here Update takes over and shows the first area once the map is ready.
    waitingForMap_ = true;
}

// Returns null when the map or the named tile is missing, and callers test the stored copy before
// pointing at it.
engine::GameObject* UI_Guide3::CopyTile(const char* name, std::function<void()> onClick) {
    engine::Transform* tile = MapContentG3() ? MapContentG3()->Find(name) : nullptr;
    if (!tile) return nullptr;
    engine::GameObject* copy = CopyTarget(tile->gameObject(), std::move(onClick), {.mapTile = true});
    if (!copy) return nullptr;
    // The copied picture has to accept pointer hits, or the tile could not be pressed.
    if (auto* picture = copy->GetComponent<engine::Graphic>()) picture->raycastTarget(true);
    return copy;
}

void UI_Guide3::ShowFirstArea() {
    engine::Ref<UI_Guide3> self(this);
    // The tile is copied before the avatar is lifted, so the avatar becomes the later child and is
    // drawn over it.
    area_btn = CopyTile(kFirstArea, [self] {
        if (self) self->OnAreaButtonDown();
    });
    // The avatar is drawn above the dimmer while the guide walks it.
    if (engine::Transform* content = MapContentG3())
        if (engine::Transform* avatar = content->Find("UI_Player(Clone)")) {
            avatar->SetParent(transform(), true);
            // Kept so that WalkTo can move the lifted avatar and PutAvatarBack can return it to
            // the map.
            avatar_ = avatar;
        }
    if (area_btn) {
        PointAt(area_btn->transform());
        ShowHint(2, circle->position(), {200, 200}, false, [self] {
            if (!self) return;
            self->ReportStep(2, "点击第一个区域");
            self->RestartFingerBounce();
        });
    }
    GameManager* root = GameManager::Instance();
    std::shared_ptr<WarData> war = root ? root->getWarData() : nullptr;
    if (war) {
        auto it = war->areaOccupyDict.find(kFirstArea);
        // The first area may already be taken when the guide starts. Then no press or walk is
        // needed: the copy's button is switched off so that OnAreaButtonDown cannot run as well,
        // and ShowEnemy follows directly. An entry that is present but false does not count as
        // taken.
        if (it != war->areaOccupyDict.end() && it->second) {
            Counter::ShowGuide(5, "战斗引导");
            if (area_btn)
                if (auto* b = area_btn->GetComponent<engine::Button>()) b->enabled(false);
            AfterG3(this, 0, [](UI_Guide3* g) { g->ShowEnemy(); });
        }
    }
}

// Row and column are the two numbers of a tile's name: "1-3" is reached with (1, 3) and "2-3" with
// (2, 3). Without a lifted avatar only ToFront happens.
void UI_Guide3::WalkTo(int row, int column) {
    if (avatar_)
        if (UI_Player* player = avatar_->GetComponent<UI_Player>()) player->MoveToSelectArea(row, column);
    ToFront();
}

void UI_Guide3::OnAreaButtonDown() {
    Counter::ShowGuide(5, "战斗引导");
    // Switched off but left in view during the walk, so a second press cannot start another walk
    // and another ShowEnemy timer.
    if (area_btn)
        if (auto* b = area_btn->GetComponent<engine::Button>()) b->enabled(false);
    WalkTo(1, 3);
    // The wait equals the map's move time, so the enemy is pointed out when the walk should be
    // over.
    AfterG3(this, MoveTimeG3(), [](UI_Guide3* g) { g->ShowEnemy(); });
}

void UI_Guide3::ShowEnemy() {
    DestroyCopy(area_btn);
    HidePointers();
    engine::Ref<UI_Guide3> self(this);
    enemy_btn = CopyTile(kFirstEnemy, [self] {
        if (self) self->OnEnemyButtonDown();
    });
    // The enemy tile's copy was added after the avatar was lifted, so the avatar is moved to the
    // end again to stay drawn above it.
    if (avatar_) avatar_->SetAsLastSibling();
    if (!enemy_btn) return;
    PointAt(enemy_btn->transform());
    ShowHint(3, circle->position(), {150, 200}, false, [self] {
        if (!self) return;
        self->ReportStep(3, "点击第一个敌人");
        self->RestartFingerBounce();
    });
}

void UI_Guide3::OnEnemyButtonDown() {
    if (enemy_btn)
        if (auto* b = enemy_btn->GetComponent<engine::Button>()) b->enabled(false);
    WalkTo(2, 3);
    // Clears the map step once the walk is over. No further step is started from here: the guide
    // goes on when InitBattleFormationGuide is called.
    AfterG3(this, MoveTimeG3(), [](UI_Guide3* g) {
        g->DestroyCopy(g->enemy_btn);
        g->HidePointers();
        g->PutAvatarBack();
    });
}

// avatar_ is forgotten even when the map content is gone, so a later WalkTo moves nothing.
void UI_Guide3::PutAvatarBack() {
    engine::Transform* content = MapContentG3();
    if (avatar_ && content) avatar_->SetParent(content, false);
    avatar_ = nullptr;
}

// Shared by both placing steps, which have no copy to press: the player acts on the real formation
// screen, with Mask1 shown in place of the guide's background. The label pointer is kept for the
// hint's callback, so it must outlive this call; the callers pass string literals.
void UI_Guide3::ShowFormationSlide(int hint, int step, const char* label) {
    UI_BattleFormation_New* formation = FindG3<UI_BattleFormation_New>();
    SetBackground(false);
    engine::GameObject* mask = Mask1G3(formation);
    Show(mask, true);
    if (mask) {
        // The circle is placed although it is hidden at once, because SetFinger is given it for
        // the slide.
        GuideManager::Instance()->SetCircle(circle.get(), mask->transform()->position(), {-200, 500});
        if (circle) circle->gameObject()->SetActive(false);
        GuideManager::Instance()->SetFinger(finger.get(), circle.get(), false, false);
    }
    // The hint hangs on the revert button, or on the guide's own position when that button is
    // missing.
    engine::Vector3 at = formation && formation->revert_btn ? formation->revert_btn->transform()->position()
                                                            : transform()->position();
    engine::Ref<UI_Guide3> self(this);
    ShowHint(hint, at, {-150, 50}, false, [self, step, label] {
        if (!self) return;
        self->ReportStep(step, label);
        // The slide starts again from the finger's place.
        GuideManager::Instance()->SetFinger(self->finger.get(), self->circle.get(), false, false);
    });
}

// Quit and revert are locked and UseLast is hidden before the first slide, so that the player
// cannot use them to step out of the placing the guide asks for.
void UI_Guide3::InitBattleFormationGuide() {
    engine::Debug::Log("InitBattleFormationGuide");
    UI_BattleFormation_New* formation = FindG3<UI_BattleFormation_New>();
    if (formation) {
        if (formation->quit_btn) formation->quit_btn->interactable(false);
        if (formation->revert_btn) formation->revert_btn->interactable(false);
        if (formation->UseLast) formation->UseLast->gameObject()->SetActive(false);
    }
    ShowFormationSlide(4, 4, "布阵第一个兵种");
}

// Ends the first slide and points at how much population the first soldier type has left. Nothing
// has to be pressed: the copied text has no handler, and a tap anywhere or the timer leads on to
// ShowSecondType.
void UI_Guide3::ConinueBattleFormationGuide1() {
    UI_BattleFormation_New* formation = FindG3<UI_BattleFormation_New>();
    SetBackground(true);
    Show(Mask1G3(formation), false);
    HidePointers();
    UI_BattleFormation_SoldierItem_New* item = FormationItemG3(formation, kSoldierTypeA1);
    if (!item || !item->remainPopulation_txt) return;
    remainPopulation_go = CopyTarget(item->remainPopulation_txt->gameObject(), nullptr, {});
    if (!remainPopulation_go) return;
    PointAt(remainPopulation_go->transform());
    engine::Ref<UI_Guide3> self(this);
    ShowHint(5, circle->position(), {200, 250}, false, [self] {
        if (!self) return;
        self->canSkip = true;
        self->RestartFingerBounce();
    });
    TimerManager_New::Instance()->BeginTimer(
        kContinueSeconds,
        [self] {
            if (!self) return;
            // Reset before going on, so that a tap after the timer does not run ShowSecondType a
            // second time through Update.
            self->canSkip = false;
            self->ShowSecondType(false);
        },
        kContinueTimer);
}

// Reached by a tap (true) or by the timer (false). The flag only decides whether step 5 is
// reported, which the timer's path does.
void UI_Guide3::ShowSecondType(bool byTap) {
    DestroyCopy(remainPopulation_go);
    HidePointers();
    UI_BattleFormation_SoldierItem_New* item =
        FormationItemG3(FindG3<UI_BattleFormation_New>(), kSoldierTypeA2);
    if (!item) return;
    soldierItem_go = CopyTarget(item->gameObject(), nullptr, {});
    if (!soldierItem_go) return;
    engine::Ref<UI_Guide3> self(this);
    // The item is copied without a handler; the listener goes on the button inside the copy.
    if (auto* copied = soldierItem_go->GetComponent<UI_BattleFormation_SoldierItem_New>())
        if (copied->soldierItem_btn)
            copied->soldierItem_btn->onClick().AddListener([self] {
                if (self) self->OnSoldierButtonDown();
            });
    PointAt(soldierItem_go->transform());
    ShowHint(
        6, circle->position(), {-300, 250}, false,
        [self, byTap] {
            if (!self) return;
            if (!byTap) self->ReportStep(5, "点击第二个兵种");
            self->RestartFingerBounce();
        },
        1);
}

void UI_Guide3::OnSoldierButtonDown() {
    // The press landed on a copy, so the selection is made here on the real manager, and the
    // formation screen is then refreshed to show it.
    if (FormationManager* formations = FormationManager::Instance()) formations->CurSelectSoldier("A2");
    if (UI_BattleFormation_New* formation = FindG3<UI_BattleFormation_New>())
        formation->RefreshSelectSoldierImage();
    DestroyCopy(soldierItem_go);
    HidePointers();
    // Hint and step numbers part after hint 4, because hint 5 reports no step: hint 6 reports step
    // 5, hint 7 step 6, and so on up to hint 11 with step 10. CompleteGuide reports step 11.
    ShowFormationSlide(7, 6, "布阵第二个兵种");
}

void UI_Guide3::ConinueBattleFormationGuide2() {
    // A repeated call while the copy stands is ignored, so no second button is laid over the
    // first.
    if (beginBattle_btn) return;
    UI_BattleFormation_New* formation = FindG3<UI_BattleFormation_New>();
    SetBackground(false);
    Show(Mask1G3(formation), true);
    HidePointers();
    if (!formation || !formation->beginBattle_btn) return;
    engine::Ref<UI_Guide3> self(this);
    beginBattle_btn = CopyTarget(formation->beginBattle_btn->gameObject(),
                                 [self] {
                                     if (self) self->OnBeginBattleButtonDown();
                                 },
                                 {});
    if (!beginBattle_btn) return;
    PointAt(beginBattle_btn->transform());
    ShowHint(8, circle->position(), {0, 450}, false, [self] {
        if (!self) return;
        self->ReportStep(7, "开始战斗");
        self->RestartFingerBounce();
    });
}

void UI_Guide3::OnBeginBattleButtonDown() {
    if (beginBattle_btn) {
        if (auto* b = beginBattle_btn->GetComponent<engine::Button>()) b->interactable(false);
        beginBattle_btn->SetActive(false);
        // Destroyed at once, not through DestroyCopy, so the copy is gone before the formation
        // screen's own handler starts the battle.
        engine::Object::DestroyImmediate(beginBattle_btn.get());
    }
    HidePointers();
    if (UI_BattleFormation_New* formation = FindG3<UI_BattleFormation_New>())
        formation->OnBeginBattleButtonDown();
}

// Null when the battle screen or that button is missing; with one button, index 1 gives null. The
// handler is not passed to CopyTarget but added to the copy's UI_PressBtn, which is what takes the
// press.
engine::GameObject* UI_Guide3::CopySkill(size_t index, std::function<void()> onClick) {
    UI_Battle* battle = FindG3<UI_Battle>();
    if (!battle || battle->skill_buttons.size() <= index || !battle->skill_buttons[index]) return nullptr;
    UI_PressBtn* real = battle->skill_buttons[index].get();
    engine::GameObject* copy = CopyTarget(real->gameObject(), nullptr, {});
    if (!copy) return nullptr;
    if (auto* press = copy->GetComponent<UI_PressBtn>()) {
        // Forced on, so the copy can be pressed whatever state the real button was in when copied.
        press->interactable = true;
        press->enabled(true);
        press->AddClickListener(std::make_shared<const std::function<void()>>(std::move(onClick)));
    }
    return copy;
}

void UI_Guide3::SkillGuide1() {
    HidePointers();
    AfterG3(this, kSkillDelay, [](UI_Guide3* g) {
        // Stops the battle while the player reads and presses. The timers of this guide still run,
        // being unscaled.
        engine::Time::timeScale(0);
        g->SetBackground(true);
        g->ToFront();
        engine::Ref<UI_Guide3> self(g);
        g->skill1_btn = g->CopySkill(0, [self] {
            if (self) self->OnSkill1ButtonDown();
        });
        if (!g->skill1_btn) return;
        g->PointAt(g->skill1_btn->transform());
        g->ShowHint(9, g->circle->position(), {-160, 600}, false, [self] {
            if (!self) return;
            self->ReportStep(8, "第一个兵种技能");
            self->RestartFingerBounce();
            Counter::ShowGuide(6, "技能引导");
        });
    });
}

void UI_Guide3::OnSkill1ButtonDown() {
    // The battle runs again so that the first skill can play out, until the second pause below.
    engine::Time::timeScale(1);
    DestroyCopy(skill1_btn);
    HidePointers();
    SetBackground(false);
    if (BattleManager* battle = BattleManager::HeldInstance()) battle->ShowSkillHint(SoldierType::A1, -1);
    // Both waits start at the same press. At 2 seconds the second button appears but is switched
    // off, and at 2.2 seconds the battle pauses and it is switched on. In the 0.2 seconds between,
    // the player sees it but cannot use it ahead of the guide.
    AfterG3(this, kSecondSkillShow, [](UI_Guide3*) {
        UI_Battle* battle = FindG3<UI_Battle>();
        if (!battle || battle->skill_buttons.size() < 2 || !battle->skill_buttons[1]) return;
        battle->skill_buttons[1]->gameObject()->SetActive(true);
        battle->skill_buttons[1]->enabled(false);
    });
    AfterG3(this, kSecondSkillPause, [](UI_Guide3* g) {
        engine::Time::timeScale(0);
        UI_Battle* battle = FindG3<UI_Battle>();
        if (battle && battle->skill_buttons.size() > 1 && battle->skill_buttons[1])
            battle->skill_buttons[1]->enabled(true);
        g->SetBackground(true);
        g->ToFront();
        engine::Ref<UI_Guide3> self(g);
        g->skill2_btn = g->CopySkill(1, [self] {
            if (self) self->OnSkill2ButtonDown();
        });
        if (!g->skill2_btn) return;
        g->PointAt(g->skill2_btn->transform());
        g->ShowHint(10, g->circle->position(), {-180, 600}, false, [self] {
            if (!self) return;
            self->ReportStep(9, "第二个兵种技能");
            self->RestartFingerBounce();
        });
    });
}

void UI_Guide3::OnSkill2ButtonDown() {
    // Unlike after the first skill, the battle stays paused, because the player still has to pick
    // where the second one lands.
    engine::Time::timeScale(0);
    DestroyCopy(skill2_btn);
    HidePointers();
    SetBackground(false);
    if (BattleManager* battle = BattleManager::HeldInstance()) battle->ShowSkillHint(SoldierType::A2, -1);
    UI_Battle* battle = FindG3<UI_Battle>();
    if (!battle) return;
    // The battle's own masks change places, and the pointer aims at hollowOutMask itself: there is
    // no copy here, so the player works on the real battle screen.
    Show(battle->useSkillMask.get(), false);
    Show(battle->hollowOutMask.get(), true);
    if (!battle->hollowOutMask) return;
    PointAt(battle->hollowOutMask->transform());
    engine::Ref<UI_Guide3> self(this);
    ShowHint(11, circle->position(), {0, -300}, false, [self] {
        if (!self) return;
        self->ReportStep(10, "第二个兵种技能区域引导");
        self->RestartFingerBounce();
    });
}

void UI_Guide3::CompleteGuide() {
    // Later calls do nothing. The flag is set before closing, so the unlock and the last step are
    // reported once even if closing led back here.
    if (completed_) return;
    completed_ = true;
    UIMgr::Instance()->CloseGuideUI(kTypeName, true);
    Counter::OnSystemUnlock("战争", "");
    ReportStep(11, "完成引导");
}
