// A blocking box of the desktop for a message the program must show before it has a screen (a
// start that cannot go on). SDL draws it on its own, so it needs no window, scene or renderer.
#pragma once

#include <string>

namespace engine {

class MessageBox {
public:
    // Shows an error box with one button and waits until it is closed. False (with the reason
    // logged) when no display can show it.
    static bool ShowError(const std::string& title, const std::string& message);
};

}  // namespace engine
