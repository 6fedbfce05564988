#include "core/Sequence.h"

#include <algorithm>

void Sequence::Invoke(float fireTime) {
    // By index and on a copy: an action may add another at this same time.
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (actions_[i].first != fireTime) continue;
        Action action = actions_[i].second;
        if (action) action(customData());
    }
}

void Sequence::AddEvent(float fireTime, Action action) {
    // Room for a whole attack in one go, so a timeline's first build grows no vector step by step.
    if (actions_.capacity() == 0) Reserve(kTypicalActions);
    if (std::find(fireTimes_.begin(), fireTimes_.end(), fireTime) == fireTimes_.end())
        fireTimes_.push_back(fireTime);
    actions_.emplace_back(fireTime, std::move(action));
}

void Sequence::Reserve(size_t actions) {
    actions_.reserve(actions);
    fireTimes_.reserve(actions);
    pending_.reserve(actions);
    de_list.reserve(actions);
}

void Sequence::CopyTimeline() {
    pending_.assign(fireTimes_.begin(), fireTimes_.end());
    de_list.reserve(fireTimes_.size());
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
    // By index: an action may add to or reset the timeline.
    for (size_t i = 0; i < pending_.size(); ++i) {
        const float fireTime = pending_[i];
        if (fireTime > timer) continue;
        Invoke(fireTime);
        de_list.push_back(fireTime);
    }
    for (float t : de_list) std::erase(pending_, t);
    if (totalTime <= timer) {
        isEnd_ = true;
        isPlaying_ = false;
    }
}
