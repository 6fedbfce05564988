// Sets its root canvas's scale factor from the screen size: constant, or so that a reference
// resolution (750 wide in portrait) fits the screen.
#pragma once

#include "engine/ui/UIBehaviour.h"

namespace engine {

class CanvasScaler : public UIBehaviour {
public:
    static constexpr const char* kTypeName = "engine.UI.CanvasScaler";
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    ScaleMode uiScaleMode() const { return uiScaleMode_; }
    void uiScaleMode(ScaleMode m) { uiScaleMode_ = m; }
    float scaleFactor() const { return scaleFactor_; }
    void scaleFactor(float s) { scaleFactor_ = s; }
    Vector2 referenceResolution() const { return referenceResolution_; }
    void referenceResolution(Vector2 r) { referenceResolution_ = r; }
    ScreenMatchMode screenMatchMode() const { return screenMatchMode_; }
    void screenMatchMode(ScreenMatchMode m) { screenMatchMode_ = m; }
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }  ///< 0 width, 1 height
    void matchWidthOrHeight(float v) { matchWidthOrHeight_ = v; }
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void referencePixelsPerUnit(float v) { referencePixelsPerUnit_ = v; }

    // The scale factor for a screen of w x h pixels.
    float ComputeScale(float w, float h) const;

    ENGINE_UI_FIELDS(CanvasScaler, UIBehaviour, uiScaleMode, scaleFactor, referenceResolution,
                     screenMatchMode, matchWidthOrHeight, referencePixelsPerUnit)

private:
    ScaleMode uiScaleMode_ = ScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1;
    Vector2 referenceResolution_{750, 1334};
    ScreenMatchMode screenMatchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight_ = 0;
    float referencePixelsPerUnit_ = 100;
};

}  // namespace engine
