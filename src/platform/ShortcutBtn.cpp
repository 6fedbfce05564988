/*
 * Binds the shortcut button to ShortcutCtrl. Start finds the label, draws once and subscribes to
 * both change events, which redraw through Refresh. OnDestroy unsubscribes with the ids kept from
 * Start.
 */
#include "platform/ShortcutBtn.h"

#include "core/LogMgr.h"
#include "engine/core/GameObject.h"
#include "platform/ShortcutCtrl.h"

void ShortcutBtn::Start() {
    if (btnShortcut) textAwardState = btnShortcut->GetComponentInChildren<engine::Text>(true);
    Refresh();
    ShortcutCtrl* shortcut = ShortcutCtrl::Instance();
    // The callbacks hold a Ref and test it, since the button may be gone when one runs.
    engine::Ref<ShortcutBtn> self(this);
    enabledListener_ = shortcut->onEnabledChangeEvent.AddListener([self](bool) {
        if (self) self->Refresh();
    });
    existListener_ = shortcut->onIsExistShortcutChangeEvent.AddListener([self](bool) {
        if (self) self->Refresh();
    });
    if (!shortcut->enabled() || !btnShortcut) return;
    btnShortcut->onClick().RemoveAllListeners();
    btnShortcut->onClick().AddListener([self] {
        Fennick::LogMgr::LogNormal("CreateShortcut");
        ShortcutCtrl* ctrl = ShortcutCtrl::Instance();
        // Asked at click time: with no shortcut known the click creates one, and a later click,
        // once the host has confirmed it, claims the reward.
        if (!ctrl->isExistShortcut()) {
            ctrl->CreateShortcut();
            return;
        }
        ctrl->GetAward([self](bool) {
            if (self) self->Refresh();
        });
    });
}

void ShortcutBtn::OnDestroy() {
    ShortcutCtrl* shortcut = ShortcutCtrl::Instance();
    shortcut->onEnabledChangeEvent.RemoveListener(enabledListener_);
    shortcut->onIsExistShortcutChangeEvent.RemoveListener(existListener_);
}

void ShortcutBtn::Refresh() {
    ShortcutCtrl* shortcut = ShortcutCtrl::Instance();
    if (btnShortcut) btnShortcut->gameObject()->SetActive(shortcut->enabled());
    if (!textAwardState) return;
    // Existence is tested first, so a taken reward still shows the shortcut label when the
    // shortcut is gone.
    if (!shortcut->isExistShortcut())
        textAwardState->text("快捷方式");
    else
        textAwardState->text(shortcut->getIsGetOver() ? "已领取" : "领取");
}
