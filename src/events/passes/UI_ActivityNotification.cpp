/*
 * Offers an activity banner over the main screen, fills it, animates it and acts on its two
 * buttons. ShowNotification runs the checks and asks UIMgr for the banner; the callback hands the
 * kind to ShowNotificationInUI, which stores it in CurActivityType. Update and Hide read that
 * field to decide on the countdown and on which main screen button to press. OnEnable grows the
 * dialog and unlocks closing late, while both buttons end in Hide, which closes the banner once
 * the shrinking is done.
 */
#include "events/passes/UI_ActivityNotification.h"

#include <memory>

#include "core/TimeUtils.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/NetFormat.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ShortcutExtensions.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Sprite.h"
#include "events/passes/ActivityManager.h"
#include "hub/UI_Main.h"
#include "ui/UIMgr.h"
#include "warmap/WarData.h"

namespace {

// tip1 and tip2 are localization keys for GetWord, not display text; picture is a sprite path. The
// pointers refer to string literals, so they stay valid however long the struct is kept.
struct NormalBanner {
    const char* tip1;
    const char* tip2;
    const char* picture;
};

// An empty result tells ShowNotificationInUI to switch the normal variant off and leave its texts
// and picture untouched.
std::optional<NormalBanner> NormalBannerOf(ActivityType kind) {
    switch (kind) {
        case ActivityType::IMActivity:
            return NormalBanner{"元宇宙活动提示1", "元宇宙活动提示2", "Sprites/world/world_gamebox"};
        case ActivityType::Goblin:
            return NormalBanner{"帝国时代活动提示1", "帝国时代活动提示2", "Sprites/world/world_diguo"};
        default:
            return std::nullopt;
    }
}

// Config.unlockAll, or the campaign's war level at the IM event's unlock condition.
bool WarLevelReached() {
    std::shared_ptr<Config> config = ConfigManager::GetConfig();
    if (!config) return false;
    if (config->unlockAll) return true;
    GameManager* root = GameManager::Instance();
    return root && root->WarData && root->WarData->curWarLevel >= config->unlockIMActivityCondition;
}

void SetInteractable(engine::Button* button, bool on) {
    if (button) button->interactable(on);
}

}  // namespace

// A new kind needs an entry here, or ShowNotification drops it. Update looks the sale up by the
// literal "6", so that id has to change in both places.
std::optional<std::string> UI_ActivityNotification::ActivityIdOf(ActivityType kind) {
    switch (kind) {
        case ActivityType::BlackFive:
            return "6";
        case ActivityType::IMActivity:
            return "3";
        case ActivityType::Goblin:
            return "4";
        default:
            return std::nullopt;
    }
}

void UI_ActivityNotification::ShowNotification(ActivityType kind) {
    GameManager* root = GameManager::Instance();
    if (isShowing || !root || !root->PlayerData) return;
    // The count is raised in ShowNotificationInUI, once the banner exists, so an offer refused
    // here or an open that yields no banner does not use up the kind's turn.
    if (root->PlayerData->GetActivityNotificationCount(kind) > 0) return;
    const std::optional<std::string> id = ActivityIdOf(kind);
    if (!id) return;
    // The sale skips the war level check; the other kinds need it or unlockAll.
    if (kind != ActivityType::BlackFive && !WarLevelReached()) return;
    std::shared_ptr<GameActivityEntity> activity = ActivityManager::Instance()->GetActivityByID(*id);
    if (!activity || !activity->IsOpen()) return;
    UIMgr* mgr = UIMgr::Instance();
    if (!mgr->TopUI || mgr->TopUI->Identity != "UI_Main") return;
    // Set before the open completes, so offers made while it loads are refused.
    isShowing = true;
    // kind is captured by value because the callback can run after this call has returned.
    UIMgr::TryAsyncOpen<UI_ActivityNotification>("", [kind](UI_ActivityNotification* ui) {
        if (ui) ui->ShowNotificationInUI(kind);
    });
}

// isShowing stays as it is and ShowNotificationInUI is not called, so closing neither allows
// another offer in this run nor counts as a showing.
void UI_ActivityNotification::CloseNotification() {
    UIMgr::TryAsyncOpen<UI_ActivityNotification>("", [](UI_ActivityNotification* ui) {
        if (ui) ui->CloseSelf(true);
    });
}

