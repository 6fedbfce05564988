/*
 * Converts between the line-based text of a sequence and GifConfigData. Parse splits the text into
 * lines, takes the first as the head and picks the meaning of the others by their prefix, skipping
 * lines it does not know. Small helpers cut the fields and convert numbers strictly, so malformed
 * ones throw and no half-filled result gets out. ToString writes the same prefixes back.
 */
#include "ui/GifConfigData.h"

#include <charconv>
#include <stdexcept>

namespace CM_GIF {
namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Empty fields are kept, so "a,,b" gives three parts and an empty text gives one; callers may
// therefore read part 0 unchecked. The parts are views and live only as long as the source text.
std::vector<std::string_view> Split(std::string_view s, char sep) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        size_t at = s.find(sep, start);
        parts.push_back(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

int ParseInt(std::string_view s) {
    s = Trim(s);
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be used up: "12a" stops early and throws, as do an empty field and a
    // number too large for int.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size())
        throw std::runtime_error("bad integer \"" + std::string(s) + "\"");
    return v;
}

float ParseFloat(std::string_view s) {
    s = Trim(s);
    // from_chars accepts a minus sign but no plus, so one leading plus is dropped here.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    float v = 0;
    // Fixed format only: "1e3" stops at the e and is rejected by the check below.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::fixed);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size())
        throw std::runtime_error("bad number \"" + std::string(s) + "\"");
    return v;
}

// `what` must not be empty, or the loop would find it forever.
std::string RemoveAll(std::string_view s, std::string_view what) {
    std::string out(s);
    for (size_t at; (at = out.find(what)) != std::string::npos;) out.erase(at, what.size());
    return out;
}

// "&x,y,z" part of a step line; (0, 0, 0) when the line has none.
engine::Vector3 ParseOffset(const std::vector<std::string_view>& parts) {
    if (parts.size() < 2) return {0, 0, 0};
    auto xyz = Split(parts[1], ',');
    if (xyz.size() < 3)
        throw std::runtime_error("offset needs three numbers: \"" + std::string(parts[1]) + "\"");
    return {ParseFloat(xyz[0]), ParseFloat(xyz[1]), ParseFloat(xyz[2])};
}

const char* AssetTypeName(AssetType t) {
    switch (t) {
        case AssetType::NoAssets:
            return "NoAssets";
        case AssetType::SingleSprite:
            return "SingleSprite";
        case AssetType::Atlas:
            return "Atlas";
    }
    return "SingleSprite";
}

AssetType ParseAssetType(std::string_view s) {
    s = Trim(s);
    // Names are tried first, then the numbers 0 to 2, so "Atlas" and "2" mean the same.
    for (AssetType t : {AssetType::NoAssets, AssetType::SingleSprite, AssetType::Atlas})
        if (s == AssetTypeName(t)) return t;
    int n = ParseInt(s);
    if (n < 0 || n > 2) throw std::runtime_error("unknown mode \"" + std::string(s) + "\"");
    return static_cast<AssetType>(n);
}

std::string Number(float v) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, end);
}

}  // namespace

GifConfigData GifConfigData::Parse(std::string_view text) {
    GifConfigData c;
    auto lines = Split(text, '\n');
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        // Drops the carriage return left by Windows line ends.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // The first line is the head whatever it holds, so a setting placed there has no effect.
        if (i == 0) {
            c.head = std::string(line);
            continue;
        }
        if (line.starts_with("#Set")) {
            auto f = Split(line, ',');
            if (f.size() >= 3) c.rawSize = {ParseFloat(f[1]), ParseFloat(f[2])};
        } else if (line.starts_with("#Mode=")) {
            c.assetType = ParseAssetType(line.substr(6));
        } else if (line.starts_with("#ByDelay")) {
            c.methodType = MethodType::ByDelay;
        } else if (line.starts_with("#RawImage")) {
            c.renderType = GifRenderType::RawImage;
            auto f = Split(line, ',');
            if (f.size() > 2) c.rawSize = {ParseFloat(f[1]), ParseFloat(f[2])};
        } else if (line.starts_with("Frame_")) {
            // "Frame_3x2&1,2,0" becomes "3x2&1,2,0": picture 3 is stored as index 2, in two steps
            // of 0.02 seconds with offset (1, 2, 0). The string needs its own variable, since the
            // parts below are views into it.
            std::string rest = RemoveAll(line, "Frame_");
            auto parts = Split(rest, '&');
            auto nr = Split(parts[0], 'x');
            if (nr.size() < 2)
                throw std::runtime_error("frame line needs n x r: \"" + std::string(line) + "\"");
            int n = ParseInt(nr[0]);
            int r = ParseInt(nr[1]);
            // Each repeat is one step kept in memory: a count out of range would build nothing or
            // billions of steps.
            if (r < 1 || r > kMaxFrameRepeat)
                throw std::runtime_error("frame repeat out of 1.." + std::to_string(kMaxFrameRepeat) +
                                         ": \"" + std::string(line) + "\"");
            engine::Vector3 offset = ParseOffset(parts);
            // Counts frame lines, not distinct pictures: two lines for the same picture add 2.
            ++c.TotalPictureCount;
            c.frameRepeat.push_back(r);
            for (int k = 0; k < r; ++k) c.frameDatas.push_back({n - 1, offset, 0.02f});
        } else if (line.starts_with("Delay_")) {
            // "Delay_2=0.5" gives one step with index 1, lasting 0.5 seconds, without an offset.
            std::string rest = RemoveAll(line, "Delay_");
            auto parts = Split(rest, '&');
            auto ns = Split(parts[0], '=');
            if (ns.size() < 2)
                throw std::runtime_error("delay line needs n = s: \"" + std::string(line) + "\"");
            int n = ParseInt(ns[0]);
            float s = ParseFloat(ns[1]);
            c.delayDatas.push_back({n - 1, ParseOffset(parts), s});
        }
    }
    // A delay cycle has one step per picture; fewer delay lines would leave steps undefined.
    if (c.methodType == MethodType::ByDelay && static_cast<int>(c.delayDatas.size()) < c.TotalPictureCount)
        throw std::runtime_error("delay mode with " + std::to_string(c.delayDatas.size()) +
                                 " delay lines for " + std::to_string(c.TotalPictureCount) + " pictures");
    return c;
}

std::string GifConfigData::ToString() const {
    // The head goes first, even when empty, because Parse takes line one as the head.
    std::string out = head + "\n";
    out += "#Set," + Number(rawSize.x) + "," + Number(rawSize.y) + "\n";
    out += std::string("#Mode=") + AssetTypeName(assetType) + "\n";
    if (renderType == GifRenderType::RawImage)
        out += "#RawImage," + Number(rawSize.x) + "," + Number(rawSize.y) + "\n";
    if (methodType == MethodType::ByDelay) out += "#ByDelay\n";
    for (size_t i = 0; i < frameRepeat.size(); ++i)
        out += "Frame_" + std::to_string(i + 1) + "x" + std::to_string(frameRepeat[i]) + "\n";
    for (size_t i = 0; i < delayDatas.size(); ++i)
        out += "Delay_" + std::to_string(i + 1) + "=" + Number(delayDatas[i].dalay) + "\n";
    return out;
}

}  // namespace CM_GIF
