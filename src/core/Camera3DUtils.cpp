/*
 * Converts a scene point to canvas units in two ways: GetCanvasPos measures from the screen's
 * centre, GetViewportPos from the viewport's origin. Both take the canvas size from UIMgr.
 */
#include "core/Camera3DUtils.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Screen.h"
#include "ui/UIMgr.h"

engine::GameObject* Camera3DUtils::GetCanvasPos(engine::Vector3 worldPos) {
    engine::Camera* camera = engine::Camera::main();
    // Tested before the anchor is created, so a missing camera leaves no stray object behind.
    if (!camera) return nullptr;
    UIMgr* ui = UIMgr::Instance();
    engine::GameObject* anchor = engine::GameObject::Create("anchor");
    if (ui->UIRoot) anchor->transform()->SetParent(ui->UIRoot->transform(), true);
    engine::Vector3 screen = camera->WorldToScreenPoint(worldPos);
    float s = ui->canvasWidth / 750.0f;
    float halfW = static_cast<float>(engine::Screen::width() / 2);
    float halfH = static_cast<float>(engine::Screen::height() / 2);
    // With a screen and canvas 1080 wide, s is 1.44 and screen x 900 becomes (900 - 540) / 1.44 =
    // 250.
    anchor->transform()->localPosition(engine::Vector3((screen.x - halfW) / s, (screen.y - halfH) / s, 0));
    return anchor;
}

engine::Vector2 Camera3DUtils::GetViewportPos(engine::Vector3 point) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return {0, 0};
    UIMgr* ui = UIMgr::Instance();
    engine::Vector3 viewport = camera->WorldToViewportPoint(point);
    return {viewport.x * ui->canvasWidth, viewport.y * ui->canvasHeight};
}
