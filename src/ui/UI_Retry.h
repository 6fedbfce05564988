// The retry prompt of a request that kept failing: it names the path (the address from its last
// "/" on) and answers true from its retry button, false from its close control; either closes
// it. One prompt at a time: a second Show re-uses it, and the replaced caller is answered false,
// so no waiting request is left without an answer.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class UI_Retry : public UIBase {
public:
    engine::Ref<engine::Button> btnRetry;
    engine::Ref<engine::Text> tvUrl;

    static void Show(const std::string& url, std::function<void(bool)> cbk);

    const std::function<void(bool)>& cbk() const { return _cbk; }
    // Binds the close control (the child "BtnClose") to CloseWithoutRetry.
    void Awake() override;
    void OnView() override;
    void Retry();
    void CloseWithoutRetry();

    // The open prompt, for callers and tests that press its buttons.
    static bool IsOpen();
    static std::string Text();  ///< the text the open prompt shows; empty when none is open
    static int OpenCount() { return openCount_; }  ///< Show calls since the last reset
    static void ClickRetry();
    static void ClickClose();
    static void ResetForTests() { openCount_ = 0; }

    ENGINE_COMPONENT_FIELDS(UI_Retry, UIBase, btnRetry, tvUrl)

private:
    void Answer(bool retry);

    std::function<void(bool)> _cbk;
    int retryListener_ = -1;
    static inline int openCount_ = 0;
};
