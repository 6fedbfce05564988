/*
 * Runs as a chain of steps, where a step lays a copy of a real control on the guide screen, rings
 * it with PointAt and explains it with ShowHint. A press on the copy destroys it, calls the real
 * screen's own handler, raises the guide again and sets up the next step, at once or after a short
 * wait. The card steps are driven from outside instead, through TurnoverCard2 to TurnoverCard5 and
 * ShowFinishDrawButtonGuide. The upgrade step and the last one go on by a tap or by a timer; they
 * share kContinueTimer and are told apart by canSkip1 and canSkip2.
 */
#include "tutorial/UI_Guide8_1.h"

#include <utility>

#include "cards/CardData.h"
#include "cards/ItemCard.h"
#include "cards/UI_Card.h"
#include "cards/UI_CardBack.h"
#include "cards/UI_DrawCard.h"
#include "cards/UI_Giant.h"
#include "cards/UI_GiantDetail.h"
#include "cards/UI_GiantList.h"
#include "core/TimerManager_New.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hub/UI_Main.h"
#include "platform/Counter.h"
#include "tutorial/GuideManager.h"
#include "ui/UIMgr.h"
#include "ui/UI_2DEffect.h"
#include "ui/UI_Punch.h"

namespace {

// Added to the card back's position, so the finger sits a little to the right of it and below it.
const engine::Vector3 kCardFingerOffset{0.2f, -0.2f, 0};

// Looked up afresh at each use, as the giant screen may have closed between two steps. Null means
// no screen or no draw page, and callers test for it.
UI_Card* DrawPageG81() {
    UI_Giant* giant = UI_Giant::Find();
    return giant ? giant->card.get() : nullptr;
}

// The card back of card `index` of the draw, in slot order.
engine::RectTransform* CardBackG81(int index) {
    UI_Card* page = DrawPageG81();
    // With five cards held, indexes 0 to 4 pass and 5 gives null. The test on the sign has to come
    // before the cast to size_t, which would turn -1 into a huge index.
    if (!page || index < 0 || index >= static_cast<int>(page->curShowCardCache.size())) return nullptr;
    UI_DrawCard* card = page->curShowCardCache[static_cast<size_t>(index)].get();
    if (!card || !card->cardBack) return nullptr;
    return card->cardBack->transformAs<engine::RectTransform>();
}

// Missing card data counts as owning none, which sends the guide to the draw step rather than to
// the list.
bool OwnsGiantsG81() {
    std::shared_ptr<CardData> cards = CardData::Current();
    return cards && !cards->giants().empty();
}

// Replaces the sizeDelta a copy took over from the real control. Null, or an object without a
// RectTransform, is left alone.
void SizeG81(engine::GameObject* go, engine::Vector2 size) {
    if (!go) return;
    if (auto* rect = go->transformAs<engine::RectTransform>()) rect->sizeDelta(size);
}

}  // namespace

// Searches under kGuideName, whereas closing the screen takes kTypeName; the two strings are not
// interchangeable.
UI_Guide8_1* UI_Guide8_1::Find() {
    UIMgr* mgr = UIMgr::HeldInstance();
    return mgr ? mgr->FindUI<UI_Guide8_1>(kGuideName) : nullptr;
}

// The base call comes first because it finds the hint, finger and circle and hides them. What this
// guide adds, the mask and the second finger, stays hidden until ShowCards.
void UI_Guide8_1::Awake() {
    UI_GuideBase::Awake();
    // Under the pointers and the copies, which the template lays after it.
    if (hollowout) {
        hollowout->transform()->SetAsFirstSibling();
        hollowout->gameObject()->SetActive(false);
    }
    if (finger_go) finger_go->gameObject()->SetActive(false);
    for (engine::GameObject* unused :
         {finishDraw_img.get(), giantAddition_btn.get(), slot_btn.get(), giantItem_btn2.get(), rate_go.get()})
        if (unused) unused->SetActive(false);
    Counter::ShowGuide(12, "伟人引导");
}

