// What the game root keeps from the red-dot manager's start: its per-frame step.
#pragma once

#include <functional>
#include <utility>

namespace RedDotSystem {

class RedDotManagerInitData {
public:
    explicit RedDotManagerInitData(std::function<void()> update) : _update(std::move(update)) {}
    void InvokeUpdate() const {
        if (_update) _update();
    }

private:
    std::function<void()> _update;
};

}  // namespace RedDotSystem
