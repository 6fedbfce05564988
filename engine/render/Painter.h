// Draws one frame into an SDL renderer (a window's or a software renderer on a picture): the
// world renderers through the main camera, the cameras' image steps, then every canvas's draw
// list. Textures, decoded pictures and laid-out label pictures are cached between frames.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

struct SDL_FPoint;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class Camera;
class FontLibrary;
class MeshRenderer;
class Graphic;
class Image;
class Text;
class VertexHelper;
class Texture2D;
struct UiDrawItem;
struct UiCanvasBatch;

class Painter {
public:
    Painter(SDL_Renderer* renderer, std::shared_ptr<FontLibrary> fonts);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Clears and draws the frame at `width` x `height` pixels.
    void Paint(int width, int height);
    FontLibrary* fonts() const { return fonts_.get(); }

private:
    struct CachedTexture {
        std::weak_ptr<Texture2D> source;  ///< the texture it was made from (addresses get reused)
        SDL_Texture* texture = nullptr;
        unsigned version = 0;
        long lastFrame = 0;
        int scale = 1;        ///< a vector picture's rasterised size over its declared one
        bool failed = false;  ///< reported once; not tried again until the texture changes
    };
    struct CachedMasked {
        std::weak_ptr<Texture2D> picture, mask;
        unsigned pictureVersion = 0, maskVersion = 0;
        int width = 0, height = 0;
        SDL_Texture* texture = nullptr;
        long lastFrame = 0;
        std::string shader;
        std::vector<float> values;  ///< the material's floats it was drawn with
    };
    struct CachedText {
        SDL_Texture* texture = nullptr;
        unsigned version = 0;
        int pixelSize = 0;
        long lastFrame = 0;
    };

    void PaintWorld();
    void PaintMarkers();
    // A mesh renderer's figure, seen through the camera (null: the default view).
    void PaintFigure(const Camera* cam, const MeshRenderer& renderer, float alpha);
    // A line of quads through n points (closed with `loop`), each segment as wide and coloured as
    // its first point.
    void Polyline(int n, bool loop, const std::function<SDL_FPoint(Vector3)>& toScreen,
                  const std::function<Vector3(int)>& point, const std::function<float(int)>& width,
                  const std::function<Color(int)>& color);
    void PaintItem(const UiCanvasBatch& batch, const UiDrawItem& item);
    bool DrawQuads(SDL_Texture* tex, const std::vector<SDL_Vertex>& verts, const std::vector<int>& indices);
    // The texture of a picture; a vector one is rasterised big enough for `scale` screen pixels a
    // picture pixel (at 1, 2 or 4 times its size), once, and again only to grow.
    SDL_Texture* TextureFor(const std::shared_ptr<Texture2D>& t, float scale = 1);
    SDL_Texture* TextTexture(Text* text, float pixelsPerUnit);
    SDL_Texture* LabelTexture(const std::string& label, int pixelSize);
    SDL_Texture* EffectTexture(const Image& image, const UiDrawItem& item, const std::string& shader);
    void PaintOutline(const UiDrawItem& item, const std::vector<SDL_Vertex>& verts, const VertexHelper& mesh,
                      SDL_Texture* tex);
    void Clip(bool clipped, Rect clip);
    void Evict();

    SDL_Renderer* renderer_;
    std::shared_ptr<FontLibrary> fonts_;
    int width_ = 0, height_ = 0;
    long frame_ = 0;
    std::unordered_map<const Texture2D*, CachedTexture> textures_;
    std::unordered_map<int, CachedText> texts_;  ///< by the label's instance id
    std::unordered_map<std::string, CachedTexture> labels_;
    std::unordered_map<int, CachedMasked> masked_;  ///< by the image's instance id
};

}  // namespace engine
