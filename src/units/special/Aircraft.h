// The plane as far as the battle queries need it so far: a class of its own, whose base attack the
// charge damage rate scales. Its unit work completes it.
#pragma once

#include "battle/BaseSoldier.h"

class Aircraft : public BaseSoldier {
public:
    static constexpr const char* kTypeName = "Aircraft";

    ENGINE_COMPONENT(Aircraft, BaseSoldier)
};
