/*
 * Walks the player from the World button through the arena, its ranking and its store, and back
 * out. A typical step removes the pointers and the previous copy, calls the real screen's own
 * handler, raises the guide again and copies the next button. Screens and ranking rows that arrive
 * late are polled in Update through waiting_, while fixed delays cover the other openings. canSkip
 * and canSkip2 let a tap anywhere stand in for a press in the store and quit steps, and ended_
 * keeps those routes from finishing the guide twice.
 */
#include "tutorial/UI_Guide10.h"

#include "core/TimerManager.h"
#include "core/TimerManager_New.h"
#include "data/LocalizationHelper.h"
#include "economy/GameManager.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "hub/UI_Main.h"
#include "hub/UI_Name.h"
#include "platform/Counter.h"
#include "social/ArenaData.h"
#include "social/ArenaRankItem.h"
#include "social/UI_Arena.h"
#include "social/UI_ArenaStore.h"
#include "tutorial/GuideManager.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"
#include "warmap/UI_World.h"

namespace {

template <class T>
T* FindG10() {
    UIMgr* mgr = UIMgr::HeldInstance();
    return mgr ? mgr->FindUI<T>() : nullptr;
}

// Tests the whole parent chain, so an arena under a hidden parent counts as not shown; the
// nickname dialog below is tested by its own flag alone.
UI_Arena* ArenaG10() {
    UI_Arena* arena = FindG10<UI_Arena>();
    return arena && arena->gameObject()->activeInHierarchy() ? arena : nullptr;
}

// The nickname dialog while it shows.
UI_Name* NameDialogG10() {
    UI_Name* dialog = FindG10<UI_Name>();
    return dialog && dialog->gameObject()->activeSelf() ? dialog : nullptr;
}

// Missing arena data counts as no account, which leads to the nickname step if the dialog is
// showing.
bool HasArenaAccountG10() {
    GameManager* root = GameManager::Instance();
    return root && root->ArenaData && !root->ArenaData->arenaUserId.empty();
}

}  // namespace

void UI_Guide10::Awake() {
    UI_GuideBase::Awake();
    // The screen-wide button stays off until ShowRanking needs it; active earlier, it could take
    // presses meant for the first steps.
    if (screen_btn) screen_btn->gameObject()->SetActive(false);
    Counter::ShowGuide(14, "竞技场引导");
}

void UI_Guide10::Start() {
    UI_GuideBase::Start();
    // Waits for the main screen before copying its World button. The handler given to the copy
    // opens the page itself through UI_Main.
    AfterGameSeconds(this, kOpenWait, [](UI_Guide10* g) {
        UI_Main* main = UI_Main::Find();
        if (!main || !main->Bar_World) return;
        engine::Ref<UI_Guide10> self(g);
        g->world_btn = g->CopyTarget(main->Bar_World->gameObject(),
                                     [self] {
                                         if (self) self->OnWorldButtonDown();
                                     },
                                     {.bottomBar = true, .replaceClick = true});
        if (!g->world_btn) return;
        g->PointAt(g->world_btn->transform());
        g->ShowHint(1, g->circle->position(), {0, 500}, true, [self] {
            if (self) self->RestartFingerBounce();
        });
        g->ReportStep(1, "点击底部世界按钮");
    });
}

void UI_Guide10::Update() {
    if (waiting_ == Wait::Arena) {
        if (UI_Arena* arena = ArenaG10()) {
            // Reset before the call, because OnArenaShown may set waiting_ to Ranking; resetting
            // afterwards would wipe that and the guide would stop here.
            waiting_ = Wait::None;
            OnArenaShown(arena);
        }
    } else if (waiting_ == Wait::Ranking) {
        UI_Arena* arena = ArenaG10();
        // The login's result is seen through the rows: the first child under RankGroup ends the
        // wait. Clearing waiting_ makes the extra delay start once, and ShowRanking runs after it.
        if (arena && arena->RankGroup && arena->RankGroup->childCount() > 0) {
            waiting_ = Wait::None;
            AfterGameSeconds(this, kRankWait, [](UI_Guide10* g) { g->ShowRanking(); });
        }
    }
    if (!PointerDown()) return;
    // One tap serves one flag, so the tap that leaves the store item cannot also end the guide.
    // Stopping the timer keeps ShowStoreClose from running again for the same step.
    if (canSkip) {
        canSkip = false;
        TimerManager_New::Instance()->ClearTimer(kContinueTimer);
        ShowStoreClose(true);
    } else if (canSkip2) {
        canSkip2 = false;
        End();
    }
}

