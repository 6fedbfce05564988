// Debug keys of ZizUzevur: level changes, an extra enemy, game over and a wipe-out. Only on the
// scene when the cheat buttons are on.
#pragma once

#include "ui/UIBase.h"

class EDGM : public UIBase {
public:
    static constexpr const char* kTypeName = "EDGM";
    void Update() override;
    ENGINE_COMPONENT_FIELDS(EDGM, UIBase)
};
