/*
 * Plays music and effects by name through a queue. A play call puts an entry in pending_, starting
 * a load if held_ has no clip ready; Answer hands the loaded clip to the plays that wait for it,
 * and RunPending, at the start of a frame, passes ready plays to Deliver, which picks the audio
 * source. So nothing asked for by name sounds in the frame of its call. Update moves the music
 * fade and clears away finished voices.
 */
#include "ui/SoundMgr.h"

#include <algorithm>

#include "battle/BattleTrace.h"
#include "boot/AssetsLoaderMgr.h"
#include "core/LogMgr.h"
#include "engine/assets/Bundles.h"
#include "engine/base/Debug.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

void SoundMgr::Awake() {
    MonoSingleton<SoundMgr>::Awake();
    bgmSource = gameObject()->AddComponent<engine::AudioSource>();
    bgmSource->mute(_isBgmMute);
    soundSource = gameObject()->AddComponent<engine::AudioSource>();
    soundSource->mute(_isSountMute);
    SetUpSoldierSoundTrack();
    pending_.reserve(kPendingReserve);
    running_.reserve(kPendingReserve);
    // Plays run where the loader's callbacks did, at the start of the next frame: right after the
    // asset facility's pump (set up first, so its hook runs before this one).
    engine::Bundles::IsPacked();
    // The hook holds a bare this, so OnDestroy has to remove it before the object goes.
    frameHook_ = engine::Runtime::Current().AddFrameStartHook([this] { RunPending(); });
}

void SoundMgr::OnDestroy() {
    if (engine::Runtime::HasCurrent()) engine::Runtime::Current().RemoveHook(frameHook_);
}

// Two sources per group allow two sounds of a group at once, eight over the four groups; Deliver
// drops a third instead of cutting one off.
void SoundMgr::SetUpSoldierSoundTrack() {
    for (SoldierGroupType group : {SoldierGroupType::Near, SoldierGroupType::Remote, SoldierGroupType::Mount,
                                   SoldierGroupType::Machine}) {
        auto& voices = soldierSoundTracks[group];
        voices.clear();
        for (int i = 0; i < 2; ++i) voices.push_back(gameObject()->AddComponent<engine::AudioSource>());
    }
}

// Changes file_path in place. SOUND_PATH may stand anywhere in the text, so a second call on a
// finished path adds nothing.
void SoundMgr::CheckAAddRootPath(std::string& file_path) {
    if (file_path.find(SOUND_PATH) == std::string::npos) file_path = SOUND_PATH + file_path;
}

void SoundMgr::LoadAudioClip(const std::string& file_path,
                             std::function<void(std::shared_ptr<engine::AudioClip>)> cb) {
    AssetsLoaderMgr::Instance()->LoadAudioClipAsync(AssetsLoaderMgr::GetLoadPath(file_path), std::move(cb));
}

// Queues one play. A held, loaded clip with no load under way is used as it is and its play gets
// load 0; otherwise the play carries the number of the load it waits for. Say three plays of a new
// name in frame 10 share load 1: if that is still unanswered in frame 11, a play there starts load
// 2.
void SoundMgr::PlayByName(PlayKind kind, const std::string& name, float volume, bool loop,
                          SoldierGroupType track, LoopDone done) {
    auto it = held_.find(name);
    HeldClip* held = it == held_.end() ? nullptr : &it->second;
    const long frame = static_cast<long>(engine::Time::frameCount());
    // A clip whose data went back to loading waits in the loader's chain again.
    if (held && held->inFlight == 0 && held->clip &&
        held->clip->loadState() == engine::AudioDataLoadState::Loaded) {
        pending_.push_back({kind, held, held->clip, volume, loop, track, 0, frame, std::move(done)});
        return;
    }
    if (!held) {
        // Queued plays and load callbacks keep this pointer, so the entry must stay in held_, at
        // the same address, while they are open.
        held = &held_[name];
        held->path = name;
        CheckAAddRootPath(held->path);
    }
    // Plays of one frame share the load its first one started; a later frame asks again, so a
    // load that never answers silences no more than its frame.
    if (held->inFlight == 0 || held->lastLoadFrame != frame) {
        ++held->loads;
        ++held->inFlight;
        held->lastLoadFrame = frame;
        engine::Ref<SoundMgr> self = this;
        // held points into the manager's own map, so self is tested before Answer touches it. The
        // load number is copied because held->loads may have moved on when the answer comes.
        LoadAudioClip(held->path, [self, held, load = held->loads](std::shared_ptr<engine::AudioClip> clip) {
            if (SoundMgr* mgr = self.get()) mgr->Answer(held, load, std::move(clip));
            // else the manager went away while the clip loaded, and its plays with it
        });
    }
    // Answer fills in only plays already queued, so this relies on the loader calling back after
    // this function has returned.
    pending_.push_back({kind, held, nullptr, volume, loop, track, held->loads, frame, std::move(done)});
}

