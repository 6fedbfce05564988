// The player info screen, as far as the platform layer calls it so far: told of a successful
// account binding. The info screen's work completes it (the account section and its refresh).
#pragma once

#include "ui/UIBase.h"

class UI_Info : public UIBase {
public:
    // Reruns the account refresh after a binding.
    void OnBindSuccess() { ++bindSuccessCount; }

    int bindSuccessCount = 0;  ///< bindings told (until the account section exists)

    ENGINE_COMPONENT(UI_Info, UIBase)
};