void UI_Guide10::OnWorldButtonDown() {
    HidePointers();
    DestroyCopy(world_btn);
    if (UI_Main* main = UI_Main::Find()) main->OnWorldButtonDown();
    ToFront();
    // Puts the page's content back to its origin before the arena button is copied, so the copy is
    // not taken from a scrolled position. It captures nothing and can be handed on to the delayed
    // callback.
    auto scroll = [] {
        UI_World* world = FindG10<UI_World>();
        if (!world || !world->Content) return;
        if (auto* rect = world->Content->transformAs<engine::RectTransform>()) rect->anchoredPosition({0, 0});
    };
    scroll();
    AfterGameSeconds(this, kOpenWait, [scroll](UI_Guide10* g) {
        // The World page may have come in after the press.
        scroll();
        UI_World* world = FindG10<UI_World>();
        if (!world || !world->btnArena) return;
        engine::Ref<UI_Guide10> self(g);
        g->arena_btn = g->CopyTarget(world->btnArena->gameObject(),
                                     [self] {
                                         if (self) self->OnArenaButtonDown();
                                     },
                                     {.replaceClick = true});
        if (!g->arena_btn) return;
        g->PointAt(g->arena_btn->transform());
        g->ReportStep(2, "点击竞技场按钮");
    });
}

void UI_Guide10::OnArenaButtonDown() {
    HidePointers();
    DestroyCopy(arena_btn);
    if (UI_World* world = FindG10<UI_World>()) world->OnArenaButtonDown();
    ToFront();
    // Off while the arena or the nickname dialog comes up; turned on again once a login has been
    // started without a name or has succeeded with one.
    SetBackground(false);
    // The arena screen may come in on a later frame.
    if (UI_Arena* arena = ArenaG10())
        OnArenaShown(arena);
    else
        waiting_ = Wait::Arena;
}

// Two ways in. With the nickname dialog showing and no account, the player has to confirm a name
// first. Otherwise it logs in with an empty name straight away and waits for the ranking rows.
void UI_Guide10::OnArenaShown(UI_Arena* arena) {
    UI_Name* dialog = NameDialogG10();
    if (dialog && !HasArenaAccountG10()) {
        dialog->EnableClose(false);
        if (dialog->btnConfirm) {
            engine::Ref<UI_Guide10> self(this);
            confirm_btn = CopyTarget(dialog->btnConfirm->gameObject(),
                                     [self] {
                                         if (self) self->OnConfirmButtonDown();
                                     },
                                     {.replaceClick = true});
        }
        // The pointer goes to the name field although the copied button is the confirm one: the
        // name has to be typed before confirming makes sense.
        if (dialog->tvName) PointAt(dialog->tvName->transform());
        ShowHint(2, circle->position(), {150, -300}, false, [self = engine::Ref<UI_Guide10>(this)] {
            if (self) self->RestartFingerBounce();
        });
        ReportStep(3, "输入昵称");
        return;
    }
    arena->Login("");
    HidePointers();
    SetBackground(true);
    waiting_ = Wait::Ranking;
}

// An empty name shows a notice and leaves the step as it is, so the player can type and press
// again. The copy and the pointers are removed only when the login reports success, so a failed
// one leaves them in place.
void UI_Guide10::OnConfirmButtonDown() {
    UI_Name* dialog = NameDialogG10();
    const std::string name = dialog && dialog->tvName ? dialog->tvName->text() : std::string();
    if (name.empty()) {
        TipManager::ShowNotification(LocalizationHelper::GetWord("请输入昵称"), kToastSeconds);
        return;
    }
    UI_Arena* arena = ArenaG10();
    if (!arena) return;
    engine::Ref<UI_Guide10> self(this);
    arena->Login(name, [self](bool ok) {
        // A failure is ended by the arena screen itself.
        if (!self || !ok) return;
        self->HidePointers();
        self->DestroyCopy(self->confirm_btn);
        self->SetBackground(true);
        self->waiting_ = Wait::Ranking;
    });
}

// Checks arena and rows again, since a delay has passed since Update saw them and the screen may
// have closed meanwhile.
void UI_Guide10::ShowRanking() {
    UI_Arena* arena = ArenaG10();
    if (!arena || !arena->RankGroup || arena->RankGroup->childCount() == 0) return;
    ArenaRankItem* row = arena->RankGroup->GetChild(0)->GetComponent<ArenaRankItem>();
    if (!row || !row->btnBattle) return;
    engine::Ref<UI_Guide10> self(this);
    // Shared by the screen-wide button and the copied battle button: a press on either goes on to
    // the store step, and this handler starts no battle.
    auto next = [self] {
        if (self) self->OnScreenButtonDown();
    };
    if (screen_btn) {
        screen_btn->gameObject()->SetActive(true);
        // Drops earlier listeners so that one press runs the step once.
        screen_btn->onClick().RemoveAllListeners();
        screen_btn->onClick().AddListener(next);
    }
    challenge_btn = CopyTarget(row->btnBattle->gameObject(), next, {.replaceClick = true});
    if (!challenge_btn) return;
    PointAt(challenge_btn->transform());
    ShowHint(3, circle->position(), {-200, -150}, false, [self] {
        if (self) self->RestartFingerBounce();
    });
    ReportStep(4, "点击排行榜列表");
}