// Gives the clip, even a null one, to the plays that wait for this very load and resets their load
// to 0 so that RunPending may run them. The entry keeps the clip only if its data is loaded;
// otherwise the next play of that name asks the loader again. An answer that arrives while
// RunPending delivers finds its plays in running_.
void SoundMgr::Answer(HeldClip* held, unsigned load, std::shared_ptr<engine::AudioClip> clip) {
    --held->inFlight;
    held->clip = clip && clip->loadState() == engine::AudioDataLoadState::Loaded ? clip : nullptr;
    for (auto* list : {&pending_, &running_})
        for (PendingPlay& p : *list)
            if (p.load == load && p.held == held) {
                p.clip = clip;
                p.load = 0;
            }
}

// Mute is not asked again here: a play queued before the switch still starts, on a source whose
// mute flag is set. A null clip drops the play; Music and Shared log it, and Loop still calls
// done, with nullptr.
void SoundMgr::Deliver(PlayKind kind, const std::shared_ptr<engine::AudioClip>& clip, const std::string& path,
                       float volume, bool loop, SoldierGroupType track, const LoopDone& done) {
    switch (kind) {
        case PlayKind::Music:
        case PlayKind::Shared:
            if (!clip) {
                Fennick::LogMgr::LogNormal("Audio Clip id Null,path = " + path);
                return;
            }
            if (recording_) played_.push_back({path, volume, loop});
            if (kind == PlayKind::Music)
                PlayBGM(clip, volume, loop);
            else
                PlaySound(clip, volume, loop);
            return;
        case PlayKind::Track: {
            if (!clip) return;
            auto it = soldierSoundTracks.find(track);
            if (it == soldierSoundTracks.end()) return;
            for (auto& voice : it->second) {
                if (!voice || voice->isPlaying()) continue;
                voice->volume(GlobalSoundVolume);
                voice->mute(_isSountMute);
                voice->clip(clip);
                voice->Play();
                return;
            }
            return;
        }
        case PlayKind::Single:
            if (clip) NewVoice(clip, false);
            return;
        case PlayKind::Loop: {
            engine::AudioSource* voice = clip ? NewVoice(clip, true) : nullptr;
            if (done) done(voice);
            return;
        }
    }
}

// Right after the loader's answers of the frame: every play asked for on an earlier frame whose
// clip is there, in the order they were asked for; plays still waiting for a load stay.
void SoundMgr::RunPending() {
    if (pending_.empty()) return;
    const long frame = static_cast<long>(engine::Time::frameCount());
    // The swap leaves pending_ empty, so plays queued from inside Deliver land there and do not
    // move the elements p refers to.
    running_.swap(pending_);
    size_t kept = 0;
    for (size_t i = 0; i < running_.size(); ++i) {
        PendingPlay& p = running_[i];
        // Entries that must wait move to the front part of running_, in order. With A waiting for
        // a load, B ready and C asked for in this frame, B runs and A, C stay; if B's done
        // callback queues D, pending_ ends as A, C, D.
        if (p.load != 0 || p.frame >= frame) {
            if (kept != i) running_[kept] = std::move(p);
            ++kept;
            continue;
        }
        // A play that throws a std::exception must not stop the ones behind it or keep the waiting
        // ones from being put back.
        try {
            Deliver(p.kind, p.clip, p.held->path, p.volume, p.loop, p.track, p.done);
        } catch (const std::exception& e) {
            engine::Debug::LogException(e);
        }
    }
    // Plays asked for while these ran come after the ones kept.
    running_.resize(kept);
    pending_.insert(pending_.begin(), std::make_move_iterator(running_.begin()),
                    std::make_move_iterator(running_.end()));
    running_.clear();
}

