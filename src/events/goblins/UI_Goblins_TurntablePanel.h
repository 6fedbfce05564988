// The Goblins turntable: twelve prize slots from the turntable rows, blinking rim lights, the
// one- or five-ticket stake, and the turn, which takes the tickets and grants the prize before
// the wheel spins to rest on the drawn slot.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/ParticleSystem.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/goblins/GoblinRewardType.h"
#include "ui/UIBase.h"

// One prize slot: child 0 its icon, child 1 its count.
class GoblinsTurntableItem : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "GoblinsTurntableItem";

    // Neither reference is listed in ENGINE_COMPONENT_FIELDS below, so FindParts fills them from
    // the child order.
    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::Text> rewardCount;

    void Awake() override;
    // Sets the label and sprite through RefreshCount and then the icon's size; later changes of
    // stake need RefreshCount alone.
    void Init(GoblinRewardType type, int count);
    // The count is the row's amount times the stake; the doubling is applied inside, so callers
    // must not multiply by it.
    void RefreshCount(GoblinRewardType type, int count);

    ENGINE_COMPONENT_FIELDS(GoblinsTurntableItem, engine::MonoBehaviour)

private:
    void FindParts();
};

class UI_Goblins_TurntablePanel : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_Goblins_TurntablePanel";
    static constexpr const char* kUIName = "Goblins/UI_Goblins_TurntablePanel";
    static constexpr const char* kGrantLabel = "GoblinTurntalbe";
    static constexpr float kLightStep = 0.2f;
    // Ties duration to distance: 3 turns last 1.5 seconds, 5 turns 2.5.
    static constexpr float kSecondsPerTurn = 0.5f;

    // Eases both the wheel and the shaking of the head, so the two slow down together.
    engine::AnimationCurve speedCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::Ref<engine::Transform> turnTable;
    engine::Ref<engine::Button> rotateBtn, backBtn, bgBtn;
    engine::Ref<engine::Transform> tindelHead;
    engine::Ref<engine::Transform> colorLightsRoot;
    engine::Ref<engine::Transform> rewardItemRoot;
    engine::Ref<engine::Text> rotateCountTex, rotateBtnTex;
    engine::Ref<engine::Image> keyImg;
    engine::Ref<engine::Text> addNumTex;
    // Cycled by Lights; when it is empty the rim lights keep their colours.
    std::vector<engine::Color> rewardColors;
    engine::Ref<engine::ParticleSystem> winEffect;
    engine::Ref<engine::Button> multBtn;
    engine::Ref<engine::Text> multBtnTex;
    // Rebuilt by Awake in child order, which must match the order of the turntable rows.
    std::vector<engine::Ref<GoblinsTurntableItem>> rewardItems;
    std::vector<engine::Ref<engine::Image>> colorLights1, colorLights2;
    // The stake, 1 or 5: tickets taken per turn and factor on the prize.
    int rewardMult = 1;
    // Stays below the number of colours through the modulo in Lights.
    int colorIndex = 0;

    void Awake() override;
    void OnView() override;

    void RefreshOnTicketCountChanged();
    void OnRewardMultChanged();
    void OnRotateBtnClick();
    // Expects the tickets to be paid already and the mask to be up; OnRotateBtnClick sees to both.
    void TurntableRotate();
    void ShowEffect(engine::Vector3 position, GoblinRewardType type, int count);
    // Reuses the single addNumTex label, so a new text cuts off one still floating.
    void ShowAddNumTex(const std::string& text, engine::Vector3 position);
    // The last turn's target about z (c - 360 * b) and its seconds.
    float LastTurn() const { return lastTurn_; }
    float LastSeconds() const { return lastSeconds_; }

    ENGINE_COMPONENT_FIELDS(UI_Goblins_TurntablePanel, UIBase, speedCurve, turnTable, rotateBtn, backBtn,
                            bgBtn, tindelHead, colorLightsRoot, rewardItemRoot, rotateCountTex, rotateBtnTex,
                            keyImg, addNumTex, rewardColors, winEffect, multBtn, multBtnTex)

private:
    engine::Routine Lights();
    void Landed(int index, GoblinRewardType type, int count, bool bigWin);

    // Written by TurntableRotate before its tweens start; both are 0 until the first turn.
    float lastTurn_ = 0, lastSeconds_ = 0;
};
