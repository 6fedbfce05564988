// A voice on a scene object: plays one clip at a volume, once or looping, and can be muted.
// Playback time runs on the runtime's unscaled clock whatever the output, so isPlaying and
// time follow the clip's length on the manual clock too; a muted source keeps playing
// silently. Disabling or deactivating it stops it, as does destroying it.
#pragma once

#include <memory>

#include "engine/core/MonoBehaviour.h"

namespace engine {

class AudioClip;
class AudioSystem;

class AudioSource : public Behaviour {
public:
    static constexpr const char* kTypeName = "engine.AudioSource";

    AudioSource();
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // A new clip stops what was playing.
    void clip(std::shared_ptr<AudioClip> c);
    float volume() const { return volume_; }
    void volume(float v);  ///< clamped to 0..1
    bool loop() const { return loop_; }
    void loop(bool value);
    bool mute() const { return mute_; }
    void mute(bool value);

    // From the start of the clip, even when it already plays. Needs a clip and an active,
    // enabled source (a warning otherwise).
    void Play();
    void Stop();
    void Pause();
    void UnPause();

    // Playing and not paused: a clip without loop stops by itself once its length has passed.
    bool isPlaying() const;
    // Seconds into the clip; 0 when stopped.
    float time() const;

    template <class V>
    void VisitFields(V&& v) {
        Behaviour::VisitFields(v);
        v("volume", volume_);
        v("loop", loop_);
        v("mute", mute_);
    }
    template <class V>
    void VisitFields(V&& v) const {
        Behaviour::VisitFields(v);
        v("volume", volume_);
        v("loop", loop_);
        v("mute", mute_);
    }
    std::unique_ptr<Component> NewSameType() const override { return std::make_unique<AudioSource>(); }
    void CopyFieldsFrom(const Component& src, CloneMap& map) override;

protected:
    void OnEnabledChanged() override;

private:
    double Elapsed() const;  ///< since Play, on the unscaled clock, pauses left out
    bool Finished() const;
    void ApplyVolume();

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    bool playing_ = false;  ///< started and not stopped (it may have ended by itself)
    bool paused_ = false;
    double startedAt_ = 0;  ///< unscaled time of position 0
    double pausedAt_ = 0;   ///< position when paused
    AudioSystem* audio_ = nullptr;
    int channel_ = -1;  ///< the mixer voice while it has one
};

}  // namespace engine