// While muted the request is dropped, not stored, so unmuting later does not start this track.
void SoundMgr::PlayBGM(const std::string& file_path, float volume, bool loop) {
    if (_isBgmMute) return;
    PlayByName(PlayKind::Music, file_path, volume, loop, SoldierGroupType::None, nullptr);
}

void SoundMgr::PlayBGM(const std::shared_ptr<engine::AudioClip>& audioClip, float volume, bool loop) {
    if (!bgmSource) return;
    bgmSource->clip(audioClip);
    bgmSource->volume(volume);
    bgmSource->loop(loop);
    bgmSource->Play();
}

void SoundMgr::PlaySound(const std::string& file_path, float volume, bool loop) {
    SoundMgr* mgr = Instance();
    if (mgr->_isSountMute) return;
    mgr->PlayByName(PlayKind::Shared, file_path, volume, loop, SoldierGroupType::None, nullptr);
}

// One shared source: a new clip replaces the one it was playing.
void SoundMgr::PlaySound(const std::shared_ptr<engine::AudioClip>& audioClip, float volume, bool loop) {
    SoundMgr* mgr = Instance();
    if (!mgr->soundSource) return;
    mgr->soundSource->clip(audioClip);
    mgr->soundSource->volume(volume);
    mgr->soundSource->loop(loop);
    mgr->soundSource->Play();
}

void SoundMgr::StopSound() {
    if (soundSource) soundSource->Stop();
}

void SoundMgr::PlayTrackSound(SoldierGroupType track, const std::string& soundName) {
    if (_isSountMute) return;
    if (BattleTrace::Listener* trace = BattleTrace::listener()) trace->OnSound(soundName, track);
    PlayByName(PlayKind::Track, soundName, 1, false, track, nullptr);
}

// Looping voices get a fresh source each time. One-shots first take one from idleShots_, skipping
// entries destroyed meanwhile; a new one is noted in shots_, which tells RemoveFinishedVoices to
// keep it for re-use. All settings are written anew because a re-used source still has its old
// ones.
engine::AudioSource* SoundMgr::NewVoice(const std::shared_ptr<engine::AudioClip>& clip, bool loop) {
    engine::AudioSource* voice = nullptr;
    while (!loop && !voice && !idleShots_.empty()) {
        voice = idleShots_.back().get();
        idleShots_.pop_back();
    }
    if (!voice) {
        voice = gameObject()->AddComponent<engine::AudioSource>();
        if (!loop) shots_.push_back(voice);
    }
    voice->volume(GlobalSoundVolume);
    voice->mute(_isSountMute);
    voice->clip(clip);
    voice->loop(loop);
    voice->Play();
    singleAudioTrack.push_back(voice);
    return voice;
}

void SoundMgr::PlaySoundSingleTrack(const std::string& soundName) {
    if (_isSountMute) return;
    if (BattleTrace::Listener* trace = BattleTrace::listener())
        trace->OnSound(soundName, SoldierGroupType::None);
    PlayByName(PlayKind::Single, soundName, 1, false, SoldierGroupType::None, nullptr);
}

void SoundMgr::PlayRandomTrackSound(SoldierGroupType track, const std::vector<std::string>& sounds) {
    if (sounds.empty()) return;
    PlayTrackSound(track, sounds[engine::Random::Range(0, static_cast<int>(sounds.size()))]);
}

void SoundMgr::PlayRandomSoundSingleTrack(const std::vector<std::string>& sounds) {
    if (sounds.empty()) return;
    PlaySoundSingleTrack(sounds[engine::Random::Range(0, static_cast<int>(sounds.size()))]);
}

