/*
 * Fires callbacks when their time comes, from a list of shared timers kept in a runtime module.
 * Register stamps the start time and appends to that list; the module's update hook calls
 * UpdateAll, which walks it in order. Cancelling sets only a flag, so a finished timer stays
 * listed until the end of the next pass.
 */
#include "engine/core/Timer.h"

#include <exception>
#include <vector>

#include "engine/base/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct TimerSystem {
    std::vector<std::shared_ptr<Timer>> timers;  ///< registration order
    int hook = 0;
    TimerSystem() {
        hook = Runtime::Current().AddUpdateHook([] { Timer::UpdateAll(); });
    }
    ~TimerSystem() {
        if (Runtime::HasCurrent()) Runtime::Current().RemoveHook(hook);
    }
};

}  // namespace

std::shared_ptr<Timer> Timer::Register(float duration, std::function<void()> onComplete, bool isLooped,
                                       bool useRealTime, Object* owner) {
    auto t = std::make_shared<Timer>();
    t->duration_ = duration;
    t->onComplete_ = std::move(onComplete);
    t->isLooped_ = isLooped;
    t->useRealTime_ = useRealTime;
    t->owner_.reset(owner);
    t->hasOwner_ = owner != nullptr;
    t->start_ = t->Now();
    Runtime::Current().Module<TimerSystem>().timers.push_back(t);
    return t;
}

void Timer::CancelAllOf(const Object* owner) {
    if (!owner) return;
    if (auto* system = Runtime::Current().FindModule<TimerSystem>())
        for (auto& t : system->timers)
            if (t->hasOwner_ && t->owner_.get() == owner) t->Cancel();
}

void Timer::CancelAllRegisteredTimers() {
    if (auto* system = Runtime::Current().FindModule<TimerSystem>())
        for (auto& t : system->timers) t->Cancel();
}

double Timer::Now() const {
    return useRealTime_ ? Time::unscaledTime() : Time::time();
}

float Timer::GetTimeElapsed() const {
    // A looped timer of 2 seconds started at 10 with three periods called reads 17 - 10 - 6 = 1 at
    // time 17.
    const double since = Now() - start_;
    return static_cast<float>(isLooped_ ? since - static_cast<double>(periods_) * duration_ : since);
}

void Timer::UpdateAll() {
    auto* system = Runtime::Current().FindModule<TimerSystem>();
    if (!system) return;
    // By index over those registered so far: a callback may register or cancel timers.
    const size_t count = system->timers.size();
    for (size_t i = 0; i < count; ++i) {
        // An own reference, since a callback that registers a timer can make the vector
        // reallocate.
        std::shared_ptr<Timer> t = system->timers[i];
        if (t->isDone()) continue;
        const double since = t->Now() - t->start_;
        // A period counts once it passed whole; a tiny allowance keeps sums of frame times exact.
        const double slack = 1e-9 * (1 + since);
        if (!t->isLooped_) {
            if (since + slack < t->duration_) continue;
            // Set before the call, so the callback already sees isDone(), and a throw doesn't make
            // it fire again next pass.
            t->completed_ = true;
            try {
                if (t->onComplete_) t->onComplete_();
            } catch (const std::exception& e) {
                Debug::LogException(e);
            }
            continue;
        }
        if (!(t->duration_ > 0)) continue;  // a looped timer of no length would call forever
        // One long frame catches up: with a duration of 0.5 and 1.6 elapsed it calls three times.
        // isDone() is asked again each round, so a callback that cancels its timer stops the rest.
        while (!t->isDone() && since + slack >= static_cast<double>(t->periods_ + 1) * t->duration_) {
            ++t->periods_;
            try {
                if (t->onComplete_) t->onComplete_();
            } catch (const std::exception& e) {
                Debug::LogException(e);
            }
        }
    }
    std::erase_if(system->timers, [](const std::shared_ptr<Timer>& t) { return t->isDone(); });
}

}  // namespace engine
