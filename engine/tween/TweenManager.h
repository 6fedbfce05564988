// The tweens of one runtime (a Runtime module) and their advance, run by the loop right after
// every Update: scaled tweens by Time::deltaTime, independent ones by Time::unscaledDeltaTime.
// A tween made during the advance (in a callback) first moves in the next frame's.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Runtime;

class TweenManager {
public:
    TweenManager();  // made by Runtime::Module, on the current runtime
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    static TweenManager& Current();

    void Add(std::shared_ptr<Tween> tween);
    // One advance of every playing root tween.
    void Tick();

    // Runs `op` on every live root tween that `match` accepts; answers how many matched.
    int ForEach(const std::function<bool(const Tween&)>& match, const std::function<void(Tween&)>& op);
    int ActiveCount() const;
    int PlayingCount() const;

private:
    void Compact();

    Runtime* runtime_;
    int hook_ = 0;
    bool ticking_ = false;
    std::vector<std::shared_ptr<Tween>> tweens_;  ///< roots in creation order (dead ones until compacted)
};

}  // namespace engine
