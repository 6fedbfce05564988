// The IM event's manager, as far as the game root asks it so far: its start for a loaded game,
// the save of its live tables and its close. The event's work fills them in.
#pragma once

#include "core/Singleton.h"

class IMActivityManager : public Singleton<IMActivityManager> {
public:
    void Start(bool /*forceLoad*/) {}
    // Copies the live tables into the event's record; there are none yet.
    void SaveData() {}
    void Close() {}
};
