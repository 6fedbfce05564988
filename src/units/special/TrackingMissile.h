// A homing missile of the naval units that is itself a soldier, so hostile fire and the
// anti-missile obstacles can destroy it. The naval units give it its flight.
#pragma once

#include "battle/BaseSoldier.h"

class TrackingMissile : public BaseSoldier {
public:
    static constexpr const char* kTypeName = "TrackingMissile";

    ENGINE_COMPONENT(TrackingMissile, BaseSoldier)
};
