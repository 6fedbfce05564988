// The IM event's turntable: 1 or 5 keys a spin; the prize is drawn and granted before the wheel
// turns to its slot, then its icons fly to the main screen. A spin runs under the input mask.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/ParticleSystem.h"
#include "engine/core/Routine.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/im/IMRewardType.h"
#include "ui/UIBase.h"

struct IMTurntableItem;
class IMRewardItem;

class UI_IMTurntablePanel : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_IMTurntablePanel";
    // The ledger label of a diamond prize (the devserver's cap reads it).
    static constexpr const char* kDiamondLabel = "IMTurntalbe";

    engine::AnimationCurve speedCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::Ref<engine::Transform> turnTable;
    engine::Ref<engine::Button> rotateBtn;
    engine::Ref<engine::Button> backBtn;
    engine::Ref<engine::Button> bgBtn;
    engine::Ref<engine::Button> multBtn;
    engine::Ref<engine::Transform> tindelHead;
    engine::Ref<engine::Transform> colorLightsRoot;
    engine::Ref<engine::Transform> rewardItemRoot;
    engine::Ref<engine::Text> rotateCountTex;
    engine::Ref<engine::Text> rotateBtnTex;
    engine::Ref<engine::Text> multBtnTex;
    engine::Ref<engine::Text> addExpText;
    engine::Ref<engine::Text> addNumTex;
    std::vector<engine::Color> rewardColors;
    engine::Ref<engine::ParticleSystem> winEffect;

    std::vector<engine::Ref<engine::Image>> colorLights1, colorLights2;
    int rewardMult = 1;
    int colorIndex = 0;
    bool spinning = false;

    void Awake() override;
    void OnView() override;

    void OnRotateBtnClick();
    void TurntableRotate();
    void AddTurntableReward(const IMTurntableItem& item);
    void ShowEffect(engine::Vector3 startPos, IMRewardType rewardType, int rewardCount);
    void ShowAddNumTex(const std::string& tex, engine::Vector3 pos);
    void OnRewardMultChanged();
    void RefreshOnKeyCountChanged();

    // The last spin: its slot row index, full turns, landing angle and the z turned to.
    int lastIndex = -1, lastTurns = 0, lastAngle = 0;
    float lastRotation = 0;

    ENGINE_COMPONENT_FIELDS(UI_IMTurntablePanel, UIBase, speedCurve, turnTable, rotateBtn, backBtn, bgBtn,
                            multBtn, tindelHead, colorLightsRoot, rewardItemRoot, rotateCountTex,
                            rotateBtnTex, multBtnTex, addExpText, addNumTex, rewardColors, winEffect)

private:
    engine::Routine ColorAnim();
    void Landed(int index);
    IMRewardItem* Label(int index) const;
};