void UI_ActivityNotification::ShowNotificationInUI(ActivityType kind) {
    CurActivityType = kind;
    const std::optional<NormalBanner> normal = NormalBannerOf(kind);
    if (normalPop) normalPop->SetActive(normal.has_value());
    if (blackPop) blackPop->SetActive(kind == ActivityType::BlackFive);
    if (normal) {
        if (tip1Text) tip1Text->text(LocalizationHelper::GetWord(normal->tip1));
        if (tip2Text) tip2Text->text(LocalizationHelper::GetWord(normal->tip2));
        if (notiImg) notiImg->sprite(engine::Sprite::LoadOrPlaceholder(normal->picture));
    }
    // Without a player record the banner is still filled, just not counted.
    if (GameManager* root = GameManager::Instance(); root && root->PlayerData)
        root->PlayerData->ShowActivityNotification(kind);
}

void UI_ActivityNotification::Awake() {
    engine::Ref<UI_ActivityNotification> self(this);
    if (closeBtn) {
        // Clearing first keeps a click from running the handler twice should Awake run again on
        // the same button.
        closeBtn->onClick().RemoveAllListeners();
        closeBtn->onClick().AddListener([self] {
            if (self) self->OnClose();
        });
    }
    if (gotoBtn) {
        gotoBtn->onClick().RemoveAllListeners();
        gotoBtn->onClick().AddListener([self] {
            if (self) self->OnGoto();
        });
    }
}

// At normal time scale the body grows from 0 to 0.3 s and the go button from 0.1 to 0.4 s. Only
// then does the one real second start, so close answers after about 1.4 s, while go can be pressed
// from the start.
void UI_ActivityNotification::OnEnable() {
    SetInteractable(closeBtn.get(), false);
    SetInteractable(gotoBtn.get(), true);
    if (dialogRoot) {
        dialogRoot->localScale(engine::Vector3(0, 0, 0));
        engine::DOScale(dialogRoot.get(), 1.f, kShowSeconds)->SetEase(engine::Ease::OutBack);
    }
    engine::Ref<UI_ActivityNotification> self(this);
    auto unlockClose = [self] {
        if (self) self->StartCoroutine(EnableCloseLater(self));
    };
    // With no go button there is no tween to wait for, so the close lock starts counting at once.
    if (!gotoBtn) return unlockClose();
    gotoBtn->transform()->localScale(engine::Vector3(0, 0, 0));
    engine::DOScale(gotoBtn->transform(), 1.f, kShowSeconds)
        ->SetEase(engine::Ease::OutBack)
        ->SetDelay(kButtonDelay)
        ->OnComplete(unlockClose);
}

// Static with the Ref as a parameter: the coroutine frame keeps its own copy, which can be tested
// after the wait even if the banner has gone meanwhile.
engine::Routine UI_ActivityNotification::EnableCloseLater(engine::Ref<UI_ActivityNotification> self) {
    co_yield engine::WaitForSecondsRealtime(kCloseLockRealSeconds);
    if (self) SetInteractable(self->closeBtn.get(), true);
}

void UI_ActivityNotification::Update() {
    if (CurActivityType != ActivityType::BlackFive || !tvActivityTime) return;
    std::shared_ptr<GameActivityEntity> sale = ActivityManager::Instance()->GetActivityByID("6");
    // A sale that is missing or over leaves the last written time on the label.
    if (!sale || !sale->IsOpen()) return;
    tvActivityTime->text(engine::NetFormat::Format(LocalizationHelper::GetWord("活动结束时间提示"),
                                                   TimeUtils::GetTimeStr(sale->expireTime)));
}

void UI_ActivityNotification::OnClose() {
    Hide(false);
}

void UI_ActivityNotification::OnGoto() {
    Hide(true);
}

// The button shrinks at once and the body 0.1 s later, so the callback comes after about 0.4 s of
// scaled time. Both buttons are locked first, so a second click cannot start another run.
void UI_ActivityNotification::Hide(bool go) {
    SetInteractable(closeBtn.get(), false);
    SetInteractable(gotoBtn.get(), false);
    if (gotoBtn) engine::DOScale(gotoBtn->transform(), 0.f, kShowSeconds)->SetEase(engine::Ease::InBack);
    engine::Ref<UI_ActivityNotification> self(this);
    auto done = [self, go] {
        if (!self) return;
        if (go)
            if (UI_Main* main = UI_Main::Find()) {
                // Pressing the main screen's own button runs whatever it has registered, so the
                // way to the shop or world is not repeated here.
                engine::Button* target = self->CurActivityType == ActivityType::BlackFive
                                             ? main->Bar_Shop.get()
                                             : main->Bar_World.get();
                if (target) target->onClick().Invoke();
            }
        // Tested again because the listeners just invoked may have destroyed the banner.
        if (self) self->CloseSelf(true);
    };
    if (!dialogRoot) return done();
    engine::DOScale(dialogRoot.get(), 0.f, kShowSeconds)
        ->SetEase(engine::Ease::InBack)
        ->SetDelay(kButtonDelay)
        ->OnComplete(done);
}
