// The first-charge gift's screen: a tab per day, the day's rewards, and the buy button until the
// pack is bought, the claim button after (live only on a claimable day).
#pragma once

#include <memory>
#include <vector>

#include "core/EventManager.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/RewardListItem.h"
#include "ui/RewardListView.h"
#include "ui/UIBase.h"

class UI_FirstCharge : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_FirstCharge";
    static constexpr float kIconSize = 80;

    void Awake() override;
    void OnView() override;
    void OnDestroy() override;
    void RefreshUI() override;

    int CurSelectDay() const { return _curSelectDay; }

    ENGINE_COMPONENT(UI_FirstCharge, UIBase)

private:
    void OnTabOn(int index);

    engine::Ref<engine::ToggleGroup> _tgGroup;
    std::vector<engine::Ref<engine::Toggle>> _tgList;
    engine::Ref<RewardListView> _rewardListView;
    std::vector<RewardListViewItemData> _rewardDataList;
    int _curSelectDay = 1;
    engine::Ref<engine::Button> _btnBuy;
    engine::Ref<engine::Button> _btnClaim;
    engine::Ref<engine::Text> _textPrice;
    Fennick::EventHandle dataChange_;
};
