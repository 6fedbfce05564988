// The friends-and-mentors container: the two tab buttons with their badges, the registration of a
// player the friend service does not know yet, and the tab screen opened as its child.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "ui/UIBase.h"

class UI_TeacherFriend : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_TeacherFriend";

    engine::Ref<engine::Button> back_btn;  ///< shown only while no tab (with its own) is up
    engine::Ref<engine::Button> friend_btn;
    engine::Ref<engine::Button> teacher_btn;
    engine::Ref<engine::Button> preSelectBtn;
    std::string preSelectUIName;

    void Awake() override;
    void OnView() override;
    void OnDisView() override;
    void Update() override;
    void CheckRegister();
    void OnFriendBtn();
    void OnTeacherBtn();
    void OnBtn(engine::Button* pressed, const std::string& uiName);

    // Disposes the container with its tab and opens the world page.
    static void LeaveToWorld();

    ENGINE_COMPONENT_FIELDS(UI_TeacherFriend, UIBase, back_btn, friend_btn, teacher_btn)

private:
    void StartBadgeChecks();
    engine::Routine CheckRedPoint_Friend();
    engine::Routine CheckRedPoint_Teacher();
};
