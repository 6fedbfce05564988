// The tutorial's guide runner, as far as the game root and the battles ask it so far: whether a
// guide screen runs, which guide is current, moving on to the next, the conditions reached and the
// pending guide's screen. The tutorial work builds the guides; until then none runs, no guide is
// current and ShowGuide only counts its calls.
#pragma once

#include "core/MonoSingleton.h"
#include "tutorial/GuideCondition.h"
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

    // Records the unlock condition of the industries unlocked so far (3 to 10); right after the
    // economy counted an unlock.
    void CheckReachCondition();

    bool InGuide = false;
    GuideType CurGuideType = GuideType::Max;
    int showGuideCalls = 0;

    // The next guide; Max stays Max.
    void NextGuide();
    // Records the condition in the tutorial record once and saves; true the first time.
    bool ReachCondition(GuideCondition condition);
    // Opens the pending guide's screen once its condition is met.
    void ShowGuide() { ++showGuideCalls; }
};
