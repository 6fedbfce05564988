/*
 * Finds the canvas and camera that govern a UI object, converts between world points and screen
 * pixels, and fits screen-space roots to the screen. Lookups climb the parent chain and count only
 * enabled canvases above, so disabling one hands its subtree to the next. Enabling registers the
 * canvas with UiSystem and places a root at once, without waiting for the next update.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiSystem.h"

namespace engine {

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    return root ? root->scaleFactor_ : scaleFactor_;
}

bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) return false;
    return true;
}

// Overwrites the result while climbing, so the outermost enabled canvas wins. With none above, the
// canvas answers itself, so the result is not null.
Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    for (const Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) root = c;
    return const_cast<Canvas*>(root);
}

// Mode and camera are read from the root, so a nested canvas's own settings have no effect here.
// Only world space falls back to the main camera; a ScreenSpaceCamera root without a camera gets
// null and is handled like an overlay.
Camera* Canvas::ScreenCamera() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode_ == RenderMode::ScreenSpaceOverlay) return nullptr;
    Camera* cam = root->worldCamera_.get();
    if (root->renderMode_ == RenderMode::WorldSpace && !cam) cam = Camera::main();
    return cam;
}

Camera* Canvas::eventCamera() const {
    return ScreenCamera();
}

Vector2 Canvas::WorldToScreen(Vector3 world) const {
    if (Camera* cam = ScreenCamera()) {
        Vector3 s = cam->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // Without a camera a world unit is a pixel, which matches PlaceOnScreen centring such a root
    // at half the screen size.
    return {world.x, world.y};
}

Vector3 Canvas::ScreenToWorld(Vector2 screen) const {
    const Canvas* root = rootCanvas();
    Vector3 planePoint = root->transform()->position();
    if (Camera* cam = ScreenCamera()) {
        Vector3 toPlane = planePoint - cam->transform()->position();
        // Depth of the canvas along the view, which ScreenToWorldPoint expects as z. On a canvas
        // that PlaceOnScreen turned with the camera, every pixel then lands on its plane.
        float distance = Vector3::Dot(toPlane, cam->transform()->forward());
        return cam->ScreenToWorldPoint({screen.x, screen.y, distance});
    }
    return {screen.x, screen.y, planePoint.z};
}

Canvas* Canvas::Of(const GameObject* go) {
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) return c;
    return nullptr;
}

void Canvas::ForceUpdateCanvases() {
    UiSystem::Get().Update();
}

void Canvas::OnEnable() {
    UiSystem::Get().Add(this);
    if (isRootCanvas()) PlaceOnScreen();
}

void Canvas::OnDisable() {
    UiSystem::Get().Remove(this);
}

void Canvas::PlaceOnScreen() {
    if (renderMode_ == RenderMode::WorldSpace) return;
    auto* rt = rectTransform();
    if (!rt) return;
    // An enabled scaler overwrites the factor at each placement; otherwise the value set last
    // stays.
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled())
        scaleFactor_ =
            scaler->ComputeScale(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    float w = static_cast<float>(Screen::width());
    float h = static_cast<float>(Screen::height());
    float s = scaleFactor_;
    // In canvas units: 1500 x 2668 pixels at scale 2 make 750 x 1334.
    Vector2 size{w / s, h / s};
    Camera* cam = ScreenCamera();
    Vector3 position{w / 2, h / 2, 0};
    Quaternion rotation;
    float worldScale = s;
    if (cam) {
        // In front of the camera, scaled so that one canvas unit covers `s` pixels.
        Transform* ct = cam->transform();
        position = ct->position() + ct->forward() * planeDistance_;
        rotation = ct->rotation();
        // Two points one pixel apart on the canvas plane; their gap is the world size of a pixel,
        // for example 0.01 at 100 pixels a unit.
        Vector3 a = cam->ScreenToWorldPoint({0, 0, planeDistance_});
        Vector3 b = cam->ScreenToWorldPoint({1, 0, planeDistance_});
        worldScale = s * (b - a).magnitude();
    }
    // Equal anchors make sizeDelta the full size, and the middle pivot makes position the centre.
    // Values are written only when they differ, so placing again on an unchanged screen leaves the
    // rectangle alone.
    if (rt->anchorMin() != Vector2{0, 0}) rt->anchorMin({0, 0});
    if (rt->anchorMax() != Vector2{0, 0}) rt->anchorMax({0, 0});
    if (rt->pivot() != Vector2{0.5f, 0.5f}) rt->pivot({0.5f, 0.5f});
    if (rt->sizeDelta() != size) rt->sizeDelta(size);
    Vector3 scale{worldScale, worldScale, worldScale};
    if (!Approximately(rt->localScale(), scale, 1e-7f)) rt->localScale(scale);
    if (!(rt->localRotation() == rotation)) rt->localRotation(rotation);
    if (!Approximately(rt->position(), position, 1e-5f)) rt->position(position);
}

}  // namespace engine
