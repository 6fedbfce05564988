#include "social/UI_TeacherFriend.h"

#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "hub/UI_Name.h"
#include "platform/CounterHelper.h"
#include "social/TFMgr.h"
#include "social/UI_Friend.h"
#include "social/UI_Teacher.h"
#include "ui/UIMgr.h"

namespace {

void TeacherFriendShowBadge(engine::Button* button, bool on) {
    if (!button) return;
    if (engine::Transform* badge = button->transform()->Find("RDS_img")) badge->gameObject()->SetActive(on);
}

}  // namespace

void UI_TeacherFriend::Awake() {
    engine::Ref<UI_TeacherFriend> self(this);
    if (back_btn) back_btn->onClick().AddListener([] { LeaveToWorld(); });
    if (friend_btn)
        friend_btn->onClick().AddListener([self] {
            if (self) self->OnFriendBtn();
        });
    if (teacher_btn)
        teacher_btn->onClick().AddListener([self] {
            if (self) self->OnTeacherBtn();
        });
}

void UI_TeacherFriend::OnView() {
    UIBase::OnView();
    CheckRegister();
}

void UI_TeacherFriend::OnDisView() {
    UIBase::OnDisView();
    CounterHelper::PlayerDet("返回", "世界", "良师益友", "", "", "");
}

// Each tab has its way back; until one is up (its load, a registration that failed) the
// container keeps one of its own, so the player is never held on it.
void UI_TeacherFriend::Update() {
    if (!back_btn) return;
    UIBase* tab = preSelectUIName.empty() ? nullptr : UIMgr::Instance()->FindUI<UIBase>(preSelectUIName);
    const bool tabUp = tab && tab->gameObject()->activeInHierarchy();
    if (back_btn->gameObject()->activeSelf() == tabUp) back_btn->gameObject()->SetActive(!tabUp);
}

void UI_TeacherFriend::LeaveToWorld() {
    UIMgr* ui = UIMgr::Instance();
    ui->DisposeUI("UI_TeacherFriend");
    ui->OpenUI<UIBase>("UI_World");
}

void UI_TeacherFriend::CheckRegister() {
    GameManager* root = GameManager::Instance();
    if (root && root->PlayerData && !root->PlayerData->userName.empty()) {
        OnFriendBtn();
        return;
    }
    engine::Ref<UI_TeacherFriend> self(this);
    UI_Name::OpenName([self](const std::string& name) {
        if (!self) return;
        if (name.empty()) {
            self->CloseSelf(false);
            return;
        }
        TFMgr::Instance()->Register(name, [self] {
            if (self) self->OnFriendBtn();
        });
    });
}

void UI_TeacherFriend::OnFriendBtn() {
    OnBtn(friend_btn.get(), "UI_Friend");
    StartBadgeChecks();
}

void UI_TeacherFriend::OnTeacherBtn() {
    OnBtn(teacher_btn.get(), "UI_Teacher");
    StartBadgeChecks();
}

void UI_TeacherFriend::StartBadgeChecks() {
    StartCoroutine(CheckRedPoint_Friend());
    StartCoroutine(CheckRedPoint_Teacher());
}

void UI_TeacherFriend::OnBtn(engine::Button* pressed, const std::string& uiName) {
    UIMgr* ui = UIMgr::Instance();
    if (preSelectBtn) preSelectBtn->interactable(true);
    if (!preSelectUIName.empty()) ui->DisposeUI(preSelectUIName);
    if (pressed) pressed->interactable(false);
    preSelectBtn = pressed;
    preSelectUIName = uiName;
    if (uiName == "UI_Friend")
        ui->TryAsyncOpenUI2<UI_Friend>(uiName, "UI_TeacherFriend");
    else
        ui->TryAsyncOpenUI2<UI_Teacher>(uiName, "UI_TeacherFriend");
}

engine::Routine UI_TeacherFriend::CheckRedPoint_Friend() {
    TFMgr* mgr = TFMgr::Instance();
    mgr->GetFriendData();
    mgr->GetFriendApplyData();
    while (!(mgr->friendData && mgr->friendApplyData)) co_yield nullptr;
    TeacherFriendShowBadge(friend_btn.get(), !mgr->friendApplyData->empty() || mgr->hasPourReward());
}

engine::Routine UI_TeacherFriend::CheckRedPoint_Teacher() {
    TFMgr* mgr = TFMgr::Instance();
    mgr->GetTeacherData();
    mgr->GetTeacherApplyData();
    while (!(mgr->teacherData && mgr->teacherApplyData)) co_yield nullptr;
    TeacherFriendShowBadge(teacher_btn.get(), !mgr->teacherApplyData->empty() || mgr->hasTeacherReward());
}
