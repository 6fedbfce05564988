/*
 * Gives the shielded cavalry its AI, a new one per call.
 */
#include "units/ground/ShieldCavalry.h"

std::unique_ptr<BaseAI> ShieldCavalry::GetAI() {
    return std::make_unique<ShieldCavalryAI>();
}
