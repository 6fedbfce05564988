/*
 * Holds the screen size as a module of the current Runtime, which the getters and SetResolution
 * share.
 */
#include "engine/ui/Screen.h"

#include "engine/core/Runtime.h"

namespace engine {
namespace {

struct ScreenState {
    int width = 1080;
    int height = 1920;
};

ScreenState& CurrentScreenState() {
    return Runtime::Current().Module<ScreenState>();
}

}  // namespace

int Screen::width() {
    return CurrentScreenState().width;
}
int Screen::height() {
    return CurrentScreenState().height;
}
float Screen::dpi() {
    return 326.0f;
}

void Screen::SetResolution(int width, int height) {
    ScreenState& s = CurrentScreenState();
    // A zero or negative size becomes 1, so dividing by it stays defined.
    s.width = width > 0 ? width : 1;
    s.height = height > 0 ? height : 1;
}

}  // namespace engine