// cb gets the voice when the play is delivered, in a later frame, or nullptr if no clip came; when
// muted it gets nullptr at once, inside this call.
void SoundMgr::PlayLoopSoundSingleTrack(const std::string& soundName,
                                        std::function<void(engine::AudioSource*)> cb) {
    if (_isSountMute) {
        if (cb) cb(nullptr);
        return;
    }
    if (BattleTrace::Listener* trace = BattleTrace::listener())
        trace->OnSound(soundName, SoldierGroupType::None);
    PlayByName(PlayKind::Loop, soundName, 1, true, SoldierGroupType::None, std::move(cb));
}

// Stopping is enough: RemoveFinishedVoices then finds the voice silent and destroys it, so the
// pointer must not be used afterwards.
void SoundMgr::StopLoopSoundSingleTrack(engine::AudioSource* aus) {
    if (aus) aus->Stop();
}

// Holds the music alone; effect and battle voices go on.
void SoundMgr::PauseSound() {
    Fennick::LogMgr::LogWaring("PauseSound");
    if (bgmSource) bgmSource->Pause();
}

void SoundMgr::ResumeSound() {
    Fennick::LogMgr::LogWaring("ResumeSound");
    if (bgmSource) bgmSource->UnPause();
}

// Sets the start volume and records the fade; UpdateFade does the rest. A second call replaces a
// fade still running.
void SoundMgr::BGMFade(float startVolume, float endVolume, float fadeTime) {
    if (bgmSource) bgmSource->volume(startVolume);
    fadeBgmTime = engine::Time::realtimeSinceStartup();
    fadeDuration = fadeTime;
    fadeStartVolume = startVolume;
    fadeEndVolume = endVolume;
    isBgmFade = true;
}

void SoundMgr::SetBgmMute(bool isMute) {
    _isBgmMute = isMute;
    if (bgmSource) bgmSource->mute(isMute);
}

void SoundMgr::SetSountMute(bool isMute) {
    _isSountMute = isMute;
    if (soundSource) soundSource->mute(isMute);
    // The battle's voices too: a looping gun would go on sounding through the switch.
    for (auto& [group, voices] : soldierSoundTracks)
        for (auto& voice : voices)
            if (voice) voice->mute(isMute);
    // Voices resting in idleShots_ are not in this list; NewVoice sets their mute flag when it
    // takes them again.
    for (auto& voice : singleAudioTrack)
        if (voice) voice->mute(isMute);
}

void SoundMgr::Update() {
    UpdateFade();
    RemoveFinishedVoices();
}

// Linear in the time since BGMFade: from 1 to 0 over 2 seconds, after 0.5 seconds k is 0.25 and
// the volume 0.75. The first update past the end sets fadeEndVolume exactly and ends the fade. A
// duration of 0 takes k as 1, which avoids dividing by zero.
void SoundMgr::UpdateFade() {
    if (!isBgmFade || !bgmSource) return;
    const double t = engine::Time::realtimeSinceStartup() - fadeBgmTime;
    if (fadeDuration >= t) {
        const float k =
            fadeDuration > 0 ? std::clamp(static_cast<float>(t / fadeDuration), 0.0f, 1.0f) : 1.0f;
        bgmSource->volume(fadeStartVolume + k * (fadeEndVolume - fadeStartVolume));
    } else {
        bgmSource->volume(fadeEndVolume);
        isBgmFade = false;
    }
}

// Finished one-shots go back to idleShots_ and loops are destroyed. They are gathered in re first
// because erase_if takes them out of singleAudioTrack before they are sorted.
void SoundMgr::RemoveFinishedVoices() {
    re.clear();
    for (auto& voice : singleAudioTrack)
        if (!voice || !voice->isPlaying()) re.push_back(voice);
    if (re.empty()) return;
    std::erase_if(singleAudioTrack,
                  [](const engine::Ref<engine::AudioSource>& v) { return !v || !v->isPlaying(); });
    for (auto& voice : re) {
        if (!voice) continue;
        if (std::find(shots_.begin(), shots_.end(), voice) != shots_.end())
            idleShots_.push_back(voice);
        else
            engine::Object::Destroy(voice.get());
    }
    re.clear();
}
