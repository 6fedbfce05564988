// The charging bomber as far as the battle queries need it so far: a class of its own, whose base
// attack the charge damage rate scales. Its unit work completes it.
#pragma once

#include "battle/BaseSoldier.h"

class Bommer : public BaseSoldier {
public:
    static constexpr const char* kTypeName = "Bommer";

    ENGINE_COMPONENT(Bommer, BaseSoldier)
};
