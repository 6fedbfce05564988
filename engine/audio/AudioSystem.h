// The audio output of one runtime (a Runtime module): SDL_mixer on the sound device when the
// runtime follows the wall clock, its options allow a device (not headless) and one opens, else
// silent. Both decode clips the same way, so a clip has the same length either way; sources keep
// their own playback time on the runtime's unscaled clock, so timing never depends on the output.
// A runtime on a manual clock (tests, --fast) is always silent: its time does not pass at the
// speed of sound.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

class AudioSystem {
public:
    AudioSystem();  // made by Runtime::Module, on the current runtime
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    static AudioSystem& Current();

    // Whether sound reaches a device (false: the silent backend).
    bool HasDevice();

    // Decodes a clip file (WAV, OGG, MP3, ...); null with an error line when it can't be read.
    std::shared_ptr<AudioClip> Decode(const std::string& name, const std::string& bytes,
                                      const std::string& file);

    // A mixer voice for a source (-1 when silent); PlayOn starts the clip on it from the start.
    int AcquireChannel();
    void ReleaseChannel(int channel);
    void PlayOn(int channel, const AudioClip& clip, bool loop, float volume);
    void HaltChannel(int channel);
    void PauseChannel(int channel, bool paused);
    void SetChannelVolume(int channel, float volume);

private:
    void Open();

    bool opened_ = false;
    bool device_ = false;
    bool decodes_ = false;  ///< the mixer is open (on the device or on SDL's silent driver)
    std::vector<int> freeChannels_;
    int channelCount_ = 0;
};

}  // namespace engine
