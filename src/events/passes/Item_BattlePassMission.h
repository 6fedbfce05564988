// One row of the pass's mission tab: the mission's icon, description, progress against the
// current stage's target, its points, the daily mark and the claim button.
#pragma once

#include <optional>
#include <string>

#include "economy/MissionConfig.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

struct BattlePassMissionConfig;

class Item_BattlePassMission : public UIBase {
public:
    static constexpr const char* kTypeName = "Item_BattlePassMission";
    static constexpr const char* kPointTemplate = "Prefabs/UI/UI_BattlePassPoint";
    static constexpr int kPointIcons = 10;
    static constexpr float kPointFlight = 0.7f;

    engine::Ref<engine::Button> claim_btn;
    engine::Ref<engine::Image> icon_img;
    engine::Ref<engine::Image> dailyMissionTips_img;
    engine::Ref<engine::Image> isClaim_img;
    engine::Ref<engine::Text> gainPoint_txt;
    engine::Ref<engine::Text> des_txt;
    engine::Ref<engine::Text> progress_txt;
    std::string id;
    std::optional<MissionConfig> mConfig;
    const BattlePassMissionConfig* bpmConfig = nullptr;  ///< the manager's row; valid for the period

    void Refresh(const std::string& missionId);
    // The mission's state (1 done, 0 claimable, -1 in progress).
    int State() const;
    void OnClaimBtn();

    ENGINE_COMPONENT_FIELDS(Item_BattlePassMission, UIBase, claim_btn, icon_img, dailyMissionTips_img,
                            isClaim_img, gainPoint_txt, des_txt, progress_txt)
};
