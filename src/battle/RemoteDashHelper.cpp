/*
 * Counts the hit cool-down only while _canDashDamage is set and leaves hit sound and effect to the
 * archer, which must not be null.
 */
#include "battle/RemoteDashHelper.h"

#include "units/ground/ArcherCavalry.h"

RemoteDashHelper::RemoteDashHelper(ArcherCavalry* archerCavalry, IDashHelper* host)
    : DashHelperBase(archerCavalry, host), cavalry(archerCavalry) {}

void RemoteDashHelper::Tick(float heap) {
    if (_canDashDamage) CheckHurtCD(heap);
}

void RemoteDashHelper::PlayHitFeedback(engine::Collider* other) {
    cavalry->PlayHitSound();
    cavalry->PlayHitEffect(other);
}
