// The expedition's map: 20 level points joined by lines, the player's portrait on the level to
// fight next, a treasure at every fifth level, the giant that passing the run unlocks, and the
// battle, shop, buff overview, tips and back buttons. Without a bound run it first leads through
// the difficulty and epoch choices.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "military/LevelItem.h"
#include "military/Pop_ExpeditionReward.h"
#include "ui/UIBase.h"

class UI_Expedition : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_Expedition";

    engine::Ref<engine::GameObject> line_go;          ///< the line template
    engine::Ref<engine::Transform> map_content;       ///< its 20 children are the level points
    engine::Ref<engine::GameObject> passLevelPanel;   ///< with the effect child "PassLevel_ps"
    engine::Ref<Pop_ExpeditionReward> rewardPopups;   ///< the preview of a treasure not yet due
    engine::Ref<engine::Transform> portraitFrame;     ///< with the image "Portrait_img"
    engine::Ref<engine::GameObject> passLevelReward;  ///< "Portrait_btn" with "Claim_btn"
    engine::Ref<engine::Button> battle_btn;           ///< with the text "txt"
    engine::Ref<engine::Button> shop_btn;
    engine::Ref<engine::Button> back_btn;
    engine::Ref<engine::Button> tips_btn;
    engine::Ref<engine::Button> buffOverview_btn;
    engine::Ref<engine::Button> cheat_btn;
    engine::Ref<engine::Image> title_img;
    engine::Ref<engine::Image> difficultSign_img;
    engine::Ref<engine::Text> title_txt;

    std::vector<engine::Ref<LevelItem>> levelItem;          ///< in child order of map_content
    std::vector<engine::Ref<engine::GameObject>> tempList;  ///< the lines of the last drawing

    void Awake() override;
    void OnView() override;
    void OnDisView() override;
    void Update() override;

    // Redraws the whole screen from the run.
    void Refresh();
    // Shown once every treasure is claimed and no pass-level giant waits.
    void RefreshPassLevelPanel();
    void SpawnLine();

    void OnBattleButtonDown();
    void OnShopButtonDown();
    void OnBuffOverviewButton();
    void OnTipsButtonDown();
    void OnBackButtonDown();

    ENGINE_COMPONENT_FIELDS(UI_Expedition, UIBase, line_go, map_content, passLevelPanel, rewardPopups,
                            portraitFrame, passLevelReward, battle_btn, shop_btn, back_btn, tips_btn,
                            buffOverview_btn, cheat_btn, title_img, difficultSign_img, title_txt)

private:
    void RefreshPassLevelReward();
    void RefreshPortrait();
    void RefreshBattleButton();
    void HidePassLevelEffect();
};
