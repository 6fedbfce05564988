/*
 * Keeps one caller's callback at a time and delivers its answer through a single path shared by
 * both buttons. The static helpers look the open prompt up and act on it as a click would.
 */
#include "ui/UI_Retry.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIMgr.h"

namespace {
// Gives null without a manager, a prompt or an active one, so the click helpers then do nothing.
UI_Retry* OpenPrompt() {
    UIMgr* mgr = UIMgr::HeldInstance();
    UI_Retry* prompt = mgr ? mgr->FindUI<UI_Retry>() : nullptr;
    return prompt && prompt->gameObject()->activeInHierarchy() ? prompt : nullptr;
}
}  // namespace

void UI_Retry::Show(const std::string& url, std::function<void(bool)> cbk) {
    ++openCount_;
    UIMgr::TryAsyncOpen<UI_Retry>("", [url, cbk](UI_Retry* prompt) {
        if (!prompt) return;
        // "files/map/level1" shows as "/level1"; an address without a slash is shown whole.
        size_t slash = url.rfind('/');
        if (prompt->tvUrl) prompt->tvUrl->text(slash == std::string::npos ? url : url.substr(slash));
        // The new callback is stored before the replaced one runs, since that one may itself call
        // Show.
        auto replaced = std::move(prompt->_cbk);
        prompt->_cbk = cbk;
        if (replaced) replaced(false);
    });
}

void UI_Retry::Awake() {
    engine::Transform* close = transform()->Find("Bg/Panel/BtnClose");
    engine::Button* button = close ? close->gameObject()->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    engine::Ref<UI_Retry> self(this);
    button->onClick().AddListener([self] {
        if (self) self->CloseWithoutRetry();
    });
}

void UI_Retry::OnView() {
    UIBase::OnView();
    if (!btnRetry) return;
    // OnView may run again on a re-used prompt; dropping the previous listener keeps one Retry per
    // click, and -1 means none is bound yet.
    if (retryListener_ >= 0) btnRetry->onClick().RemoveListener(retryListener_);
    engine::Ref<UI_Retry> self(this);
    retryListener_ = btnRetry->onClick().AddListener([self] {
        if (self) self->Retry();
    });
}

void UI_Retry::Retry() {
    Answer(true);
}

void UI_Retry::CloseWithoutRetry() {
    Answer(false);
}

void UI_Retry::Answer(bool retry) {
    // Taking the callback out first means a second answer finds nothing to run.
    auto cb = std::move(_cbk);
    _cbk = nullptr;
    // Closed before the answer, so an answer that raises the prompt again gets a fresh one.
    CloseSelf(true);
    if (cb) cb(retry);
}

bool UI_Retry::IsOpen() {
    return OpenPrompt() != nullptr;
}

std::string UI_Retry::Text() {
    UI_Retry* prompt = OpenPrompt();
    return prompt && prompt->tvUrl ? prompt->tvUrl->text() : std::string();
}

void UI_Retry::ClickRetry() {
    if (UI_Retry* prompt = OpenPrompt()) prompt->Retry();
}

void UI_Retry::ClickClose() {
    if (UI_Retry* prompt = OpenPrompt()) prompt->CloseWithoutRetry();
}
