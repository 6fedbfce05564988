// The tracks of a skeleton stand-in: each plays one named animation (looping or once), may hold
// animations queued after it and fades out to the empty animation. A track entry tells its
// `Complete` (each completed loop, or the end of a single play) and its `End` (when it is
// replaced, faded out or cleared). It advances by what its owner gives it times its TimeScale.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/ui/Event.h"

namespace engine {

class TrackEntry {
public:
    static constexpr const char* kEmptyAnimation = "<empty>";

    const std::string& animationName() const { return name_; }
    int trackIndex() const { return track_; }
    bool loop() const { return loop_; }
    float trackTime() const { return static_cast<float>(time_); }
    float animationEnd() const { return duration_; }  ///< the animation's duration
    float TimeScale() const { return timeScale_; }
    void TimeScale(float s) { timeScale_ = s; }
    bool isEmptyAnimation() const { return empty_; }
    // The fade from the entry it replaced: seconds done and the fade's length.
    float mixTime() const { return static_cast<float>(mixTime_); }
    float mixDuration() const { return mixDuration_; }
    const std::shared_ptr<TrackEntry>& mixingFrom() const { return mixingFrom_; }
    // How strongly it shows: 1, rising from 0 over a fade in; an empty entry shows what it
    // fades from with the rest.
    float Alpha() const;

    Event<TrackEntry*> Complete;
    Event<TrackEntry*> End;

private:
    friend class AnimationState;
    std::string name_;
    int track_ = 0;
    bool loop_ = false;
    bool empty_ = false;
    bool missing_ = false;  ///< the data has no such animation: it completes once, at the next update
    float duration_ = 0;
    float timeScale_ = 1;
    float delay_ = 0;  ///< for a queued entry: its predecessor's time at which it starts
    double time_ = 0;
    long completed_ = 0;
    double mixTime_ = 0;
    float mixDuration_ = 0;
    std::shared_ptr<TrackEntry> mixingFrom_;
};

class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data = nullptr) : data_(std::move(data)) {}

    // Plays at once on the track; the entry it replaces ends.
    std::shared_ptr<TrackEntry> SetAnimation(int trackIndex, const std::string& name, bool loop);
    // Plays after what the track holds: `delay` seconds into the last entry, or (delay <= 0) when
    // its current play ends. On an empty track it plays at once.
    std::shared_ptr<TrackEntry> AddAnimation(int trackIndex, const std::string& name, bool loop,
                                             float delay = 0);
    // Fades what the track plays out over mixDuration seconds; it ends when the fade is over.
    std::shared_ptr<TrackEntry> SetEmptyAnimation(int trackIndex, float mixDuration);
    void ClearTrack(int trackIndex);
    void ClearTracks();
    // Null when the track plays nothing.
    std::shared_ptr<TrackEntry> GetCurrent(int trackIndex) const;
    std::vector<std::shared_ptr<TrackEntry>> Tracks() const;

    float TimeScale() const { return timeScale_; }
    void TimeScale(float s) { timeScale_ = s; }

    // Advances every track by delta times TimeScale, calling completions and ends as they come.
    void Update(float delta);

    // Every entry's notices, after the entry's own.
    Event<TrackEntry*> Complete;
    Event<TrackEntry*> End;

private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::vector<std::shared_ptr<TrackEntry>> queue;
    };
    std::shared_ptr<TrackEntry> NewEntry(int trackIndex, const std::string& name, bool loop);
    void Replace(Track& t, std::shared_ptr<TrackEntry> next, float mixDuration);
    void FireEnd(const std::shared_ptr<TrackEntry>& e);
    void FireComplete(const std::shared_ptr<TrackEntry>& e);
    void UpdateTrack(int index, double delta);

    std::shared_ptr<const SkeletonData> data_;
    std::map<int, Track> tracks_;
    float timeScale_ = 1;
};

}  // namespace engine
