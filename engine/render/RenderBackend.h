// Where frames go: a window for people, a picture in memory for screenshots, or nowhere (tests).
// The installed backend draws in the loop's rendering phase (World::SetRenderHook).
#pragma once

#include <memory>
#include <string>

namespace engine {

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual const char* name() const = 0;
    // Draws the current frame.
    virtual void Render() = 0;
    // Writes the last frame drawn as PNG; false (with an error logged) when it can't.
    virtual bool SaveScreenshot(const std::string& path) = 0;
    // Asked once, at Install.
    virtual bool Start() { return true; }

    // Makes `backend` draw this runtime's frames (replacing any other); false when it can't start.
    static bool Install(std::unique_ptr<RenderBackend> backend);
    static RenderBackend* Current();
    static void Uninstall();
};

}  // namespace engine
