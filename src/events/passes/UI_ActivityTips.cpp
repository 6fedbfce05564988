/*
 * Opens a popup through UIMgr, puts the caller's text in it and wires its confirm button.
 */
#include "events/passes/UI_ActivityTips.h"

#include "ui/UIMgr.h"

void UI_ActivityTips::Show(const std::string& text) {
    // The text is copied into the callback, which may run after the caller's string is gone.
    UIMgr::TryAsyncOpen<UI_ActivityTips>("", [text](UI_ActivityTips* ui) {
        if (ui) ui->showWithContent(text);
    });
}

void UI_ActivityTips::showWithContent(const std::string& text) {
    if (tvContent) tvContent->text(text);
}

void UI_ActivityTips::Awake() {
    if (!btnConfirm) return;
    engine::Ref<UI_ActivityTips> self(this);
    btnConfirm->onClick().RemoveAllListeners();
    btnConfirm->onClick().AddListener([self] {
        if (self) self->CloseSelf(false);
    });
}
