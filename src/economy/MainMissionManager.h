// The epochs' main missions, as far as other subsystems ask them so far: the refresh of the
// miracles the passed epochs unlock, and the step into the next epoch. The main-mission work
// fills it in.
#pragma once

#include "core/MonoSingleton.h"

class MainMissionManager : public MonoSingleton<MainMissionManager> {
public:
    static constexpr const char* kTypeName = "MainMissionManager";

    void RefreshMiracle() {}
    // Advances the player record's epoch, saves the records at once and, past the first epoch,
    // reports a pending friend invitation. The mission reset, the screens and the reports join
    // it with the main-mission work.
    void EnterNewEpoch();
};
