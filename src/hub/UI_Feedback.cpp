/*
 * Routes the submit button to a close of the window; without the button nothing is wired.
 */
#include "hub/UI_Feedback.h"

void UI_Feedback::Awake() {
    if (!submit_btn) return;
    engine::Ref<UI_Feedback> self(this);
    submit_btn->onClick().RemoveAllListeners();
    submit_btn->onClick().AddListener([self] {
        if (self) self->OnCommitButtonDown();
    });
}

void UI_Feedback::OnCommitButtonDown() {
    Close(false);
}
