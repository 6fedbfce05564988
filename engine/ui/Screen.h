// The size of the screen (the window's client area or the offscreen picture) in pixels.
// Backends set it; without one it reads the portrait phone size 1080 x 1920.
#pragma once

namespace engine {

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    // Called by the backend when the drawable size changes (and by tests).
    static void SetResolution(int width, int height);
};

}  // namespace engine
