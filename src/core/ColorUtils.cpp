#include "core/ColorUtils.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/LogMgr.h"

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The 0..255 channel written as two upper-case digits.
std::string Channel(float value) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    int byte = static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
    return {kDigits[byte >> 4], kDigits[byte & 15]};
}

}  // namespace

engine::Color ColorUtils::Html2RGBA(std::string_view htmlStr) {
    std::string_view hex = htmlStr.starts_with('#') ? htmlStr.substr(1) : htmlStr;
    float channels[4] = {1, 1, 1, 1};
    bool ok = hex.size() == 6 || hex.size() == 8;
    for (size_t i = 0; ok && i < hex.size(); i += 2) {
        int high = HexDigit(hex[i]), low = HexDigit(hex[i + 1]);
        ok = high >= 0 && low >= 0;
        if (ok) channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    if (!ok) {
        Fennick::LogMgr::LogWaring("Html2RGBA: not a colour: ", htmlStr);
        return engine::Color::white();
    }
    return {channels[0], channels[1], channels[2], channels[3]};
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
    if (delta <= 0) {
        h = 0;
        return;
    }
    if (maxC == color.r)
        h = (color.g - color.b) / delta;
    else if (maxC == color.g)
        h = 2 + (color.b - color.r) / delta;
    else
        h = 4 + (color.r - color.g) / delta;
    h /= 6;
    if (h < 0) h += 1;
}

engine::Color ColorUtils::HSV2RGBA(float h, float s, float v) {
    if (s == 0) return {v, v, v, 1};
    float sector = (h - std::floor(h)) * 6;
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
