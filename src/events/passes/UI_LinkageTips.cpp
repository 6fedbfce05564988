/*
 * Fills a popup with the text it is given and disposes of the popup when its confirm button is
 * clicked.
 */
#include "events/passes/UI_LinkageTips.h"

void UI_LinkageTips::Awake() {
    engine::Ref<UI_LinkageTips> self(this);
    if (confirm_btn)
        confirm_btn->onClick().AddListener([self] {
            if (self) self->Dispose();
        });
}

void UI_LinkageTips::ShowContent(const std::string& str) {
    if (contentText) contentText->text(str);
}
