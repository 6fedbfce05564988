/*
 * Turns the scene and the UI into SDL draw calls, from back to front: the clear, model markers,
 * world objects, then the UI's draw list. Paint sets that order and advances a frame counter, with
 * which cache entries are stamped when used. The texture helpers build pictures on first need and
 * hand out pointers that the caches own. Evict ends the frame by dropping entries not stamped
 * lately. Engine heights run upwards and SDL's downwards, so positions are flipped by the target's
 * height and texture rows by one minus v.
 */
#include "engine/render/Painter.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/LineRenderer.h"
#include "engine/core/Material.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/ParticleSystem.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/TrailRenderer.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/PictureDecoder.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShaderEffectShader.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Clamped before scaling, then rounded to the nearest by the added half: 0.5 gives 127.5 + 0.5 =
// 128, and 1.2 gives 255 instead of wrapping.
Uint8 Byte(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

SDL_Color ToSdl(Color c) {
    return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}

// The one flat tone of a picture that isn't there (multiplied by the image's colour).
constexpr Color kPlaceholderTone{0.74f, 0.75f, 0.78f, 1};

// A muted colour of its own for each model marker, so neighbours stand apart.
Color MarkerTone(const std::string& name) {
    // The hash picks one of 360 whole degrees of hue, and the switch turns it into red, green and
    // blue at full strength. A hash of 90 gives hue 1.5 and x 0.5, so (0.5, 1, 0). One name keeps
    // its colour for the whole run of the program.
    size_t h = std::hash<std::string>()(name);
    float hue = static_cast<float>(h % 360) / 60.0f;
    float x = 1 - std::fabs(std::fmod(hue, 2.0f) - 1);
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
        case 0:
            r = 1, g = x;
            break;
        case 1:
            r = x, g = 1;
            break;
        case 2:
            g = 1, b = x;
            break;
        case 3:
            g = x, b = 1;
            break;
        case 4:
            r = x, b = 1;
            break;
        default:
            r = 1, b = x;
            break;
    }
    // Each channel lands between 0.55 and 0.85, so no marker is black or glaring: (0.5, 1, 0)
    // becomes (0.70, 0.85, 0.55).
    auto mix = [](float c) { return 0.55f + 0.3f * c; };
    return {mix(r), mix(g), mix(b), 1};
}

// An empty surface whose clear pixels are white, not black: what is blended in with partial alpha
// mixes its colour with white, so soft edges get no dark rim. Null when SDL can't make it; the
// caller frees it.
SDL_Surface* NewSurface(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (s) SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 0));
    return s;
}

// A copy of a run's picture narrowed to `width` pixels, its height kept; filtered, so thin strokes
// stay visible. Null when it can't be made.
SDL_Surface* NarrowedTextRun(SDL_Surface* s, int width) {
    // The copy takes the source's own format, because SDL's linear stretch works only between
    // 32-bit surfaces of one format. The source stays the caller's to free, whether this succeeds
    // or not.
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, s->h, 32, s->format->format);
    if (out && SDL_SoftStretchLinear(s, nullptr, out, nullptr) != 0) {
        SDL_FreeSurface(out);
        out = nullptr;
    }
    return out;
}

// A picture's pixels as a new RGBA surface of `w` x `h` (its `area`, in picture pixels, stretched).
SDL_Surface* PictureSurface(const Texture2D& t, const Rect& area, int w, int h) {
    // Raw pixels are preferred to encoded bytes. They are wrapped in place without a copy, so the
    // surface is only good while the picture lives; a picture with neither gives null.
    SDL_Surface* full = nullptr;
    if (!t.pixels().empty()) {
        full = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(t.pixels().data()), t.width(),
                                                  t.height(), 32, t.width() * 4, SDL_PIXELFORMAT_RGBA32);
    } else if (!t.encoded().empty()) {
        full = DecodePicture(t);
    }
    if (!full) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    // Picture rows run from the top; areas are measured from the bottom.
    SDL_Rect src{static_cast<int>(area.x), static_cast<int>(t.height() - area.y - area.height),
                 static_cast<int>(area.width), static_cast<int>(area.height)};
    // The flip of the area, with numbers: in a picture 100 high, an area at y 10 and 30 high
    // starts at row 100 - 10 - 30 = 60.
    if (out) {
        // Blending is off so the blit carries the alpha over as it is. Blended into the empty
        // surface, the colours would be weakened by their own alpha, which EffectTexture still has
        // to work on.
        SDL_SetSurfaceBlendMode(full, SDL_BLENDMODE_NONE);
        // An area without size counts as a failure, like a failed blit, and gives null rather than
        // an empty picture.
        if (src.w <= 0 || src.h <= 0 || SDL_BlitScaled(full, &src, out, nullptr) != 0) {
            SDL_FreeSurface(out);
            out = nullptr;
        }
    }
    SDL_FreeSurface(full);  // a borrowed surface leaves the picture's pixels alone
    return out;
}

}  // namespace

// The renderer is borrowed and must outlive the painter. The fonts are shared and may be null;
// text and labels then yield no texture and are left out.
Painter::Painter(SDL_Renderer* renderer, std::shared_ptr<FontLibrary> fonts)
    : renderer_(renderer), fonts_(std::move(fonts)) {}

// The caches hold plain pointers, so each texture is destroyed by hand. Entries whose picture
// failed hold null and are passed over.
Painter::~Painter() {
    for (auto& [k, c] : textures_)
        if (c.texture) SDL_DestroyTexture(c.texture);
    for (auto& [k, c] : texts_)
        if (c.texture) SDL_DestroyTexture(c.texture);
    for (auto& [k, c] : labels_)
        if (c.texture) SDL_DestroyTexture(c.texture);
    for (auto& [k, c] : masked_)
        if (c.texture) SDL_DestroyTexture(c.texture);
}

