// The miracle row of the main-mission screen: the miracles unlocked against the epoch's list, a
// cell per miracle with its claim once it is unlocked, and the way to the campaign map.
#pragma once

#include "economy/MainMissionType.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class UI_MainMission;

class UI_MMItem2 : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "UI_MMItem2";
    static constexpr const char* kMiracleIconFolder = "Sprites/Miracle/";

    engine::Ref<engine::Text> tvInfo;
    engine::Ref<engine::GameObject> finished;
    engine::Ref<engine::Button> btnGoto;
    engine::Ref<engine::Text> btnText;
    engine::Ref<engine::Transform> cellRoot;
    engine::Ref<engine::GameObject>
        cellTemplate;  ///< "Miracle_img", "Checkmark_img", "BtnClaim/Reward/tvReward"

    MainMissionType CurType = MainMissionType::UnlockMiricle;
    engine::Ref<UI_MainMission> owner;

    void Init(MainMissionType type, UI_MainMission* screen);
    void Refresh();
    // The claim of a miracle's reward from its cell's button.
    void Claim(int miracleId, engine::Button* button);

    ENGINE_COMPONENT_FIELDS(UI_MMItem2, engine::MonoBehaviour, tvInfo, finished, btnGoto, btnText, cellRoot,
                            cellTemplate)
};
