// The tutorial's guide runner: records the guide conditions other subsystems report, opens the
// due forced guide's screen, moves the guide index on with its out-of-turn rules (giant cards and
// the arena can run early), and places every guide screen's circle, finger and typed hint.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "core/MonoSingleton.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "tutorial/GuideCondition.h"
#include "tutorial/GuideType.h"

namespace engine {
class RectTransform;
class Transform;
class Tween;
}  // namespace engine

class GuideManager : public MonoSingleton<GuideManager> {
public:
    static constexpr const char* kTypeName = "GuideManager";
    static constexpr int kHintTweenId = 1;  ///< the hint drop-in's and typing's animation id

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

    GuideType CurGuideType = GuideType::Guide1;  ///< equals guideIndex but while an out-of-turn guide runs
    bool InGuide = false;                        ///< from ShowGuide's open until NextGuide ends the guide
    std::shared_ptr<engine::Tween> hint_tween;   ///< the hint typing that runs now
    // What the next hint is laid clear of (a guide's target); the hint's placing forgets it.
    engine::Ref<engine::RectTransform> hintClearOf;

    // Records the condition's name once and saves; true the first time.
    bool ReachCondition(GuideCondition _condition);
    // Records the unlock condition of unlockCount 3..10; right after the economy counted an unlock.
    void CheckReachCondition();
    // Whether the condition CurGuideType needs, or the given one, has been reached.
    bool IsReachCondition() const;
    bool IsReachCondition(GuideCondition guideCondition) const;
    static GuideCondition GetGuideCondition(GuideType guideType);
    GuideCondition GetGudieCondition() const { return GetGuideCondition(CurGuideType); }

    // Opens "Guide/UI_" + CurGuideType's name in the root layer once its condition is reached
    // (with the guides switched on); neither InGuide nor an open screen holds it back.
    void ShowGuide();
    // Ends the current guide, its screen closed with its pointers, and moves the index on (see the
    // out-of-turn rules in the source).
    void NextGuide();

    void SetCircle(engine::Transform* _circle, engine::Vector3 _pos, engine::Vector2 _offset);
    // Restarts the bounce (UI_Punch) or the slide (UI_Movement) and puts the finger at the
    // circle's anchored position + (15, -100), mirrored when turnover.
    void SetFinger(engine::Transform* _finger, engine::Transform* _circle, bool _punchAni = true,
                   bool turnover = false);
    // Shows the hint at pos + offset (dropping in from the bottom with isFirstGuide) and types
    // str into its text in 0.5 s; onFinish runs before the typing starts.
    void SetHint(engine::Transform* hint, engine::Vector3 pos, engine::Vector2 offset, const std::string& str,
                 bool isFirstGuide = false, std::function<void()> onFinish = nullptr);
    // SetHint typing for duation seconds; the drop-in first puts "Ref" right under the UI root.
    void SetHint_DoText(engine::Transform* hint, engine::Vector3 pos, engine::Vector2 offset,
                        const std::string& str, std::function<void()> onFinish = nullptr, float duation = 1,
                        bool isFirstGuide = false);
    static float GetCustomWaitTime(float from, float aniTime);

    // The --dump-state key "guide".
    static void RegisterStateDump();

protected:
    void onGetInstance() override;

private:
    void PlaceHint(engine::Transform* hint, engine::Vector3 pos, engine::Vector2 offset,
                   const std::string& str, bool isFirstGuide, std::function<void()> onFinish, float typing,
                   bool refUnderRoot);
    void TypeHint(engine::Transform* hint, const std::string& str, float duration);

    std::set<std::string> unopenable_;  ///< guide screens whose open came back without a screen
};
