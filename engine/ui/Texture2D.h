// A picture: its size and either its file bytes (decoded by the renderer when first drawn) or
// RGBA pixels made in code. A vector picture (SVG) keeps its text and the size its root element
// declares; the renderer rasterises it once at the size it is drawn and keeps the pixels.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/VertexHelper.h"

namespace engine {

// What an SVG's root element declares: its size in pixels ("width"/"height" in px or plain
// numbers, else the "viewBox") and the nine-slice border "data-border" (left bottom right top,
// in those pixels; one number for all four).
struct SvgHeader {
    int width = 0, height = 0;
    Vector4 border;
};

class Texture2D {
public:
    Texture2D(std::string name, int width, int height)
        : name_(std::move(name)), width_(width), height_(height) {}

    // A texture from PNG, JPEG or SVG bytes; null when the header can't be read (an SVG without
    // a size among them).
    static std::shared_ptr<Texture2D> FromEncoded(std::string name, std::string bytes);
    // Whether the bytes are SVG text (an <svg> root after any prolog), and its header; nullopt
    // when they aren't SVG, or when its root declares no usable size.
    static bool LooksLikeSvg(std::string_view bytes);
    static std::optional<SvgHeader> ReadSvgHeader(std::string_view bytes);

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& encoded() const { return encoded_; }
    bool isVector() const { return vector_; }  ///< encoded() is SVG text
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
    bool vector_ = false;
};

}  // namespace engine
