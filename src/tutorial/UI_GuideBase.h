// The base of the forced guide screens: the pointers (hint, finger, circle) found and hidden on
// creation, copies of real controls laid on top at the real control's place, the screen's own
// dimming background, tap-to-continue steps with their 6 s countdown, and the last step that
// closes the screen and moves the guide on. Each guide's class adds its steps.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "core/TimerManager_New.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "tutorial/GuideType.h"
#include "ui/UIBase.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

class UI_GuideBase : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_GuideBase";
    static constexpr float kContinueSeconds =
        6;  ///< a tap-to-continue step goes on by itself after this (game time)
    static constexpr const char* kContinueTimer = "guide";

    engine::Ref<engine::RectTransform> hint;    ///< "Hint": a picture with one text child
    engine::Ref<engine::RectTransform> finger;  ///< "Finger": UI_Punch (bounce) and UI_Movement (slide)
    engine::Ref<engine::RectTransform> circle;  ///< "Circle": the ring around the target
    engine::Ref<engine::Image> background;      ///< the screen's own dimmer; swallows stray presses

    // Continue flags, tested in this order, at most one per frame.
    bool canSkip = false;
    bool canSkip1 = false;
    bool canSkip2 = false;
    bool canSkip3 = false;

    // How a copy of a real control is made.
    struct CopyOptions {
        bool bottomBar = false;     ///< a main-screen bottom-bar button: 100 x 100, pressable unless locked
        bool untagged = false;      ///< tag "Untagged"
        bool mapTile = false;       ///< named up to the first "(", clicked on a button of its own
        bool replaceClick = false;  ///< drop the copy's own click actions first
        bool pressable = false;     ///< the step makes the copy's button interactable and enabled itself
    };

    // The guide this screen leads; its name forms the hint keys and the analytics steps.
    virtual GuideType guideType() const { return GuideType::Max; }
    std::string GuideName() const;

    // Copies `real` onto this screen at its world position; `onClick` runs on the copy's click.
    // A step that waits for that click on a control that is missing, hidden or switched off
    // would hold the mask for good: the guide ends instead (GiveUp) and null comes back.
    engine::GameObject* CopyTarget(engine::GameObject* real, std::function<void()> onClick,
                                   CopyOptions options);
    // Whether a press on a copy of `real` can reach the guide's handler.
    static bool Pressable(engine::GameObject* real, bool madePressable = false, bool pageTab = false);
    // Ends the guide as done when its step cannot go on (`what` names the missing target): logged
    // once, the mask and pointers gone, the screen closed and the guide moved on, so play goes on.
    void GiveUp(const std::string& what);
    bool GaveUp() const { return gaveUp_; }
    // Circle (offset from the copy's place) and bouncing or sliding finger on `target`.
    void PointAt(engine::Transform* target, engine::Vector2 circleOffset = {0, 0}, bool punch = true);
    // The hint "<guide>-<number>" at pos + offset, typed in `typing` seconds (0.5 s by SetHint).
    void ShowHint(int number, engine::Vector3 pos, engine::Vector2 offset, bool isFirstGuide,
                  std::function<void()> onFinish, float typing = 0);
    void HidePointers();
    void SetBackground(bool on);
    // The primary pointer went down this frame: a tap on a continue step.
    static bool PointerDown();
    // The primary pointer is over `go`'s rectangle: a press there is for that control, not a tap.
    static bool PointerOver(engine::GameObject* go);
    // Restarts the finger's bounce where it stands now.
    void RestartFingerBounce();
    // Reports the step through analytics.
    void ReportStep(int step, const std::string& label) const;
    // Destroys a step's copy of a real button and forgets it.
    static void DestroyCopy(engine::Ref<engine::GameObject>& copy);
    // Above every other screen of the root but the pop-ups that came up over the guide unasked
    // (which stay above it until they close); a screen opened in this frame is the step's.
    void ToFront();
    // The same, claiming nothing: for a guide that keeps itself in front every frame.
    void StayInFront();
    // An unnamed countdown in game time that runs `step` with the guide while its screen lives.
    template <class G, class F>
    static void AfterGameSeconds(G* guide, float seconds, F step) {
        engine::Ref<G> self(guide);
        TimerManager_New::Instance()->BeginTimer(
            seconds,
            [self, step] {
                if (self) step(self.get());
            },
            "");
    }

    // Arms continue flag `slot` (0 canSkip .. 3 canSkip3) and starts its countdown: a tap or the
    // countdown's end clears both and runs `next`.
    void ArmContinue(int slot, std::function<void()> next, const std::string& timerName = kContinueTimer);

    // The last step: closes this screen as a guide screen (destroyed), moves the guide on,
    // reports "完成引导" and the unlocked feature of the table.
    void FinishGuide();
    struct LastStep {
        GuideType guide;
        const char* feature;  ///< Counter.OnSystemUnlock's name; null for none
        int step;
    };
    static const LastStep* LastStepOf(GuideType guide);
    // What the guide's end gives besides moving the guide on (its feature of the table, and what
    // a guide adds): run by its own finish and by GiveUp alike, so a guide that ends early
    // loses nothing.
    virtual void GrantEnd();

    void Awake() override;
    void Update() override;

    ENGINE_COMPONENT_FIELDS(UI_GuideBase, UIBase, canSkip, canSkip1, canSkip2, canSkip3)

private:
    bool* Flag(int slot);
    struct Continue {
        std::function<void()> next;
        std::string timerName;
    };
    std::array<Continue, 4> continues_;
    bool gaveUp_ = false;
    engine::Ref<engine::RectTransform> pointedAt_;  ///< the step's target, which its hint keeps clear of
};
