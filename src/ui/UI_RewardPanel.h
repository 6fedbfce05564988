// The overlay above every screen: flying reward icons, the full-screen click blocker (the image
// on its root), the one shared loading spinner (an on/off state, not a count), the win effect
// and the reward-tip bubble. Every static operation opens the overlay first (bringing it to the
// front); the screen manager never counts it as the top screen.
#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/ParticleSystem.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/RewardObject.h"
#include "ui/UIBase.h"

class UI_RewardPanel : public UIBase {
public:
    engine::Ref<engine::ParticleSystem> WinEffect;
    engine::Ref<engine::Image> loading;
    engine::Ref<engine::GameObject> rewardTip;
    engine::Vector3 targetAnim{0, 0, -360};  ///< the spinner's turn per second

    // Flies effectNum pooled icons from start to target on real time; the blocker follows
    // useMask and is always released when the slowest icon has landed. effectFinish runs then,
    // or at once when start or target is gone by the time the panel opens.
    static void ShowRewardEffects(RewardObject rewardObject, engine::Transform* start,
                                  engine::Transform* target, int effectNum,
                                  std::function<void()> effectFinish, float animScale, bool useMask);
    // The same with copies of a template object, destroyed on landing.
    static void ShowRewardEffects(engine::GameObject* rewardObject, engine::Transform* start,
                                  engine::Transform* target, int effectNum,
                                  std::function<void()> effectFinish, float animScale, float randomScale,
                                  bool useMask, const std::string& soundName);
    static void IgnoreAllClick(bool ignore);
    static void ShowLoading(bool ignoreClick);
    // Stops the click blocking and hides the spinner, also when nothing showed it.
    static void HideLoading();
    static void ShowWinEffect();
    void ShowRewardTip(const std::string& message, engine::Transform* target);
    void HideRewardTip();

    // The overlay's state, for tests and callers that wait on it.
    static bool IsLoading();
    static bool IsBlockingClicks();
    static int ShowCount() { return showCount_; }
    static int HideCount() { return hideCount_; }
    static void ResetForTests() { showCount_ = hideCount_ = 0; }

    ENGINE_COMPONENT_FIELDS(UI_RewardPanel, UIBase, WinEffect, loading, rewardTip, targetAnim)

private:
    static void Open(std::function<void(UI_RewardPanel*)> then);
    static engine::Vector2 CanvasPoint(const engine::Transform* t);
    static void AddFlight(engine::Sequence& sequence, engine::RectTransform* rect, engine::Vector2 from,
                          engine::Vector2 to, float spread, float animScale, std::function<void()> arrived);
    static void FinishFlights(const std::shared_ptr<engine::Sequence>& sequence, UI_RewardPanel* panel,
                              engine::Transform* target, std::function<void()> effectFinish);
    void SetBlocker(bool on);
    static UI_RewardPanel* Held();

    static inline int showCount_ = 0;
    static inline int hideCount_ = 0;
};
