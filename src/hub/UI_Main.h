// The main screen, as far as the feed-launch outcomes and the battle exits reach it so far: the
// doors to the campaign map and to the card screen, and the refresh of its buttons. The main
// screen's issue completes it with its template and rows.
#pragma once

#include <functional>

#include "ui/UIBase.h"

class UI_War;

class UI_Main : public UIBase {
public:
    // Opens the campaign map screen and hands it to cb (none when it did not open).
    void OnWarButtonDown(std::function<void(UI_War*)> cb = nullptr);
    // Opens the card collection screen; the card screens come with their own issue.
    void OnCardButtonDown();
    // Shows the side buttons the player's progress opens; the main-screen work fills it.
    void RefreshButtonState() {}

    ENGINE_COMPONENT(UI_Main, UIBase)
};
