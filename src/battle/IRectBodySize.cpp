/*
 * Measures how far a rectangular body reaches from its centre, toward a point or at most.
 */
#include "battle/IRectBodySize.h"

#include <cmath>

#include "engine/core/Transform.h"

float IRectBodySize::GetBodyDistance(engine::Vector3 refPosition) const {
    using engine::Vector3;
    const engine::Transform* t = transform();
    float hx = WH_Size.x / 2;
    float hz = WH_Size.y / 2;
    Vector3 forward = t->forward();
    // For WH_Size (2, 4), hx is 1, hz is 2 and the corner angle about 26.6 degrees.
    float corner = Vector3::Angle(forward, t->right() * hx + forward * hz);
    Vector3 offset = refPosition - t->position();
    offset.y = 0;
    float theta = Vector3::SignedAngle(forward, offset, Vector3::up());
    float b = std::fabs(theta);
    // Folds rear angles onto the front: 170 degrees becomes 10.
    if (b > 90) b = 180 - b;
    float rad = theta * engine::kDeg2Rad;
    if (b <= corner) return std::fabs(hz / std::cos(rad));
    return std::fabs(hx / std::sin(rad));
}

float IRectBodySize::MaxBodyDistance() const {
    return std::hypot(WH_Size.x / 2, WH_Size.y / 2);
}
