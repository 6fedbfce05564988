// Places UI over points of the 3D scene, through the main camera and the canvas size.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

class Camera3DUtils {
public:
    // A new object "anchor" under the UI root (world scale and rotation kept) placed over
    // worldPos, with both axes scaled by canvasWidth / 750; the caller owns it. Null without a
    // main camera.
    static engine::GameObject* GetCanvasPos(engine::Vector3 worldPos);
    // The main camera's viewport point of `point` times the canvas size; (0, 0) without one.
    static engine::Vector2 GetViewportPos(engine::Vector3 point);
};
