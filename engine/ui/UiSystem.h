// The per-runtime state of the UI: the enabled canvases, the update pass that places root
// canvases on the screen and runs pending layouts, and the draw list kept between frames. The pass
// runs after every Update, before each hit test and before drawing.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/UiDrawList.h"

namespace engine {

class Canvas;

class UiSystem {
public:
    static UiSystem& Get();
    UiSystem();
    ~UiSystem();

    // Places root canvases and applies pending layouts; cheap when nothing changed.
    void Update();
    const std::vector<Canvas*>& canvases() const { return canvases_; }
    void Add(Canvas* c);
    void Remove(Canvas* c);

    // The draw list (and hit-test targets) after the update pass, built again only when something
    // it depends on changed since the last build (Transform::drawChanges, the screen size); after
    // moves alone (DrawnMoves) only the moved placements are worked out again, and objects switched
    // off and on again before it looks change nothing.
    // With TINDELS_CHECK_DRAW_LIST=1 in the environment every kept list is compared with a fresh
    // build, and a difference stops the program.
    const std::vector<UiCanvasBatch>& DrawList();
    // Full builds of the kept list, and the times only moved placements were worked out again.
    int drawListBuilds() const { return drawListBuilds_; }
    int drawListRefreshes() const { return drawListRefreshes_; }

private:
    std::vector<Canvas*> canvases_;
    std::vector<Canvas*> roots_;
    KeptDrawList drawList_;
    bool drawListKept_ = false;
    std::uint64_t drawListChanges_ = 0, drawListMoves_ = 0;
    int drawListRefreshes_ = 0;
    int drawListWidth_ = 0, drawListHeight_ = 0;
    int drawListBuilds_ = 0;
    int hook_ = 0;
    bool updating_ = false;
};

// Makes every UI component creatable by name from templates, their enumerations readable by
// name, and sprites and textures loadable. Safe to call more than once.
void RegisterUiComponents();

}  // namespace engine
