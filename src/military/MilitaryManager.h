// Military progression, as far as the start-up chain asks it so far: its start. The military
// work loads the soldier tables and levels here.
#pragma once

#include "core/Singleton.h"

class MilitaryManager : public Singleton<MilitaryManager> {
public:
    void Init() {}
};
