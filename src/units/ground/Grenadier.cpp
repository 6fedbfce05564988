/*
 * Supplies the thrower's AI and its shootSpeed, which is 3 without a GrenadierProperty.
 */
#include "units/ground/Grenadier.h"

std::unique_ptr<BaseAI> Grenadier::GetAI() {
    return std::make_unique<grenadierAI>();
}

float Grenadier::ShootSpeed() const {
    const auto* stats = GetProperty<GrenadierProperty>();
    return stats ? stats->shootSpeed : 3;
}
