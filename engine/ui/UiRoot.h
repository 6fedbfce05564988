// The standard UI root of a scene: the camera "UICamera", the canvas "Canvas" drawn through it
// (scaled so that its width is 750 units in portrait) and the "EventSystem" under the canvas.
#pragma once

namespace engine {

class Camera;
class Canvas;
class EventSystem;

struct UiRoot {
    Canvas* canvas = nullptr;
    Camera* camera = nullptr;
    EventSystem* eventSystem = nullptr;

    static UiRoot Create();
};

}  // namespace engine
