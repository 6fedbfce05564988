/*
 * Steps a routine's coroutine, passing its exceptions to the caller, and moves nested routines out
 * of yields.
 */
#include "engine/core/Routine.h"

#include "engine/core/World.h"

namespace engine {

Yield::Yield(Routine&& nested) : kind_(Kind::Nested), nested_(std::make_unique<Routine>(std::move(nested))) {}
Yield::Yield(Yield&&) noexcept = default;
Yield& Yield::operator=(Yield&&) noexcept = default;
Yield::~Yield() = default;

std::unique_ptr<Routine> Yield::TakeNested() {
    return std::move(nested_);
}

bool Routine::MoveNext() {
    if (!h_ || h_.done()) return false;
    // Drops the previous yield, so a resume that ends without yielding leaves no stale one.
    h_.promise().current = Yield();
    h_.resume();
    if (h_.promise().error) {
        // Emptied before the rethrow, so an error is thrown once.
        auto e = std::exchange(h_.promise().error, nullptr);
        std::rethrow_exception(e);
    }
    return !h_.done();
}

bool Coroutine::IsRunning() const {
    return state_ && !state_->finished;
}

}  // namespace engine
