/*
 * Computes how many pixels a canvas unit covers, from a fixed factor or from the screen's ratio to
 * a reference resolution.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ComputeScale(float w, float h) const {
    switch (uiScaleMode_) {
        case ScaleMode::ConstantPixelSize:
        case ScaleMode::ConstantPhysicalSize:
            return scaleFactor_ > 0 ? scaleFactor_ : 1;
        case ScaleMode::ScaleWithScreenSize:
            break;
    }
    float rw = referenceResolution_.x > 0 ? referenceResolution_.x : 1;
    float rh = referenceResolution_.y > 0 ? referenceResolution_.y : 1;
    switch (screenMatchMode_) {
        case ScreenMatchMode::Expand:
            // The smaller ratio keeps the whole reference area on screen.
            return std::min(w / rw, h / rh);
        case ScreenMatchMode::Shrink:
            return std::max(w / rw, h / rh);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Matching in log space keeps the scale symmetric between width and height.
    float lw = std::log2(w / rw);
    float lh = std::log2(h / rh);
    float m = std::clamp(matchWidthOrHeight_, 0.0f, 1.0f);
    // A 1500 x 1334 screen against 750 x 1334 has logs 1 and 0: m = 0 gives 2, 0.5 about 1.41, and
    // 1 gives 1.
    return std::pow(2.0f, lw + (lh - lw) * m);
}

}  // namespace engine