// The first copy waits kFirstStepDelay after Start. The callback gets the live screen as g, but
// the click handler holds a Ref, since a press can come much later than this call.
void UI_Guide8_1::Start() {
    UI_GuideBase::Start();
    AfterGameSeconds(this, kFirstStepDelay, [](UI_Guide8_1* g) {
        UI_Main* main = UI_Main::Find();
        if (!main || !main->giant_btn) return;
        engine::Ref<UI_Guide8_1> self(g);
        g->giant_btn = g->CopyTarget(main->giant_btn->gameObject(),
                                     [self] {
                                         if (self) self->OnGiantButtonDown();
                                     },
                                     {.bottomBar = true});
        // Null here can mean that CopyTarget found the button locked and has already ended the
        // guide, so nothing more may be set up.
        if (!g->giant_btn) return;
        // PointAt goes before ShowHint in the steps that copy a control: the hint is placed from
        // the circle's position, and it is laid clear of the target that PointAt has recorded.
        g->PointAt(g->giant_btn->transform());
        g->ShowHint(1, g->circle->position(), {-200, 400}, true, nullptr);
        g->ReportStep(1, "点击伟人按钮");
    });
}

// Replaces the base Update without calling it, so steps armed through ArmContinue would not react
// to a tap on this screen. The two tap steps here use canSkip1 and canSkip2 directly.
void UI_Guide8_1::Update() {
    if (waitingForDraw_) ShowMultDraw();
    if (PointerDown()) {
        // The flag is cleared and the timer stopped before the step moves on; otherwise the timer
        // would later run ShowClose a second time. The else keeps one press from serving both
        // steps.
        if (canSkip1) {
            canSkip1 = false;
            TimerManager_New::Instance()->ClearTimer(kContinueTimer);
            ShowClose();
        } else if (canSkip2) {
            canSkip2 = false;
            TimerManager_New::Instance()->ClearTimer(kContinueTimer);
            FinishGiantGuide();
            // The guide has just closed its own screen, so StayInFront must not run after it in
            // this frame.
            return;
        }
    }
    StayInFront();
}

// Opens the card screen through the main screen's own handler, then raises the guide above what
// that opened. The price text is set before either branch is taken.
void UI_Guide8_1::OnGiantButtonDown() {
    DestroyCopy(giant_btn);
    HidePointers();
    if (UI_Main* main = UI_Main::Find()) main->OnCardButtonDown();
    ToFront();
    if (UI_Card* page = DrawPageG81())
        if (page->multDrawNeedDiamond_txt)
            page->multDrawNeedDiamond_txt->text(LocalizationHelper::GetWord("免费"));
    // A player who already owns a giant needs no draw: steps 2 to 8 are left out and the guide
    // goes straight to the list, without the copy of the list button that step 9 would show.
    if (OwnsGiantsG81()) {
        OnGiantListButtonDown();
        return;
    }
    ShowMultDraw();
}

// Runs from the press on the giant button and again from Update while waitingForDraw_ is set. For
// example, with the draw group still inactive the first call only sets the flag; the first frame
// that finds the group active clears it and makes the copy.
void UI_Guide8_1::ShowMultDraw() {
    UI_Card* page = DrawPageG81();
    // The draw group shows once the page has its draw activity; until then Update asks again.
    waitingForDraw_ = !page || !page->multDraw_go || !page->multDraw_go->activeInHierarchy();
    if (waitingForDraw_) return;
    // The whole group is copied with no handler, because CopyTarget would connect the first button
    // it finds and the group can hold more than one. Without a handler CopyTarget also skips its
    // test for a locked control.
    multDraw_go = CopyTarget(page->multDraw_go.get(), nullptr, {});
    if (!multDraw_go) return;
    if (page->tenMulButton) {
        // The copy's own "tenMul": the same path under the copy.
        for (engine::Button* b : multDraw_go->GetComponentsInChildren<engine::Button>(true))
            if (b->gameObject()->name() == page->tenMulButton->gameObject()->name())
                b->gameObject()->SetActive(false);
    }
    // The copy's button is found by the name of the real one, inactive children included. If
    // several children share that name, the last one found is used.
    engine::Button* button = nullptr;
    if (page->multDraw_btn)
        for (engine::Button* b : multDraw_go->GetComponentsInChildren<engine::Button>(true))
            if (b->gameObject()->name() == page->multDraw_btn->gameObject()->name()) button = b;
    if (button) {
        engine::Ref<UI_Guide8_1> self(this);
        // Listeners the copy brought along must go first, or a press could run them as well as
        // OnMultDrawButtonDown, which starts the draw itself.
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener([self] {
            if (self) self->OnMultDrawButtonDown();
        });
        // The real button may be locked at this moment and the copy takes over that state, so both
        // switches are set.
        button->interactable(true);
        button->enabled(true);
    }
    PointAt(multDraw_go->transform());
    ShowHint(2, circle->position(), {-250, 250}, false, [self = engine::Ref<UI_Guide8_1>(this)] {
        if (self) self->RestartFingerBounce();
    });
    ReportStep(2, "点击抽卡按钮");
}

