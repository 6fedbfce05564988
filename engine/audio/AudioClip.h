// A sound loaded from "Sound/..." under the asset root (Resources::Load<AudioClip>), decoded
// once. The silent backend keeps only its length.
#pragma once

#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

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

private:
    std::string name_;
    float length_;
    Mix_Chunk* samples_;
};

}  // namespace engine
