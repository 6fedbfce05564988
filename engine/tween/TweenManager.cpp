/*
 * Advances the runtime's root tweens from an update hook and drops those that died or were nested
 * in a sequence. Tick and ForEach walk the list by index up to a size taken at the start, so
 * callbacks may append tweens meanwhile. While Tick runs, entries leave only at its end.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

TweenManager::TweenManager() : runtime_(&Runtime::Current()) {
    hook_ = runtime_->AddUpdateHook([this] { Tick(); });
}

TweenManager::~TweenManager() {
    // The hook captures this, so it goes before the members do.
    runtime_->RemoveHook(hook_);
    for (auto& t : tweens_)
        if (!t->isNested()) t->ReleaseResources();
}

TweenManager& TweenManager::Current() {
    return Runtime::Current().Module<TweenManager>();
}

void TweenManager::Add(std::shared_ptr<Tween> tween) {
    tweens_.push_back(std::move(tween));
}

void TweenManager::Tick() {
    float scaled = Time::deltaTime();
    float unscaled = Time::unscaledDeltaTime();
    ticking_ = true;
    // Tweens added while this runs sit past `count` and wait for the next frame.
    for (size_t i = 0, count = tweens_.size(); i < count; ++i) {
        // If a callback makes the vector grow, its shared_ptrs may move but the tweens they own
        // stay put, so this pointer holds.
        Tween* t = tweens_[i].get();
        if (!t->IsPlaying() || t->isNested()) continue;
        float delta = t->isIndependentUpdate() ? unscaled : scaled;
        if (delta > 0) t->Update(delta);
    }
    ticking_ = false;
    Compact();
}

void TweenManager::Compact() {
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) {
        // Tested before IsActive so that a nested tween leaves the list with its callbacks and
        // values intact.
        if (t->isNested()) return true;  // its sequence owns it now
        if (t->IsActive()) return false;
        t->ReleaseResources();
        return true;
    });
}

int TweenManager::ForEach(const std::function<bool(const Tween&)>& match,
                          const std::function<void(Tween&)>& op) {
    int n = 0;
    for (size_t i = 0, count = tweens_.size(); i < count; ++i) {
        std::shared_ptr<Tween> t = tweens_[i];  // op may run callbacks that add or drop tweens
        if (!t->IsActive() || t->isNested() || !match(*t)) continue;
        ++n;
        op(*t);
    }
    // Called from a tween's callback during Tick, erasing here would shift entries under Tick's
    // index and outdate its count.
    if (!ticking_) Compact();
    return n;
}

int TweenManager::ActiveCount() const {
    int n = 0;
    for (auto& t : tweens_)
        if (t->IsActive() && !t->isNested()) ++n;
    return n;
}

int TweenManager::PlayingCount() const {
    int n = 0;
    for (auto& t : tweens_)
        if (t->IsPlaying() && !t->isNested()) ++n;
    return n;
}

}  // namespace engine