// Clears the draw effect's frame events before the draw starts. The wait for ShowCards is counted
// from this press, not from the end of the draw.
void UI_Guide8_1::OnMultDrawButtonDown() {
    DestroyCopy(multDraw_go);
    HidePointers();
    if (UI_Main* main = UI_Main::Find())
        if (main->drawcardEffect) main->drawcardEffect->ClearFrameEvents();
    AfterGameSeconds(this, kDrawWait, [](UI_Guide8_1* g) { g->ShowCards(); });
    if (UI_Card* page = DrawPageG81()) page->OnMultDrawButton();
}

// Swaps the guide's own background for the hollow-out mask, which leaves a hole at the first card.
// With no copy to ring, the hint is placed from the screen's own position.
void UI_Guide8_1::ShowCards() {
    SetBackground(false);
    ToFront();
    if (hollowout) hollowout->gameObject()->SetActive(true);
    PointAtCard(0);
    ShowHint(3, transform()->position(), {0, -150}, false, nullptr);
    ReportStep(3, "翻开第一张卡牌");
}

// Claims the card back for the guide, then moves the hole and the second finger to it. Nothing is
// copied here: the player turns the real card through the hole.
void UI_Guide8_1::PointAtCard(int index) {
    engine::RectTransform* back = CardBackG81(index);
    if (back)
        if (UIMgr* ui = UIMgr::HeldInstance()) ui->ClaimForGuide(back);
    // Set even when back is null, so that the hole does not stay on the card before.
    if (hollowout) hollowout->target(back);
    if (!back || !finger_go) return;
    finger_go->position(back->position() + kCardFingerOffset);
    ShowCardFinger(true);
}

// Works on finger_go, not on the base's finger, which is why RestartFingerBounce cannot serve
// here. Switching UI_Punch off and on starts its bounce anew at the new card.
void UI_Guide8_1::ShowCardFinger(bool on) {
    if (!finger_go) return;
    finger_go->gameObject()->SetActive(on);
    if (!on) return;
    if (UI_Punch* bounce = finger_go->GetComponent<UI_Punch>()) {
        bounce->enabled(false);
        bounce->enabled(true);
    }
}

// Card numbers count from 1 and indexes from 0. Number 2 points at index 1 and reports step 4 with
// the first label; number 5 points at index 4 and reports step 7 with the last.
void UI_Guide8_1::TurnoverCard(int number) {
    static constexpr const char* kLabels[] = {"翻开第二张卡牌", "翻开第三张卡牌", "翻开第四张卡牌",
                                              "翻开第五张卡牌"};
    // Keeps number - 2 within the four labels; other numbers are ignored.
    if (number < 2 || number > 5) return;
    PointAtCard(number - 1);
    ReportStep(number + 2, kLabels[number - 2]);
}

// Undoes what ShowCards set up, with the mask off and the background on again, before the finish
// button is copied. Otherwise the mask would stay up along with the new step.
void UI_Guide8_1::ShowFinishDrawButtonGuide() {
    ShowCardFinger(false);
    if (hollowout) hollowout->gameObject()->SetActive(false);
    SetBackground(true);
    ToFront();
    UI_Card* page = DrawPageG81();
    if (!page || !page->finish_btn) return;
    engine::Ref<UI_Guide8_1> self(this);
    // With pressable set, a finish button that is locked at this moment does not end the guide,
    // and its copy can be pressed. replaceClick leaves OnFinishDrawButtonDown as the copy's
    // handler.
    finishDraw_btn = CopyTarget(page->finish_btn->gameObject(),
                                [self] {
                                    if (self) self->OnFinishDrawButtonDown();
                                },
                                {.replaceClick = true, .pressable = true});
    if (!finishDraw_btn) return;
    PointAt(finishDraw_btn->transform(), {0, -500});
    ShowHint(4, circle->position(), {150, 700}, false, [self] {
        if (self) self->RestartFingerBounce();
    });
    ReportStep(8, "结束抽卡");
}

