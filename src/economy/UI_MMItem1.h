// A research or revolution row of the main-mission screen: the progress against the reach count,
// the way to the screen that advances it, and its next step reward with the claim.
#pragma once

#include "economy/MainMissionType.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UI_MainMission;

class UI_MMItem1 : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "UI_MMItem1";

    engine::Ref<engine::Text> tvInfo;
    engine::Ref<engine::GameObject> finished;  ///< the finished mark
    engine::Ref<engine::Button> btnAction;     ///< goto, or claim once a step is reached
    engine::Ref<engine::Text> btnText;
    engine::Ref<engine::GameObject> redPoint;
    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::Text> tvRewardAmount;
    engine::Ref<engine::Image> stepFill;
    engine::Ref<engine::Text> tvStep;

    MainMissionType CurType = MainMissionType::Null;
    engine::Ref<UI_MainMission> owner;
    int claimStep = -1;  ///< the step the button claims; -1 while it leads to the target's screen

    void Init(MainMissionType type, UI_MainMission* screen);
    void Refresh();
    void OnButtonDown();

    ENGINE_COMPONENT_FIELDS(UI_MMItem1, engine::MonoBehaviour, tvInfo, finished, btnAction, btnText, redPoint,
                            rewardIcon, tvRewardAmount, stepFill, tvStep)
};