void Painter::Paint(int width, int height) {
    // Counted before any drawing, so entries touched in this frame carry the new number when Evict
    // compares them at the end.
    ++frame_;
    width_ = width;
    height_ = height;
    Color bg{0.11f, 0.12f, 0.14f, 1};
    // Only a main camera that clears to a solid colour chooses the background; with no camera or
    // another clear mode the dark grey above stays.
    if (Camera* cam = Camera::main(); cam && cam->clearFlags() == Camera::ClearFlags::SolidColor)
        bg = cam->backgroundColor();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    // The background's own alpha is ignored: the clear writes 255, so the frame starts opaque.
    SDL_SetRenderDrawColor(renderer_, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
    SDL_RenderClear(renderer_);
    // Blending stays on from here. DrawQuads changes the mode for its fills and sets it back
    // before it returns, so the other drawing code can count on it.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    PaintMarkers();
    PaintWorld();
    // The frame is already on the target, so drawing it through a step's material is a plain
    // copy here: nothing to do with what the steps answer.
    Camera::RunAllImageSteps();
    // The update comes after the image steps and before the draw list is read. NullRenderer keeps
    // the same order of steps and update.
    UiSystem::Get().Update();
    for (const UiCanvasBatch& batch : UiSystem::Get().DrawList())
        for (const UiDrawItem& item : batch.items)
            if (item.visible) PaintItem(batch, item);
    SDL_RenderSetClipRect(renderer_, nullptr);
    Evict();
}

// Turns a UI rectangle measured from the bottom into SDL's, measured from the top: on a target
// 1920 high, a clip at y 100 and 200 high starts at row 1620. A clip without area is passed as a
// rectangle of no size, since passing null would lift the limit and show everything.
void Painter::Clip(bool clipped, Rect clip) {
    if (!clipped) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect r{static_cast<int>(std::floor(clip.x)),
               static_cast<int>(std::floor(height_ - clip.y - clip.height)),
               static_cast<int>(std::ceil(clip.width)), static_cast<int>(std::ceil(clip.height))};
    if (r.w <= 0 || r.h <= 0) r = {0, 0, 0, 0};
    SDL_RenderSetClipRect(renderer_, &r);
}

// Gives the cached texture of a picture, building it on a miss. The pointer stays the cache's, so
// callers must not destroy it; it is null for no picture and for one that failed.
SDL_Texture* Painter::TextureFor(const std::shared_ptr<Texture2D>& t, float scale) {
    if (!t) return nullptr;
    int wanted = 1;
    // Only vector pictures are decoded above their own size, in steps of 1, 2 and 4, so a slowly
    // growing icon is not decoded at each new size: scale 1.5 asks for 2, scale 3 for 4. Halving
    // keeps the longer side within 4096: a picture 1500 wide would be 6000 at 4, so it takes 2 and
    // is 3000.
    if (t->isVector()) {
        wanted = scale > 2.2f ? 4 : scale > 1.1f ? 2 : 1;
        while (wanted > 1 && std::max(t->width(), t->height()) * wanted > 4096) wanted /= 2;
    }
    CachedTexture& c = textures_[t.get()];
    // The key is a bare address, which a new picture can get after an old one has died. The weak
    // pointer and the version confirm that the entry still speaks of this picture in its present
    // state.
    const bool same = c.source.lock() == t && c.version == t->version();
    // A failure is remembered too, so a broken picture is not decoded and logged again each frame;
    // a new version gives it another try. A texture made for a larger scale serves smaller ones,
    // so a picture shown at two sizes does not flip between two decodings.
    if (same && (c.failed || (c.texture && c.scale >= wanted))) {
        c.lastFrame = frame_;
        return c.texture;
    }
    // Destroyed before the reset on the next line, which forgets the pointer.
    if (c.texture) SDL_DestroyTexture(c.texture);
    c = CachedTexture{};
    c.source = t;
    c.version = t->version();
    c.lastFrame = frame_;
    // Noted for raw pixels as well, though they are not enlarged, so the test above does not
    // rebuild them each time.
    c.scale = wanted;
    SDL_Surface* s = nullptr;
    if (!t->pixels().empty()) {
        s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(t->pixels().data()), t->width(),
                                               t->height(), 32, t->width() * 4, SDL_PIXELFORMAT_RGBA32);
    } else if (!t->encoded().empty()) {
        std::string why;
        s = DecodePicture(*t, t->width() * wanted, t->height() * wanted, &why);
        if (!s) Debug::LogWarning("Painter: can't decode picture " + t->name() + ": " + why);
    }
    if (!s) {
        c.failed = true;
        return nullptr;
    }
    // The texture takes its own copy of the pixels, so the surface can go at once. Freeing one
    // that was wrapped around the picture's pixels leaves those alone.
    c.texture = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (c.texture) SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
    c.failed = !c.texture;
    return c.texture;
}

// Draws all runs of a label into one texture at its size on screen, where ppu is screen pixels per
// layout unit. No fonts, no runs or an empty box give null, and PaintItem then skips the label.
// The texture is kept per graphic until its layout or scale changes.
SDL_Texture* Painter::TextTexture(Text* text, float ppu) {
    if (!fonts_) return nullptr;
    const TextLayout& l = text->layout();
    if (l.runs.empty() || l.bounds.width <= 0 || l.bounds.height <= 0) return nullptr;
    ppu = std::clamp(ppu, 0.05f, 16.0f);
    // The scale is compared in hundredths, so tiny changes don't redraw the label: 1.499 and 1.501
    // both give 150. The entry's pixelSize holds this rounded scale, not a font size.
    int quantized = static_cast<int>(std::lround(ppu * 100));
    CachedText& c = texts_[text->GetInstanceID()];
    c.lastFrame = frame_;
    if (c.texture && c.version == text->layoutVersion() && c.pixelSize == quantized) return c.texture;
    if (c.texture) SDL_DestroyTexture(c.texture);
    // Cleared before anything can fail: an early return below must not leave the destroyed pointer
    // in the cache.
    c.texture = nullptr;
    c.version = text->layoutVersion();
    c.pixelSize = quantized;
    const Rect& b = l.bounds;
    // Rounded up so the last partial pixel has a place: 100.2 units at scale 2 take 201 pixels.
    // The lower limit of 1 keeps a very small label from asking for an empty surface.
    int w = std::clamp(static_cast<int>(std::ceil(b.width * ppu)), 1, 4096);
    int h = std::clamp(static_cast<int>(std::ceil(b.height * ppu)), 1, 4096);
    SDL_Surface* block = NewSurface(w, h);
    if (!block) return nullptr;
    for (const TextRun& run : l.runs) {
        int px = std::max(1, static_cast<int>(std::lround(static_cast<float>(run.size) * ppu)));
        SDL_Surface* s = fonts_->Render(run.text, px, run.style);
        // A run that can't be rendered leaves a gap, and the other runs are still drawn.
        if (!s) continue;
        // The face's ascent at this pixel size sets the run by its baseline: the layout's baseline
        // less this ascent is the top row of the run's picture. Without a face the pixel size
        // takes its place.
        TTF_Font* f = fonts_->At(px, run.style);
        int ascent = f ? TTF_FontAscent(f) : px;
        // Both edges are measured from the left of the bounds, which need not be zero, and the
        // right one is held inside the block.
        int x0 = static_cast<int>(std::lround((run.x - b.x) * ppu));
        int x1 = std::min(w, static_cast<int>(std::ceil((run.x + run.width - b.x) * ppu)));
        // The layout measures the face linearly, but the face drawn at a whole pixel size with
        // hinted advances is often a little wider: narrowed to the run's own slot, the run's
        // last glyph is neither cut at the label's edge nor drawn over the next run.
        if (int slot = std::max(1, x1 - x0); s->w > slot) {
            // With x0 at 10 and x1 at 60 the slot is 50, so a picture 53 wide is narrowed to 50.
            // If the narrowing fails, the wide picture is drawn as it is.
            if (SDL_Surface* narrow = NarrowedTextRun(s, slot)) {
                SDL_FreeSurface(s);
                s = narrow;
            }
        }
        SDL_Rect dst{x0, static_cast<int>(std::lround((run.y - b.y + run.ascent) * ppu)) - ascent, s->w,
                     s->h};
        // Blended rather than copied, so the empty pixels of one run don't wipe out a neighbour it
        // overlaps.
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(s, nullptr, block, &dst);
        SDL_FreeSurface(s);
    }
    c.texture = SDL_CreateTextureFromSurface(renderer_, block);
    SDL_FreeSurface(block);
    if (c.texture) SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
    return c.texture;
}

// Keeps one texture for each string and pixel size, under a key such as "24:Name". The size comes
// first, so a colon inside the label can't confuse two keys. Colour is not part of the key: the
// caller tints the texture when it draws, and labels of different colours share it.
SDL_Texture* Painter::LabelTexture(const std::string& label, int pixelSize) {
    if (!fonts_ || label.empty()) return nullptr;
    std::string key = std::to_string(pixelSize) + ":" + label;
    CachedTexture& c = labels_[key];
    c.lastFrame = frame_;
    if (c.texture) return c.texture;
    SDL_Surface* s = fonts_->Render(label, pixelSize, FontStyle::Normal);
    if (!s) return nullptr;
    c.texture = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (c.texture) SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
    return c.texture;
}