// The finish reports back through a callback, so the step is left there and not here.
void UI_Guide8_1::OnFinishDrawButtonDown() {
    UI_Card* page = DrawPageG81();
    if (!page || !finishDraw_btn) return;
    auto* copyButton = finishDraw_btn->GetComponent<engine::Button>();
    // Blocks a second press while the first finish is still waiting for its answer.
    if (copyButton) copyButton->interactable(false);
    engine::Ref<UI_Guide8_1> self(this);
    engine::Ref<engine::Button> copy(copyButton);
    page->OnFinishButton(
        [self, copy](bool ok) {
            if (!self) return;
            if (!ok) {
                // After a failed finish the copy stays in place and can be pressed again, so the
                // player may retry the same step.
                if (copy) copy->interactable(true);
                return;
            }
            // Destroyed on success alone; the copy is what the player would press to retry.
            self->DestroyCopy(self->finishDraw_btn);
            UI_Giant* giant = UI_Giant::Find();
            if (!giant || !giant->giantList_btn) return;
            self->giantList_btn = self->CopyTarget(giant->giantList_btn->gameObject(),
                                                   [self] {
                                                       if (self) self->OnGiantListButtonDown();
                                                   },
                                                   {.replaceClick = true, .pressable = true});
            if (!self->giantList_btn) return;
            SizeG81(self->giantList_btn.get(), {150, 80});
            self->PointAt(self->giantList_btn->transform());
            self->ShowHint(5, self->circle->position(), {0, 500}, false, [self] {
                if (self) self->RestartFingerBounce();
            });
            self->ReportStep(9, "点击伟Tindel列表");
        },
        false);
}

// Reached from the copy's press or directly from OnGiantButtonDown. In the second case
// giantList_btn is empty and DestroyCopy has nothing to destroy.
void UI_Guide8_1::OnGiantListButtonDown() {
    DestroyCopy(giantList_btn);
    HidePointers();
    ToFront();
    if (UI_Giant* giant = UI_Giant::Find()) giant->OnGiantListButtonDown();
    AfterGameSeconds(this, kStepWait, [](UI_Guide8_1* g) { g->ShowGiantItem(); });
}

void UI_Guide8_1::ShowGiantItem() {
    UI_Giant* giant = UI_Giant::Find();
    UI_GiantList* list = giant ? giant->giantList.get() : nullptr;
    // GetChild(0) needs at least one row, hence the test on childCount.
    if (!list || !list->ownGiantList_Content || list->ownGiantList_Content->childCount() == 0) return;
    ItemCard* row = list->ownGiantList_Content->GetChild(0)->GetComponent<ItemCard>();
    if (!row || !row->giant_btn) return;
    // The id is taken now and captured by value, so the press opens the giant that was on view
    // when the copy was made, even if the list has changed since.
    const std::string giantId = row->CurGiantId();
    engine::Ref<UI_Guide8_1> self(this);
    giantItem_btn = CopyTarget(row->giant_btn->gameObject(),
                               [self, giantId] {
                                   if (self) self->OnGiantItemButtonDown(giantId);
                               },
                               {.replaceClick = true});
    if (!giantItem_btn) return;
    SizeG81(giantItem_btn.get(), {150, 185});
    PointAt(giantItem_btn->transform());
    ShowHint(6, circle->position(), {200, -200}, false, [self] {
        if (self) self->RestartFingerBounce();
    });
    ReportStep(10, "点击第一个伟Tindel");
}

// Looks the first row up again instead of keeping a pointer to it across the wait for the press.
// If the row is gone the guide still goes on, since ShowUpgrade opens the detail itself when it
// finds none.
void UI_Guide8_1::OnGiantItemButtonDown(const std::string& giantId) {
    UI_Giant* giant = UI_Giant::Find();
    UI_GiantList* list = giant ? giant->giantList.get() : nullptr;
    ItemCard* row = list && list->ownGiantList_Content && list->ownGiantList_Content->childCount() > 0
                        ? list->ownGiantList_Content->GetChild(0)->GetComponent<ItemCard>()
                        : nullptr;
    if (row) row->OnGiantButtonDown(giantId, true, 1);
    DestroyCopy(giantItem_btn);
    HidePointers();
    ToFront();
    AfterGameSeconds(this, kStepWait, [](UI_Guide8_1* g) { g->ShowUpgrade(); });
}

