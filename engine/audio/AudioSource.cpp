/*
 * Keeps a source's playback state on the unscaled clock and mirrors each change to a mixer voice
 * when there is one. Position is derived from startedAt_ or, while paused, from pausedAt_, and
 * never read back from the mixer. The voice is taken on the first Play that gets one, kept through
 * Stop, and given back on destruction.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// A clip this close to its end counts as ended, so frame deltas summed in single precision do
// not keep a voice alive for an extra frame.
constexpr double kEndTolerance = 1e-5;
}  // namespace

AudioSource::AudioSource() {
    AudioClip::RegisterKind();
}

AudioSource::~AudioSource() {
    if (audio_) audio_->ReleaseChannel(channel_);
}

void AudioSource::clip(std::shared_ptr<AudioClip> c) {
    if (c == clip_) return;
    if (playing_) Stop();
    clip_ = std::move(c);
}

void AudioSource::volume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::mute(bool value) {
    mute_ = value;
    ApplyVolume();
}

// With a 2 s clip at 7 s elapsed, startedAt_ moves to 1 s ago, so the source has one second left
// to play.
void AudioSource::loop(bool value) {
    if (value == loop_) return;
    // Leaving a loop lets the turn under way finish.
    if (loop_ && playing_ && !paused_ && clip_ && clip_->length() > 0)
        startedAt_ = Time::unscaledTime() - std::fmod(Elapsed(), static_cast<double>(clip_->length()));
    loop_ = value;
}

void AudioSource::Play() {
    if (!clip_) return;
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("Can not play a disabled audio source (" +
                          (gameObject() ? gameObject()->name() : "") + ")");
        return;
    }
    if (!audio_) audio_ = &AudioSystem::Current();
    // Stays -1 on silent output, where the channel calls do nothing and only the clock runs.
    if (channel_ < 0) channel_ = audio_->AcquireChannel();
    audio_->PlayOn(channel_, *clip_, loop_, mute_ ? 0.0f : volume_);
    playing_ = true;
    paused_ = false;
    startedAt_ = Time::unscaledTime();
}

void AudioSource::Stop() {
    playing_ = paused_ = false;
    if (audio_) audio_->HaltChannel(channel_);
}

void AudioSource::Pause() {
    if (!isPlaying()) return;
    // Must be read before paused_ is set, since Elapsed then returns pausedAt_ itself.
    pausedAt_ = Elapsed();
    paused_ = true;
    audio_->PauseChannel(channel_, true);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    // Paused at 3 s and resumed at clock 10, the start becomes 7, so Elapsed goes on from 3.
    startedAt_ = Time::unscaledTime() - pausedAt_;
    audio_->PauseChannel(channel_, false);
}

bool AudioSource::isPlaying() const {
    return playing_ && !paused_ && !Finished();
}

float AudioSource::time() const {
    if (!playing_ || Finished()) return 0;
    double e = Elapsed();
    double length = clip_->length();
    return static_cast<float>(loop_ && length > 0 ? std::fmod(e, length) : e);
}

double AudioSource::Elapsed() const {
    return paused_ ? pausedAt_ : Time::unscaledTime() - startedAt_;
}

bool AudioSource::Finished() const {
    // Nothing clears playing_ at a natural end; the end is worked out here on each query.
    return !loop_ && (!clip_ || Elapsed() >= clip_->length() - kEndTolerance);
}

void AudioSource::ApplyVolume() {
    if (audio_) audio_->SetChannelVolume(channel_, mute_ ? 0.0f : volume_);
}

void AudioSource::OnEnabledChanged() {
    // Only a live source plays, so a change while playing means it has just gone out.
    if (playing_) Stop();
}

void AudioSource::CopyFieldsFrom(const Component& src, CloneMap& map) {
    detail::CopyFields(*this, static_cast<const AudioSource&>(src), map);
    // VisitFields does not list the clip, so it is assigned here; both sources share one clip
    // object.
    clip_ = static_cast<const AudioSource&>(src).clip_;
}

}  // namespace engine
