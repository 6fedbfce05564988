// Draws a sprite on the world plane with a colour, flips and a sorting order; the renderer
// shows a placeholder labelled with the sprite's name where the sprite has no picture.
#pragma once

#include <memory>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"

namespace engine {

class Sprite;  // engine/ui/Sprite.h

class SpriteRenderer : public Behaviour {
public:
    static constexpr const char* kTypeName = "engine.SpriteRenderer";

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void sprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }
    Color color() const { return color_; }
    void color(Color c) { color_ = c; }
    bool flipX() const { return flipX_; }
    void flipX(bool f) { flipX_ = f; }
    bool flipY() const { return flipY_; }
    void flipY(bool f) { flipY_ = f; }
    int sortingOrder() const { return sortingOrder_; }
    void sortingOrder(int order) { sortingOrder_ = order; }
    // The world box of the drawn sprite: its pixels over pixels per unit around its pivot,
    // through the transform (1 x 1 around the object without a sprite). Defined with the sprites
    // (engine/ui), which know their sizes.
    Bounds bounds() const;

    template <class V>
    void VisitFields(V&& v) {
        Behaviour::VisitFields(v);
        v("sprite", sprite_);
        v("color", color_);
        v("flipX", flipX_);
        v("flipY", flipY_);
        v("sortingOrder", sortingOrder_);
    }
    template <class V>
    void VisitFields(V&& v) const {
        Behaviour::VisitFields(v);
        v("sprite", sprite_);
        v("color", color_);
        v("flipX", flipX_);
        v("flipY", flipY_);
        v("sortingOrder", sortingOrder_);
    }
    std::unique_ptr<Component> NewSameType() const override { return std::make_unique<SpriteRenderer>(); }
    void CopyFieldsFrom(const Component& src, CloneMap& map) override {
        detail::CopyFields(*this, static_cast<const SpriteRenderer&>(src), map);
    }

private:
    std::shared_ptr<Sprite> sprite_;  ///< shared with the asset cache; may be null
    Color color_ = Color::white();
    bool flipX_ = false;
    bool flipY_ = false;
    int sortingOrder_ = 0;
};

}  // namespace engine
