/*
 * Runs the crossover draw screen on a countdown of its own. Init sets ActivityDuration from the
 * activity, or from the player's open state when the open request was sent, and RefreshView then
 * asks for the draw information before it opens the event. Countdown lowers the duration until it
 * reaches 0, which hides the entry and disables the draw button. The duration decides whether the
 * event counts as open, while drawActivityInfo decides whether there is something to draw.
 */
#include "cards/UI_LinkSuperCard.h"

#include <algorithm>
#include <exception>

#include "cards/CardManager.h"
#include "cards/UI_Card.h"
#include "core/LogMgr.h"
#include "core/TimeUtils.h"
#include "core/TimerManager.h"
#include "data/LocalizationHelper.h"
#include "events/passes/ActivityManager.h"
#include "events/passes/LinkageManager.h"
#include "net/DrawActivity.h"

namespace {

// Activity "7" when it is open now; null otherwise.
std::shared_ptr<GameActivityEntity> LinkOpenActivity() {
    std::shared_ptr<GameActivityEntity> activity =
        ActivityManager::Instance()->GetActivityByID(UI_LinkSuperCard::kActivityId);
    // An activity that exists but is not open is turned into null, so callers need a single test.
    return activity && activity->IsOpen() ? activity : nullptr;
}

}  // namespace

void UI_LinkSuperCard::Init(UI_Card* page) {
    BaseInit(page);
    std::shared_ptr<LinkageData> record = LinkageManager::Instance()->GetLinkageData();
    // Once the open request was sent, the duration comes later, through OnOpenState; otherwise the
    // activity's time is known here and the view is refreshed at once.
    if (record && record->requestOpenActivity) {
        engine::Ref<UI_LinkSuperCard> self(this);
        LinkageManager::Instance()->GetPlayerVedOzIdorActivityState([self](const LinkageOpenState& state) {
            if (self) self->OnOpenState(state);
        });
    } else {
        if (std::shared_ptr<GameActivityEntity> activity = LinkOpenActivity())
            ActivityDuration = activity->expireTime;
        RefreshView();
    }
    // Taken before the open state answers, so it reads 0 then.
    if (page) page->ChristmasLinkTime = ActivityDuration;
    gameObject()->SetActive(false);
}

void UI_LinkSuperCard::OnOpenState(const LinkageOpenState& state) {
    std::shared_ptr<GameActivityEntity> activity = LinkOpenActivity();
    // When neither source is running, the duration and the view stay as they are.
    if (!activity && !state.Running()) return;
    // The longer of the two times wins, and a source that is not open counts as 0. With 3600
    // seconds on the activity and 7200 on an open player state, the event runs 7200; with that
    // state closed, 3600.
    ActivityDuration = std::max(activity ? static_cast<double>(activity->expireTime) : 0.0,
                                state.open ? state.duringTime : 0.0);
    RefreshView();
}

void UI_LinkSuperCard::RefreshView() {
    if (ActivityDuration <= 0) {
        gameObject()->SetActive(false);
        ShowEntry(false);
        return;
    }
    engine::Ref<UI_LinkSuperCard> self(this);
    CardManager::Instance()->GetLinkDrawActivityInfo([self](std::shared_ptr<DrawActivity> info) {
        UI_LinkSuperCard* screen = self.get();
        if (!screen) return;
        // A cutdown below 1 is treated like a missing answer: the entry stays hidden even though
        // the event has time left.
        if (!info || info->superGiant.cutdown < 1) {
            screen->ShowEntry(false);
            return;
        }
        if (UI_Card* page = screen->cardUI.get(); page && page->normalRoot) page->normalRoot->SetActive(true);
        screen->OpenEvent();
    });
}

