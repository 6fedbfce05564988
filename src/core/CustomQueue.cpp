/*
 * Runs timed actions off an accumulated clock: AddEvent appends an entry and starts the clock,
 * Update fires and marks what is due, and the list shrinks only through DelEvent or ClearCache.
 */
#include "core/CustomQueue.h"

void CustomQueue::AddEvent(float eventTime, std::function<void()> customEvent) {
    auto e = std::make_shared<Event>();
    e->eventTime = eventTime;
    e->customEvent = std::move(customEvent);
    eventCache.push_back(std::move(e));
    isPlaying_ = true;
}

void CustomQueue::Update(float deltaTime) {
    if (!isPlaying_) return;
    queueTimer_ += deltaTime;
    for (size_t i = 0; i < eventCache.size(); ++i) {
        std::shared_ptr<Event> e = eventCache[i];
        if (e->isDirty || e->eventTime > queueTimer_) continue;
        e->Invoke();
        e->isDirty = true;
    }
}

void CustomQueue::DelEvent() {
    // Walking from the back keeps the indices still to visit valid after an erase.
    for (size_t i = eventCache.size(); i-- > 0;)
        if (eventCache[i]->isDirty) eventCache.erase(eventCache.begin() + static_cast<std::ptrdiff_t>(i));
    if (eventCache.empty()) {
        queueTimer_ = 0;
        isPlaying_ = false;
    }
}