// Chooses the graphic's texture (effect picture, label, sprite or plain texture), turns its mesh
// into screen vertices, and draws them as rectangles where DrawQuads accepts them and as triangles
// otherwise.
void Painter::PaintItem(const UiCanvasBatch&, const UiDrawItem& item) {
    Graphic* g = item.graphic;
    RectTransform* rt = g->rectTransform();
    if (!rt) return;
    Color tint = g->tint();
    // The item's alpha and the tint's are joined once here and used for the vertices below. A
    // graphic that is all but invisible stops here, before any texture is built for it.
    float alpha = item.alpha * tint.a;
    if (alpha <= 0.002f) return;
    const VertexHelper& mesh = g->mesh();
    if (mesh.indices().empty()) return;

    // The lengths of these axes serve as screen pixels per local unit. Text and sprites take the
    // longer one, so a graphic stretched in one direction stays sharp in it.
    Vector2 sx = item.axisX, sy = item.axisY;
    auto toScreen = [&](Vector3 p) {
        Vector2 s = item.ToScreen({p.x, p.y});
        return SDL_FPoint{s.x, static_cast<float>(height_) - s.y};
    };

    const Shader* shader = g->material() ? g->material()->shader().get() : nullptr;
    const bool outlined = shader && shader->name() == Shader::kTextOutline;
    bool masked = false;
    SDL_Texture* tex = nullptr;
    Color tone = Color::white();
    bool missing = false;
    // Only a mesh of four vertices qualifies, since the effect picture is laid once over the whole
    // box; a sliced image has more vertices. When EffectTexture gives null, masked stays false and
    // the image is drawn the ordinary way.
    if (auto* image = dynamic_cast<Image*>(g); image && shader && mesh.vertices().size() == 4) {
        if (shader->name() == Shader::kImageWithMask || shader->name() == Shader::kDissolve ||
            shader->name() == Shader::kFade) {
            tex = EffectTexture(*image, item, shader->name());
            masked = tex != nullptr;
        }
    }
    if (masked) {
        // drawn from its own picture
    } else if (auto* text = dynamic_cast<Text*>(g)) {
        tex = TextTexture(text, std::max(sx.magnitude(), sy.magnitude()));
        // Without its texture the label must not be drawn at all: the glyph quads would come out
        // as solid boxes.
        if (!tex) return;
    } else if (auto* image = dynamic_cast<Image*>(g); image && image->overrideSprite()) {
        const Sprite& sprite = *image->overrideSprite();
        if (sprite.hasPicture()) {
            // Screen pixels a picture pixel: stretched over the box, or at the canvas's scale
            // where sliced borders keep their size.
            const Rect r = rt->rect();
            const float axis = std::max(sx.magnitude(), sy.magnitude());
            // For a box 200 wide at 2 pixels a unit and a sprite 100 wide, the stretched scale is
            // 200 * 2 / 100 = 4; with 1 pixel per unit the first term is only 2, so 4 wins. The
            // lower limit of 0.01 keeps the division away from zero.
            float scale = axis / std::max(0.01f, image->pixelsPerUnit());
            if (sprite.rect().width > 0 && sprite.rect().height > 0)
                scale = std::max(
                    {scale, r.width * axis / sprite.rect().width, r.height * axis / sprite.rect().height});
            tex = TextureFor(sprite.texture(), scale);
        }
        // Holds both for a sprite that has no picture and for one whose picture can't be turned
        // into a texture; either gets the grey tone and the outline below.
        missing = !tex;
        if (missing) tone = kPlaceholderTone;
    } else {
        // Null is allowed here: the mesh is then filled with its vertex colours alone.
        tex = TextureFor(g->mainTexture());
    }

    Clip(item.clipped, item.clip);
    std::vector<SDL_Vertex> verts;
    verts.reserve(mesh.vertices().size());
    for (const UIVertex& v : mesh.vertices()) {
        // The alpha leaves out tint.a because the local alpha already holds it; multiplying it in
        // again would fade the graphic twice.
        Color c{v.color.r * tint.r * tone.r, v.color.g * tint.g * tone.g, v.color.b * tint.b * tone.b,
                v.color.a * alpha};
        // A picture drawn through its material covers the quad exactly (as a masked image's
        // second coordinates say).
        Vector4 uv = v.uv0;
        if (masked) {
            // The effect picture holds just the sprite's area, so coordinates into the whole
            // texture would miss it. The place in the box is used instead: with the box starting
            // at -50 and 100 wide, a vertex at 50 gives (50 + 50) / 100 = 1. A side of length zero
            // gives 0 instead of a division by zero.
            const Rect box = rt->rect();
            uv = {box.width != 0 ? (v.position.x - box.x) / box.width : 0,
                  box.height != 0 ? (v.position.y - box.y) / box.height : 0};
        }
        Vector3 at = v.position;
        if (outlined) {
            // The outline effect grew each glyph quad past its picture; drawn here as the glyph
            // and its shifted copies, the quad goes back to its texture bounds (uv1 to uv2).
            const bool right = v.uv0.x > (v.uv1.x + v.uv2.x) / 2, up = v.uv0.y > (v.uv1.y + v.uv2.y) / 2;
            // Each corner moves back by the third coordinates, inwards on its own side: with a
            // growth of 2, a right corner at 12 returns to 10 and a left one at -2 returns to 0.
            at.x -= right ? v.uv3.x : -v.uv3.x;
            at.y -= up ? v.uv3.y : -v.uv3.y;
            uv = {right ? v.uv2.x : v.uv1.x, up ? v.uv2.y : v.uv1.y};
        }
        verts.push_back({toScreen(at), ToSdl(c), SDL_FPoint{uv.x, 1 - uv.y}});
    }
    if (outlined) PaintOutline(item, verts, mesh, tex);
    // Text keeps the general path: its quads sample fractions of the label's picture.
    if (dynamic_cast<Text*>(g) || !DrawQuads(tex, verts, mesh.indices()))
        SDL_RenderGeometry(renderer_, tex, verts.data(), static_cast<int>(verts.size()),
                           mesh.indices().data(), static_cast<int>(mesh.indices().size()));

    if (missing) {
        // A plain outlined box: the player never reads the missing picture's name.
        Rect r = rt->rect();
        // Five points for four sides: the first corner is repeated to close the frame.
        SDL_FPoint q[5] = {toScreen({r.x, r.y, 0}), toScreen({r.x, r.y + r.height, 0}),
                           toScreen({r.x + r.width, r.y + r.height, 0}), toScreen({r.x + r.width, r.y, 0}),
                           toScreen({r.x, r.y, 0})};
        // The frame takes a darker shade of the graphic's own colour, 0.6 of the placeholder tone,
        // so it stands out from the fill.
        Color base = g->color();
        SDL_SetRenderDrawColor(renderer_, Byte(base.r * tone.r * 0.6f), Byte(base.g * tone.g * 0.6f),
                               Byte(base.b * tone.b * 0.6f), Byte(base.a * alpha));
        SDL_RenderDrawLinesF(renderer_, q, 5);
    }
}

// The glyphs again in the outline colour (the tangent), shifted by the outline distance (the
// fourth coordinates) in the eight directions, under the text.
void Painter::PaintOutline(const UiDrawItem& item, const std::vector<SDL_Vertex>& verts,
                           const VertexHelper& mesh, SDL_Texture* tex) {
    // PaintItem made verts one for one from these vertices, so one index serves both: the place on
    // screen comes from the one, the outline's colour and distance from the other. The order must
    // stay the same in both.
    const std::vector<UIVertex>& source = mesh.vertices();
    std::vector<SDL_Vertex> shifted(verts);
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            // The copy in the middle is the text itself, which the caller draws afterwards.
            if (dx == 0 && dy == 0) continue;
            for (size_t i = 0; i < verts.size(); ++i) {
                const UIVertex& v = source[i];
                // The shift follows the item's axes, so the outline turns and scales with the
                // text: with a distance of 1.5 and an axisX of (2, 0) the copy moves 3 pixels
                // sideways.
                const Vector2 off = item.axisX * (dx * v.uv3.x) + item.axisY * (dy * v.uv3.y);
                // The outline's alpha is scaled by the glyph's finished alpha: at 128 of 255 it is
                // about halved, so a fading label takes its outline with it.
                const Color c{v.tangent.x, v.tangent.y, v.tangent.z, v.tangent.w * verts[i].color.a / 255.0f};
                // The shift is measured upwards and the vertices downwards, hence the minus for y.
                shifted[i].position = {verts[i].position.x + off.x, verts[i].position.y - off.y};
                shifted[i].color = ToSdl(c);
            }
            SDL_RenderGeometry(renderer_, tex, shifted.data(), static_cast<int>(shifted.size()),
                               mesh.indices().data(), static_cast<int>(mesh.indices().size()));
        }
}

