// What the canvases draw this frame, in drawing order: per canvas (nested canvases that override
// sorting get their own), each visible graphic with the alpha of its groups and the screen clip
// of the masks above it. The renderer draws it front to back; hit tests walk it back to front.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Camera;
class Canvas;
class Graphic;

struct UiDrawItem {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;  ///< the nearest enabled canvas: its raycaster hit-tests the item
    float alpha = 1;           ///< the product of the canvas groups above
    bool clipped = false;
    Rect clip;               ///< screen pixels, origin lower-left, when clipped
    bool visible = true;     ///< false for a mask's own graphic that isn't shown
    bool facesAway = false;  ///< turned away from the view (about a horizontal axis past 90 degrees)
    // The graphic's local space on screen (pixels, y up): origin + axisX * x + axisY * y.
    Vector2 origin, axisX, axisY;

    Vector2 ToScreen(Vector2 local) const { return origin + axisX * local.x + axisY * local.y; }
    // Whether the screen point lies in the graphic's rectangle.
    bool Contains(Vector2 screenPoint) const;
};

struct UiCanvasBatch {
    Canvas* canvas = nullptr;
    Camera* camera = nullptr;  ///< null for overlay canvases
    std::vector<UiDrawItem> items;
};

class UiDrawList {
public:
    // Builds the list from the enabled canvases (after the UI update pass).
    static std::vector<UiCanvasBatch> Build();
};

// The list kept between frames: built in full, then after moves alone only the placements of
// the nodes that moved (and of those below them) are worked out again, by the same sums.
class KeptDrawList {
public:
    KeptDrawList();
    ~KeptDrawList();
    void Build();
    // False, leaving the list half done, when a root canvas, a transform above one or a camera
    // moved: then it must be built in full.
    bool Refresh();
    const std::vector<UiCanvasBatch>& batches() const { return batches_; }

private:
    struct State;
    std::unique_ptr<State> state_;
    std::vector<UiCanvasBatch> batches_;
};

}  // namespace engine
