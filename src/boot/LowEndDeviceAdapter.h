// Adjusts an effect or a scene for a device marked low-end (the game root's very-low-quality
// mark): thins its particle systems (only with remote dev code 2) and hides decorative objects.
// It adjusts once, at its first OnAdd, for every option bit set by then.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace Tolvex {

class LowEndDeviceAdapter : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "Tolvex.LowEndDeviceAdapter";

    int options = 0;  ///< bits of BitMaskOptions: 1 particles, 2 animation, 4 objects
    int onAddCount = 0;
    std::vector<engine::Ref<engine::GameObject>>
        gameObjectArr;  ///< the objects to hide; empty: the plain children

    void OnAdd(int option);
    void AddOption(int option);
    static bool IsLowEndDevice();
    void AdjustParticleSystemForLowEndDevice();
    void AdjustAnimationForLowEndDevice() {}
    void AdjustGameObjectLowEndDevice();

    // Whether the remote publish configuration's gameCfg.devCodeList holds the code.
    static bool HasDevCode(int code);

    ENGINE_COMPONENT_FIELDS(LowEndDeviceAdapter, engine::MonoBehaviour, options, onAddCount, gameObjectArr)
};

}  // namespace Tolvex
