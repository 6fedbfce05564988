#include "core/Sequence.h"

#include <algorithm>

void Sequence::SequenceEvent::Invoke(engine::Object* obj) const {
    // By index: an action may add another at this same time.
    for (size_t i = 0; i < events.size(); ++i) {
        Action action = events[i];
        if (action) action(obj);
    }
}

void Sequence::AddEvent(float fireTime, Action action) {
    auto it = std::find_if(originalEvents.begin(), originalEvents.end(),
                           [&](const auto& entry) { return entry.first == fireTime; });
    if (it == originalEvents.end()) {
        auto e = std::make_shared<SequenceEvent>();
        e->fireTime = fireTime;
        originalEvents.emplace_back(fireTime, std::move(e));
        it = originalEvents.end() - 1;
    }
    it->second->events.push_back(std::move(action));
}

void Sequence::CopyTimeline() {
    sequenceEvents = originalEvents;
}

void Sequence::PlaySequence() {
    if (isPlaying_) return;
    CopyTimeline();
    isEnd_ = false;
    isPlaying_ = true;
    timer = 0;
}

void Sequence::Reset() {
    CopyTimeline();
    isEnd_ = false;
    timer = 0;
}

void Sequence::Tick(float timeHeap) {
    if (!isPlaying_) return;
    timer += timeHeap;
    de_list.clear();
    // By index and holding the entry: an action may add to or reset the timeline.
    for (size_t i = 0; i < sequenceEvents.size(); ++i) {
        if (sequenceEvents[i].first > timer) continue;
        std::shared_ptr<SequenceEvent> e = sequenceEvents[i].second;
        e->Invoke(customData());
        de_list.push_back(e->fireTime);
    }
    for (float t : de_list)
        std::erase_if(sequenceEvents, [t](const auto& entry) { return entry.first == t; });
    if (totalTime <= timer) {
        isEnd_ = true;
        isPlaying_ = false;
    }
}
