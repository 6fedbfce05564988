/*
 * Gives each cavalry unit its own newly built CavalryAI.
 */
#include "units/ground/Cavalry.h"

std::unique_ptr<BaseAI> Cavalry::GetAI() {
    return std::make_unique<CavalryAI>();
}
