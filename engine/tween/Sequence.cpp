/*
 * Plays a timeline of tweens and callbacks as a single tween. Append, Join and Insert turn what
 * they are given into items with a start and an end time, which Startup sorts before the first
 * play. From then on Tween::Goto calls ApplyAt, which compares the new place with playedLoop_ and
 * playedPosition_ and cuts the way between them into stretches of single loops. RunCycle bends
 * such a stretch by the ease, and ApplyTimeline hands it to the nested tweens through their own
 * Goto.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/base/Debug.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {
// Loops crossed in one advance beyond this many are skipped (tiny loops on a long frame).
constexpr int kMaxCyclesPerAdvance = 64;
}  // namespace

std::shared_ptr<Sequence> Sequence::Create() {
    auto s = std::make_shared<Sequence>();
    TweenManager::Current().Add(s);
    return s;
}

Sequence::Sequence() {
    ease_ = Ease::Linear;
}

Sequence::~Sequence() = default;

// A tween has one parent at most and must not have started, because inserting it folds its delay
// and loops into the timeline.
bool Sequence::CanAdd(const std::shared_ptr<Tween>& tween) {
    if (!tween) return false;
    if (startupDone_ || !IsActive()) {
        Debug::LogWarning("Sequence: nothing can be added once the sequence has started or was killed");
        return false;
    }
    if (tween.get() == this || tween->parent_ || !tween->IsActive() || tween->startupDone_) {
        Debug::LogWarning("Sequence: a tween that is nested, killed or already playing cannot be added");
        return false;
    }
    return true;
}

// A tween of 1 second with 3 loops and a delay of 0.5, inserted at 2, gets start 2.5 and end 5.5.
// Once parent_ is set, the tween ignores direct calls of Kill, Complete, Pause and Play.
void Sequence::DoInsert(double at, std::shared_ptr<Tween> tween) {
    tween->parent_ = this;
    // A nested tween's delay becomes an offset; endless loops cannot nest.
    at += tween->delay_;
    tween->delay_ = tween->elapsedDelay_ = 0;
    tween->delayComplete_ = true;
    // An endless tween has loops_ at -1, which would put its end before its start below.
    if (tween->loops_ < 0) tween->loops_ = 1;
    lastInsert_ = at;
    double end = at + static_cast<double>(tween->duration_) * tween->loops_;
    items_.push_back({std::move(tween), {}, at, end});
    duration_ = std::max(duration_, static_cast<float>(end));
}

std::shared_ptr<Sequence> Sequence::Append(std::shared_ptr<Tween> tween) {
    if (CanAdd(tween)) DoInsert(duration_, std::move(tween));
    return Me(shared_from_this());
}

std::shared_ptr<Sequence> Sequence::Join(std::shared_ptr<Tween> tween) {
    if (CanAdd(tween)) DoInsert(lastInsert_, std::move(tween));
    return Me(shared_from_this());
}

std::shared_ptr<Sequence> Sequence::Insert(float atPosition, std::shared_ptr<Tween> tween) {
    if (CanAdd(tween)) DoInsert(std::max(0.0f, atPosition), std::move(tween));
    return Me(shared_from_this());
}

std::shared_ptr<Sequence> Sequence::AppendInterval(float seconds) {
    // No item is stored: with a duration of 2, an interval of 0.5 makes the next Append start at
    // 2.5.
    if (!startupDone_ && seconds > 0) duration_ += seconds;
    return Me(shared_from_this());
}

std::shared_ptr<Sequence> Sequence::PrependInterval(float seconds) {
    if (startupDone_ || seconds <= 0) return Me(shared_from_this());
    for (Item& it : items_) {
        it.start += seconds;
        it.end += seconds;
    }
    // Keeps a later Join level with the tween that has just moved.
    lastInsert_ += seconds;
    duration_ += seconds;
    return Me(shared_from_this());
}

std::shared_ptr<Sequence> Sequence::AppendCallback(TweenCallback callback) {
    return InsertCallback(duration_, std::move(callback));
}

std::shared_ptr<Sequence> Sequence::InsertCallback(float atPosition, TweenCallback callback) {
    if (startupDone_ || !callback) return Me(shared_from_this());
    double at = std::max(0.0f, atPosition);
    // Start equals end, and lastInsert_ stays as it was, so a Join after a callback still lines up
    // with the last tween.
    items_.push_back({nullptr, std::move(callback), at, at});
    duration_ = std::max(duration_, static_cast<float>(at));
    return Me(shared_from_this());
}

bool Sequence::Startup() {
    // ApplyTimeline stops at the first item that starts beyond its goal, so the items must be in
    // order of start; the stable sort keeps items with equal starts in the order they were added.
    std::stable_sort(items_.begin(), items_.end(),
                     [](const Item& a, const Item& b) { return a.start < b.start; });
    return true;
}

// With a duration of 2, going from 1.5 to 4.5 plays 1.5 to 2 in loop 0, 0 to 2 in loop 1 and 0 to
// 0.5 in loop 2.
void Sequence::ApplyAt(double, int, UpdateMode mode) {
    int loop = ShownLoop();
    double position = ShownPosition();
    if (loop < playedLoop_ || (loop == playedLoop_ && position < playedPosition_)) {
        // A jump back (a rewind): sweep the timeline back to the new place.
        RunCycle(loop, loop == playedLoop_ ? playedPosition_ : duration_, position, mode);
    } else if (loop == playedLoop_) {
        RunCycle(loop, playedPosition_, position, mode);
    } else {
        // Finish the loop on show, play the whole loops crossed, then start the new one.
        RunCycle(playedLoop_, playedPosition_, duration_, mode);
        // Going from loop 0 to loop 100, k starts at 36. A callback may kill the sequence midway,
        // hence the IsActive checks.
        for (int k = std::max(playedLoop_ + 1, loop - kMaxCyclesPerAdvance); k < loop && IsActive(); ++k) {
            StartLoop();
            RunCycle(k, 0, duration_, mode);
        }
        if (IsActive()) {
            StartLoop();
            RunCycle(loop, 0, position, mode);
        }
    }
    playedLoop_ = loop;
    playedPosition_ = position;
}

void Sequence::StartLoop() {
    // Yo-yo loops turn round where they are; the others start again from the start values.
    if (loopType_ != LoopType::Yoyo) Rewind();
}

// Odd yo-yo loops mirror the position before the ease: with a duration of 2 and a linear ease, 0
// to 0.5 becomes 2 to 1.5. An ease that swings back can also make the timeline run backwards
// within a loop.
void Sequence::RunCycle(int loopIndex, double from, double to, UpdateMode mode) {
    bool reversed = loopType_ == LoopType::Yoyo && loopIndex % 2 == 1;
    auto timeline = [&](double p) {
        double q = reversed ? duration_ - p : p;
        return duration_ > 0 ? duration_ * static_cast<double>(EaseAt(static_cast<float>(q), duration_))
                             : 0.0;
    };
    ApplyTimeline(timeline(from), timeline(to), mode);
    fresh_ = false;
}

void Sequence::ApplyTimeline(double from, double to, UpdateMode mode) {
    bool callbacks = mode == UpdateMode::Update;
    if (to >= from) {
        for (size_t i = 0; i < items_.size() && IsActive(); ++i) {
            Item& it = items_[i];
            if (it.start > to) break;
            if (!it.tween) {
                // A callback at 1 runs on the way from 0.5 to 1, but not again from 1 to 1.5.
                // fresh_ lets one at the very start of a loop run too.
                if (callbacks && (it.start > from || (fresh_ && it.start == from))) Call(it.callback);
                continue;
            }
            if (it.end < from || (it.end == from && !fresh_)) continue;
            // A tween from 1 to 3 gets 2, its full length, when the timeline jumps to 5, so a long
            // frame still leaves it on its end value.
            it.tween->Goto(std::clamp(to - it.start, 0.0, it.end - it.start), mode);
        }
        return;
    }
    // Going back, the last items come first, so where two tweens write the same property the
    // earlier one has the final say.
    for (size_t i = items_.size(); i-- > 0 && IsActive();) {
        Item& it = items_[i];
        if (it.start > from || it.end < to) continue;
        if (!it.tween) {
            if (callbacks && it.start < from) Call(it.callback);
            continue;
        }
        it.tween->Goto(std::clamp(to - it.start, 0.0, it.end - it.start), mode);
    }
}

// Tweens that have not started are left out, since Goto would start them up too early. Going back
// to 0 also lets a nested tween of non-zero length report its completion again in the next loop.
void Sequence::Rewind() {
    for (size_t i = items_.size(); i-- > 0;)
        if (items_[i].tween && items_[i].tween->startupDone_) items_[i].tween->Goto(0, UpdateMode::Goto);
    fresh_ = true;
}

void Sequence::DespawnNested(bool callbacks) {
    for (Item& it : items_)
        if (it.tween) it.tween->Despawn(callbacks);
}

void Sequence::ReleaseResources() {
    Tween::ReleaseResources();
    for (Item& it : items_)
        if (it.tween) it.tween->ReleaseResources();
    // Comes last, as the loop above still needs the items; it drops the timeline's callbacks and
    // its hold on the nested tweens.
    items_.clear();
}

}  // namespace engine
