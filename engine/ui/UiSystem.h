// The per-runtime state of the UI: the enabled canvases and the update pass that places root
// canvases on the screen and runs pending layouts. The pass runs after every Update, before each
// hit test and before drawing.
#pragma once

#include <vector>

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

private:
    std::vector<Canvas*> canvases_;
    int hook_ = 0;
    bool updating_ = false;
};

// Makes every UI component creatable by name from templates, their enumerations readable by
// name, and sprites and textures loadable. Safe to call more than once.
void RegisterUiComponents();

}  // namespace engine
