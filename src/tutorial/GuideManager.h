// The tutorial's guide runner, as far as the game root and the battle screens ask it so far:
// whether a guide screen runs and which guide is current. The tutorial work builds the guides;
// until then none runs and no guide is current.
#pragma once

#include "core/MonoSingleton.h"
#include "tutorial/GuideType.h"

class GuideManager : public MonoSingleton<GuideManager> {
public:
    static constexpr const char* kTypeName = "GuideManager";

    // A guide screen is running; read without creating the manager.
    static bool IsInGuide() {
        GuideManager* guides = HeldInstance();
        return guides && guides->InGuide;
    }
    // The current guide; Max (past every guide) when the manager does not exist.
    static GuideType CurrentGuide() {
        GuideManager* guides = HeldInstance();
        return guides ? guides->CurGuideType : GuideType::Max;
    }

    bool InGuide = false;
    GuideType CurGuideType = GuideType::Max;
};
