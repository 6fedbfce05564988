/*
 * Show opens the box and passes its arguments to ShowMessage, which fills it in and rewires the
 * buttons. Confirm answers true, while closing or losing the view answers false. All of these take
 * the one stored callback and empty it before calling, so a question is answered at most once.
 * Update sends the box to the back when another screen is on top.
 */
#include "ui/UI_Message.h"

#include "data/LocalizationHelper.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIMgr.h"

void UI_Message::Show(const std::string& message, Callback confirmCB, bool ignoreClose,
                      const std::string& confirmText, bool autoClose) {
    // Captures by value, because the box may open after Show has returned and its reference
    // parameters are gone.
    UIMgr::TryAsyncOpen<UI_Message>("", [=](UI_Message* box) {
        if (!box) return;
        if (box->btnConfirm)
            if (auto* label = box->btnConfirm->GetComponentInChildren<engine::Text>(true))
                label->text(confirmText.empty() ? LocalizationHelper::GetWord("确定") : confirmText);
        box->ShowMessage(message, confirmCB, ignoreClose, autoClose);
    });
}

void UI_Message::ShowMessage(const std::string& message, Callback confirmCB, bool ignoreClose,
                             bool autoClose) {
    if (PopupsClose)
        if (auto* background = PopupsClose->GetComponent<engine::Button>())
            background->interactable(!ignoreClose);
    _callback = std::move(confirmCB);
    if (tvMessage) tvMessage->text(message);
    if (btnClose) btnClose->gameObject()->SetActive(!ignoreClose);

    engine::Ref<UI_Message> self(this);
    if (btnClose) {
        btnClose->onClick().RemoveAllListeners();
        btnClose->onClick().AddListener([self] {
            if (!self) return;
            Callback cb = std::move(self->_callback);
            // A moved-from std::function has no guaranteed content, so it is emptied explicitly.
            // OnDisView then finds nothing to call when Dispose takes the box down.
            self->_callback = nullptr;
            if (cb) cb(false);
            // Tested again because the callback may itself have destroyed the box.
            if (self) self->Dispose();
        });
    }
    if (btnConfirm) {
        btnConfirm->onClick().RemoveAllListeners();
        btnConfirm->onClick().AddListener([self, autoClose] {
            if (!self) return;
            Callback cb = std::move(self->_callback);
            self->_callback = nullptr;
            if (cb) cb(true);
            // Without autoClose the box stays up after confirming, and further taps find an empty
            // callback until ShowMessage or the setter supplies a new one.
            if (self && autoClose) self->Dispose();
        });
    }
}

void UI_Message::OnDisView() {
    UIBase::OnDisView();
    // Covers a box taken away without a tap, which counts as a close.
    Callback cb = std::move(_callback);
    _callback = nullptr;
    if (cb) cb(false);
}

void UI_Message::Update() {
    if (!gameObject()->activeInHierarchy()) return;
    UIMgr* mgr = UIMgr::HeldInstance();
    if (!mgr || !mgr->TopUI || mgr->TopUI->Identity == Identity) return;
    if (mgr->UIRoot && transform()->parent() == mgr->UIRoot->transform()) transform()->SetAsFirstSibling();
}
