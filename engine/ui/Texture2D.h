// A picture: its size and either its file bytes (decoded by the renderer when first drawn) or
// RGBA pixels made in code.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture2D {
public:
    Texture2D(std::string name, int width, int height)
        : name_(std::move(name)), width_(width), height_(height) {}

    // A texture from PNG or JPEG bytes; null when the header can't be read.
    static std::shared_ptr<Texture2D> FromEncoded(std::string name, std::string bytes);

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& encoded() const { return encoded_; }
    // RGBA, 4 bytes a pixel, rows from the top; empty for a texture read from a file.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    void SetPixels(std::vector<std::uint8_t> rgba);
    unsigned version() const { return version_; }  ///< bumped when the pixels change

private:
    std::string name_;
    int width_ = 0, height_ = 0;
    std::string encoded_;
    std::vector<std::uint8_t> pixels_;
    unsigned version_ = 0;
};

}  // namespace engine
