#include "social/UI_TeacherFriend.h"

#include "ui/UIMgr.h"

void UI_TeacherFriend::Awake() {
    engine::Ref<UI_TeacherFriend> self(this);
    if (back_btn)
        back_btn->onClick().AddListener([self] {
            if (self) self->OnBackBtn();
        });
}

void UI_TeacherFriend::OnBackBtn() {
    UIMgr* ui = UIMgr::Instance();
    ui->DisposeUI("UI_TeacherFriend");
    ui->OpenUI<UIBase>("UI_World");
}
