// The advertising-identifier hooks; this platform has no advertising identifier, so all three
// do nothing.
#pragma once

#include "core/Singleton.h"

class IDFAHelper : public Singleton<IDFAHelper> {
public:
    void RequestIDFA() {}
    void GameInit() {}  ///< called when the game root is created
    void GoComment() {}
};
