// The tutorial's guide runner, as far as the game root asks it so far: whether a guide screen
// runs. The tutorial work builds the guides; until then none runs.
#pragma once

#include "core/MonoSingleton.h"

class GuideManager : public MonoSingleton<GuideManager> {
public:
    static constexpr const char* kTypeName = "GuideManager";

    // A guide screen is running; read without creating the manager.
    static bool IsInGuide() {
        GuideManager* guides = HeldInstance();
        return guides && guides->InGuide;
    }

    bool InGuide = false;
};
