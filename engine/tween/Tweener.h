// A tween of one value, read and written through a getter and a setter (DOTween::To and the
// shortcuts make them). The start value is read when the tweener first plays.
#pragma once

#include <memory>

#include "engine/tween/Tween.h"

namespace engine {

namespace detail {
// How a tweener reads, computes and writes its kind of value.
class TweenPlugin {
public:
    virtual ~TweenPlugin() = default;
    // Reads the start value; with relative, the end value is an offset from it.
    virtual void Startup(bool relative) = 0;
    // Writes the value `elapsed` seconds into a loop of `duration` (already turned round on a
    // yo-yo's way back), after `increments` whole loops of incremental looping.
    virtual void Apply(const Tween& tween, float elapsed, float duration, int increments) = 0;
};
}  // namespace detail

class Tweener : public TweenOf<Tweener> {
public:
    // A tweener owned by the current runtime's TweenManager; it plays from the next tween pass.
    static std::shared_ptr<Tweener> Create(std::unique_ptr<detail::TweenPlugin> plugin, float duration);

    Tweener(std::unique_ptr<detail::TweenPlugin> plugin, float duration);
    ~Tweener() override;

protected:
    bool Startup() override;
    void ApplyAt(double prevPosition, int prevLoops, UpdateMode mode) override;
    void ReleaseResources() override;

private:
    std::unique_ptr<detail::TweenPlugin> plugin_;
};

}  // namespace engine