// Shows the upgrade button without letting it be pressed: the copy has no handler and its button
// is switched off. A tap anywhere, or the timer, leads to ShowClose.
void UI_Guide8_1::ShowUpgrade() {
    UIMgr* mgr = UIMgr::Instance();
    UI_GiantDetail* detail = mgr->FindUI<UI_GiantDetail>();
    if (!detail) detail = mgr->OpenUI<UI_GiantDetail>();
    if (!detail || !detail->upgrade_btn) return;
    ToFront();
    upgrade_btn = CopyTarget(detail->upgrade_btn->gameObject(), nullptr, {.replaceClick = true});
    if (!upgrade_btn) return;
    if (auto* button = upgrade_btn->GetComponent<engine::Button>()) button->enabled(false);
    engine::Ref<UI_Guide8_1> self(this);
    // Started before the hint, so the time the hint takes to type out counts towards
    // kContinueSeconds.
    TimerManager_New::Instance()->BeginTimer(
        kContinueSeconds,
        [self] {
            if (!self) return;
            self->canSkip1 = false;
            self->ShowClose();
        },
        kContinueTimer);
    PointAt(upgrade_btn->transform());
    ShowHint(
        7, circle->position(), {0, 500}, false,
        [self] {
            if (!self) return;
            // Set when the hint has finished, so a tap made while the text is still being typed
            // does not skip the step.
            self->canSkip1 = true;
            self->RestartFingerBounce();
        },
        1);
    ReportStep(11, "点击升级按钮");
}

// Comes from a tap in Update or from the timer of ShowUpgrade. This step has a ring and a finger
// but no hint.
void UI_Guide8_1::ShowClose() {
    DestroyCopy(upgrade_btn);
    HidePointers();
    UI_GiantDetail* detail = UIMgr::Instance()->FindUI<UI_GiantDetail>();
    if (!detail || !detail->close_btn) return;
    engine::Ref<UI_Guide8_1> self(this);
    close_btn = CopyTarget(detail->close_btn->gameObject(),
                           [self] {
                               if (self) self->OnCloseButtonDown();
                           },
                           {.replaceClick = true});
    if (!close_btn) return;
    PointAt(close_btn->transform());
    ReportStep(12, "点击关闭按钮");
}

void UI_Guide8_1::OnCloseButtonDown() {
    DestroyCopy(close_btn);
    HidePointers();
    // Closes the real detail screen first, since the group button copied next belongs to the giant
    // screen.
    if (UI_GiantDetail* detail = UIMgr::Instance()->FindUI<UI_GiantDetail>()) detail->OnCloseButtonDown();
    ToFront();
    UI_Giant* giant = UI_Giant::Find();
    if (!giant || !giant->giantGroup_btn) return;
    engine::Ref<UI_Guide8_1> self(this);
    giantGroup_btn = CopyTarget(giant->giantGroup_btn->gameObject(),
                                [self] {
                                    if (self) self->ShowFinalGuide();
                                },
                                {.replaceClick = true});
    if (!giantGroup_btn) return;
    SizeG81(giantGroup_btn.get(), {150, 80});
    PointAt(giantGroup_btn->transform());
    ShowHint(8, circle->position(), {0, 500}, false, [self] {
        if (self) self->RestartFingerBounce();
    });
    ReportStep(13, "点击伟Tindel组合按钮");
}

// The last step has no target. HidePointers has cleared the recorded one, so the hint keeps clear
// of nothing and stands at the screen's own position.
void UI_Guide8_1::ShowFinalGuide() {
    DestroyCopy(giantGroup_btn);
    HidePointers();
    if (UI_Giant* giant = UI_Giant::Find()) giant->OnGiantGroupButtonDown();
    ToFront();
    engine::Ref<UI_Guide8_1> self(this);
    ShowHint(
        9, transform()->position(), {0, 0}, false,
        [self] {
            if (!self) return;
            self->canSkip2 = true;
            self->RestartFingerBounce();
        },
        1);
    // May reuse kContinueTimer because the timer of the upgrade step has fired or been cleared by
    // now: ShowClose, which leads here, is reached in no other way.
    TimerManager_New::Instance()->BeginTimer(
        kContinueSeconds,
        [self] {
            if (!self) return;
            self->canSkip2 = false;
            self->FinishGiantGuide();
        },
        kContinueTimer);
    ReportStep(14, "进入伟Tindel组合");
}

// Ends the guide from a tap or from the timer. NextGuide runs before the screen is closed, the
// reverse of the order in the base's FinishGuide.
void UI_Guide8_1::FinishGiantGuide() {
    GuideManager::Instance()->NextGuide();
    engine::Ref<UI_Guide8_1> self(this);
    UIMgr::Instance()->CloseGuideUI(kTypeName, true);
    if (self) GrantEnd();
    ReportStep(15, "完成引导");
}

// GiveUp calls this too, so a guide that stops at a locked control still unlocks the function. The
// base part reports nothing here, because Guide8_1 has no entry in kLastSteps.
void UI_Guide8_1::GrantEnd() {
    UI_GuideBase::GrantEnd();
    if (GameManager* root = GameManager::Instance())
        if (root->PlayerData) root->PlayerData->UnlockFunc("Piggy");
}
