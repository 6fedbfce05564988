/*
 * Set stores both actions and wires both buttons to one shared handler, which runs the action that
 * matches the answer and then disposes of the screen.
 */
#include "ui/UI_ConfirmAgain.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIMgr.h"

void UI_ConfirmAgain::Set(const std::string& tip, std::function<void()> confirm,
                          std::function<void()> cancle) {
    if (tips_txt) tips_txt->text(tip);
    confirmAction = std::move(confirm);
    cancleAction = std::move(cancle);
    engine::Ref<UI_ConfirmAgain> self(this);
    auto answer = [self](bool yes) {
        if (!self) return;
        // Called through a copy, so the action stays alive even if running it replaces or clears
        // the stored one.
        auto action = yes ? self->confirmAction : self->cancleAction;
        if (action) action();
        if (UIMgr* mgr = UIMgr::HeldInstance()) mgr->DisposeUI<UI_ConfirmAgain>();
    };
    if (confirm_btn) {
        // Dropping the old listeners lets Set run again without one tap answering twice.
        confirm_btn->onClick().RemoveAllListeners();
        confirm_btn->onClick().AddListener([answer] { answer(true); });
    }
    if (cancle_btn) {
        cancle_btn->onClick().RemoveAllListeners();
        cancle_btn->onClick().AddListener([answer] { answer(false); });
    }
}

void UI_ConfirmAgain::OnDestroy() {
    confirmAction = nullptr;
    cancleAction = nullptr;
}
