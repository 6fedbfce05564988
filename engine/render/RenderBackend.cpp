/*
 * Keeps the current runtime's one backend and ties it to the world's render hook.
 */
#include "engine/render/RenderBackend.h"

#include "engine/base/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

struct RenderState {
    std::unique_ptr<RenderBackend> backend;
};

RenderState& CurrentRenderState() {
    return Runtime::Current().Module<RenderState>();
}

}  // namespace

bool RenderBackend::Install(std::unique_ptr<RenderBackend> backend) {
    // The old backend goes first, so when the new one can't start none is installed.
    Uninstall();
    if (!backend) return false;
    RegisterUiComponents();
    if (!backend->Start()) {
        Debug::LogError(std::string("Renderer: the ") + backend->name() + " backend can't start");
        return false;
    }
    RenderBackend* raw = backend.get();
    CurrentRenderState().backend = std::move(backend);
    World::Current().SetRenderHook([raw] { raw->Render(); });
    return true;
}

RenderBackend* RenderBackend::Current() {
    return CurrentRenderState().backend.get();
}

void RenderBackend::Uninstall() {
    RenderState& s = CurrentRenderState();
    if (!s.backend) return;
    // The hook holds a raw pointer to the backend, so it is cleared before the backend is
    // destroyed.
    World::Current().SetRenderHook({});
    s.backend.reset();
}

}  // namespace engine
