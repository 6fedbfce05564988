// Colour conversions between HTML hex texts, RGBA and HSV.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

class ColorUtils {
public:
    // "#RRGGBB" or "#RRGGBBAA" (opaque without alpha); the "#" may be left out, as the shop's
    // tab colours are. Any other text gives opaque white with a warning.
    static engine::Color Html2RGBA(std::string_view htmlStr);
    // Six or eight upper-case hex digits, no "#"; channels clamped to 0..255.
    static std::string RGB2Html(engine::Color color);
    static std::string RGBA2Html(engine::Color color);
    // Standard HSV, every value in [0, 1].
    static void RGBA2HSV(engine::Color color, float& h, float& s, float& v);
    // Alpha 1, not clamped.
    static engine::Color HSV2RGBA(float h, float s, float v);
};
