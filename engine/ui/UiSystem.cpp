#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

UiSystem& UiSystem::Get() {
    return Runtime::Current().Module<UiSystem>();
}

UiSystem::UiSystem() {
    RegisterUiComponents();
    hook_ = Runtime::Current().AddUpdateHook([this] { Update(); });
}

UiSystem::~UiSystem() = default;

void UiSystem::Add(Canvas* c) {
    if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) canvases_.push_back(c);
}

void UiSystem::Remove(Canvas* c) {
    std::erase(canvases_, c);
}

void UiSystem::Update() {
    if (updating_) return;
    updating_ = true;
    std::vector<Canvas*> roots;
    for (Canvas* c : canvases_)
        if (!c->IsDestroyed() && c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
    for (Canvas* c : roots) c->PlaceOnScreen();
    LayoutRebuilder::RebuildPending();
    updating_ = false;
}

}  // namespace engine
