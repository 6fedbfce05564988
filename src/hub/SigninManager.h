// The daily sign-in, as far as the start-up chain asks it so far: its start. The sign-in work
// loads its table here.
#pragma once

#include "core/Singleton.h"

class SigninManager : public Singleton<SigninManager> {
public:
    void Init() {}
};
