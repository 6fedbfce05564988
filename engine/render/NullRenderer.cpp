#include "engine/render/NullRenderer.h"

#include "engine/base/Debug.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void NullRenderer::Render() {
    UiSystem::Get().Update();
    ++frames_;
}

bool NullRenderer::SaveScreenshot(const std::string& path) {
    Debug::LogError("Renderer: the null backend draws nothing; no screenshot at " + path);
    return false;
}

}  // namespace engine
