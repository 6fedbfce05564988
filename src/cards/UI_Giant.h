// The giant hub, as far as the prop screens use it so far: the confirmed prop choice refreshes
// it. The hub work builds its tabs, list and red points.
#pragma once

#include "ui/UIBase.h"

class UI_Giant : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_Giant";

    // The hub while the screen manager holds it; null otherwise.
    static UI_Giant* Find();

    void Refresh() {}

    ENGINE_COMPONENT_FIELDS(UI_Giant, UIBase)
};