void UI_LinkSuperCard::RefreshDrawState() {
    // The old information is dropped before the request, so the retry below can tell by a null
    // drawActivityInfo that none has arrived since.
    drawActivityInfo = nullptr;
    if (drawActivity) drawActivity->gameObject()->SetActive(false);
    engine::Ref<UI_LinkSuperCard> self(this);
    CardManager::Instance()->GetLinkDrawActivityInfo([self](std::shared_ptr<DrawActivity> info) {
        UI_LinkSuperCard* screen = self.get();
        if (!screen) return;
        if (info) {
            if (screen->drawActivity) screen->drawActivity->gameObject()->SetActive(true);
            screen->TakeInfo(std::move(info));
            return;
        }
        // The draw needs the information: ask again while the event view is open.
        TimerManager::Instance()->ApplyTimer(
            kRetrySeconds,
            [self] {
                // The retry is skipped when the screen is hidden or another request has brought
                // the information. A retry that fails too sets the next timer, so asking goes on
                // at kRetrySeconds intervals.
                if (self && self->gameObject()->activeInHierarchy() && !self->drawActivityInfo)
                    self->RefreshDrawState();
            },
            true);
    });
}

void UI_LinkSuperCard::RefreshMultDrawButton() {
    try {
        // The entry needs both time left and draw information; losing either one hides it.
        ShowEntry(ActivityDuration > 0 && drawActivityInfo != nullptr);
        if (!drawActivityInfo) {
            if (leaveTime) leaveTime->gameObject()->SetActive(false);
            if (draw_btn) draw_btn->interactable(false);
            return;
        }
        if (superMultDrawSign_txt)
            superMultDrawSign_txt->text(
                LocalizationHelper::GetWord("x次内必得duv", drawActivityInfo->worshipRemain));
        if (costDiamond) costDiamond->text(std::to_string(Price()));
    } catch (const std::exception& e) {
        Fennick::LogMgr::LogError(std::string("UI_LinkSuperCard: ") + e.what());
    }
}

void UI_LinkSuperCard::Countdown(float deltaTime) {
    if (ActivityDuration <= 0) return;
    ActivityDuration -= deltaTime;
    // The last step usually overshoots: 0.01 seconds left less a frame of 0.016 is -0.006, which
    // is shown as 0.
    const std::string left = TimeUtils::GetTimeStr(std::max(ActivityDuration, 0.0));
    if (leaveTime) leaveTime->text(left);
    if (UI_Card* page = cardUI.get(); page && page->vedOzIdorExpireTime)
        page->vedOzIdorExpireTime->text(left);
    // This closing step runs once per event, because later calls return at the first test while
    // the duration is 0.
    if (ActivityDuration <= 0) {
        ActivityDuration = 0;
        if (leaveTime) leaveTime->gameObject()->SetActive(false);
        ShowEntry(false);
        if (draw_btn) draw_btn->interactable(false);
        return;
    }
    if (engine::GameObject* entry = Entry(); entry && !entry->activeSelf()) entry->SetActive(true);
}

void UI_LinkSuperCard::OnChangeToNormalBtnClick() {
    // An event that ended while its view was open gives up its entry before the base class
    // switches back.
    if (ActivityDuration <= 0) ShowEntry(false);
    UI_EventDrawCard::OnChangeToNormalBtnClick();
}

CardData::DrawCache* UI_LinkSuperCard::StoredCache() const {
    std::shared_ptr<CardData> cards = CardData::Current();
    // Points into the current card record without owning it; null when there is no record.
    return cards ? &cards->linkMultiDrawCache_new : nullptr;
}

engine::GameObject* UI_LinkSuperCard::Entry() const {
    UI_Card* page = cardUI.get();
    // The parent is what gets shown and hidden, so a button without one has no entry.
    if (!page || !page->vedOzIdorBtn || !page->vedOzIdorBtn->transform()->parent()) return nullptr;
    return page->vedOzIdorBtn->transform()->parent()->gameObject();
}

engine::Button* UI_LinkSuperCard::EntryButton() const {
    UI_Card* page = cardUI.get();
    return page ? page->vedOzIdorBtn.get() : nullptr;
}
