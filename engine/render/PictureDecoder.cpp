/*
 * Decodes a texture's encoded bytes through SDL_image and returns them in one pixel layout,
 * RGBA32, whatever format came in.
 */
#include "engine/render/PictureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/ui/Texture2D.h"

namespace engine {

SDL_Surface* DecodePicture(const Texture2D& t, int width, int height, std::string* error) {
    auto fail = [&](std::string why) -> SDL_Surface* {
        if (error) *error = std::move(why);
        return nullptr;
    };
    if (t.encoded().empty()) return fail("no file bytes");
    SDL_RWops* rw = SDL_RWFromConstMem(t.encoded().data(), static_cast<int>(t.encoded().size()));
    if (!rw) return fail(SDL_GetError());
    SDL_Surface* s = nullptr;
    if (t.isVector()) {
        // One missing dimension drops both: 200 by 0 gives the declared size.
        if (width <= 0 || height <= 0) {
            width = t.width();
            height = t.height();
        }
        s = IMG_LoadSizedSVG_RW(rw, width, height);
        // The sized SVG loader leaves the stream open; IMG_Load_RW below closes it itself, because
        // of its 1.
        SDL_RWclose(rw);
    } else {
        s = IMG_Load_RW(rw, 1);
    }
    if (!s) return fail(IMG_GetError());
    if (s->format->format == SDL_PIXELFORMAT_RGBA32) return s;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) return fail(SDL_GetError());
    return rgba;
}

}  // namespace engine
