// The IM event's main screen, as far as the model calls it so far: the pass bar's refresh after
// the pass level is checked. The screen's own work builds the rest; until then each refresh is
// counted, for tests to read.
#pragma once

#include "ui/UIBase.h"

class UI_IMMainPanel : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_IMMainPanel";

    int refreshProgressCalls = 0;

    // Redraws the event pass bar.
    void RefreshProgress() { ++refreshProgressCalls; }

    ENGINE_COMPONENT_FIELDS(UI_IMMainPanel, UIBase)
};
