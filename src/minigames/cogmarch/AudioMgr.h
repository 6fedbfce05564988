// The Cogmarch scene's sound facade over the shared sound player: music from "Cogmarch/BGM/",
// effects from "Cogmarch/SE/".
#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"

namespace MiniGame::Cogmarch {

class AudioMgr : public engine::MonoBehaviour {
public:
    // The live component of the scene, null when there is none.
    static AudioMgr* Instance() { return instance_.get(); }

    void Awake() override;
    void OnDestroy() override;

    // Looping at 0.5.
    void PlayMusic(const std::string& name);
    // Once at full volume.
    void PlaySound(const std::string& name);
    void PlayEffect(const std::string& name, float volume);  ///< the volume is not used
    // The configured sound name comes last; the display name and folder before it are not used.
    void PlayAudioFromPath1(const std::string& displayName, const std::string& soundName);
    void PlayAudioFromPath1(const std::string& displayName, const std::string& folder,
                            const std::string& soundName);

    ENGINE_COMPONENT(AudioMgr, engine::MonoBehaviour)

private:
    static inline engine::Ref<AudioMgr> instance_;
};

}  // namespace MiniGame::Cogmarch