// The image's sprite drawn through its material, as a picture of the quad's size on screen:
// its alpha multiplied by the "_MaskTex" picture, cut where the "_NoiseTex" picture lies below
// "_dissolve", or faded towards the edges. Kept while the pictures, the size and the values hold.
SDL_Texture* Painter::EffectTexture(const Image& image, const UiDrawItem& item, const std::string& shader) {
    const std::shared_ptr<Sprite>& sprite = image.overrideSprite();
    // The material is used without a test, so the caller must have found one; PaintItem calls this
    // only when the graphic's material has a shader.
    const Material& material = *image.material();
    const bool masking = shader == Shader::kImageWithMask, dissolving = shader == Shader::kDissolve;
    std::shared_ptr<Texture2D> cutter = masking      ? material.GetTexture("_MaskTex")
                                        : dissolving ? material.GetTexture("_NoiseTex")
                                                     : nullptr;
    // A mask or a dissolve without its second picture has nothing to cut by; null sends PaintItem
    // back to the ordinary drawing of the image.
    if ((masking || dissolving) && !cutter) return nullptr;
    // These values steer the pixel loop and are also compared for the cache. A dissolve has one,
    // its threshold; a fade has five, used below for the left, right, top and bottom edges and the
    // exponent; a mask has none.
    std::vector<float> values;
    if (dissolving) values = {material.GetFloat("_dissolve")};
    if (shader == Shader::kFade)
        values = {material.GetFloat("_AlphaLX"), material.GetFloat("_AlphaRX"), material.GetFloat("_AlphaTY"),
                  material.GetFloat("_AlphaBY"), material.GetFloat("_AlphaPower")};
    const Rect r = image.rectTransform()->rect();
    // The box in screen pixels: 150 units at an axis length of 1.5 give 225. Above 2048 the
    // picture is made at the limit and stretched when drawn.
    const int w = std::clamp(static_cast<int>(std::ceil(r.width * item.axisX.magnitude())), 1, 2048);
    const int h = std::clamp(static_cast<int>(std::ceil(r.height * item.axisY.magnitude())), 1, 2048);
    CachedMasked& c = masked_[image.GetInstanceID()];
    c.lastFrame = frame_;
    // An image without a picture draws its colour: a white picture under its tint.
    std::shared_ptr<Texture2D> picture = sprite && sprite->hasPicture() ? sprite->texture() : nullptr;
    // A hit needs the same pictures and versions, size, shader and values. A dissolve that moves
    // its threshold each frame is therefore rebuilt each frame, pixel by pixel.
    if (c.texture && c.picture.lock() == picture && c.mask.lock() == cutter &&
        (!picture || c.pictureVersion == picture->version()) &&
        (!cutter || c.maskVersion == cutter->version()) && c.width == w && c.height == h &&
        c.shader == shader && c.values == values)
        return c.texture;
    if (c.texture) SDL_DestroyTexture(c.texture);
    // The entry now holds the new key and a null texture. If a surface below can't be made it
    // stays null, the image is drawn without its effect, and the next frame tries again.
    c = CachedMasked{picture,
                     cutter,
                     picture ? picture->version() : 0u,
                     cutter ? cutter->version() : 0u,
                     w,
                     h,
                     nullptr,
                     frame_,
                     shader,
                     values};
    SDL_Surface* out = nullptr;
    if (picture) {
        out = PictureSurface(*picture, sprite->rect(), w, h);
    } else if ((out = NewSurface(w, h))) {
        SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 255, 255, 255, 255));
    }
    // The whole second picture is stretched to the same w by h as the first, so one x and y
    // address matching pixels in both, whatever their own sizes are.
    SDL_Surface* cut =
        cutter
            ? PictureSurface(
                  *cutter,
                  Rect{0, 0, static_cast<float>(cutter->width()), static_cast<float>(cutter->height())}, w, h)
            : nullptr;
    // When a second picture is needed but could not be made, no texture is built, rather than one
    // without the cut.
    if (out && (cut || !cutter)) {
        for (int y = 0; y < h; ++y) {
            // Rows are found by pitch, because SDL may make a row longer than w * 4 bytes. RGBA32
            // lays the bytes out as red, green, blue, alpha, so offset 3 is the alpha.
            Uint8* o = static_cast<Uint8*>(out->pixels) + y * out->pitch;
            const Uint8* m = cut ? static_cast<const Uint8*>(cut->pixels) + y * cut->pitch : nullptr;
            const float v = 1 - (y + 0.5f) / static_cast<float>(h);  // 0 at the bottom
            for (int x = 0; x < w; ++x) {
                Uint8& a = o[x * 4 + 3];
                // Only the alpha byte changes; the colours stay. Masking multiplies: alpha 200
                // under a mask alpha of 128 becomes 200 * 128 / 255 = 100. Dissolving is all or
                // nothing and reads the noise's red byte: at a threshold of 0.5, 127 is cut
                // (0.498) and 128 stays (0.502).
                if (masking) {
                    a = static_cast<Uint8>(a * m[x * 4 + 3] / 255);
                } else if (dissolving) {
                    // The noise's brightness against the threshold: darker parts go first.
                    if (m[x * 4] / 255.0f < values[0]) a = 0;
                } else {
                    // Measured at the pixel's centre: with w at 4, the first pixel has u = 0.5 / 4
                    // = 0.125, and the two ends are treated alike.
                    const float u = (x + 0.5f) / static_cast<float>(w);
                    float f = 1;
                    // Each edge has its own ramp, and the smallest factor wins where two meet in a
                    // corner. With values[0] at 0.2, a pixel at u 0.1 gets 0.5, and an exponent of
                    // 2 makes that 0.25. The tests against 0 and 1 switch an edge off and also
                    // keep its division away from zero.
                    if (values[0] > 0 && u < values[0]) f = std::min(f, u / values[0]);
                    if (values[1] < 1 && u > values[1]) f = std::min(f, (1 - u) / (1 - values[1]));
                    if (values[2] < 1 && v > values[2]) f = std::min(f, (1 - v) / (1 - values[2]));
                    if (values[3] > 0 && v < values[3]) f = std::min(f, v / values[3]);
                    if (values[4] > 0) f = std::pow(std::clamp(f, 0.0f, 1.0f), values[4]);
                    a = static_cast<Uint8>(a * std::clamp(f, 0.0f, 1.0f));
                }
            }
        }
        c.texture = SDL_CreateTextureFromSurface(renderer_, out);
        if (c.texture) SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
    }
    // One surface can exist without the other when a step failed, so each is freed on its own
    // test.
    if (out) SDL_FreeSurface(out);
    if (cut) SDL_FreeSurface(cut);
    return c.texture;
}

