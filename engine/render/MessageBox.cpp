/*
 * Hands both strings to SDL's simple message box and turns its zero-on-success answer into true,
 * logging SDL's reason otherwise.
 */
#include "engine/render/MessageBox.h"

#include <SDL.h>

#include "engine/base/Debug.h"

namespace engine {

bool MessageBox::ShowError(const std::string& title, const std::string& message) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0)
        return true;
    Debug::LogError(std::string("MessageBox: cannot show \"") + title + "\" (" + SDL_GetError() + ")");
    return false;
}

}  // namespace engine
