#include "engine/ui/Texture2D.h"

namespace engine {
namespace {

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
    if (b.size() >= 24 && b.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0 && b.compare(12, 4, "IHDR") == 0) {
        w = static_cast<int>(Be32(b, 16));
        h = static_cast<int>(Be32(b, 20));
        return w > 0 && h > 0;
    }
    if (b.size() >= 4 && static_cast<unsigned char>(b[0]) == 0xFF &&
        static_cast<unsigned char>(b[1]) == 0xD8) {
        size_t i = 2;
        while (i + 9 < b.size()) {
            if (static_cast<unsigned char>(b[i]) != 0xFF) return false;
            unsigned marker = static_cast<unsigned char>(b[i + 1]);
            unsigned len = Be16(b, i + 2);
            bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
            if (sof) {
                h = static_cast<int>(Be16(b, i + 5));
                w = static_cast<int>(Be16(b, i + 7));
                return w > 0 && h > 0;
            }
            i += 2 + len;
        }
    }
    return false;
}

}  // namespace

std::shared_ptr<Texture2D> Texture2D::FromEncoded(std::string name, std::string bytes) {
    int w = 0, h = 0;
    if (!ReadSize(bytes, w, h)) return nullptr;
    auto t = std::make_shared<Texture2D>(std::move(name), w, h);
    t->encoded_ = std::move(bytes);
    return t;
}

void Texture2D::SetPixels(std::vector<std::uint8_t> rgba) {
    pixels_ = std::move(rgba);
    pixels_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
    encoded_.clear();
    ++version_;
}

}  // namespace engine