// Most meshes are upright rectangles of one colour: filled or copied as rectangles they draw many
// times faster than as triangles in the software renderer. False when the mesh is anything else.
bool Painter::DrawQuads(SDL_Texture* tex, const std::vector<SDL_Vertex>& v, const std::vector<int>& idx) {
    // Works in two passes: the first only checks, so a false answer means nothing was drawn and
    // the caller can draw the whole mesh as triangles without painting any part twice. Each quad
    // needs six indices and four vertices, so 12 indices must come with 8 vertices.
    if (idx.empty() || idx.size() % 6 != 0 || v.size() != idx.size() / 6 * 4) return false;
    auto same = [](float a, float b) { return std::fabs(a - b) < 0.01f; };
    auto sameColor = [](SDL_Color a, SDL_Color b) {
        return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    };
    for (size_t q = 0; q * 6 < idx.size(); ++q) {
        int s = static_cast<int>(q * 4);
        const int* i = &idx[q * 6];
        // The one accepted pattern, two triangles sharing the diagonal between corners 0 and 2;
        // for the second quad it is 4, 5, 6, 6, 7, 4.
        if (i[0] != s || i[1] != s + 1 || i[2] != s + 2 || i[3] != s + 2 || i[4] != s + 3 || i[5] != s)
            return false;
        const SDL_Vertex* p = &v[static_cast<size_t>(s)];
        // Corners 0 and 1 must share one upright side, 2 and 3 the other, while 0 and 3, and 1 and
        // 2, lie level. A turned or slanted quad fails here, with a hundredth of a pixel allowed
        // for rounding.
        if (!same(p[0].position.x, p[1].position.x) || !same(p[2].position.x, p[3].position.x) ||
            !same(p[0].position.y, p[3].position.y) || !same(p[1].position.y, p[2].position.y))
            return false;
        // A filled or copied rectangle takes a single colour, so a gradient has to go to the
        // triangles.
        if (!sameColor(p[0].color, p[1].color) || !sameColor(p[0].color, p[2].color) ||
            !sameColor(p[0].color, p[3].color))
            return false;
        // The texture coordinates must run along the same sides as the corners; a picture lying on
        // its side can't be given as a source rectangle.
        if (tex && (!same(p[0].tex_coord.x, p[1].tex_coord.x) || !same(p[0].tex_coord.y, p[3].tex_coord.y)))
            return false;
    }
    int tw = 0, th = 0;
    if (tex) SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    for (size_t q = 0; q * 6 < idx.size(); ++q) {
        const SDL_Vertex* p = &v[q * 4];
        // Corners 0 and 2 lie across from each other, so their smaller and larger values span the
        // rectangle even when the quad is mirrored.
        float x0 = std::min(p[0].position.x, p[2].position.x),
              x1 = std::max(p[0].position.x, p[2].position.x);
        float y0 = std::min(p[0].position.y, p[2].position.y),
              y1 = std::max(p[0].position.y, p[2].position.y);
        SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
        // An empty quad is passed over and the rest go on, since triangles would show nothing for
        // it either.
        if (dst.w <= 0 || dst.h <= 0) continue;
        SDL_Color c = p[0].color;
        if (!tex) {
            // At alpha 255 blending gives just the new colour, so the plain write is used and
            // reads no background.
            SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
            SDL_RenderFillRectF(renderer_, &dst);
            continue;
        }
        // Texture coordinates run with or against the screen axes (mirrored images flip).
        float u0 = p[0].tex_coord.x, u1 = p[2].tex_coord.x, t0 = p[0].tex_coord.y, t1 = p[2].tex_coord.y;
        // A flip is needed only where texture and screen run in opposite directions. For an
        // upright picture, corner 0 is at the bottom, with both the larger row and the larger
        // screen y, so the two tests agree and nothing flips. With u going from 1 to 0 while x
        // rises, they differ and the copy is mirrored.
        bool flipX = (u1 < u0) != (p[2].position.x < p[0].position.x);
        bool flipY = (t1 < t0) != (p[2].position.y < p[0].position.y);
        float su = std::min(u0, u1), sv = std::min(t0, t1);
        // Turns fractions of the texture into whole pixels: u from 0.25 to 0.75 on a texture 64
        // wide gives x 16 and width 32.
        SDL_Rect src{static_cast<int>(std::lround(su * tw)), static_cast<int>(std::lround(sv * th)),
                     static_cast<int>(std::lround(std::fabs(u1 - u0) * tw)),
                     static_cast<int>(std::lround(std::fabs(t1 - t0) * th))};
        if (src.w <= 0 || src.h <= 0) continue;
        SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(tex, c.a);
        int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
        SDL_RenderCopyExF(renderer_, tex, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    }
    // Puts back the blending that Paint set for the whole frame; an opaque fill may have turned it
    // off.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (tex) {
        // The texture is cached and shared, so its colour and alpha factors go back to neutral and
        // don't carry over to its next user.
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
    }
    return true;
}

