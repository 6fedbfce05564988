/*
 * Builds sprites, with or without a texture, and measures them in texture coordinates and in the
 * world. LoadOrPlaceholder hands out what Resources loads, or else a placeholder shared through a
 * cache that the current Runtime holds. The world bounds of a SpriteRenderer are worked out here
 * too, from its sprite's rect, pivot and pixels per unit.
 */
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <map>

#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

struct Placeholders {
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> byPath;
};

}  // namespace

std::shared_ptr<Sprite> Sprite::LoadOrPlaceholder(std::string_view path, bool* hasPicture) {
    auto& cache = Runtime::Current().Module<Placeholders>().byPath;
    // A path that once got a placeholder keeps it: the cache is asked before Resources, so a later
    // call doesn't try to load again.
    if (auto it = cache.find(path); it != cache.end()) {
        if (hasPicture) *hasPicture = false;
        return it->second;
    }
    RegisterUiComponents();
    if (auto s = Resources::Load<Sprite>(path)) {
        if (hasPicture) *hasPicture = true;
        return s;
    }
    if (hasPicture) *hasPicture = false;
    size_t slash = path.rfind('/');
    auto s = Placeholder(std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)));
    cache.emplace(std::string(path), s);
    return s;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, Vector4 border) {
    auto s = std::make_shared<Sprite>();
    // The name has to be read before the texture is moved away.
    if (texture) s->name_ = texture->name();
    s->texture_ = std::move(texture);
    s->rect_ = rect;
    s->pivot_ = pivot;
    s->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    s->border_ = border;
    return s;
}

std::shared_ptr<Sprite> Sprite::Placeholder(std::string name, Vector2 size) {
    auto s = std::make_shared<Sprite>();
    s->name_ = std::move(name);
    s->rect_ = {0, 0, size.x, size.y};
    return s;
}

// A 32 x 32 rect at (64, 0) in a 128 x 64 texture gives {0.5, 0, 0.75, 0.5}.
Vector4 Sprite::outerUV() const {
    if (!texture_ || texture_->width() <= 0 || texture_->height() <= 0) return {0, 0, 1, 1};
    float tw = static_cast<float>(texture_->width());
    float th = static_cast<float>(texture_->height());
    return {rect_.x / tw, rect_.y / th, (rect_.x + rect_.width) / tw, (rect_.y + rect_.height) / th};
}

// A 200 x 100 sprite at 100 pixels per unit with a centred pivot gives w = 2, h = 1, x0 = -1, y0 =
// -0.5. All four corners are transformed, because under a rotation a different corner can be the
// extreme one on each axis.
Bounds SpriteRenderer::bounds() const {
    const Sprite* sprite = sprite_.get();
    const float ppu = sprite && sprite->pixelsPerUnit() > 0 ? sprite->pixelsPerUnit() : 100;
    const Rect r = sprite ? sprite->rect() : Rect{0, 0, 100, 100};
    const Vector2 pivot = sprite ? sprite->pivot() : Vector2{0.5f, 0.5f};
    const float w = r.width / ppu, h = r.height / ppu, x0 = -pivot.x * w, y0 = -pivot.y * h;
    const Transform* t = transform();
    Vector3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
    for (Vector3 corner :
         {Vector3{x0, y0, 0}, Vector3{x0 + w, y0, 0}, Vector3{x0, y0 + h, 0}, Vector3{x0 + w, y0 + h, 0}}) {
        const Vector3 p = t->TransformPoint(corner);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    Bounds b;
    b.SetMinMax(lo, hi);
    return b;
}

}  // namespace engine
