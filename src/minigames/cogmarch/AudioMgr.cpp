/*
 * Turns bare sound names into paths in the Cogmarch folders and passes them to SoundMgr. The
 * effect methods all end in PlaySound, so path, volume and logging are decided there.
 */
#include "minigames/cogmarch/AudioMgr.h"

#include <string>
#include "core/LogMgr.h"
#include "ui/SoundMgr.h"

namespace MiniGame::Cogmarch {

void AudioMgr::Awake() {
    instance_ = this;
}

void AudioMgr::OnDestroy() {
    // Clears the pointer only if it is still this component; a newer one may have registered in
    // its Awake before the old one is destroyed.
    if (instance_.get() == this) instance_ = nullptr;
}

void AudioMgr::PlayMusic(const std::string& name) {
    SoundMgr::Instance()->PlayBGM("Cogmarch/BGM/" + name + ".mp3", 0.5f, true);
}

void AudioMgr::PlaySound(const std::string& name) {
    SoundMgr::PlaySound("Cogmarch/SE/" + name + ".mp3", 1.0f, false);
    Fennick::LogMgr::LogNormal("播放音效" + name);
}

void AudioMgr::PlayEffect(const std::string& name, float) {
    PlaySound(name);
}

void AudioMgr::PlayAudioFromPath1(const std::string&, const std::string& soundName) {
    PlaySound(soundName);
}

void AudioMgr::PlayAudioFromPath1(const std::string&, const std::string&, const std::string& soundName) {
    PlaySound(soundName);
}

}  // namespace MiniGame::Cogmarch
