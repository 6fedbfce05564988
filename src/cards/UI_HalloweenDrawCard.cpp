/*
 * Ties the shared event draw screen to the Halloween activity and to its entry on the draw page.
 * Init finds the activity, or loads the list first, and CheckHalloweenActivity then opens the
 * event or hides the entry. Later refreshes show the entry, the remaining time and the price from
 * halloweenActivity and drawActivityInfo.
 */
#include "cards/UI_HalloweenDrawCard.h"

#include <exception>

#include "cards/CardManager.h"
#include "cards/UI_Card.h"
#include "core/LogMgr.h"
#include "core/TimeUtils.h"
#include "data/LocalizationHelper.h"
#include "events/passes/ActivityManager.h"
#include "net/DrawActivity.h"

void UI_HalloweenDrawCard::Init(UI_Card* page) {
    BaseInit(page);
    gameObject()->SetActive(false);
    halloweenActivity = ActivityManager::Instance()->GetActivityByID(kActivityId);
    if (halloweenActivity) {
        CheckHalloweenActivity(halloweenActivity);
        return;
    }
    // The list can arrive after the screen is gone, so the callback holds a Ref and tests it.
    engine::Ref<UI_HalloweenDrawCard> self(this);
    ActivityManager::Instance()->LoadAllActivity([self](const ActivityManager::ActivityList&) {
        // An activity still missing after the load is passed on as null, which counts as closed.
        if (self) self->CheckHalloweenActivity(ActivityManager::Instance()->GetActivityByID(kActivityId));
    });
}

void UI_HalloweenDrawCard::CheckHalloweenActivity(std::shared_ptr<GameActivityEntity> activity) {
    halloweenActivity = std::move(activity);
    if (IsActivityOpen()) {
        OpenEvent();
        return;
    }
    ShowEntry(false);
    gameObject()->SetActive(false);
}

void UI_HalloweenDrawCard::RefreshDrawState() {
    engine::Ref<UI_HalloweenDrawCard> self(this);
    CardManager::Instance()->GetHalloweenDrawActivityInfo([self](std::shared_ptr<DrawActivity> info) {
        // An empty answer changes nothing: the information held before stays, and no new request
        // is made here.
        if (self && info) self->TakeInfo(std::move(info));
    });
}

void UI_HalloweenDrawCard::RefreshMultDrawButton() {
    try {
        // Without draw information there is no price or remaining count to show, so the time, the
        // button and the entry are withdrawn together.
        if (!drawActivityInfo) {
            if (leaveTime) leaveTime->gameObject()->SetActive(false);
            if (draw_btn) draw_btn->interactable(false);
            ShowEntry(false);
            return;
        }
        // This can still hide the entry and disable the draw button, since the activity may have
        // ended while the information stayed.
        UpdateLeaveTime();
        if (superMultDrawSign_txt) {
            superMultDrawSign_txt->gameObject()->SetActive(true);
            superMultDrawSign_txt->text(
                LocalizationHelper::GetWord("x次内必得杰克", drawActivityInfo->worshipRemain));
        }
        if (costDiamond) costDiamond->text(std::to_string(Price()));
    } catch (const std::exception& e) {
        Fennick::LogMgr::LogError(std::string("UI_HalloweenDrawCard: ") + e.what());
    }
}

void UI_HalloweenDrawCard::UpdateLeaveTime() {
    if (IsActivityOpen()) {
        // IsActivityOpen has already ruled out a null halloweenActivity.
        const std::string left = TimeUtils::GetTimeStr(halloweenActivity->expireTime);
        if (leaveTime) {
            leaveTime->gameObject()->SetActive(true);
            leaveTime->text(left);
        }
        if (UI_Card* page = cardUI.get(); page && page->halloweenExpireTime)
            page->halloweenExpireTime->text(left);
        ShowEntry(true);
        return;
    }
    if (leaveTime) leaveTime->gameObject()->SetActive(false);
    ShowEntry(false);
    if (draw_btn) draw_btn->interactable(false);
}

CardData::DrawCache* UI_HalloweenDrawCard::StoredCache() const {
    std::shared_ptr<CardData> cards = CardData::Current();
    // The pointer leads into the current card record and does not own it, so fetch it anew for
    // each use.
    return cards ? &cards->halloweenDrawCache_new : nullptr;
}

engine::GameObject* UI_HalloweenDrawCard::Entry() const {
    UI_Card* page = cardUI.get();
    // The entry is the button's parent object, so showing or hiding it takes the button's siblings
    // along.
    if (!page || !page->halloweenBtn || !page->halloweenBtn->transform()->parent()) return nullptr;
    return page->halloweenBtn->transform()->parent()->gameObject();
}

engine::Button* UI_HalloweenDrawCard::EntryButton() const {
    UI_Card* page = cardUI.get();
    return page ? page->halloweenBtn.get() : nullptr;
}
