/*
 * Opens the rules pop-up asynchronously, with the text copied into the callback that fills it, and
 * lets either button close it.
 */
#include "hub/UI_TurntableTip.h"

#include "ui/UIMgr.h"

void UI_TurntableTip::ShowTip(const std::string& text) {
    UIMgr::TryAsyncOpen<UI_TurntableTip>("", [text](UI_TurntableTip* tip) {
        if (tip && tip->tipText) tip->tipText->text(text);
    });
}

void UI_TurntableTip::Awake() {
    engine::Ref<UI_TurntableTip> self(this);
    for (engine::Button* button : {okBtn.get(), backBtn.get()}) {
        if (!button) continue;
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener([self] {
            if (self) self->Close();
        });
    }
}