// Gathers the enabled sprites, lines, particle systems, trails, skeletons and text meshes into one
// list, sorts it by sorting order and draws each entry by its kind. One common list lets a line
// lie between two sprites, which a pass for each kind could not do.
void Painter::PaintWorld() {
    Camera* cam = Camera::main();
    auto project = [&](const Camera* through, Vector3 w) {
        Vector2 s;
        if (through) {
            Vector3 p = through->WorldToScreenPoint(w);
            s = {p.x, p.y};
        } else {
            // Without a main camera: the camera's default view, 10 units high.
            float ppu = static_cast<float>(height_) / 10.0f;
            // On a target 600 by 1000 a unit is 100 pixels, so the world point (1, 2) lies at x
            // 400 and 700 above the bottom, which is row 300.
            s = {w.x * ppu + width_ / 2.0f, w.y * ppu + height_ / 2.0f};
        }
        return SDL_FPoint{s.x, static_cast<float>(height_) - s.y};
    };
    auto toScreen = [&](Vector3 w) { return project(cam, w); };
    struct Entry {
        int order;
        Component* c;
    };
    std::vector<Entry> entries;
    for (auto* s : FindObjectsOfType<SpriteRenderer>())
        if (s->enabled()) entries.push_back({s->sortingOrder(), s});
    for (auto* l : FindObjectsOfType<LineRenderer>())
        if (l->enabled()) entries.push_back({l->sortingOrder(), l});
    // Particle systems, trails and skeletons give no order of their own here and are sorted as 0.
    for (auto* p : FindObjectsOfType<ParticleSystem>())
        if (p->enabled()) entries.push_back({0, p});
    for (auto* t : FindObjectsOfType<TrailRenderer>())
        if (t->enabled() && t->positionCount() > 1) entries.push_back({0, t});
    for (auto* k : FindObjectsOfType<SkeletonAnimation>())
        if (k->enabled() && k->skeletonDataAsset()) entries.push_back({0, k});
    for (auto* m : FindObjectsOfType<TextMesh>())
        if (m->enabled() && !m->text().empty()) entries.push_back({m->sortingOrder(), m});
    if (entries.empty()) return;
    // A stable sort keeps the order of gathering among equals: at order 0, sprites lie lowest,
    // then lines, particles, trails, skeletons, and text on top. Distance from the camera plays no
    // part.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.order < b.order; });
    SDL_RenderSetClipRect(renderer_, nullptr);
    for (const Entry& e : entries) {
        if (auto* sr = dynamic_cast<SpriteRenderer*>(e.c)) {
            const Sprite* sprite = sr->sprite().get();
            // A renderer without a sprite gets a square of 100 pixels at 100 a unit, so one world
            // unit, centred on the object and filled with the renderer's plain colour.
            float ppu = sprite ? sprite->pixelsPerUnit() : 100;
            Rect r = sprite ? sprite->rect() : Rect{0, 0, 100, 100};
            Vector2 pivot = sprite ? sprite->pivot() : Vector2{0.5f, 0.5f};
            float w = r.width / ppu, h = r.height / ppu;
            // The pivot is a fraction of the sprite and lands on the object's origin: at 0.5, a
            // sprite 2 units wide runs from -1 to 1.
            float x0 = -pivot.x * w, y0 = -pivot.y * h;
            Vector4 uv = sprite ? sprite->outerUV() : Vector4{0, 0, 1, 1};
            // A flip swaps the texture coordinates and leaves the corners, so the picture is
            // mirrored inside its rectangle, and a pivot off the centre does not move it.
            float u0 = sr->flipX() ? uv.z : uv.x, u1 = sr->flipX() ? uv.x : uv.z;
            float v0 = sr->flipY() ? uv.w : uv.y, v1 = sr->flipY() ? uv.y : uv.w;
            Color c = sr->color();
            Transform* t = sr->transform();
            SDL_FPoint p[4] = {toScreen(t->TransformPoint({x0, y0, 0})),
                               toScreen(t->TransformPoint({x0, y0 + h, 0})),
                               toScreen(t->TransformPoint({x0 + w, y0 + h, 0})),
                               toScreen(t->TransformPoint({x0 + w, y0, 0}))};
            SDL_FPoint tc[4] = {{u0, 1 - v0}, {u0, 1 - v1}, {u1, 1 - v1}, {u1, 1 - v0}};
            SDL_Vertex v[4];
            for (int i = 0; i < 4; ++i) v[i] = {p[i], ToSdl(c), tc[i]};
            int idx[6] = {0, 1, 2, 2, 3, 0};
            SDL_Texture* tex = nullptr;
            // The scale is the length of the bottom edge on screen per picture pixel. Taken as a
            // distance rather than a difference in x, it also holds for a turned sprite.
            if (sprite && sprite->hasPicture() && r.width > 0)
                tex = TextureFor(sprite->texture(), std::hypot(p[3].x - p[0].x, p[3].y - p[0].y) / r.width);
            if (!tex && sprite) {
                // A picture that isn't there: a flat box of the one placeholder tone, no text.
                for (SDL_Vertex& vert : v)
                    vert.color = ToSdl(
                        {c.r * kPlaceholderTone.r, c.g * kPlaceholderTone.g, c.b * kPlaceholderTone.b, c.a});
            }
            SDL_RenderGeometry(renderer_, tex, v, 4, idx, 6);
        } else if (auto* lr = dynamic_cast<LineRenderer*>(e.c)) {
            int n = lr->positionCount();
            // A point's place along the line, from 0 at the first to 1 at the last. The limit is
            // there for a closed line, where Polyline asks for the colour at index n: with 4
            // points, index 4 counts as 3 and gives 1. A single point gives 0 and no division by
            // zero.
            auto share = [n](int i) {
                return n > 1 ? static_cast<float>(std::min(i, n - 1)) / static_cast<float>(n - 1) : 0.0f;
            };
            // A line drawn on a screen-space canvas is seen through the canvas's camera.
            const Canvas* canvas = lr->GetComponentInParent<Canvas>();
            const Canvas* top = canvas ? canvas->rootCanvas() : nullptr;
            const Camera* through =
                top && top->renderMode() == RenderMode::ScreenSpaceCamera ? top->worldCamera() : nullptr;
            // A std::function, because the two projections are lambdas of different types; the
            // main camera's is used unless the canvas names its own.
            std::function<SDL_FPoint(Vector3)> lineToScreen = toScreen;
            if (through) lineToScreen = [&, through](Vector3 w) { return project(through, w); };
            Polyline(
                n, lr->loop(), lineToScreen, [&](int i) { return lr->WorldPosition(i); },
                [&](int i) { return lr->WidthAt(share(i)); }, [&](int i) { return lr->ColorAt(share(i)); });
        } else if (auto* tr = dynamic_cast<TrailRenderer*>(e.c)) {
            // Newest point first: the start width and colour belong to the head of the trail.
            int n = tr->positionCount();
            auto share = [n](int i) {
                return n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
            };
            // Positions are read from the back and shares from the front: with 5 points, i = 0
            // takes point 4 with share 0.
            Polyline(
                n, false, toScreen, [&](int i) { return tr->GetPosition(n - 1 - i); },
                [&](int i) { return tr->WidthAt(share(i)); }, [&](int i) { return tr->ColorAt(share(i)); });
        } else if (auto* sk = dynamic_cast<SkeletonAnimation*>(e.c)) {
            // The stand-in: its figure, else a box of its bounds in its tint.
            const Bounds b = sk->bounds();
            const Vector3 lo = b.min(), hi = b.max();
            // The four corners of the box's face at its lowest z, in the order of the other quads
            // here: bottom left, top left, top right, bottom right.
            SDL_FPoint p[4] = {toScreen({lo.x, lo.y, lo.z}), toScreen({lo.x, hi.y, lo.z}),
                               toScreen({hi.x, hi.y, lo.z}), toScreen({hi.x, lo.y, lo.z})};
            auto current = sk->AnimationState().GetCurrent(0);
            const Color tint = sk->Skeleton().GetColor();
            // A fade to the empty animation shows in the box's alpha; between two animations the
            // box stays whole.
            const float shown =
                current && current->isEmptyAnimation() ? std::clamp(current->Alpha(), 0.f, 1.f) : 1.f;
            int idx[6] = {0, 1, 2, 2, 3, 0};
            const Sprite* figure = sk->figure().get();
            if (SDL_Texture* tex =
                    figure && figure->hasPicture() && figure->rect().width > 0 && figure->rect().height > 0
                        ? TextureFor(figure->texture())
                        : nullptr) {
                // The picture keeps its shape, as large as the box allows, standing on its foot.
                const float boxW = p[3].x - p[0].x, boxH = p[0].y - p[1].y;
                const Rect r = figure->rect();
                // The smaller ratio fits both ways: a box of 100 by 200 pixels and a picture of 50
                // by 50 give min(2, 4) = 2, so it is drawn 100 by 100, centred, on the box's
                // bottom edge.
                const float scale = std::min(std::fabs(boxW) / r.width, std::fabs(boxH) / r.height);
                const float w = r.width * scale, h = r.height * scale;
                const float mid = (p[0].x + p[3].x) / 2, foot = p[0].y;
                const Vector4 uv = figure->outerUV();
                const float u0 = sk->figureFlipX() ? uv.z : uv.x, u1 = sk->figureFlipX() ? uv.x : uv.z;
                const SDL_Color c = ToSdl({tint.r, tint.g, tint.b, tint.a * shown});
                SDL_Vertex v[4] = {{{mid - w / 2, foot}, c, {u0, 1 - uv.y}},
                                   {{mid - w / 2, foot - h}, c, {u0, 1 - uv.w}},
                                   {{mid + w / 2, foot - h}, c, {u1, 1 - uv.w}},
                                   {{mid + w / 2, foot}, c, {u1, 1 - uv.y}}};
                SDL_RenderGeometry(renderer_, tex, v, 4, idx, 6);
                continue;
            }
            const Color c{0.45f * tint.r, 0.6f * tint.g, 0.85f * tint.b, tint.a * 0.85f * shown};
            SDL_Vertex v[4];
            for (int i = 0; i < 4; ++i) v[i] = {p[i], ToSdl(c), {0, 0}};
            SDL_RenderGeometry(renderer_, nullptr, v, 4, idx, 6);
        } else if (auto* tm = dynamic_cast<TextMesh*>(e.c)) {
            const Rect r = tm->LocalRect();
            Transform* t = tm->transform();
            // Only two opposite corners are projected, and the lines are set upright between them,
            // level on the screen even if the object is turned.
            const SDL_FPoint a = toScreen(t->TransformPoint({r.x, r.y + r.height, 0}));
            const SDL_FPoint b = toScreen(t->TransformPoint({r.x + r.width, r.y, 0}));
            const float h = std::fabs(b.y - a.y);
            const TextLayout layout = tm->Layout();
            const int lines = std::max(1, layout.lineCount);
            // Four fifths of a line's height, leaving room between lines: 200 pixels for 4 lines
            // give 50 * 0.8 = 40. The limits keep distant text at 6 and close text at 96, and the
            // count of at least one line keeps the division away from zero.
            const int size = std::clamp(static_cast<int>(h / static_cast<float>(lines) * 0.8f), 6, 96);
            // One texture a line of its text without tags, in the mesh's colour.
            std::string plain = TextGenerator::StripTags(tm->text());
            float y = std::min(a.y, b.y);
            size_t from = 0;
            // An empty line draws nothing but still moves y down, so "a", an empty line and "b"
            // keep their gap. The test allows from to equal the size, for a text that ends in a
            // line break; the last line leaves through the break.
            while (from <= plain.size()) {
                size_t nl = plain.find('\n', from);
                std::string line =
                    plain.substr(from, nl == std::string::npos ? std::string::npos : nl - from);
                if (SDL_Texture* tex = line.empty() ? nullptr : LabelTexture(line, size)) {
                    int tw = 0, th = 0;
                    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
                    const float left = std::min(a.x, b.x), width = std::fabs(b.x - a.x);
                    // The line's real width on screen decides its place: 60 pixels in a box of 100
                    // start 20 in when centred and 40 in when set to the right. A line wider than
                    // its box sticks out rather than being narrowed.
                    const float x = tm->alignment() == TextAlignment::Center  ? left + (width - tw) / 2
                                    : tm->alignment() == TextAlignment::Right ? left + width - tw
                                                                              : left;
                    SDL_FRect dst{x, y, static_cast<float>(tw), static_cast<float>(th)};
                    const Color c = tm->color();
                    // Equal lines of equal size share a texture, also between text meshes of
                    // different colours, so the colour is set anew before each copy.
                    SDL_SetTextureColorMod(tex, Byte(c.r), Byte(c.g), Byte(c.b));
                    SDL_SetTextureAlphaMod(tex, Byte(c.a));
                    SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
                }
                y += h / static_cast<float>(lines);
                if (nl == std::string::npos) break;
                from = nl + 1;
            }
        } else if (auto* ps = dynamic_cast<ParticleSystem*>(e.c)) {
            // A stopped system disappears once its last particle is gone; a playing one without
            // particles still shows the smallest diamond.
            if (ps->particleCount() == 0 && !ps->isPlaying()) continue;
            // A marker: a diamond that grows with the number of live particles.
            SDL_FPoint c = toScreen(ps->transform()->position());
            // Half a pixel for each particle on a base of 6: 10 particles give 11, and from 28 on
            // the size stays at 20.
            float r = 6 + std::min(14.0f, static_cast<float>(ps->particleCount()) * 0.5f);
            SDL_Color col{255, 170, 40, 200};
            SDL_Vertex v[4] = {{{c.x, c.y - r}, col, {0, 0}},
                               {{c.x + r, c.y}, col, {0, 0}},
                               {{c.x, c.y + r}, col, {0, 0}},
                               {{c.x - r, c.y}, col, {0, 0}}};
            int idx[6] = {0, 1, 2, 2, 3, 0};
            SDL_RenderGeometry(renderer_, nullptr, v, 4, idx, 6);
        }
    }
}

