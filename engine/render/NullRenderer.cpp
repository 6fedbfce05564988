#include "engine/render/NullRenderer.h"

#include "engine/base/Debug.h"
#include "engine/ui/Camera.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void NullRenderer::Render() {
    Camera::RunAllImageSteps();  // nothing is drawn, but effects still see every frame
    UiSystem::Get().Update();
    ++frames_;
}

bool NullRenderer::SaveScreenshot(const std::string& path) {
    Debug::LogError("Renderer: the null backend draws nothing; no screenshot at " + path);
    return false;
}

}  // namespace engine
