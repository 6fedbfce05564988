// A developer's camera component: after every rendered frame it looks for pixels in the
// magenta that a missing shader draws and asks for a debug pause for each one found.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Routine.h"

namespace engine {
class Texture2D;
}

class PauseIfPink : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "PauseIfPink";

    std::shared_ptr<engine::Texture2D> renderTexture;  ///< what the camera renders into

    void Start() override {}
    // Watches the end of every frame, once rendering is done, while enabled and active.
    void OnEnable() override;
    void OnDisable() override;
    // Scans the frame just rendered; one pause request per magenta pixel.
    void OnPostRender();

    // The desktop host has no editor to pause: requests are counted for whoever watches.
    int pauseRequests() const { return pauseRequests_; }

    ENGINE_COMPONENT_FIELDS(PauseIfPink, engine::MonoBehaviour, renderTexture)

private:
    static bool Approximately(float a, float b);
    engine::Routine AfterEachFrame();

    engine::Coroutine watch_;
    int pauseRequests_ = 0;
};
