// A timeline of actions keyed by fire time in seconds, played in runs of totalTime. The owner
// ticks it from its own per-frame step. Due actions fire in the order their times were first
// registered, not in time order.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

class Sequence {
public:
    using Action = std::function<void(engine::Object*)>;

    Sequence() = default;
    // Assigning a fresh timeline clears this one and keeps its storage.
    Sequence(const Sequence&) = default;
    Sequence& operator=(const Sequence&) = default;
    virtual ~Sequence() = default;
    // Subclasses register their actions and set totalTime here.
    virtual void InitSequence() {}

    // Actions at the same fire time (exactly) share one entry. One added while playing at a time
    // not yet fired fires in this run; one at a new time waits for the next run.
    void AddEvent(float fireTime, Action action);
    static constexpr size_t kTypicalActions = 8;  ///< a whole attack's actions
    // Room for `actions` actions at distinct times, so a later build and run take none.
    void Reserve(size_t actions);
    void SetCustomData(engine::Object* data) { customData_.reset(data); }
    engine::Object* customData() const { return customData_.get(); }

    // Starts a run from 0 unless one is in progress.
    void PlaySequence();
    // Fires what is due and ends the run once totalTime is reached. An action that throws stops
    // the tick; what fired in it stays due and fires again on the next tick.
    void Tick(float timeHeap);
    // Restarts the timeline without touching isPlaying.
    void Reset();
    // The run ends on the next tick, which first fires everything still due.
    void ForceEnd() { timer = totalTime; }
    float GetTimerCount() const { return timer; }

    bool isEnd() const { return isEnd_; }
    bool isPlaying() const { return isPlaying_; }

    float totalTime = 0;  ///< seconds in a run

private:
    void CopyTimeline();
    // Every action at fireTime, in the order added, including any added while they run.
    void Invoke(float fireTime);

    std::vector<std::pair<float, Action>> actions_;  ///< (fire time, action) in the order added
    std::vector<float> fireTimes_;                   ///< distinct fire times in registration order
    std::vector<float> pending_;                     ///< this run's fire times not fired yet
    std::vector<float> de_list;
    float timer = 0;
    bool isEnd_ = false;
    bool isPlaying_ = false;
    engine::Ref<engine::Object> customData_;
};
