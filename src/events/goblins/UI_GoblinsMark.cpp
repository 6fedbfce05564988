/*
 * Places the marks and fills in their parts on behalf of the owning army or building. The setters
 * skip parts that are not set, so a template may leave some out. Setting a button's action first
 * removes its earlier listeners, so repeated set-up never makes one click act twice. Click
 * handlers capture Refs instead of raw pointers, because the button or building may be destroyed
 * before the click or before the panel opens.
 */
#include "events/goblins/UI_GoblinsMark.h"

#include "core/CustomExtension.h"
#include "core/TimeUtils.h"
#include "engine/core/Transform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Screen.h"
#include "events/goblins/GoblinRewardType.h"
#include "events/goblins/GoblinsBuilding.h"
#include "events/goblins/GoblinsExtManager.h"
#include "events/goblins/GoblinsManager.h"
#include "events/goblins/UI_Goblins_Auto.h"
#include "events/goblins/UI_Goblins_Game.h"
#include "ui/UIMgr.h"

void UI_GoblinsMark::Follow(const engine::Camera* camera, engine::Vector3 worldPos) {
    if (!camera) return;
    const engine::Vector3 screen = camera->WorldToScreenPoint(worldPos);
    // Scales pixels to a canvas 750 units wide, with the origin moved to the screen's centre. With
    // a canvasWidth and screen width of 1080, s is 1.44, so a point at x 900 lands at (900 - 540)
    // / 1.44 = 250.
    const float s = UIMgr::Instance()->canvasWidth / 750.0f;
    const float halfW = static_cast<float>(engine::Screen::width() / 2);
    const float halfH = static_cast<float>(engine::Screen::height() / 2);
    transform()->localPosition({(screen.x - halfW) / s, (screen.y - halfH) / s, 0});
}

engine::RectTransform* UI_GoblinsMark::rect() {
    if (!rect_) rect_ = gameObject()->transformAs<engine::RectTransform>();
    return rect_.get();
}

void UI_GoblinsMark::SetPosition(float x, float y) {
    if (engine::RectTransform* r = rect()) r->anchoredPosition({x, y});
}

void UI_GoblinsMark::DestroySelf() {
    // Hiding first takes the mark off the screen at once, whenever the object itself is removed.
    HideMarkObj();
    engine::Object::Destroy(gameObject());
}

void UI_gArmy_Mark::SetArmyLv(int lv) {
    if (army_lvbg) army_lvbg->SetActive(true);
    if (army_lvText) army_lvText->text(std::to_string(lv));
}

void UI_gArmy_Mark::SetCounterFill(float fill) {
    if (!counterFill) return;
    counterFill->gameObject()->SetActive(true);
    counterFill->fillAmount(fill);
}

void UI_gArmy_Mark::SetCounterText(const std::string& text) {
    if (!counterText) return;
    counterText->gameObject()->SetActive(true);
    counterText->text(text);
}

// Starts with both halves and the progress background hidden, so the owner has to show the half
// that applies.
void UI_gBuildng_Mark::Awake() {
    HideOCMark();
    HideUnocMark();
    if (oc_progress_bg) oc_progress_bg->SetActive(false);
}

void UI_gBuildng_Mark::SetLvUpCount(int count, bool atMax) {
    SetText(lvUpCount.get(), atMax ? std::string("最大等级") : "升" + std::to_string(count) + "级");
}

void UI_gBuildng_Mark::SetOccupyProgress(float fill) {
    // An ignored value leaves the bar and its background as they were; it does not hide them.
    if (fill >= 1 || fill <= 0.001f) return;
    if (oc_progress_bg && !oc_progress_bg->activeSelf()) oc_progress_bg->SetActive(true);
    SetFill(oc_progress_fill.get(), fill);
}

void UI_gBuildng_Mark::SetOccupyCounter(float seconds) {
    if (!oc_counter) return;
    // Zero still shows the counter; only a negative value hides it.
    if (seconds < 0) {
        oc_counter->gameObject()->SetActive(false);
        return;
    }
    oc_counter->gameObject()->SetActive(true);
    oc_counter->text(TimeUtils::GetTimeStr(seconds));
}

// The two buttons are always switched to opposite states, so one call keeps the pair consistent.
void UI_gBuildng_Mark::ChangeAutoGainBtn(bool on) {
    Activate(autoGainEnableBtn.get(), on);
    Activate(autoGainDisableBtn.get(), !on);
}

void UI_gBuildng_Mark::SetLvUp(std::function<void()> action) {
    if (!lvUpBtn) return;
    lvUpBtn->onClick().RemoveAllListeners();
    engine::Ref<engine::Button> button = lvUpBtn;
    // The action is handed to the scale effect, not called here, so ShowScaleEffect decides when
    // it runs.
    lvUpBtn->onClick().AddListener(
        [button, action] { CustomExtension::ShowScaleEffect(button.get(), action); });
}

// The coins fly while the income is already taken: the flight is only a show.
void UI_gBuildng_Mark::SetGain(std::function<void()> action) {
    if (!gainBtn) return;
    gainBtn->onClick().RemoveAllListeners();
    engine::Ref<engine::Button> button = gainBtn;
    gainBtn->onClick().AddListener([button, action] {
        // A missing HUD or button skips only the coin flight; the action below still runs.
        if (UI_Goblins_Game* hud = GoblinsManager::Instance()->game_ui.get(); hud && button)
            GoblinsExtManager::Instance()->ShowEffect(button->transform()->position(), hud->transform(),
                                                      GoblinRewardType::Gold, 10);
        if (action) action();
    });
}

// Both buttons open the automation panel on the building's card; the panel reports the
// automation state back through the action.
void UI_gBuildng_Mark::SetAutoGain(GoblinsBuilding* building, std::function<void(bool)> action) {
    engine::Ref<GoblinsBuilding> owner(building);
    // Both buttons get the same handler, which does not switch the automation itself; that is left
    // to the panel and the action.
    for (engine::Button* button : {autoGainDisableBtn.get(), autoGainEnableBtn.get()}) {
        if (!button) continue;
        button->onClick().RemoveAllListeners();
        engine::Ref<engine::Button> self(button);
        button->onClick().AddListener([self, owner, action] {
            if (self) CustomExtension::ShowScaleEffect(self->transform());
            UIMgr::TryAsyncOpen<UI_Goblins_Auto>(kAutoPanel, [owner, action](UI_Goblins_Auto* panel) {
                // The panel opens asynchronously, so the building is tested again here and nothing
                // is shown if it has gone.
                if (panel && owner) panel->Show(owner->cardId(), owner.get(), action);
            });
        });
    }
}
