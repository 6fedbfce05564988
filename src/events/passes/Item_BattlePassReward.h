// One level row of the pass's reward tab: the level with its reached look and the connecting
// lines, its free and gold cells, and on the next level's row the button that buys the missing
// points with diamonds.
#pragma once

#include "economy/RewardConfig.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/passes/Item_BattlePassRewardItem.h"
#include "ui/UIBase.h"

class Item_BattlePassReward : public UIBase {
public:
    static constexpr const char* kTypeName = "Item_BattlePassReward";
    static constexpr const char* kLevelImg1 = "Sprites/BattlePass/battlePass_reward_level_img1";
    static constexpr const char* kLevelImg2 = "Sprites/BattlePass/battlePass_reward_level_img2";
    static constexpr const char* kLineImg1 = "Sprites/BattlePass/battlePass_reward_line_img1";
    static constexpr const char* kLineImg2 = "Sprites/BattlePass/battlePass_reward_line_img2";

    engine::Ref<Item_BattlePassRewardItem> freeRewardItem;
    engine::Ref<Item_BattlePassRewardItem> goldRewardItem;
    engine::Ref<engine::Image> level_img;
    engine::Ref<engine::Image> bg_img;
    engine::Ref<engine::Image> lineUp_img;
    engine::Ref<engine::Image> lineDown_img;
    engine::Ref<engine::Text> level_txt;
    int curLevel = 0;
    RewardConfig bprConfig;
    engine::Ref<engine::Button> buyBtn;
    engine::Ref<engine::Text> buyCost;
    int rest_point = 0;    ///< points missing to the next level
    int diamond_cost = 0;  ///< negative while the rate is unread

    void Awake() override;
    void Refresh(int level);
    void openBuyBPLevel();

    ENGINE_COMPONENT_FIELDS(Item_BattlePassReward, UIBase, freeRewardItem, goldRewardItem, level_img, bg_img,
                            lineUp_img, lineDown_img, level_txt, buyBtn, buyCost)
};
