// A backend that draws nothing: the UI still lays itself out and the cameras' image steps
// run each frame. For tests and the headless program.
#pragma once

#include "engine/render/RenderBackend.h"

namespace engine {

class NullRenderer : public RenderBackend {
public:
    const char* name() const override { return "null"; }
    void Render() override;
    bool SaveScreenshot(const std::string& path) override;
    long framesRendered() const { return frames_; }

private:
    long frames_ = 0;
};

}  // namespace engine
