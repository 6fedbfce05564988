// The root of a tree of UI objects drawn together. A root canvas in screen space covers the
// screen: its rectangle is the screen size divided by the scale factor (set by a CanvasScaler).
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Camera.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public UIBehaviour {
public:
    static constexpr const char* kTypeName = "engine.Canvas";

    RenderMode renderMode() const { return renderMode_; }
    void renderMode(RenderMode m) {
        if (renderMode_ == m) return;
        renderMode_ = m;
        Transform::NoteDrawChange();
    }
    Camera* worldCamera() const { return worldCamera_.get(); }
    void worldCamera(Camera* c) {
        worldCamera_ = c;
        Transform::NoteDrawChange();
    }
    float planeDistance() const { return planeDistance_; }
    void planeDistance(float d) { planeDistance_ = d; }
    int sortingOrder() const { return sortingOrder_; }
    void sortingOrder(int o) {
        if (sortingOrder_ == o) return;
        sortingOrder_ = o;
        Transform::NoteDrawChange();
    }
    bool overrideSorting() const { return overrideSorting_; }
    void overrideSorting(bool v) {
        if (overrideSorting_ == v) return;
        overrideSorting_ = v;
        Transform::NoteDrawChange();
    }
    bool pixelPerfect() const { return pixelPerfect_; }
    void pixelPerfect(bool v) { pixelPerfect_ = v; }
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void referencePixelsPerUnit(float v) { referencePixelsPerUnit_ = v; }
    // Canvas units to screen pixels (root canvases; nested ones answer their root's).
    float scaleFactor() const;
    void scaleFactor(float s) { scaleFactor_ = s > 0 ? s : 1; }

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The camera that hit tests use: null for an overlay canvas.
    Camera* eventCamera() const;
    // The screen pixel of a world point on this canvas, and the world point under a screen pixel.
    Vector2 WorldToScreen(Vector3 world) const;
    Vector3 ScreenToWorld(Vector2 screen) const;
    // The nearest enabled canvas on the object or above it.
    static Canvas* Of(const GameObject* go);

    // Runs the pending placement and layout of every canvas now.
    static void ForceUpdateCanvases();

    void OnEnable() override;
    void OnDisable() override;
    unsigned uiRoles() const override { return kCanvas; }

    // Screen-space roots follow the screen: size, scale and position.
    void PlaceOnScreen();

    ENGINE_UI_FIELDS(Canvas, UIBehaviour, renderMode, worldCamera, planeDistance, sortingOrder,
                     overrideSorting, pixelPerfect, referencePixelsPerUnit, scaleFactor)

private:
    Camera* ScreenCamera() const;  ///< the camera of a screen-space-camera root, else null

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    bool pixelPerfect_ = false;
    float referencePixelsPerUnit_ = 100;
    float scaleFactor_ = 1;
};

}  // namespace engine
