/*
 * Plays named animations on numbered tracks, each with a current entry and a queue of followers,
 * and tells listeners when entries complete or end. Update advances each track's current entry,
 * fires what became due and then may promote the first queued entry; Replace is the one place
 * where a current entry gives way to another. Listeners may change tracks from inside a callback,
 * so the code updates its own state before firing, holds entries by local shared pointers and
 * looks tracks up again afterwards.
 */
#include "engine/anim/AnimationState.h"

#include <cmath>

#include "engine/base/Debug.h"

namespace engine {
namespace {

// Sums of frame times land a hair short of a whole duration.
constexpr double kSlack = 1e-6;

}  // namespace

// The entry's weight during a mix, 1 when none runs. At 0.1 s of a 0.4 s mix the share is 0.25; an
// empty entry returns the rest, 0.75, so its weight falls as the mix goes on.
float TrackEntry::Alpha() const {
    if (!mixingFrom_ || !(mixDuration_ > 0)) return 1;
    const float share = static_cast<float>(std::min(1.0, mixTime_ / mixDuration_));
    return empty_ ? 1 - share : share;
}

// Never returns null: an unknown name still gives an entry, flagged missing, so callers can attach
// listeners and queue behind it.
std::shared_ptr<TrackEntry> AnimationState::NewEntry(int trackIndex, const std::string& name, bool loop) {
    auto e = std::make_shared<TrackEntry>();
    e->name_ = name;
    e->track_ = trackIndex;
    e->loop_ = loop;
    const SkeletonAnimationData* a = data_ ? data_->FindAnimation(name) : nullptr;
    if (a) {
        e->duration_ = a->duration;
    } else {
        // Callers wait for its completion (an attack, a death): it completes on the next update.
        e->missing_ = true;
        static const SkeletonData kNoData;
        // Without skeleton data, one static object shared by all states takes the note. The error
        // is logged only when NoteMissing returns true.
        if ((data_ ? *data_ : kNoData).NoteMissing(name)) Debug::LogError("Animation not found: " + name);
    }
    return e;
}

// The entry's own listeners run before those of the whole state. Callers pass a pointer they hold
// locally, so the entry outlives a listener that drops it from its track.
void AnimationState::FireEnd(const std::shared_ptr<TrackEntry>& e) {
    e->End.Invoke(e.get());
    End.Invoke(e.get());
}

void AnimationState::FireComplete(const std::shared_ptr<TrackEntry>& e) {
    e->Complete.Invoke(e.get());
    Complete.Invoke(e.get());
}

// Installs next before firing anything, so listeners already see the new entry. The track
// reference is not used after the first callback, because a listener may erase the track.
void AnimationState::Replace(Track& t, std::shared_ptr<TrackEntry> next, float mixDuration) {
    std::shared_ptr<TrackEntry> old = std::move(t.current);
    t.current = next;
    // Only one outgoing entry is kept per mix: if the old entry was itself still mixing, the one
    // it was replacing ends now.
    if (old && old->mixingFrom_) {
        std::shared_ptr<TrackEntry> from = std::move(old->mixingFrom_);
        FireEnd(from);
    }
    if (!old) return;
    // With a mix, the old entry's End waits until UpdateTrack finishes the mix. Without one, or
    // when the old entry is empty, it ends at once.
    if (mixDuration > 0 && !old->empty_) {
        next->mixingFrom_ = old;
        next->mixDuration_ = mixDuration;
        return;
    }
    FireEnd(old);
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int trackIndex, const std::string& name, bool loop) {
    auto e = NewEntry(trackIndex, name, loop);
    Track& t = tracks_[trackIndex];
    // Queued entries are dropped without an End event, since they never started.
    t.queue.clear();
    Replace(t, e, 0);
    return e;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int trackIndex, const std::string& name, bool loop,
                                                         float delay) {
    Track& t = tracks_[trackIndex];
    // With nothing playing there is no predecessor to wait for, so the delay is ignored and the
    // animation starts now.
    if (!t.current) return SetAnimation(trackIndex, name, loop);
    auto e = NewEntry(trackIndex, name, loop);
    const TrackEntry& last = t.queue.empty() ? *t.current : *t.queue.back();
    if (delay <= 0) {
        // When the last entry's present play ends (a queued one: one whole play).
        const double d = last.missing_ ? 0 : last.duration_;
        // The delay is measured on the predecessor's own time, which keeps growing over loops. A 2
        // s loop at 3 s gives 2 * (1 + 1) = 4, the end of its present round. The slack counts a
        // time just short of a boundary as having reached it, as UpdateTrack does.
        const double at = t.queue.empty() && d > 0 ? d * (std::floor(last.time_ / d + kSlack) + 1) : d;
        delay = static_cast<float>(at);
    }
    e->delay_ = delay;
    t.queue.push_back(e);
    return e;
}

std::shared_ptr<TrackEntry> AnimationState::SetEmptyAnimation(int trackIndex, float mixDuration) {
    // Built without NewEntry, because the empty animation has no data to look up and must not be
    // reported as missing. UpdateTrack never fires Complete for it.
    auto e = std::make_shared<TrackEntry>();
    e->name_ = TrackEntry::kEmptyAnimation;
    e->track_ = trackIndex;
    e->empty_ = true;
    Track& t = tracks_[trackIndex];
    t.queue.clear();
    Replace(t, e, mixDuration);
    return e;
}

void AnimationState::ClearTrack(int trackIndex) {
    auto it = tracks_.find(trackIndex);
    if (it == tracks_.end()) return;
    // The track leaves the map before any End fires, so a listener can start a new animation on
    // the same index without it being erased here.
    Track t = std::move(it->second);
    tracks_.erase(it);
    if (!t.current) return;
    if (auto from = std::move(t.current->mixingFrom_)) FireEnd(from);
    FireEnd(t.current);
}

void AnimationState::ClearTracks() {
    // Works on a copy of the indices because ClearTrack erases from the map, and listeners may add
    // to it.
    std::vector<int> indices;
    for (auto& [i, t] : tracks_) indices.push_back(i);
    for (int i : indices) ClearTrack(i);
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int trackIndex) const {
    auto it = tracks_.find(trackIndex);
    return it == tracks_.end() ? nullptr : it->second.current;
}

std::vector<std::shared_ptr<TrackEntry>> AnimationState::Tracks() const {
    std::vector<std::shared_ptr<TrackEntry>> out;
    for (const auto& [i, t] : tracks_)
        if (t.current) out.push_back(t.current);
    return out;
}

void AnimationState::Update(float delta) {
    const double d = static_cast<double>(delta) * timeScale_;
    // Copied because callbacks may add or erase tracks during the loop. An index added meanwhile
    // waits for the next Update; an erased one is skipped by UpdateTrack.
    std::vector<int> indices;
    for (auto& [i, t] : tracks_) indices.push_back(i);
    for (int i : indices) UpdateTrack(i, d);
}

void AnimationState::UpdateTrack(int index, double delta) {
    auto it = tracks_.find(index);
    if (it == tracks_.end() || !it->second.current) return;
    std::shared_ptr<TrackEntry> e = it->second.current;
    // A callback may replace the entry or clear the track: then this update of it is over.
    auto stillCurrent = [&] {
        auto at = tracks_.find(index);
        return at != tracks_.end() && at->second.current == e;
    };
    // Both time scales apply, the state's in Update and the entry's here, and the mix runs on this
    // scaled time too. The outgoing entry's own time does not advance.
    const double step = delta * e->timeScale_;
    if (e->mixingFrom_) {
        e->mixTime_ += step;
        if (e->mixTime_ + kSlack >= e->mixDuration_) {
            std::shared_ptr<TrackEntry> from = std::move(e->mixingFrom_);
            FireEnd(from);
            if (!stillCurrent()) return;
        }
    }
    e->time_ += step;
    if (e->missing_) {
        // A missing animation completes once, on its first update, whatever its loop flag or the
        // step.
        if (e->completed_ == 0) {
            e->completed_ = 1;
            FireComplete(e);
            if (!stillCurrent()) return;
        }
    } else if (!e->empty_ && e->duration_ > 0) {
        // One long step can finish several rounds: a 0.5 s loop reaching 1.6 s has 3 whole plays
        // and fires Complete until completed_ is 3, while a non-looping entry stops at 1.
        const long whole = static_cast<long>(std::floor(e->time_ / e->duration_ + kSlack));
        const long due = e->loop_ ? whole : std::min(whole, 1L);
        while (e->completed_ < due) {
            ++e->completed_;
            FireComplete(e);
            if (!stillCurrent()) return;
        }
    }
    // The next queued entry starts once its predecessor reached its delay.
    Track& t = tracks_[index];
    // At most one queued entry starts per update, and the time past its delay is not carried over
    // to it.
    if (!t.queue.empty() && e->time_ + kSlack >= t.queue.front()->delay_ &&
        (e->missing_ ? e->completed_ > 0 : true)) {
        std::shared_ptr<TrackEntry> next = t.queue.front();
        t.queue.erase(t.queue.begin());
        Replace(t, next, 0);
    }
}

}  // namespace engine
