// The input block: a full-canvas screen that swallows every touch. Not counted: one CloseMask
// ends any number of ShowMask calls.
#pragma once

#include "ui/UIBase.h"

class UI_GlobalMask : public UIBase {
public:
    static void ShowMask();
    static void CloseMask();

    ENGINE_COMPONENT(UI_GlobalMask, UIBase)
};
