// The friends-and-mentors container, as far as the world page and the friend battles' exits reach
// it so far: its back button, which disposes it and opens the world page. The friends work adds
// the two tabs and their lists.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "ui/UIBase.h"

class UI_TeacherFriend : public UIBase {
public:
    engine::Ref<engine::Button> back_btn;

    void Awake() override;
    void OnBackBtn();

    ENGINE_COMPONENT_FIELDS(UI_TeacherFriend, UIBase, back_btn)
};
