/*
 * Converts colours with stateless functions. The hex writers build on each other, RGBA2Html
 * appending alpha to the digits of RGB2Html, and both clamp through Channel. The HSV pair works on
 * hue as a fraction of a full turn split into six sectors.
 */
#include "core/ColorUtils.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/LogMgr.h"

namespace {

// The 0..255 channel written as two upper-case digits.
std::string Channel(float value) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // Rounds to the nearest step: 0.5 gives 127.5, then 128, written "80".
    int byte = static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
    return {kDigits[byte >> 4], kDigits[byte & 15]};
}

}  // namespace

engine::Color ColorUtils::Html2RGBA(std::string_view htmlStr) {
    std::string_view hex = htmlStr.starts_with('#') ? htmlStr.substr(1) : htmlStr;
    std::optional<engine::Color> c;
    // The length test turns away short forms such as "#FFF", which end up white.
    if (hex.size() == 6 || hex.size() == 8) c = engine::Color::FromHex(hex);
    if (!c) {
        Fennick::LogMgr::LogWaring("Html2RGBA: not a colour: ", htmlStr);
        return engine::Color::white();
    }
    return *c;
}

std::string ColorUtils::RGB2Html(engine::Color color) {
    return Channel(color.r) + Channel(color.g) + Channel(color.b);
}

std::string ColorUtils::RGBA2Html(engine::Color color) {
    return RGB2Html(color) + Channel(color.a);
}

void ColorUtils::RGBA2HSV(engine::Color color, float& h, float& s, float& v) {
    float maxC = std::max({color.r, color.g, color.b});
    float minC = std::min({color.r, color.g, color.b});
    float delta = maxC - minC;
    v = maxC;
    s = maxC > 0 ? delta / maxC : 0;
    // A grey has no hue; returning here also avoids dividing by zero below.
    if (delta <= 0) {
        h = 0;
        return;
    }
    // The largest channel picks the pair of sectors, centred on 0, 2 or 4; pure blue gives 4 / 6,
    // about 0.667.
    if (maxC == color.r)
        h = (color.g - color.b) / delta;
    else if (maxC == color.g)
        h = 2 + (color.b - color.r) / delta;
    else
        h = 4 + (color.r - color.g) / delta;
    h /= 6;
    // Hues between magenta and red come out negative: (1, 0, 1) gives -1 / 6, wrapped to about
    // 0.833.
    if (h < 0) h += 1;
}

engine::Color ColorUtils::HSV2RGBA(float h, float s, float v) {
    if (s == 0) return {v, v, v, 1};
    float sector = (h - std::floor(h)) * 6;
    // Rounding can lift the wrapped hue of a tiny negative h to exactly 1, hence sector 6; the
    // remainder maps it back to 0.
    int i = static_cast<int>(std::floor(sector)) % 6;
    float f = sector - std::floor(sector);
    float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i) {
        case 0:
            return {v, t, p, 1};
        case 1:
            return {q, v, p, 1};
        case 2:
            return {p, v, t, 1};
        case 3:
            return {p, q, v, 1};
        case 4:
            return {t, p, v, 1};
        default:
            return {v, p, q, 1};
    }
}
