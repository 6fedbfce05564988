// UI_Movement whose loops run back to the start.
#pragma once

#include "ui/UI_Movement.h"

class UI_Punch : public UI_Movement {
public:
    static constexpr const char* kTypeName = "UI_Punch";
    ENGINE_COMPONENT_FIELDS(UI_Punch, UI_Movement)

protected:
    bool yoyo() const override { return true; }
};
