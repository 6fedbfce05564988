/*
 * Supplies the archer's state machine and reads its stats from ArcherProperty, falling back to
 * that record's own defaults when none is attached.
 */
#include "units/ground/Archer.h"

std::unique_ptr<BaseAI> Archer::GetAI() {
    return std::make_unique<ArcherAI>();
}

float Archer::NearAtkRate() const {
    const auto* stats = GetProperty<ArcherProperty>();
    return stats ? stats->nearAtkRate : 0.5f;
}

float Archer::ShootSpeed() const {
    const auto* stats = GetProperty<ArcherProperty>();
    return stats ? stats->shootSpeed : 3;
}
