/*
 * Holds the points of a line and works out what a drawer needs from them: width and colour blended
 * between the two ends, and points brought into world space. Bad indices are caught in SetPosition
 * and GetPosition.
 */
#include "engine/core/LineRenderer.h"

#include <algorithm>
#include <string>

#include "engine/base/Debug.h"
#include "engine/core/Transform.h"

namespace engine {

void LineRenderer::positionCount(int count) {
    positions_.resize(static_cast<size_t>(std::max(0, count)));
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        Debug::LogError("LineRenderer.SetPosition index " + std::to_string(index) + " out of bounds (" +
                        std::to_string(positionCount()) + " points)");
        return;
    }
    positions_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return Vector3::zero();
    return positions_[static_cast<size_t>(index)];
}

// Start 2, end 4 and multiplier 0.5 at share 0.25 give (2 + 2 * 0.25) * 0.5 = 1.25.
float LineRenderer::WidthAt(float share) const {
    share = std::clamp(share, 0.0f, 1.0f);
    return (startWidth_ + (endWidth_ - startWidth_) * share) * widthMultiplier_;
}

Color LineRenderer::ColorAt(float share) const {
    return Color::Lerp(startColor_, endColor_, std::clamp(share, 0.0f, 1.0f));
}

// Without a game object there is no transform to apply, so the point is returned as stored.
Vector3 LineRenderer::WorldPosition(int index) const {
    Vector3 p = GetPosition(index);
    return useWorldSpace_ || !gameObject() ? p : transform()->TransformPoint(p);
}

}  // namespace engine
