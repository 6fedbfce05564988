// Hit-tests the graphics of its canvas. Disabling it switches hit testing off for the whole
// canvas (its nested canvases with raycasters of their own keep theirs).
#pragma once

#include <vector>

#include "engine/ui/EventData.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Canvas;
struct UiCanvasBatch;

class GraphicRaycaster : public UIBehaviour {
public:
    static constexpr const char* kTypeName = "engine.UI.GraphicRaycaster";
    enum class BlockingObjects { None = 0, TwoD = 1, ThreeD = 2, All = 3 };

    bool ignoreReversedGraphics() const { return ignoreReversedGraphics_; }
    void ignoreReversedGraphics(bool v) { ignoreReversedGraphics_ = v; }
    BlockingObjects blockingObjects() const { return blockingObjects_; }
    void blockingObjects(BlockingObjects b) { blockingObjects_ = b; }
    Camera* eventCamera() const;

    // Every hit-test target under the point on canvases whose raycaster is enabled, topmost first.
    static void RaycastAll(const std::vector<UiCanvasBatch>& batches, Vector2 screenPoint,
                           std::vector<RaycastResult>& results);

    ENGINE_UI_FIELDS(GraphicRaycaster, UIBehaviour, ignoreReversedGraphics, blockingObjects)

private:
    bool ignoreReversedGraphics_ = true;
    BlockingObjects blockingObjects_ = BlockingObjects::None;
};

}  // namespace engine
