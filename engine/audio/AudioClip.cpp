/*
 * Connects clips to the resource loader, which passes a file's bytes to the current runtime's
 * AudioSystem to decode, and frees the samples with the clip.
 */
#include "engine/audio/AudioClip.h"

#include <SDL2/SDL_mixer.h>

#include <filesystem>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Resources.h"

namespace engine {

AudioClip::AudioClip(std::string name, float length, Mix_Chunk* samples)
    : name_(std::move(name)), length_(length), samples_(samples) {}

// The clip owns its chunk, which is null when the output is silent.
AudioClip::~AudioClip() {
    if (samples_) Mix_FreeChunk(samples_);
}

void AudioClip::RegisterKind() {
    // A function-local static is initialised once, so the repeated calls from audio constructors
    // register nothing twice.
    static const bool registered = [] {
        Resources::RegisterKind<AudioClip>({".ogg", ".wav", ".mp3"},
                                           [](std::string bytes, const std::string& file) {
                                               return AudioSystem::Current().Decode(
                                                   std::filesystem::path(file).stem().string(), bytes, file);
                                           },
                                           {"audio"});
        return true;
    }();
    (void)registered;
}

namespace {
// Clips load even before any audio object exists.
const bool kKindRegistered = (AudioClip::RegisterKind(), true);
}  // namespace

}  // namespace engine
