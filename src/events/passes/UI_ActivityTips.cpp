#include "events/passes/UI_ActivityTips.h"

#include "ui/UIMgr.h"

void UI_ActivityTips::Show(const std::string& text) {
    UIMgr::TryAsyncOpen<UI_ActivityTips>("", [text](UI_ActivityTips* ui) {
        if (ui && ui->tvTips) ui->tvTips->text(text);
    });
}

void UI_ActivityTips::Awake() {
    if (!btnClose) return;
    engine::Ref<UI_ActivityTips> self(this);
    btnClose->onClick().RemoveAllListeners();
    btnClose->onClick().AddListener([self] {
        if (self) self->CloseSelf();
    });
}
