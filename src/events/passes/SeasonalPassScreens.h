// The screens the New-Year and Christmas passes share: the pass screen with one row per level
// (a free and a gold slot each), the buy-level button under the first row not reached, and the
// dialog that buys the points missing to the next level with diamonds. Each pass derives its own
// classes and gives them its model, texts and grant reasons.
#pragma once

#include <string>
#include <vector>

#include "economy/RewardConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "events/passes/SeasonalPassModel.h"
#include "shop/ShoppingConfig.h"
#include "ui/UIBase.h"

// What differs between the two passes' screens.
struct SeasonalPassTexts {
    const char* rulesKey;
    const char* collectReason;  ///< of a single slot and of a bought level
    const char* packName;       ///< the gold pass's gift pack and product
    bool disposeOnClose;        ///< else closed and destroyed without unloading
};

// One reward slot of a row.
struct SingleRewardItem {
    engine::Ref<engine::Button> reward_btn;
    engine::Ref<engine::Image> reward_img;
    engine::Ref<engine::GameObject> tick_img;
    engine::Ref<engine::GameObject> lock_img;
    engine::Ref<engine::Text> amount_txt;
    engine::Ref<engine::GameObject> redPoint;
    engine::Ref<engine::GameObject> avatarMask;
    // The parts by their names under `root`.
    void Bind(engine::Transform* root);
};

class SeasonalBPRewardItem : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "SeasonalBPRewardItem";

    engine::Ref<engine::Transform> freeRewardItem;
    engine::Ref<engine::Transform> goldRewardItem;
    engine::Ref<engine::GameObject> line1, line2, level_img, bg_img, lineUp_img, lineDown_img;
    engine::Ref<engine::Text> level_txt;
    int curLevel = 0;
    bool PassLevel = false;
    SingleRewardItem freeSlot, goldSlot;

    void Bind(SeasonalPassModel* pass, const SeasonalPassTexts* texts);
    void Init(int level);
    void Refresh();

    ENGINE_COMPONENT_FIELDS(SeasonalBPRewardItem, engine::MonoBehaviour, freeRewardItem, goldRewardItem,
                            line1, line2, level_img, bg_img, lineUp_img, lineDown_img, level_txt)

private:
    void DrawSlot(SingleRewardItem& slot, const RewardConfig& reward, bool gold);
    void OnSlot(SingleRewardItem& slot, const RewardConfig& reward, bool gold);
    SeasonalPassModel* pass_ = nullptr;
    const SeasonalPassTexts* texts_ = nullptr;
};

class UI_SeasonalBattlePass : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_SeasonalBattlePass";

    engine::Ref<engine::Button> claimBtn, upgradeBtn, tipBtn, closeBtn, buyLevelBtn;
    engine::Ref<engine::GameObject> rechargeTip;
    engine::Ref<engine::Text> additionText, priceText, curLevelText, nextLevelText, scoreText;
    engine::Ref<engine::Image> scoreProgress;
    engine::Ref<engine::Transform> rewardContent;
    engine::Ref<engine::ScrollRect> scrollView;
    std::vector<engine::Ref<SeasonalBPRewardItem>> rewardItemList;
    int buyLevel = 1;
    int buyLevelCost = 0;
    int buyLevelAdd = 0;

    virtual SeasonalPassModel& Pass() const = 0;
    virtual const SeasonalPassTexts& Texts() const = 0;
    // Adds the pass's own row component to a copied row.
    virtual SeasonalBPRewardItem* MakeRow(engine::GameObject* row) const = 0;
    virtual void OpenBuyLevel() = 0;

    void Awake() override;
    void RefreshInUI();
    void DrawProgress();
    void RefreshBuyLevelBtn();
    void RefreshBottomBtns();
    void ShowUpgrade(const std::vector<GiftBag>& bags);
    bool RowsBuilt() const { return rowsBuilt_; }

    ENGINE_FIELDS_BASE(UIBase, claimBtn, upgradeBtn, tipBtn, closeBtn, buyLevelBtn, rechargeTip, additionText,
                       priceText, curLevelText, nextLevelText, scoreText, scoreProgress, rewardContent,
                       scrollView)

private:
    static engine::Routine BuildRows(engine::Ref<UI_SeasonalBattlePass> self);
    bool rowsBuilt_ = false;
};

class UI_Seasonal_BP_BuyLevel : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_Seasonal_BP_BuyLevel";

    engine::Ref<engine::Text> LowLevelText, HighLevelText, CostText, TipText;
    engine::Ref<engine::Button> CancelBtn, ConfirmBtn;

    virtual SeasonalPassModel& Pass() const = 0;
    virtual const char* Reason() const = 0;

    void Awake() override;
    void SetInfo(int lowLevel, int highLevel, int points, int cost);
    void BuyLevel(int cost, int points);

    ENGINE_FIELDS_BASE(UIBase, LowLevelText, HighLevelText, CostText, TipText, CancelBtn, ConfirmBtn)
};
