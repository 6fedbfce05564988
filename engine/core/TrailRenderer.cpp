/*
 * Records where an object has been as a list of timed points, oldest first, and works out the
 * width, colour and box for drawing them. LateUpdate drops expired points from the list and
 * appends new ones at its end.
 */
#include "engine/core/TrailRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

void TrailRenderer::LateUpdate() {
    double now = Time::time();
    // Before the emitting test, so an existing trail still runs out after emission is switched
    // off.
    std::erase_if(points_, [&](const Point& p) { return now - p.born > time_; });
    if (!emitting_) return;
    Vector3 here = transform()->position();
    if (points_.empty() || Vector3::Distance(points_.back().position, here) >= minVertexDistance_) {
        // Room for a whole trail at this frame's pace at once, rather than doubling up to it.
        if (points_.capacity() == 0)
            points_.reserve(static_cast<size_t>(
                std::min(1024.0f, std::ceil(time_ / std::max(Time::deltaTime(), 1.0f / 240)) + 2)));
        points_.push_back({here, now});
    }
}

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return Vector3::zero();
    return points_[static_cast<size_t>(index)].position;
}

float TrailRenderer::WidthAt(float share) const {
    share = std::clamp(share, 0.0f, 1.0f);
    // From width 1 to 0, a share of 0.25 gives 0.75.
    return startWidth_ + (endWidth_ - startWidth_) * share;
}

Color TrailRenderer::ColorAt(float share) const {
    return Color::Lerp(startColor_, endColor_, std::clamp(share, 0.0f, 1.0f));
}

Bounds TrailRenderer::bounds() const {
    if (points_.empty()) return Bounds(transform()->position(), Vector3::zero());
    // Seeded with a real point, so the world origin doesn't stretch the box.
    Bounds b(points_.front().position, Vector3::zero());
    for (const Point& p : points_) b.Encapsulate(p.position);
    return b;
}

}  // namespace engine