// Draws a line as one separate quad per segment, asking the callbacks for each point, width and
// colour by index. Lines and trails share it and differ only in their callbacks. With no points or
// one there is no segment and nothing is drawn.
void Painter::Polyline(int n, bool loop, const std::function<SDL_FPoint(Vector3)>& toScreen,
                       const std::function<Vector3(int)>& point, const std::function<float(int)>& width,
                       const std::function<Color(int)>& color) {
    // Closing takes at least three points; with two, the closing segment would only retrace the
    // first. Four points give 3 segments when open and 4 when closed, the last running from 3 back
    // to 0 by the remainder below.
    int segments = loop && n > 2 ? n : n - 1;
    for (int i = 0; i < segments; ++i) {
        int j = (i + 1) % n;
        SDL_FPoint a = toScreen(point(i)), b = toScreen(point(j));
        // Width in pixels from the world width at the start of the segment.
        SDL_FPoint a1 = toScreen(point(i) + Vector3{width(i), 0, 0});
        // The width is measured on screen as the distance to a point that far along world x, and
        // is held to at least one pixel so distant lines don't vanish. The whole segment uses it,
        // its far end too.
        float wa = std::max(1.0f, std::hypot(a1.x - a.x, a1.y - a.y));
        float dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
        // Two points in the same place have no direction, and the division by len below would
        // break down.
        if (len < 1e-3f) continue;
        // The direction turned by a quarter and cut to half the width: from (0, 0) to (10, 0) at
        // width 4 it is (0, 2), so the quad reaches 2 pixels to each side.
        float nx = -dy / len * wa / 2, ny = dx / len * wa / 2;
        // The colour is asked for at i + 1 and not at j, so the closing segment ends in the line's
        // last colour instead of jumping to its first. The colour callback must therefore accept
        // the index n.
        SDL_Color ca = ToSdl(color(i)), cb = ToSdl(color(i + 1));
        SDL_Vertex v[4] = {{{a.x + nx, a.y + ny}, ca, {0, 0}},
                           {{b.x + nx, b.y + ny}, cb, {0, 0}},
                           {{b.x - nx, b.y - ny}, cb, {0, 0}},
                           {{a.x - nx, a.y - ny}, ca, {0, 0}}};
        int idx[6] = {0, 1, 2, 2, 3, 0};
        SDL_RenderGeometry(renderer_, nullptr, v, 4, idx, 6);
    }
}

void Painter::PaintMarkers() {
    // Models are not drawn yet: each mesh renderer shows as a box over its bounds, labelled with
    // its object's name, through every camera whose culling mask holds its layer (by depth).
    std::vector<MeshRenderer*> meshes;
    for (auto* m : FindObjectsOfType<MeshRenderer>())
        if (m->enabled()) meshes.push_back(m);
    if (meshes.empty()) return;
    std::vector<Camera*> cameras;
    for (Camera* c : Camera::allCameras())
        if (c->isActiveAndEnabled()) cameras.push_back(c);
    // Cameras of lower depth paint first, and each finishes its markers before the next begins, so
    // a higher camera's markers cover them.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    if (cameras.empty()) cameras.push_back(nullptr);  // the default view, as for sprites
    SDL_RenderSetClipRect(renderer_, nullptr);
    for (Camera* cam : cameras) {
        struct Marker {
            float depth;
            SDL_FRect box;
            MeshRenderer* renderer;
        };
        std::vector<Marker> markers;
        for (MeshRenderer* m : meshes) {
            // The mask has one bit for each layer: layer 3 is seen when the mask holds 8. The cast
            // makes the shift work on plain bits when the top one is set. The default view has no
            // mask and shows all layers.
            if (cam && !((static_cast<unsigned>(cam->cullingMask()) >> m->gameObject()->layer()) & 1u))
                continue;
            Bounds b = m->bounds();
            Vector3 lo = b.min(), hi = b.max();
            float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f, nearest = 1e30f;
            bool behind = false;
            // The three low bits of i choose the low or high side of x, y and z, which gives the
            // eight corners of the bounds: i = 5 takes hi.x, lo.y and hi.z.
            for (int i = 0; i < 8; ++i) {
                Vector3 w{i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z};
                Vector3 s;
                if (cam) {
                    s = cam->WorldToScreenPoint(w);
                    // A single corner outside the near or far plane drops the whole marker: a
                    // point behind the camera projects to a meaningless place and would spread the
                    // box across the screen.
                    behind = behind || s.z <= cam->nearClipPlane() || s.z > cam->farClipPlane();
                } else {
                    float ppu = static_cast<float>(height_) / 10.0f;
                    s = {w.x * ppu + width_ / 2.0f, w.y * ppu + height_ / 2.0f, w.z};
                }
                float sy = static_cast<float>(height_) - s.y;
                x0 = std::min(x0, s.x), x1 = std::max(x1, s.x);
                y0 = std::min(y0, sy), y1 = std::max(y1, sy);
                nearest = std::min(nearest, s.z);
            }
            if (behind || x1 < 0 || y1 < 0 || x0 > width_ || y0 > height_) continue;
            // The depth kept for sorting is that of the nearest corner. Sides are at least one
            // pixel, so a flat or distant model still leaves a mark.
            markers.push_back({nearest, {x0, y0, std::max(1.0f, x1 - x0), std::max(1.0f, y1 - y0)}, m});
        }
        // Scenery first and figures (units) over it, far ones first within each, so nearer
        // markers lie on top: a wall's or a tree's box covers ground far beyond its foot, and
        // would hide the units standing there.
        std::stable_sort(markers.begin(), markers.end(), [](const Marker& a, const Marker& b) {
            const bool af = a.renderer->figure() != nullptr, bf = b.renderer->figure() != nullptr;
            // When just one of the two is a figure, a goes first exactly when b is the figure,
            // which puts scenery underneath.
            if (af != bf) return bf;
            return a.depth > b.depth;
        });
        for (const Marker& mk : markers) {
            const std::string& name = mk.renderer->gameObject()->name();
            float alpha = 1;
            // Only a material that has this property can fade its marker; without a material or
            // the property it is drawn at full alpha.
            if (auto mat = mk.renderer->material(); mat && mat->HasProperty("_Opacity"))
                alpha = std::clamp(mat->GetFloat("_Opacity"), 0.0f, 1.0f);
            if (mk.renderer->figure()) {
                PaintFigure(cam, *mk.renderer, alpha);
                continue;
            }
            // The name only picks the tone; the box itself carries no writing.
            Color tone = MarkerTone(name);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, Byte(tone.r), Byte(tone.g), Byte(tone.b), Byte(alpha * 0.85f));
            SDL_RenderFillRectF(renderer_, &mk.box);
            SDL_SetRenderDrawColor(renderer_, Byte(tone.r * 0.45f), Byte(tone.g * 0.45f),
                                   Byte(tone.b * 0.45f), Byte(alpha));
            SDL_RenderDrawRectF(renderer_, &mk.box);
        }
    }
}

