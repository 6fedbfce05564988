/*
 * Registers tweeners with the current TweenManager and turns their loop state into the elapsed
 * time and increments that a TweenPlugin needs to write the value.
 */
#include "engine/tween/Tweener.h"

#include "engine/tween/TweenManager.h"

namespace engine {

std::shared_ptr<Tweener> Tweener::Create(std::unique_ptr<detail::TweenPlugin> plugin, float duration) {
    auto t = std::make_shared<Tweener>(std::move(plugin), duration);
    TweenManager::Current().Add(t);
    return t;
}

Tweener::Tweener(std::unique_ptr<detail::TweenPlugin> plugin, float duration) : plugin_(std::move(plugin)) {
    duration_ = duration > 0 ? duration : 0;
}

Tweener::~Tweener() = default;

bool Tweener::Startup() {
    if (!plugin_) return false;
    plugin_->Startup(relative_);
    return true;
}

void Tweener::ApplyAt(double, int, UpdateMode) {
    if (!plugin_) return;
    int loop = ShownLoop();
    bool inverse = loopType_ == LoopType::Yoyo && loop % 2 == 1;
    int increments = loopType_ == LoopType::Incremental ? loop : 0;
    // A tween without length shows its end at once, as 1 of 1 seconds, or its start on a yo-yo's
    // way back.
    if (duration_ <= 0) {
        plugin_->Apply(*this, inverse ? 0.0f : 1.0f, 1.0f, increments);
        return;
    }
    double position = ShownPosition();
    // On a yo-yo's way back, 0.5 seconds into a 2 second loop reads as 1.5, so the ease is
    // mirrored too.
    float elapsed = static_cast<float>(inverse ? duration_ - position : position);
    plugin_->Apply(*this, elapsed, duration_, increments);
}

void Tweener::ReleaseResources() {
    Tween::ReleaseResources();
    plugin_.reset();
}

}  // namespace engine
