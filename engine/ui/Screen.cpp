#include "engine/ui/Screen.h"

#include "engine/core/Runtime.h"

namespace engine {
namespace {

struct ScreenState {
    int width = 1080;
    int height = 1920;
};

ScreenState& State() {
    return Runtime::Current().Module<ScreenState>();
}

}  // namespace

int Screen::width() {
    return State().width;
}
int Screen::height() {
    return State().height;
}
float Screen::dpi() {
    return 326.0f;
}

void Screen::SetResolution(int width, int height) {
    ScreenState& s = State();
    s.width = width > 0 ? width : 1;
    s.height = height > 0 ? height : 1;
}

}  // namespace engine