void UI_Guide10::OnScreenButtonDown() {
    HidePointers();
    // Switched off first, so a press beside the next copy does not run this step again.
    if (screen_btn) screen_btn->gameObject()->SetActive(false);
    DestroyCopy(challenge_btn);
    UI_Arena* arena = ArenaG10();
    if (!arena) {
        engine::Debug::LogError("OnScreenButtonDown: !uiArena");
        return;
    }
    if (!arena->BtnStore) return;
    engine::Ref<UI_Guide10> self(this);
    shop_btn = CopyTarget(arena->BtnStore->gameObject(),
                          [self] {
                              if (self) self->OnShopButtonDown();
                          },
                          {});
    if (!shop_btn) return;
    PointAt(shop_btn->transform());
    ShowHint(4, circle->position(), {-250, 350}, false, [self] {
        if (self) self->RestartFingerBounce();
    });
    ReportStep(5, "点击竞技场商城");
}

void UI_Guide10::OnShopButtonDown() {
    HidePointers();
    DestroyCopy(shop_btn);
    if (UI_Arena* arena = ArenaG10()) arena->OnShopButtonDown();
    ToFront();
    // The store's items need time to appear; the first one is then shown as the example. ToFront
    // is called again because the store may have come in after the first call.
    AfterGameSeconds(this, kStoreWait, [](UI_Guide10* g) {
        UI_ArenaStore* store = FindG10<UI_ArenaStore>();
        if (!store || !store->Content || store->Content->childCount() == 0) return;
        g->ToFront();
        // Copied without a click handler: the item is there to be looked at, and the step is left
        // by a tap anywhere or by the timer.
        g->awardItem_go = g->CopyTarget(store->Content->GetChild(0)->gameObject(), nullptr, {});
        if (!g->awardItem_go) return;
        if (auto* rect = g->awardItem_go->transformAs<engine::RectTransform>()) rect->sizeDelta({600, 150});
        g->PointAt(g->awardItem_go->transform(), {-50, -50});
        engine::Ref<UI_Guide10> self(g);
        g->ShowHint(
            5, g->circle->position(), {0, -150}, false,
            [self] {
                if (!self) return;
                self->canSkip = true;
                self->RestartFingerBounce();
            },
            1);
        g->ReportStep(6, "点击竞技场商城商品");
        TimerManager_New::Instance()->BeginTimer(
            kContinueSeconds,
            [self] {
                if (!self) return;
                // Disarms the tap, so a later one cannot run ShowStoreClose a second time.
                self->canSkip = false;
                self->ShowStoreClose(false);
            },
            kContinueTimer);
    });
}

// Reached by tap or by timer, and byTap changes one thing: the copy of the close button gets
// replaceClick false after a tap and true after the timer.
void UI_Guide10::ShowStoreClose(bool byTap) {
    HidePointers();
    DestroyCopy(awardItem_go);
    ToFront();
    UI_ArenaStore* store = FindG10<UI_ArenaStore>();
    if (!store || !store->btnClose) return;
    engine::Ref<UI_Guide10> self(this);
    shopBack_btn = CopyTarget(store->btnClose->gameObject(),
                              [self] {
                                  if (self) self->OnShopBackButtonDown();
                              },
                              {.replaceClick = !byTap});
    if (!shopBack_btn) return;
    PointAt(shopBack_btn->transform());
    ReportStep(7, "关闭竞技场商城");
}

void UI_Guide10::OnShopBackButtonDown() {
    HidePointers();
    DestroyCopy(shopBack_btn);
    ToFront();
    engine::Ref<UI_Guide10> self(this);
    // The store is closed inside the delayed callback, and the arena's quit button is copied after
    // that, with the arena looked up afresh.
    TimerManager::Instance()->ApplyTimer(
        kCloseWait,
        [self] {
            if (!self) return;
            UIMgr::Instance()->CloseUI(UI_ArenaStore::kTypeName, false);
            UI_Arena* arena = ArenaG10();
            if (!arena || !arena->quit_btn) return;
            self->quit_btn = self->CopyTarget(arena->quit_btn->gameObject(),
                                              [self] {
                                                  if (self) self->End();
                                              },
                                              {});
            // Set even when the quit button could not be copied, so a tap anywhere can still end
            // the guide.
            self->canSkip2 = true;
            if (self->quit_btn) self->PointAt(self->quit_btn->transform(), {0, -50});
            self->ReportStep(8, "退出竞技场");
        },
        true);
}

// Closes the screen, then lets GuideManager move the guide index on. NextGuide must run once per
// guide, as a second call would act on the guide that follows.
void UI_Guide10::End() {
    // A press on the quit copy is also a press anywhere: the guide ends once.
    if (ended_) return;
    ended_ = true;
    canSkip2 = false;
    Counter::OnSystemUnlock("竞技场", "");
    UIMgr::Instance()->CloseGuideUI(kTypeName, true);
    GuideManager::Instance()->NextGuide();
    ReportStep(9, "完成引导");
}
