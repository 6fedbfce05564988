// The game-over flag: while set, the field and the chain do no per-frame work.
#pragma once

#include "core/Singleton.h"

class EDData : public Singleton<EDData> {
public:
    bool IsGameOver = false;
};
