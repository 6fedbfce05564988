// The warning screen of a warning stop (result code 702): it freezes game time, shows the
// player's ids with a copy button, stays in front of every other screen and asks the platform
// to end the app after 10 s of real time. Nothing closes it.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class UI_Warn : public UIBase {
public:
    static constexpr float kCloseAfterSeconds = 10;  ///< of real time

    engine::Ref<engine::Text> tvID;
    engine::Ref<engine::Button> btnId;

    void Awake() override;
    // Reopens itself whenever another screen is on top.
    void Update() override;

    // Opens the warning screen (the screen manager's asynchronous open).
    static void Open();
    static bool IsOpen();
    static int OpenCount() { return openCount_; }  ///< Open calls since the last reset
    static void ResetForTests() { openCount_ = 0; }

    ENGINE_COMPONENT_FIELDS(UI_Warn, UIBase, tvID, btnId)

private:
    static inline int openCount_ = 0;
};
