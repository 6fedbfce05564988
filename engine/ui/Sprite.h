// A part of a texture drawn by images, with its pivot, scale (pixels per unit) and the border
// that sliced drawing keeps unstretched. A sprite without a texture still has a name and a size:
// it stands for a picture the assets don't have and is drawn as a plain box, without text.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class Sprite {
public:
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect,
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100,
                                          Vector4 border = {});
    // A stand-in named after the missing picture.
    static std::shared_ptr<Sprite> Placeholder(std::string name, Vector2 size = {100, 100});
    // The sprite at an asset path, or (without a picture there) a shared placeholder named after
    // the path's last part; `hasPicture` tells which.
    static std::shared_ptr<Sprite> LoadOrPlaceholder(std::string_view path, bool* hasPicture = nullptr);

    const std::string& name() const { return name_; }
    void name(std::string n) { name_ = std::move(n); }
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    bool hasPicture() const { return texture_ != nullptr; }
    Rect rect() const { return rect_; }       ///< in texture pixels
    Vector2 pivot() const { return pivot_; }  ///< normalized
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    Vector4 border() const { return border_; }  ///< left, bottom, right, top in pixels
    void border(Vector4 b) { border_ = b; }
    // The sprite's rectangle in texture coordinates (0..1, origin lower-left).
    Vector4 outerUV() const;

private:
    std::string name_;
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100;
    Vector4 border_;
};

}  // namespace engine
