// The chest pop-up: the chest's diamonds plain, or doubled by a rewarded video or a
// micro-payment. Destroyed whenever it closes.
#pragma once

#include <vector>

#include "economy/RewardConfig.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shop/Item_MicroPayment.h"
#include "ui/Item_RewardStickyNote.h"
#include "ui/UIBase.h"

class UI_DailyMissionTreasureCliam : public UIBase {
public:
    static constexpr const char* kAdPlacement = "dailyMissionTreasureCliam";
    static constexpr const char* kAdPosition = "每日宝箱奖励领取";
    static constexpr int kAdPositionType = 1;

    engine::Ref<engine::Button> _claim_btn_NoAD;
    engine::Ref<engine::Button> _adButton;
    engine::Ref<Item_MicroPayment> _itemMicroPayment;
    engine::Ref<engine::Text> _textDiamonNum;  ///< the doubled amount
    engine::Ref<Item_RewardStickyNote> _item_RewardStickyNoteNoAd;
    engine::Ref<Item_RewardStickyNote> _item_RewardStickyNoteAd;
    engine::Ref<engine::Button> _close_btn;
    int _index = 0;
    int _adMul = 2;
    std::vector<RewardConfig> _rewardCfgList;  ///< the plain and the doubled diamonds

    void Awake() override;
    void OnView() override;
    void InitData(int index);
    void OnPlainClaim();
    void OnAdClaim();

    ENGINE_COMPONENT(UI_DailyMissionTreasureCliam, UIBase)

private:
    void Claim(int diamonds);
    void CloseAndDestroy();
};
