// All music and sound of the game on voices of one kept object: one music track with fades, one
// shared track for interface and event sounds (a new sound cuts the last), two voices per
// soldier group, and short-lived weapon voices. Clips load from "Sound/..." on a later frame;
// a clip once loaded is kept by the name it was asked for, and its later plays land at the start
// of the next frame without asking the loader again.
// Music and sound mute separately; a request made while muted is dropped, so unmuting resumes
// what the track held. Fades run on real time. The player's switches live in the player record.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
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
    void OnDestroy() override;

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
    // cb gets the clip, or null, on a later frame.
    static void LoadAudioClip(const std::string& file_path,
                              std::function<void(std::shared_ptr<engine::AudioClip>)> cb);
    void SetUpSoldierSoundTrack();

    // The requests that reached a track while recording was on (ResetForTests switches it on;
    // a game never records, so the list costs nothing there).
    static const std::vector<Request>& Played() { return played_; }
    static void RecordPlays(bool on) { recording_ = on; }
    static void ResetForTests() {
        played_.clear();
        recording_ = true;
        MonoSingleton<SoundMgr>::ResetForTests();
    }

    ENGINE_COMPONENT(SoundMgr, engine::MonoBehaviour)

private:
    enum class PlayKind : unsigned char { Music, Shared, Track, Single, Loop };
    using LoopDone = std::function<void(engine::AudioSource*)>;
    // A clip by the name its plays ask for: kept once loaded, or on its way.
    struct HeldClip {
        std::shared_ptr<engine::AudioClip> clip;  ///< null until loaded, and after a failed load
        std::string path;                         ///< rooted under "Sound/", as recorded
        unsigned loads = 0;                       ///< loads started, numbering them from 1
        int inFlight = 0;                         ///< loads not answered yet
        long lastLoadFrame = -1;                  ///< when the last load started
    };
    // A play in the order it was asked for, waiting for the start of a later frame.
    struct PendingPlay {
        PlayKind kind;
        const HeldClip* held;
        std::shared_ptr<engine::AudioClip> clip;  ///< the clip it plays, once there
        float volume;
        bool loop;
        SoldierGroupType track;
        unsigned load;  ///< the load of the clip it waits for; 0 once answered
        long frame;     ///< when it was asked for
        LoopDone done;  ///< loop plays only
    };

    // Plays `name` on a later frame: its kept clip, else the loader's answer; `kind` says how.
    void PlayByName(PlayKind kind, const std::string& name, float volume, bool loop, SoldierGroupType track,
                    LoopDone done);
    void Deliver(PlayKind kind, const std::shared_ptr<engine::AudioClip>& clip, const std::string& path,
                 float volume, bool loop, SoldierGroupType track, const LoopDone& done);
    void Answer(HeldClip* held, unsigned load, std::shared_ptr<engine::AudioClip> clip);
    void RunPending();
    engine::AudioSource* NewVoice(const std::shared_ptr<engine::AudioClip>& clip, bool loop);
    void UpdateFade();
    void RemoveFinishedVoices();

    bool _isBgmMute = false;
    bool _isSountMute = false;
    std::vector<engine::Ref<engine::AudioSource>> re;  ///< scratch list of finished voices
    std::unordered_map<std::string, HeldClip> held_;   ///< by the name asked for; never erased
    std::vector<PendingPlay> pending_;
    std::vector<PendingPlay> running_;  ///< the frame's plays while they run
    // One-shot voices, playing or idle: a finished one waits in idleShots_ for the next one-shot.
    // Loop voices are handed to callers, so they are destroyed instead and a stale handle reads
    // null rather than reaching a stranger's sound.
    std::vector<engine::Ref<engine::AudioSource>> shots_;
    std::vector<engine::Ref<engine::AudioSource>> idleShots_;
    int frameHook_ = 0;
    static constexpr size_t kPendingReserve = 64;  ///< plays of held clips a frame before a list grows

    static inline std::vector<Request> played_;
    static inline bool recording_ = false;
};