// Draws a model's picture as an upright card standing at the foot of its bounds, over a disc if
// the figure's base colour has any alpha. The renderer must have a figure, since it is used
// without a test; PaintMarkers checks that first.
void Painter::PaintFigure(const Camera* cam, const MeshRenderer& m, float alpha) {
    auto toScreen = [&](Vector3 w) {
        Vector3 s;
        if (cam) {
            s = cam->WorldToScreenPoint(w);
        } else {
            float ppu = static_cast<float>(height_) / 10.0f;
            s = {w.x * ppu + width_ / 2.0f, w.y * ppu + height_ / 2.0f, w.z};
        }
        return SDL_FPoint{s.x, static_cast<float>(height_) - s.y};
    };
    const Bounds b = m.bounds();
    const Vector3 feet{b.center.x, b.min().y, b.center.z};
    const Color base = m.figureBase();
    if (base.a > 0) {
        // A disc on the ground under the figure: its camp at a glance, wherever it faces.
        constexpr int kSides = 24;
        // The larger half-length of the two ground directions, within limits: half-lengths of 0.5
        // and 0.2 give a radius of 0.5, while a long ship stays at 0.8.
        const float r = std::clamp(std::max(b.extents.x, b.extents.z), 0.3f, 0.8f);
        const SDL_Color fill = ToSdl({base.r, base.g, base.b, base.a * alpha});
        SDL_Vertex v[kSides + 1];
        int idx[kSides * 3];
        v[0] = {toScreen(feet), fill, {0, 0}};
        // A fan of triangles around vertex 0, the centre. The last one closes the ring by
        // returning to vertex 1: i = 23 uses 0, 24 and 1.
        for (int i = 0; i < kSides; ++i) {
            const float a = static_cast<float>(i) * 6.2831853f / kSides;
            // The rim is laid out in the world and then projected, so a tilted camera sees the
            // disc as an ellipse lying on the ground.
            v[i + 1] = {toScreen(feet + Vector3{std::cos(a) * r, 0, std::sin(a) * r}), fill, {0, 0}};
            idx[i * 3] = 0, idx[i * 3 + 1] = i + 1, idx[i * 3 + 2] = i + 1 < kSides ? i + 2 : 1;
        }
        SDL_RenderGeometry(renderer_, nullptr, v, kSides + 1, idx, kSides * 3);
        // A point on its rim shows which way the body faces on the ground.
        Vector3 f = m.transform()->forward();
        f.y = 0;
        // A body facing almost straight up or down has no direction on the ground, so no point is
        // drawn and the division is avoided.
        if (const float len = std::hypot(f.x, f.z); len > 1e-3f) {
            f = f * (1 / len);
            // The facing turned by a quarter on the ground: (0, 0, 1) gives (1, 0, 0).
            const Vector3 across{f.z, 0, -f.x};
            const SDL_Color tip =
                ToSdl({base.r * 0.7f, base.g * 0.7f, base.b * 0.7f, std::min(1.0f, base.a * 1.2f) * alpha});
            // The tip lies outside the rim and the other two corners inside it, so the point joins
            // the disc without a gap: at radius 0.5 the tip is 0.725 from the centre and the base
            // 0.4.
            SDL_Vertex t[3] = {{toScreen(feet + f * (r * 1.45f)), tip, {0, 0}},
                               {toScreen(feet + f * (r * 0.8f) + across * (r * 0.45f)), tip, {0, 0}},
                               {toScreen(feet + f * (r * 0.8f) - across * (r * 0.45f)), tip, {0, 0}}};
            SDL_RenderGeometry(renderer_, nullptr, t, 3, nullptr, 0);
        }
    }
    // The picture keeps its shape and stands on its feet, most of its box's height (or of half its
    // length, for low wide bodies) up to a cap, so a ship or a siege engine stays a figure.
    constexpr float kTallest = 2.4f;
    const Sprite* sprite = m.figure().get();
    const Rect r = sprite->rect();
    const float aspect = r.height > 0 ? r.width / r.height : 1;
    const Vector3 size = b.size();
    // A body 1 wide and 2 high gives 0.8 * 2 = 1.6. A ship 10 long and 2 high counts half its
    // length, 5, which gives 4 and is cut to 2.4.
    const float tall = std::min(0.8f * std::max(size.y, 0.5f * std::max(size.x, size.z)), kTallest);
    const SDL_FPoint foot = toScreen(feet);
    // One unit along the camera's right, projected at the feet, gives the pixels per unit at the
    // figure's own distance. World x would look shortened when the camera is turned.
    const Vector3 side = cam ? cam->transform()->right() : Vector3{1, 0, 0};
    const SDL_FPoint aside = toScreen(feet + side);
    const float perUnit = std::hypot(aside.x - foot.x, aside.y - foot.y);
    const float h = std::max(1.0f, tall * perUnit), w = h * aspect;
    // The card's lower edge lies a tenth of its height below the feet's point, so it overlaps the
    // disc: at height 100 with the feet at row 500 it runs from 410 to 510.
    const SDL_FRect dst{foot.x - w / 2, foot.y + h * 0.1f - h, w, h};
    SDL_Texture* tex = sprite->hasPicture() ? TextureFor(sprite->texture()) : nullptr;
    if (!tex) {
        // A picture that is missing: a plain box, nothing written in it.
        const Color t = kPlaceholderTone;
        SDL_SetRenderDrawColor(renderer_, Byte(t.r), Byte(t.g), Byte(t.b), Byte(alpha * 0.9f));
        SDL_RenderFillRectF(renderer_, &dst);
        SDL_SetRenderDrawColor(renderer_, Byte(t.r * 0.45f), Byte(t.g * 0.45f), Byte(t.b * 0.45f),
                               Byte(alpha));
        SDL_RenderDrawRectF(renderer_, &dst);
        return;
    }
    const Vector4 uv = sprite->outerUV();
    const float u0 = m.figureFlipX() ? uv.z : uv.x, u1 = m.figureFlipX() ? uv.x : uv.z;
    // A tinting material (a camp's colour) colours the picture.
    Color tint = Color::white();
    // Other shaders leave the tint white, so the picture keeps its own colours whatever their
    // "_Color" holds.
    if (auto mat = m.material(); mat && mat->shader() && mat->shader()->name() == Shader::kTint)
        tint = mat->GetColor("_Color");
    const SDL_Color c = ToSdl({tint.r, tint.g, tint.b, tint.a * alpha});
    SDL_Vertex v[4] = {{{dst.x, dst.y + dst.h}, c, {u0, 1 - uv.y}},
                       {{dst.x, dst.y}, c, {u0, 1 - uv.w}},
                       {{dst.x + dst.w, dst.y}, c, {u1, 1 - uv.w}},
                       {{dst.x + dst.w, dst.y + dst.h}, c, {u1, 1 - uv.y}}};
    int idx[6] = {0, 1, 2, 2, 3, 0};
    SDL_RenderGeometry(renderer_, tex, v, 4, idx, 6);
}

void Painter::Evict() {
    // Pictures not drawn for a while go; they come back from their source when needed.
    constexpr long kKeep = 120;
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A picture last drawn in frame 100 stays through frame 220 and goes in 221. One that no
        // longer exists goes at once, because nobody can ask for it and its address may be given
        // to another. Erasing returns the next entry, so the loop steps on only when it keeps one.
        if (frame_ - it->second.lastFrame > kKeep || it->second.source.expired()) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = texts_.begin(); it != texts_.end();) {
        // Label blocks fit one graphic at one scale, so they go soon: used in frame 10, kept in
        // 12, dropped in 13. They hold no link to their graphic, so this age is also what clears
        // up after one that was destroyed.
        if (frame_ - it->second.lastFrame > 2) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = masked_.begin(); it != masked_.end();) {
        // Effect pictures follow the same short rule, being as large as their image on screen and
        // good for one set of values.
        if (frame_ - it->second.lastFrame > 2) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = masked_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = labels_.begin(); it != labels_.end();) {
        // These lines are keyed by their text and size and have no source that could expire, so
        // age alone removes them, after the longer wait.
        if (frame_ - it->second.lastFrame > kKeep) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = labels_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
