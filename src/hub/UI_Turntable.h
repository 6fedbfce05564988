// The lucky wheel's screen: the rim lights, the day's counts, the spin press with its guards
// (a spin under way, the counts after the last spin not yet in), and the spin itself, whose
// prize is granted before the wheel turns. Destroyed by its back button.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/ParticleSystem.h"
#include "engine/core/Routine.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

struct TurnTableRewardItem;

// One prize tile: child 0 its icon, child 1 the amount text.
class TurntableRewardItemUI : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "TurntableRewardItemUI";
    engine::Ref<engine::Text> numTex;

    void Awake() override;
    void SetNumber(int n);

    ENGINE_COMPONENT_FIELDS(TurntableRewardItemUI, engine::MonoBehaviour)
};

class UI_Turntable : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_Turntable";

    engine::AnimationCurve speedCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::Ref<engine::Transform> turnTable;
    engine::Ref<engine::Button> rotateBtn;  ///< child 0 the ad mark, child 1 the free mark
    engine::Ref<engine::Button> backBtn;
    engine::Ref<engine::Button> tipBtn;
    engine::Ref<engine::Transform> tindelHead;
    engine::Ref<engine::Transform> colorLightsRoot;
    engine::Ref<engine::Transform> rewardItemRoot;
    engine::Ref<engine::Text> rotateCountTex;
    engine::Ref<engine::Text> tipTex;
    std::vector<engine::Color> rewardColors;
    engine::Ref<engine::ParticleSystem> rewardEffect;
    std::vector<engine::Ref<TurntableRewardItemUI>> rewardItemList;
    std::vector<engine::Ref<engine::Image>> colorLights1, colorLights2;
    bool refreshSuccess = false;
    bool isRotating = false;
    int colorIndex = 0;

    static void RegisterComponents();

    void Awake() override;
    void OnView() override;
    void OnDisView() override;

    void ShowCounts();
    void OnRotateButtonDown();
    void RefreshFromServer();
    // Turns the wheel to a counted spin's prize, granted already; the prize pop-up opens at the end.
    void Spin(const TurnTableRewardItem& drawn);
    // The last spin's turn about z, degrees (c - 360 * b), and its seconds.
    float LastTurn() const { return lastTurn_; }
    float LastSeconds() const { return lastSeconds_; }

    ENGINE_COMPONENT_FIELDS(UI_Turntable, UIBase, turnTable, rotateBtn, backBtn, tipBtn, tindelHead,
                            colorLightsRoot, rewardItemRoot, rotateCountTex, tipTex, rewardColors,
                            rewardEffect)

private:
    engine::Routine Lights();
    void Landed(const TurnTableRewardItem& item, int index);
    void SendSpin();

    float lastTurn_ = 0, lastSeconds_ = 0;
};
