// All music and sound of the game on voices of one kept object: one music track with fades, one
// shared track for interface and event sounds (a new sound cuts the last), two voices per
// soldier group, and short-lived weapon voices. Clips load from "Sound/..." on a later frame.
// Music and sound mute separately; a request made while muted is dropped, so unmuting resumes
// what the track held. Fades run on real time. The player's switches live in the player record.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/SoldierGroupType.h"
#include "core/MonoSingleton.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

class SoundMgr : public MonoSingleton<SoundMgr> {
public:
    static constexpr const char* SOUND_PATH = "Sound/";
    static constexpr const char* kSoundFolder = SOUND_PATH;

    // A sound request that reached a track (not dropped by a mute), for tests and logs.
    struct Request {
        std::string path;
        float volume = 1;
        bool loop = false;
    };

    engine::Ref<engine::AudioSource> bgmSource;
    engine::Ref<engine::AudioSource> soundSource;
    float GlobalSoundVolume = 0.5f;  ///< battle and weapon voices
    bool isBgmFade = false;
    double fadeBgmTime = 0;  ///< real time since start-up when the fade began
    float fadeDuration = 0;  ///< seconds
    float fadeStartVolume = 0;
    float fadeEndVolume = 0;
    std::map<SoldierGroupType, std::vector<engine::Ref<engine::AudioSource>>> soldierSoundTracks;
    std::vector<engine::Ref<engine::AudioSource>> singleAudioTrack;

    bool isBgmMute() const { return _isBgmMute; }
    void isBgmMute(bool value) { SetBgmMute(value); }
    bool isSoundMute() const { return _isSountMute; }
    void isSoundMute(bool value) { SetSountMute(value); }
    bool isMute() const { return _isBgmMute && _isSountMute; }

    void Awake() override;
    void Update() override;

    void PlayBGM(const std::string& file_path, float volume = 0.5f, bool loop = true);
    void PlayBGM(const std::shared_ptr<engine::AudioClip>& audioClip, float volume = 0.5f, bool loop = true);
    // Static, as the game's utilities call it without an instance at hand.
    static void PlaySound(const std::string& file_path, float volume = 1.0f, bool loop = false);
    static void PlaySound(const std::shared_ptr<engine::AudioClip>& audioClip, float volume = 1.0f,
                          bool loop = false);
    void PlayCardSound(const std::string& fileName) { PlaySound(fileName, 1, false); }
    void PlayTrackSound(SoldierGroupType track, const std::string& soundName);
    void PlaySoundSingleTrack(const std::string& soundName);
    // One of `sounds` drawn at random; nothing when the list is empty.
    void PlayRandomTrackSound(SoldierGroupType track, const std::vector<std::string>& sounds);
    void PlayRandomSoundSingleTrack(const std::vector<std::string>& sounds);
    // cb gets the looping voice, or null (muted, or no clip).
    void PlayLoopSoundSingleTrack(const std::string& soundName, std::function<void(engine::AudioSource*)> cb);
    void StopLoopSoundSingleTrack(engine::AudioSource* aus);
    void StopSound();
    void PauseSound();
    void ResumeSound();
    void BGMFade(float startVolume, float endVolume, float fadeTime);
    void SetBgmMute(bool isMute);
    void SetSountMute(bool isMute);
    void SetGlobalSoundVolume(float volume) { GlobalSoundVolume = volume; }

    static void CheckAAddRootPath(std::string& file_path);
    using PlayClip = void (*)(SoundMgr*, const std::shared_ptr<engine::AudioClip>&, float, bool);
    // Loads the clip at the path (rooted under "Sound/") and plays it through `play`, recorded.
    static void LoadAndPlay(SoundMgr* mgr, const std::string& file_path, float volume, bool loop,
                            PlayClip play);
    // cb gets the clip, or null, on a later frame.
    static void LoadAudioClip(const std::string& file_path,
                              std::function<void(std::shared_ptr<engine::AudioClip>)> cb);
    void SetUpSoldierSoundTrack();

    static const std::vector<Request>& Played() { return played_; }
    static void ResetForTests() {
        played_.clear();
        MonoSingleton<SoundMgr>::ResetForTests();
    }

    ENGINE_COMPONENT(SoundMgr, engine::MonoBehaviour)

private:
    engine::AudioSource* NewVoice(const std::shared_ptr<engine::AudioClip>& clip, bool loop);
    void UpdateFade();
    void RemoveFinishedVoices();

    bool _isBgmMute = false;
    bool _isSountMute = false;
    std::vector<engine::Ref<engine::AudioSource>> re;  ///< scratch list of finished voices

    static inline std::vector<Request> played_;
};
