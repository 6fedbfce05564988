// A sound loaded from "Sound/..." under the asset root (Resources::Load<AudioClip>), decoded
// once. The silent backend keeps only its length.
#pragma once

#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

// Where a clip's sample data stands; clips read from a file are decoded at once (Loaded).
enum class AudioDataLoadState { Unloaded, Loading, Loaded, Failed };

class AudioClip {
public:
    static constexpr const char* kTypeName = "engine.AudioClip";

    AudioClip(std::string name, float length, Mix_Chunk* samples = nullptr);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // Makes clips loadable through Resources (.ogg, .wav, .mp3); done once by the audio library.
    static void RegisterKind();

    const std::string& name() const { return name_; }
    float length() const { return length_; }         ///< seconds
    Mix_Chunk* samples() const { return samples_; }  ///< null on the silent backend
    AudioDataLoadState loadState() const { return loadState_; }
    void loadState(AudioDataLoadState state) { loadState_ = state; }  ///< engine side (streamed data)

private:
    std::string name_;
    float length_;
    Mix_Chunk* samples_;
    AudioDataLoadState loadState_ = AudioDataLoadState::Loaded;
};

}  // namespace engine
