/*
 * Answers requests for the player's nickname and runs the window that can ask for one. The static
 * requests reply from PlayerData without touching the window. In the window, ConfirmName checks
 * the typed text and passes it to confirmCbk, while OnDisView answers an unanswered callback with
 * an empty string. Both empty confirmCbk before calling it, so a callback is answered once.
 */
#include "hub/UI_Name.h"

#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/Utf16.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tutorial/GuideManager.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"

namespace {

void AnswerStoredName(const std::function<void(const std::string&)>& cb) {
    if (!cb) return;
    GameManager* root = GameManager::Instance();
    // A missing player and an empty stored name end alike, in the fallback name.
    std::string name = root && root->PlayerData ? root->PlayerData->userName : std::string();
    cb(name.empty() ? GameManager::kFallbackName : name);
}

}  // namespace

void UI_Name::OpenName(std::function<void(const std::string&)> cb) {
    AnswerStoredName(cb);
}

void UI_Name::ReName(std::function<void(const std::string&)> cb) {
    AnswerStoredName(cb);
}

UI_Name* UI_Name::OpenWindow() {
    UIMgr* mgr = UIMgr::HeldInstance();
    UI_Name* window = mgr ? mgr->FindUI<UI_Name>() : nullptr;
    // A window that exists but is inactive counts as not open.
    return window && window->gameObject()->activeSelf() ? window : nullptr;
}

void UI_Name::CloseName() {
    if (OpenWindow()) UIMgr::Instance()->DisposeUI(kTypeName);
}

void UI_Name::ResetButtonState() {
    UI_Name* window = OpenWindow();
    if (!window) return;
    if (window->tvName) window->tvName->ActivateInputField();
    if (window->btnConfirm) window->btnConfirm->interactable(true);
}

void UI_Name::Awake() {
    if (!btnConfirm) return;
    engine::Ref<UI_Name> self(this);
    btnConfirm->onClick().RemoveAllListeners();
    btnConfirm->onClick().AddListener([self] {
        if (self) self->ConfirmName();
    });
    if (btnClose) {
        btnClose->onClick().RemoveAllListeners();
        btnClose->onClick().AddListener([self] {
            if (self) self->Close();
        });
    }
}

void UI_Name::OnView() {
    UIBase::OnView();
    if (btnConfirm) btnConfirm->interactable(true);
    EnableClose(!GuideManager::IsInGuide());
}

void UI_Name::OnDisView() {
    UIBase::OnDisView();
    // A caller still waiting hears that no name came.
    if (auto cb = std::move(confirmCbk)) {
        // Cleared before the call, so a new callback set from inside cb is kept.
        confirmCbk = nullptr;
        cb("");
    }
}

void UI_Name::EnableClose(bool enable) {
    if (btnClose) btnClose->interactable(enable);
    if (CloseTip) CloseTip->SetActive(enable);
}

void UI_Name::ConfirmName() {
    const std::string name = tvName ? tvName->text() : std::string();
    // Fifteen units pass and sixteen do not. A character outside the basic plane takes two units,
    // so eight such emoji are already too long.
    if (engine::utf16::Length(name) > static_cast<size_t>(kMaxLength)) {
        TipManager::ShowNotification(LocalizationHelper::GetWord("昵称超出长度"), 2.5f);
        return;
    }
    if (name.empty()) {
        TipManager::ShowNotification(LocalizationHelper::GetWord("昵称不能为空"), 2.5f);
        return;
    }
    // Stays disabled until ResetButtonState or the next OnView. The window is not closed here, and
    // a refused name returns earlier with the button and callback intact.
    if (btnConfirm) btnConfirm->interactable(false);
    if (auto cb = std::move(confirmCbk)) {
        confirmCbk = nullptr;
        cb(name);
    }
}
