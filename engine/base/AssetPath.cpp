/*
 * Turns a relative path from data into a path below a given root, or refuses it with a logged
 * reason. Confine joins only what Segments accepts, so the checks live in one place.
 */
#include "engine/base/AssetPath.h"

#include <cstdio>

#include "engine/base/Debug.h"

namespace engine {
namespace {

// The refused path as a readable line: control bytes (NUL included) as \xNN.
std::string Printable(std::string_view text) {
    std::string out;
    // Unsigned, so bytes from 0x80 up do not compare as negative and UTF-8 text passes unchanged.
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7f) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::nullopt_t Refuse(std::string_view path, const char* why) {
    Debug::LogError("AssetPath: refused \"" + Printable(path) + "\": " + why);
    return std::nullopt;
}

}  // namespace

std::optional<std::vector<std::string>> AssetPath::Segments(std::string_view relative) {
    if (relative.find('\0') != relative.npos) return Refuse(relative, "holds a NUL");
    if (relative.find('\\') != relative.npos) return Refuse(relative, "holds a backslash");
    if (relative.starts_with('/')) return Refuse(relative, "is absolute");
    std::vector<std::string> segments;
    size_t start = 0;
    // The <= lets an empty path through as one empty segment, refused below as naming no file.
    while (start <= relative.size()) {
        size_t end = relative.find('/', start);
        if (end == relative.npos) end = relative.size();
        std::string_view seg = relative.substr(start, end - start);
        // Refused even where it would stay inside, as in "a/../b". By contrast "a//./b/" gives a
        // and b.
        if (seg == "..") return Refuse(relative, "leaves its root");
        if (!seg.empty() && seg != ".") segments.emplace_back(seg);
        start = end + 1;
    }
    if (segments.empty()) return Refuse(relative, "names no file");
    return segments;
}

std::optional<std::filesystem::path> AssetPath::Confine(const std::filesystem::path& root,
                                                        std::string_view relative) {
    auto segments = Segments(relative);
    if (!segments) return std::nullopt;
    std::filesystem::path out = root;
    for (const std::string& s : *segments) out /= s;
    return out;
}

std::string AssetPath::Lower(std::string_view text) {
    std::string out(text);
    // Plain ASCII arithmetic, so the result does not depend on the process locale.
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

}  // namespace engine
