#include "ui/SoundMgr.h"

#include <algorithm>

#include "battle/BattleTrace.h"
#include "boot/AssetsLoaderMgr.h"
#include "core/LogMgr.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void SoundMgr::Awake() {
    MonoSingleton<SoundMgr>::Awake();
    bgmSource = gameObject()->AddComponent<engine::AudioSource>();
    bgmSource->mute(_isBgmMute);
    soundSource = gameObject()->AddComponent<engine::AudioSource>();
    soundSource->mute(_isSountMute);
    SetUpSoldierSoundTrack();
}

void SoundMgr::SetUpSoldierSoundTrack() {
    for (SoldierGroupType group : {SoldierGroupType::Near, SoldierGroupType::Remote, SoldierGroupType::Mount,
                                   SoldierGroupType::Machine}) {
        auto& voices = soldierSoundTracks[group];
        voices.clear();
        for (int i = 0; i < 2; ++i) voices.push_back(gameObject()->AddComponent<engine::AudioSource>());
    }
}

void SoundMgr::CheckAAddRootPath(std::string& file_path) {
    if (file_path.find(SOUND_PATH) == std::string::npos) file_path = SOUND_PATH + file_path;
}

void SoundMgr::LoadAudioClip(const std::string& file_path,
                             std::function<void(std::shared_ptr<engine::AudioClip>)> cb) {
    AssetsLoaderMgr::Instance()->LoadAudioClipAsync(AssetsLoaderMgr::GetLoadPath(file_path), std::move(cb));
}

void SoundMgr::LoadAndPlay(SoundMgr* mgr, const std::string& file_path, float volume, bool loop,
                           PlayClip play) {
    std::string path = file_path;
    CheckAAddRootPath(path);
    engine::Ref<SoundMgr> self = mgr;
    LoadAudioClip(path, [self, path, volume, loop, play](std::shared_ptr<engine::AudioClip> clip) {
        if (!self) return;  // the manager went away while the clip loaded
        if (!clip) {
            Fennick::LogMgr::LogNormal("Audio Clip id Null,path = " + path);
            return;
        }
        played_.push_back({path, volume, loop});
        play(self.get(), clip, volume, loop);
    });
}

void SoundMgr::PlayBGM(const std::string& file_path, float volume, bool loop) {
    if (_isBgmMute) return;
    LoadAndPlay(this, file_path, volume, loop,
                [](SoundMgr* mgr, const std::shared_ptr<engine::AudioClip>& clip, float v, bool l) {
                    mgr->PlayBGM(clip, v, l);
                });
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
    LoadAndPlay(mgr, file_path, volume, loop,
                [](SoundMgr*, const std::shared_ptr<engine::AudioClip>& clip, float v, bool l) {
                    PlaySound(clip, v, l);
                });
}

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
    std::string path = soundName;
    CheckAAddRootPath(path);
    engine::Ref<SoundMgr> self = this;
    LoadAudioClip(path, [self, track](std::shared_ptr<engine::AudioClip> clip) {
        if (!self || !clip) return;
        auto it = self->soldierSoundTracks.find(track);
        if (it == self->soldierSoundTracks.end()) return;
        for (auto& voice : it->second) {
            if (!voice || voice->isPlaying()) continue;
            voice->volume(self->GlobalSoundVolume);
            voice->clip(clip);
            voice->Play();
            return;
        }
    });
}

engine::AudioSource* SoundMgr::NewVoice(const std::shared_ptr<engine::AudioClip>& clip, bool loop) {
    auto* voice = gameObject()->AddComponent<engine::AudioSource>();
    voice->volume(GlobalSoundVolume);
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
    std::string path = soundName;
    CheckAAddRootPath(path);
    engine::Ref<SoundMgr> self = this;
    LoadAudioClip(path, [self](std::shared_ptr<engine::AudioClip> clip) {
        if (self && clip) self->NewVoice(clip, false);
    });
}

void SoundMgr::PlayRandomTrackSound(SoldierGroupType track, const std::vector<std::string>& sounds) {
    if (sounds.empty()) return;
    PlayTrackSound(track, sounds[engine::Random::Range(0, static_cast<int>(sounds.size()))]);
}

void SoundMgr::PlayRandomSoundSingleTrack(const std::vector<std::string>& sounds) {
    if (sounds.empty()) return;
    PlaySoundSingleTrack(sounds[engine::Random::Range(0, static_cast<int>(sounds.size()))]);
}

void SoundMgr::PlayLoopSoundSingleTrack(const std::string& soundName,
                                        std::function<void(engine::AudioSource*)> cb) {
    if (_isSountMute) {
        if (cb) cb(nullptr);
        return;
    }
    if (BattleTrace::Listener* trace = BattleTrace::listener())
        trace->OnSound(soundName, SoldierGroupType::None);
    std::string path = soundName;
    CheckAAddRootPath(path);
    engine::Ref<SoundMgr> self = this;
    LoadAudioClip(path, [self, cb = std::move(cb)](std::shared_ptr<engine::AudioClip> clip) {
        engine::AudioSource* voice = (self && clip) ? self->NewVoice(clip, true) : nullptr;
        if (cb) cb(voice);
    });
}

void SoundMgr::StopLoopSoundSingleTrack(engine::AudioSource* aus) {
    if (aus) aus->Stop();
}

void SoundMgr::PauseSound() {
    Fennick::LogMgr::LogWaring("PauseSound");
    if (bgmSource) bgmSource->Pause();
}

void SoundMgr::ResumeSound() {
    Fennick::LogMgr::LogWaring("ResumeSound");
    if (bgmSource) bgmSource->UnPause();
}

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
}

void SoundMgr::Update() {
    UpdateFade();
    RemoveFinishedVoices();
}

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

void SoundMgr::RemoveFinishedVoices() {
    re.clear();
    for (auto& voice : singleAudioTrack)
        if (!voice || !voice->isPlaying()) re.push_back(voice);
    if (re.empty()) return;
    std::erase_if(singleAudioTrack,
                  [](const engine::Ref<engine::AudioSource>& v) { return !v || !v->isPlaying(); });
    for (auto& voice : re)
        if (voice) engine::Object::Destroy(voice.get());
    re.clear();
}
