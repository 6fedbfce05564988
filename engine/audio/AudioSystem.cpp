#include "engine/audio/AudioSystem.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <dlfcn.h>

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/base/Debug.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkSize = 1024;
constexpr int kVoiceBlock = 16;  ///< mixer voices are added this many at a time

// SDL_mixer is one per process: runtimes share it, and the first to open it picks the output.
struct Mixer {
    int users = 0;
    bool open = false;
    bool device = false;
    int voices = 0;  ///< allocated in SDL_mixer
    int used = 0;    ///< handed out at least once
    std::vector<int> freeVoices;
};

Mixer& TheMixer() {
    static Mixer m;
    return m;
}

// ALSA writes every step of a failed device search to stderr itself; while SDL looks for a
// device, its messages are dropped (the one reason SDL gives is logged). SDL loads ALSA at run
// time, so it is reached the same way and nothing changes where it is missing.
extern "C" void DropAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

class QuietAlsa {
public:
    QuietAlsa() {
        lib_ = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
        if (lib_) setHandler_ = reinterpret_cast<SetHandler>(dlsym(lib_, "snd_lib_error_set_handler"));
        if (setHandler_) setHandler_(&DropAlsaMessage);
    }
    ~QuietAlsa() {
        if (setHandler_) setHandler_(nullptr);
        if (lib_) dlclose(lib_);
    }
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

private:
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    void* lib_ = nullptr;
    SetHandler setHandler_ = nullptr;
};

// Starts SDL's audio on a driver (null: SDL's own choice, SDL_AUDIODRIVER included) and opens
// the mixer on it.
bool OpenOn(const char* driver, std::string& why) {
    if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    bool ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (driver) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!ok) {
        why = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, kOutputChannels, kChunkSize, nullptr, 0) != 0) {
        why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    return true;
}

void CloseMixer(Mixer& m) {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m = Mixer();
}

}  // namespace

AudioSystem::AudioSystem() {
    AudioClip::RegisterKind();
}

AudioSystem::~AudioSystem() {
    if (!opened_) return;
    Mixer& m = TheMixer();
    for (int v = 0; v < m.used; ++v) Mix_HaltChannel(v);
    // The silent mixer stays open for the next runtime: opening SDL's audio takes tens of
    // milliseconds, and tests make a runtime each.
    if (--m.users == 0 && m.device) CloseMixer(m);
}

AudioSystem& AudioSystem::Current() {
    return Runtime::Current().Module<AudioSystem>();
}

void AudioSystem::Open() {
    if (opened_) return;
    opened_ = true;
    Mixer& m = TheMixer();
    if (m.users++ == 0) {
        std::string why;
        Runtime& runtime = Runtime::Current();
        bool wantDevice = runtime.GetClock().FollowsWallClock() && runtime.Options().soundDevice;
        if (m.open && wantDevice) {  // a silent mixer left open by an earlier runtime
            CloseMixer(m);
            m.users = 1;
        }
        if (!m.open && wantDevice) {
            QuietAlsa quiet;
            m.device = m.open = OpenOn(nullptr, why);
            if (!m.device) Debug::Log("Audio: no sound device (" + why + "); playing silently");
        }
        if (!m.open) {
            m.open = OpenOn("dummy", why);
            if (!m.open) Debug::LogWarning("Audio: cannot decode sounds (" + why + "); clips have no length");
        }
    }
    device_ = m.device;
    decodes_ = m.open;
}

bool AudioSystem::HasDevice() {
    Open();
    return device_;
}

std::shared_ptr<AudioClip> AudioSystem::Decode(const std::string& name, const std::string& bytes,
                                               const std::string& file) {
    Open();
    if (!decodes_) return std::make_shared<AudioClip>(name, 0.0f);
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!chunk) {
        Debug::LogError("Audio: cannot decode \"" + file + "\": " + Mix_GetError());
        return nullptr;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    double bytesPerSecond = static_cast<double>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    float length = bytesPerSecond > 0 ? static_cast<float>(chunk->alen / bytesPerSecond) : 0.0f;
    if (!device_) {
        // Silence needs only the length.
        Mix_FreeChunk(chunk);
        chunk = nullptr;
    }
    return std::make_shared<AudioClip>(name, length, chunk);
}

int AudioSystem::AcquireChannel() {
    Open();
    if (!device_) return -1;
    Mixer& m = TheMixer();
    if (!m.freeVoices.empty()) {
        int v = m.freeVoices.back();
        m.freeVoices.pop_back();
        return v;
    }
    if (m.used == m.voices) {
        m.voices += kVoiceBlock;
        Mix_AllocateChannels(m.voices);
    }
    return m.used++;
}

void AudioSystem::ReleaseChannel(int channel) {
    if (channel < 0 || !device_) return;
    Mix_HaltChannel(channel);
    TheMixer().freeVoices.push_back(channel);
}

void AudioSystem::PlayOn(int channel, const AudioClip& clip, bool loop, float volume) {
    if (channel < 0 || !clip.samples()) return;
    SetChannelVolume(channel, volume);
    Mix_PlayChannel(channel, clip.samples(), loop ? -1 : 0);
}

void AudioSystem::HaltChannel(int channel) {
    if (channel >= 0) Mix_HaltChannel(channel);
}

void AudioSystem::PauseChannel(int channel, bool paused) {
    if (channel < 0) return;
    if (paused)
        Mix_Pause(channel);
    else
        Mix_Resume(channel);
}

void AudioSystem::SetChannelVolume(int channel, float volume) {
    if (channel >= 0) Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

}  // namespace engine
