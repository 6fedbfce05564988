// The aircraft carrier as far as the battle queries need it so far: a class of its own, whose base attack the
// charge damage rate scales. Its unit work completes it.
#pragma once

#include "battle/BaseSoldier.h"

class AircraftCarrier : public BaseSoldier {
public:
    static constexpr const char* kTypeName = "AircraftCarrier";

    ENGINE_COMPONENT(AircraftCarrier, BaseSoldier)
};
