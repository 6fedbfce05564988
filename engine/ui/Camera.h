// A camera: what part of the world reaches the screen. Orthographic (the UI and 2D views) or
// perspective; Y up, looking along its forward axis. Screen points are pixels from the
// lower-left corner, z the distance in front of the camera.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiFields.h"

namespace engine {

class Material;

class Camera : public MonoBehaviour {
public:
    static constexpr const char* kTypeName = "engine.Camera";
    enum class ClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

    // The first enabled camera tagged "MainCamera"; null when none.
    static Camera* main();
    static const std::vector<Camera*>& allCameras();

    bool orthographic() const { return orthographic_; }
    void orthographic(bool v) {
        if (orthographic_ == v) return;
        orthographic_ = v;
        Transform::NoteDrawChange();
    }
    float orthographicSize() const { return orthographicSize_; }  ///< half the view height in world units
    void orthographicSize(float v) {
        if (orthographicSize_ == v) return;
        orthographicSize_ = v;
        Transform::NoteDrawChange();
    }
    float fieldOfView() const { return fieldOfView_; }  ///< vertical, degrees
    void fieldOfView(float v) {
        if (fieldOfView_ == v) return;
        fieldOfView_ = v;
        Transform::NoteDrawChange();
    }
    float nearClipPlane() const { return nearClipPlane_; }
    void nearClipPlane(float v) { nearClipPlane_ = v; }
    float farClipPlane() const { return farClipPlane_; }
    void farClipPlane(float v) { farClipPlane_ = v; }
    float depth() const { return depth_; }
    void depth(float v) {
        if (depth_ == v) return;
        depth_ = v;
        Transform::NoteDrawChange();
    }
    Color backgroundColor() const { return backgroundColor_; }
    void backgroundColor(Color c) { backgroundColor_ = c; }
    ClearFlags clearFlags() const { return clearFlags_; }
    void clearFlags(ClearFlags f) { clearFlags_ = f; }
    int cullingMask() const { return cullingMask_; }  ///< the layers it draws, one bit a layer
    void cullingMask(int m) { cullingMask_ = m; }
    // Kept for the game to switch; our backends always draw at the screen's resolution.
    bool allowDynamicResolution() const { return allowDynamicResolution_; }
    void allowDynamicResolution(bool v) { allowDynamicResolution_ = v; }

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    // The ray from the near plane through a screen point (its z is ignored), along the view.
    Ray ScreenPointToRay(Vector3 screen) const;

    // Image steps (post-image effects) run after the camera has drawn a frame, with that frame
    // as source and the screen as target. A step answers the material to draw the frame
    // through, or null to pass it on unchanged (our backends draw every frame as it is, so the
    // answer only tells tests what a step asked for). They belong to the camera: they go with it.
    using ImageStep = std::function<std::shared_ptr<Material>()>;
    int AddImageStep(ImageStep step);  ///< answers the handle that removes it
    void RemoveImageStep(int handle);
    size_t imageStepCount() const { return imageSteps_.size(); }
    // Runs this camera's steps in the order added; a step may add or remove steps meanwhile.
    std::vector<std::shared_ptr<Material>> RunImageSteps();
    // Every backend calls this once per rendered frame, after the scene is drawn: the steps of
    // every enabled camera, by depth (equal depths in enabling order).
    static void RunAllImageSteps();

    void OnEnable() override;
    void OnDisable() override;
    void OnValidate() {}

    ENGINE_UI_FIELDS(Camera, MonoBehaviour, orthographic, orthographicSize, fieldOfView, nearClipPlane,
                     farClipPlane, depth, backgroundColor, clearFlags, cullingMask, allowDynamicResolution)

private:
    float PixelsPerUnitAt(float distance) const;

    bool orthographic_ = true;
    float orthographicSize_ = 5;
    float fieldOfView_ = 60;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000;
    float depth_ = 0;
    Color backgroundColor_{0.19f, 0.30f, 0.47f, 1};
    ClearFlags clearFlags_ = ClearFlags::SolidColor;
    int cullingMask_ = -1;
    bool allowDynamicResolution_ = false;
    std::vector<std::pair<int, ImageStep>> imageSteps_;
    int nextImageStep_ = 1;
};

}  // namespace engine
