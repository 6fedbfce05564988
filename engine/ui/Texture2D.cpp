/*
 * Builds textures from encoded bytes by reading only their headers: PNG and JPEG sizes come from
 * binary fields, SVG sizes from the root tag's attributes. Creation tries the binary formats first
 * and falls back to SVG, and gives null when neither yields a size. The encoded bytes are kept in
 * the texture until raw pixels replace them.
 */
#include "engine/ui/Texture2D.h"

#include <charconv>
#include <cmath>
#include <map>

namespace engine {
namespace {

// Largest side accepted from an SVG header, in pixels.
constexpr int kMaxSide = 8192;

bool Space(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Where the root element's tag starts ("<svg"), after a byte-order mark, the XML declaration,
// comments, a doctype and blanks; npos when the text doesn't open with an <svg> root.
size_t SvgRootAt(std::string_view b) {
    size_t i = b.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    while (i < b.size()) {
        // compare() clips at the end of the text, so the prefix tests below are fine with fewer
        // characters left than the prefix has.
        if (Space(b[i])) {
            ++i;
        } else if (b.compare(i, 4, "<!--") == 0) {
            size_t end = b.find("-->", i + 4);
            if (end == std::string_view::npos) return std::string_view::npos;
            i = end + 3;
        } else if (b.compare(i, 2, "<?") == 0 || b.compare(i, 2, "<!") == 0) {
            // Comments are matched before this branch because they also begin with "<!" and may
            // contain a '>' of their own.
            size_t end = b.find('>', i + 2);
            if (end == std::string_view::npos) return std::string_view::npos;
            i = end + 1;
        } else if (b.compare(i, 4, "<svg") == 0 && i + 4 < b.size() &&
                   (Space(b[i + 4]) || b[i + 4] == '>' || b[i + 4] == '/')) {
            return i;
        } else {
            return std::string_view::npos;
        }
    }
    return std::string_view::npos;
}

// The root tag's attributes by name; nullopt when the tag doesn't close.
std::optional<std::map<std::string, std::string, std::less<>>> RootAttributes(std::string_view b, size_t at) {
    std::map<std::string, std::string, std::less<>> out;
    // Starts just behind the four characters of "<svg".
    size_t i = at + 4;
    while (true) {
        while (i < b.size() && Space(b[i])) ++i;
        if (i >= b.size()) return std::nullopt;
        // Either character ends the tag, so the attributes of a self-closing root are read as
        // well.
        if (b[i] == '>' || b[i] == '/') return out;
        size_t nameAt = i;
        while (i < b.size() && !Space(b[i]) && b[i] != '=' && b[i] != '>' && b[i] != '/') ++i;
        std::string name(b.substr(nameAt, i - nameAt));
        while (i < b.size() && Space(b[i])) ++i;
        if (i >= b.size() || b[i] != '=') return std::nullopt;
        ++i;
        while (i < b.size() && Space(b[i])) ++i;
        if (i >= b.size() || (b[i] != '"' && b[i] != '\'')) return std::nullopt;
        char quote = b[i++];
        size_t end = b.find(quote, i);
        if (end == std::string_view::npos) return std::nullopt;
        // A repeated attribute overwrites the earlier value.
        out[name] = std::string(b.substr(i, end - i));
        i = end + 1;
    }
}

// Numbers separated by blanks or commas; empty when anything else is in the way.
std::vector<float> Numbers(std::string_view s) {
    std::vector<float> out;
    size_t i = 0;
    while (i < s.size()) {
        if (Space(s[i]) || s[i] == ',') {
            ++i;
            continue;
        }
        float v = 0;
        auto [end, ec] = std::from_chars(s.data() + i, s.data() + s.size(), v);
        // One bad item discards the numbers already read, so callers see either the full list or
        // an empty one. "0 0 24 24" gives four values and "0 0 24 x" gives none.
        if (ec != std::errc() || !std::isfinite(v)) return {};
        out.push_back(v);
        i = static_cast<size_t>(end - s.data());
    }
    return out;
}

// A length in pixels: a plain number or one in "px"; 0 for anything else (percentages, ems).
float Length(std::string_view s) {
    while (!s.empty() && Space(s.back())) s.remove_suffix(1);
    // "24px" and "24" both give 24, while "50%" leaves a stray sign that empties the list and
    // gives 0. Negative lengths also become 0, which the caller treats as absent.
    if (s.ends_with("px")) s.remove_suffix(2);
    auto n = Numbers(s);
    return n.size() == 1 && n[0] > 0 ? n[0] : 0;
}

// Big-endian read of four bytes. The caller must have checked that at + 3 is inside the string.
// Going through unsigned char stops bytes from 0x80 up from being sign-extended where char is
// signed.
unsigned Be32(const std::string& b, size_t at) {
    return (static_cast<unsigned>(static_cast<unsigned char>(b[at])) << 24) |
           (static_cast<unsigned>(static_cast<unsigned char>(b[at + 1])) << 16) |
           (static_cast<unsigned>(static_cast<unsigned char>(b[at + 2])) << 8) |
           static_cast<unsigned>(static_cast<unsigned char>(b[at + 3]));
}
unsigned Be16(const std::string& b, size_t at) {
    return (static_cast<unsigned>(static_cast<unsigned char>(b[at])) << 8) |
           static_cast<unsigned>(static_cast<unsigned char>(b[at + 1]));
}

// Width and height from a PNG's IHDR or a JPEG's frame header, without decoding.
bool ReadSize(const std::string& b, int& w, int& h) {
    // The width and height follow the IHDR name at offsets 16 and 20, so 24 bytes are enough. A
    // value too large for int turns negative and is refused by the check below.
    if (b.size() >= 24 && b.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0 && b.compare(12, 4, "IHDR") == 0) {
        w = static_cast<int>(Be32(b, 16));
        h = static_cast<int>(Be32(b, 20));
        return w > 0 && h > 0;
    }
    if (b.size() >= 4 && static_cast<unsigned char>(b[0]) == 0xFF &&
        static_cast<unsigned char>(b[1]) == 0xD8) {
        size_t i = 2;
        // Walks the JPEG segments from behind the two-byte start marker. The bound keeps the reads
        // up to i + 8 inside the data.
        while (i + 9 < b.size()) {
            if (static_cast<unsigned char>(b[i]) != 0xFF) return false;
            unsigned marker = static_cast<unsigned char>(b[i + 1]);
            unsigned len = Be16(b, i + 2);
            // C4, C8 and CC lie within the frame header range but mark other segments, so their
            // bytes must not be read as a size.
            bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
            if (sof) {
                // Height is stored before width, after the marker, the length and one byte of
                // sample precision.
                h = static_cast<int>(Be16(b, i + 5));
                w = static_cast<int>(Be16(b, i + 7));
                return w > 0 && h > 0;
            }
            // The segment length includes its own two bytes but not the marker's two.
            i += 2 + len;
        }
    }
    return false;
}

}  // namespace

bool Texture2D::LooksLikeSvg(std::string_view bytes) {
    return SvgRootAt(bytes) != std::string_view::npos;
}

std::optional<SvgHeader> Texture2D::ReadSvgHeader(std::string_view bytes) {
    size_t at = SvgRootAt(bytes);
    if (at == std::string_view::npos) return std::nullopt;
    auto attrs = RootAttributes(bytes, at);
    if (!attrs) return std::nullopt;
    // A missing attribute reads as an empty view, which Length turns into 0 and Numbers into an
    // empty list. The views point into `attrs`.
    auto attr = [&](std::string_view key) -> std::string_view {
        auto it = attrs->find(key);
        return it == attrs->end() ? std::string_view() : std::string_view(it->second);
    };
    float w = Length(attr("width")), h = Length(attr("height"));
    // Unless both lengths are usable, the size comes wholly from the viewBox, whose third and
    // fourth numbers are width and height. A width of "100%" on a "0 0 24 24" box gives 24 by 24.
    if (w <= 0 || h <= 0) {
        auto box = Numbers(attr("viewBox"));
        if (box.size() != 4 || box[2] <= 0 || box[3] <= 0) return std::nullopt;
        w = box[2];
        h = box[3];
    }
    SvgHeader header;
    // Rounds up so that a fractional edge isn't cut off, with slack for float noise: 100.0005
    // stays 100 and 100.2 becomes 101.
    header.width = static_cast<int>(std::ceil(w - 0.001f));
    header.height = static_cast<int>(std::ceil(h - 0.001f));
    if (header.width > kMaxSide || header.height > kMaxSide) return std::nullopt;
    auto border = Numbers(attr("data-border"));
    // A single number applies to all four sides. Another count or a negative value leaves the
    // default border and does not reject the image.
    if (border.size() == 1) border.assign(4, border[0]);
    if (border.size() == 4 && border[0] >= 0 && border[1] >= 0 && border[2] >= 0 && border[3] >= 0)
        header.border = {border[0], border[1], border[2], border[3]};
    return header;
}

std::shared_ptr<Texture2D> Texture2D::FromEncoded(std::string name, std::string bytes) {
    int w = 0, h = 0;
    bool vector = false;
    if (!ReadSize(bytes, w, h)) {
        auto svg = ReadSvgHeader(bytes);
        if (!svg) return nullptr;
        w = svg->width;
        h = svg->height;
        vector = true;
    }
    auto t = std::make_shared<Texture2D>(std::move(name), w, h);
    // Moved only after the headers have been read, since the readers need the bytes in place.
    t->encoded_ = std::move(bytes);
    t->vector_ = vector;
    return t;
}

void Texture2D::SetPixels(std::vector<std::uint8_t> rgba) {
    pixels_ = std::move(rgba);
    // Forces exactly four bytes per pixel: a short buffer is filled up with zeros and a long one
    // is cut. A 2 by 2 texture holds 16 bytes.
    pixels_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
    // The old encoded image no longer matches the pixels, so it is dropped along with the vector
    // flag, and the version moves on to show the change.
    encoded_.clear();
    vector_ = false;
    ++version_;
}

}  // namespace engine
