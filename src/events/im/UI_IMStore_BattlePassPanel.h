// The IM store's event-pass page: one row per pass level with a free and a gold reward cell,
// the progress towards the next level, single claims and claim-all, and the gold pass purchase.
#pragma once

#include <memory>
#include <vector>

#include "economy/RewardConfig.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/passes/BattlePassType.h"
#include "ui/UIBase.h"

namespace engine {
// The forward declaration is enough because sprites are held here only through std::shared_ptr,
// which accepts an incomplete type. Code that uses a sprite itself needs the full header.
class Sprite;
}

// One reward cell of a row. The same class serves both tracks, since a row holds one cell for free
// and one for gold, so the track reaches the methods as a BattlePassType argument.
class IMItem_BattlePassReward : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "IMItem_BattlePassReward";
    static constexpr const char* kSource = "IM征战令获取";
    static constexpr float kGodFrameZ = 50;

    engine::Ref<engine::Button> reward_btn;
    engine::Ref<engine::Image> reward_img;
    engine::Ref<engine::Text> amount_txt;
    engine::Ref<engine::GameObject> tick_img;
    engine::Ref<engine::GameObject> mask_img;
    engine::Ref<engine::GameObject> lock_img;
    engine::Ref<engine::Image> giantFrame_img;
    engine::Ref<engine::GameObject> redPoint;

    // Level, track and reward the cell stands for. They are plain values and are left out of the
    // ENGINE_COMPONENT_FIELDS list, unlike the widget references above.
    int curLevel = 0;
    BattlePassType curType = BattlePassType::Free;
    RewardConfig curReward;

    void Refresh(int level, BattlePassType type);
    void GainReward(BattlePassType type);
    void ShowTips(const RewardConfig& reward, BattlePassType type);

    ENGINE_COMPONENT_FIELDS(IMItem_BattlePassReward, engine::MonoBehaviour, reward_btn, reward_img,
                            amount_txt, tick_img, mask_img, lock_img, giantFrame_img, redPoint)

private:
    // Tells whether baseZ_ holds a recorded value. Zero is a possible depth, so baseZ_ alone could
    // not show that it is still unset.
    bool baseZKnown_ = false;
    float baseZ_ = 0;
};

class IMItem_BattlePass : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "IMItem_BattlePass";

    int curLevel = 0;
    engine::Ref<engine::Text> level_txt;
    engine::Ref<engine::Image> level_img;
    engine::Ref<engine::GameObject> bg_img;
    engine::Ref<engine::Image> lineUp_img;
    engine::Ref<engine::Image> lineDown_img;
    engine::Ref<IMItem_BattlePassReward> freeRewardItem;
    engine::Ref<IMItem_BattlePassReward> goldRewardItem;
    // Held through std::shared_ptr, so a picture lives at least as long as a row that refers to
    // it.
    std::shared_ptr<engine::Sprite> RewardLevel1, RewardLevel2, Line1, Line2;

    void Awake() override;
    void Refresh(int level);

    ENGINE_COMPONENT_FIELDS(IMItem_BattlePass, engine::MonoBehaviour, level_txt, level_img, bg_img,
                            lineUp_img, lineDown_img, freeRewardItem, goldRewardItem)
};

class UI_IMStore_BattlePassPanel : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_IMStore_BattlePassPanel";

    engine::Ref<engine::Image> imgProgress;
    engine::Ref<engine::Text> txtLevel, txtNextLevel, txtProgress;
    engine::Ref<engine::Button> btnTips;
    engine::Ref<engine::Button> btnBuy;
    engine::Ref<engine::Text> txtPrice, txtAddition;
    engine::Ref<engine::Button> btnClaimAll;
    engine::Ref<engine::RectTransform> scrollTransform;
    engine::Ref<engine::Transform> rewardContainer;
    // A single row reference that is listed in ENGINE_COMPONENT_FIELDS, while the rows in
    // rewardList are not.
    engine::Ref<IMItem_BattlePass> obj_Reward;
    std::vector<engine::Ref<IMItem_BattlePass>> rewardList;
    // Starts false, so nothing counts as claimable until the page has set it.
    bool canClaim = false;

    // The page while the store holds it, shown or hidden.
    static UI_IMStore_BattlePassPanel* Find();

    void Awake() override;
    void OnView() override;

    void RefreshBattlePass();
    void RefreshBottom();
    void RefreshProgress();
    void ClaimAll();
    // The levels come in two lists because a number alone does not name a cell: level 5 has a free
    // and a gold one, and may stand in both lists.
    void GetAllReward(const std::vector<RewardConfig>& rewards, const std::vector<int>& freeLevels,
                      const std::vector<int>& goldLevels);

    ENGINE_COMPONENT_FIELDS(UI_IMStore_BattlePassPanel, UIBase, imgProgress, txtLevel, txtNextLevel,
                            txtProgress, btnTips, btnBuy, txtPrice, txtAddition, btnClaimAll, scrollTransform,
                            rewardContainer, obj_Reward)
};
