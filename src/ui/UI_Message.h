// The message box: a text, a confirm button and (unless ignoreClose) a close button and a
// closing background. One box at a time: a second Show re-uses the open box and replaces its
// text and callback; the earlier callback is never called.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/PopupsClose.h"
#include "ui/UIBase.h"

class UI_Message : public UIBase {
public:
    using Callback = std::function<void(bool)>;  ///< true for confirm, false for close

    engine::Ref<engine::Text> tvMessage;
    engine::Ref<engine::Button> btnConfirm;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<::PopupsClose> PopupsClose;

    static void Show(const std::string& message, Callback confirmCB, bool ignoreClose = true,
                     const std::string& confirmText = "", bool autoClose = true);
    void ShowMessage(const std::string& message, Callback confirmCB, bool ignoreClose, bool autoClose);

    const Callback& callback() const { return _callback; }
    void callback(Callback cb) { _callback = std::move(cb); }

    void OnDisView() override;
    // Gives way to any screen opened after it: moves behind every other canvas child.
    void Update() override;

    ENGINE_COMPONENT_FIELDS(UI_Message, UIBase, tvMessage, btnConfirm, btnClose, PopupsClose)

private:
    Callback _callback;
};
