// Turns a texture's file bytes into pixels: PNG and JPEG at their own size, SVG rasterised at the
// size asked (its declared size when none is). The one decoder of pictures, for the renderers and
// for checks that run without a display.
#pragma once

#include <string>

struct SDL_Surface;

namespace engine {

class Texture2D;

// A new RGBA surface the caller frees, or null with the reason in `error`. `width` and `height`
// only matter for a vector picture; 0 keeps its declared size.
SDL_Surface* DecodePicture(const Texture2D& texture, int width = 0, int height = 0,
                           std::string* error = nullptr);

}  // namespace engine
