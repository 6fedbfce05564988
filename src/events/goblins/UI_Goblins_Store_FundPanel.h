// The Goblins store's fund tab, the event's own pass: one row per pass level with its free and
// gold cells, the progress towards the next level, the gold pass's buy button and claim-all.
#pragma once

#include <memory>
#include <vector>

#include "economy/RewardConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/passes/BattlePassType.h"
#include "ui/UIBase.h"

namespace engine {
// A forward declaration is enough here, since the header holds sprites only through shared_ptr.
class Sprite;
}

// One reward cell of a pass row.
class GblItem_BattlePassReward : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "GblItem_BattlePassReward";
    // The z position given to a cell when DrawCell returns true; it is assigned as a fixed value,
    // so repeated refreshes leave it at 50.
    static constexpr float kGodFrameZ = 50;

    // Level, type and reward are set together by Refresh and describe what the cell now shows.
    // GainReward relies on the level and the reward, so a cell must be refreshed before it is
    // claimed from.
    int curLevel = 0;
    BattlePassType curType = BattlePassType::Free;
    RewardConfig curReward;
    engine::Ref<engine::Button> reward_btn;
    engine::Ref<engine::Image> reward_img;
    engine::Ref<engine::Text> amount_txt;
    engine::Ref<engine::Image> tick_img;
    engine::Ref<engine::Image> mask_img;
    engine::Ref<engine::Image> lock_img;
    engine::Ref<engine::Image> giantFrame_img;
    engine::Ref<engine::GameObject> redPoint;  ///< may be left out

    void Refresh(int level, BattlePassType type);
    void GainReward(BattlePassType type);
    // Takes the reward as an argument rather than reading curReward; the cell itself and its
    // button are handed on with it.
    void ShowTips(const RewardConfig& reward, BattlePassType type);

    ENGINE_COMPONENT_FIELDS(GblItem_BattlePassReward, engine::MonoBehaviour, reward_btn, reward_img,
                            amount_txt, tick_img, mask_img, lock_img, giantFrame_img, redPoint)
};

// One pass row: the level badge, the background, the lines to its neighbours and its two cells.
class GblItem_BattlePass : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "GblItem_BattlePass";

    // The pass level this row shows, not its index in the list; it comes from the mission row.
    int curLevel = 0;
    engine::Ref<GblItem_BattlePassReward> freeRewardItem;
    engine::Ref<GblItem_BattlePassReward> goldRewardItem;
    engine::Ref<engine::Image> level_img;
    engine::Ref<engine::Text> level_txt;
    engine::Ref<engine::Image> bg_img;
    engine::Ref<engine::Image> lineUp_img;
    engine::Ref<engine::Image> lineDown_img;
    // Loaded together by LoadSprites and kept by the row, so later refreshes need no new load.
    std::shared_ptr<engine::Sprite> RewardLevel1, RewardLevel2, Line1, Line2;

    void Awake() override;
    void Refresh(int level);

    ENGINE_COMPONENT_FIELDS(GblItem_BattlePass, engine::MonoBehaviour, freeRewardItem, goldRewardItem,
                            level_img, level_txt, bg_img, lineUp_img, lineDown_img)

private:
    void LoadSprites();
};

// Keeps no pass progress of its own: ownership, unlocked level and score are read from the event
// manager at each refresh. What it does hold is the rows and the canClaim flag.
class UI_Goblins_Store_FundPanel : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_Goblins_Store_FundPanel";
    static constexpr const char* kUIName = "Goblins/UI_Goblins_Store_FundPanel";
    // Key for finding the product by name in the shopping config; it must match the name there, or
    // price and purchase do nothing.
    static constexpr const char* kGoldPassProduct = "帝国军事援助";
    static constexpr const char* kGetType = "帝国时代征战令获取";
    // Bottom insets of the scroll area, larger while the pass is unowned or a reward waits.
    static constexpr float kInsetWithBottom = 170;
    static constexpr float kInsetBare = 30;

    engine::Ref<engine::Image> imgProgress;
    engine::Ref<engine::Text> txtLevel, txtNextLevel, txtProgress;
    engine::Ref<engine::Button> btnTips;
    engine::Ref<engine::Button> btnBuy;
    engine::Ref<engine::Text> txtPrice, additonText;
    engine::Ref<engine::Button> btnClaimAll;
    engine::Ref<engine::RectTransform> scrollTransform;
    // Optional parent for cloned rows; without it they go under the template's own parent.
    engine::Ref<engine::Transform> rewardContainer;
    engine::Ref<GblItem_BattlePass> obj_Reward;
    // Index i belongs to row i of the mission list; entry 0 is obj_Reward itself.
    std::vector<engine::Ref<GblItem_BattlePass>> rewardList;
    // Written by RefreshBattlePass and read by RefreshBottom, so calling RefreshBottom alone shows
    // the result of the last full refresh.
    bool canClaim = false;

    // The fund tab while it is shown; null otherwise.
    static UI_Goblins_Store_FundPanel* Live();

    void RefreshBattlePass();
    void RefreshBottom();
    void RefreshProgress();
    void ClaimAll();
    void GetAllReward(const std::vector<RewardConfig>& list, const std::vector<int>& freeLevels,
                      const std::vector<int>& goldLevels);
    void BuyBP();

    void Awake() override;
    void OnView() override;

    ENGINE_COMPONENT_FIELDS(UI_Goblins_Store_FundPanel, UIBase, imgProgress, txtLevel, txtNextLevel,
                            txtProgress, btnTips, btnBuy, txtPrice, additonText, btnClaimAll, scrollTransform,
                            rewardContainer, obj_Reward)
};
