/*
 * Picks the clipboard anew on each call: SDL's once its video subsystem is started, else a string
 * kept in the current runtime. Text set before video starts is not carried over to SDL's.
 */
#include "engine/render/Clipboard.h"

#include <SDL.h>

#include "engine/base/Debug.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

struct InProcessClipboard {
    std::string text;
};

bool SystemClipboardReady() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

}  // namespace

bool Clipboard::SetText(const std::string& text) {
    if (!SystemClipboardReady()) {
        Runtime::Current().Module<InProcessClipboard>().text = text;
        return true;
    }
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Debug::LogError(std::string("Clipboard: ") + SDL_GetError());
        return false;
    }
    return true;
}

std::string Clipboard::GetText() {
    if (!SystemClipboardReady()) return Runtime::Current().Module<InProcessClipboard>().text;
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    // SDL allocates the returned text, so it is freed after the copy.
    SDL_free(text);
    return out;
}

}  // namespace engine
