/*
 * Draws the first-charge gift for one selected day and passes purchases and claims to
 * FirstChargeManager. Awake finds the parts below "Root" by path and binds them. OnView and the
 * tabs choose _curSelectDay, and RefreshUI redraws everything from the manager's state for that
 * day. The buy and claim buttons do not redraw anything themselves: the manager's data-change
 * event, registered in Awake and removed in OnDestroy, does it.
 */
#include "shop/UI_FirstCharge.h"

#include <algorithm>

#include "core/CustomFennickUtil.h"
#include "data/LocalizationHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "shop/FirstChargeManager.h"
#include "shop/Purchaser.h"
#include "shop/SubsidyItem.h"

namespace {

// A null root, a missing child and a missing component all give an empty Ref, so the callers test
// each part before use.
template <class C>
engine::Ref<C> FirstChargePart(engine::Transform* root, const char* path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return engine::Ref<C>(t ? t->gameObject()->GetComponent<C>() : nullptr);
}

}  // namespace

void UI_FirstCharge::Awake() {
    engine::Transform* root = transform()->Find("Root");
    engine::Ref<UI_FirstCharge> self(this);
    _tgGroup = FirstChargePart<engine::ToggleGroup>(root, "TgGroup");
    if (_tgGroup) {
        engine::Transform* tabs = _tgGroup->transform();
        for (int i = 0; i < tabs->childCount(); ++i) {
            engine::Ref<engine::Toggle> tab(tabs->GetChild(i)->gameObject()->GetComponent<engine::Toggle>());
            if (!tab) continue;
            _tgList.push_back(tab);
            // The listener carries the child index, while OnView picks from _tgList by day. The
            // two agree as long as each child of the tab group has a Toggle, in day order.
            tab->onValueChanged().AddListener([self, i](bool on) {
                if (self && on) self->OnTabOn(i);
            });
        }
    }
    _rewardListView = FirstChargePart<RewardListView>(root, "RewardListView");
    if (_rewardListView) {
        auto data = std::make_shared<RewardListViewData>();
        data->IconOriginalSize = engine::Vector2(kIconSize, kIconSize);
        // The view asks for its rows by id through this callback, which searches the current
        // _rewardDataList on each call. An unknown id, or a screen that is gone, gives an empty
        // row.
        data->GetRewardItemData = [self](int id) {
            if (!self) return RewardListViewItemData{};
            auto& list = self->_rewardDataList;
            auto it = std::find_if(list.begin(), list.end(),
                                   [id](const RewardListViewItemData& d) { return d.Id == id; });
            return it == list.end() ? RewardListViewItemData{} : *it;
        };
        data->OnItemClick = [self](int id) {
            if (self && self->_rewardListView) self->_rewardListView->ShowItemTips(id);
        };
        _rewardListView->Initialize(data);
    }
    _btnBuy = FirstChargePart<engine::Button>(root, "BtnBuy");
    _btnClaim = FirstChargePart<engine::Button>(root, "BtnClaim");
    _textPrice = FirstChargePart<engine::Text>(root, "BtnBuy/TextPrice");
    if (_btnBuy)
        _btnBuy->onClick().AddListener([] { FirstChargeManager::Instance()->PurchaseFirstCharge(); });
    if (_btnClaim)
        _btnClaim->onClick().AddListener([self] {
            // The day is read at the press, so the claim follows the tab selected then, not the
            // one selected at binding.
            if (self) FirstChargeManager::Instance()->ClaimCurrentDayReward(self->_curSelectDay);
        });
    if (auto close = FirstChargePart<engine::Button>(root, "BtnClose"))
        close->onClick().AddListener([self] {
            if (self) self->CloseSelf();
        });
    dataChange_ =
        Fennick::EventManager::Instance()->RegisterEvent(FirstChargeManager::kDataChangeEvent, [self] {
            if (self) self->RefreshUI();
        });
}

void UI_FirstCharge::OnDestroy() {
    Fennick::EventManager::Instance()->RemoveEvent(dataChange_);
}

void UI_FirstCharge::OnView() {
    UIBase::OnView();
    // Days count from 1 and tabs from 0: an unlock day of 3 selects tab 2, and 0, with nothing
    // unlocked, is raised to day 1 and tab 0.
    _curSelectDay = std::max(1, FirstChargeManager::Instance()->GetMaxUnlockDay());
    const size_t tab = static_cast<size_t>(_curSelectDay - 1);
    if (tab < _tgList.size() && _tgList[tab]) _tgList[tab]->isOn(true);
    // Called outright, so the page is drawn even when no tab matches the day.
    RefreshUI();
}

void UI_FirstCharge::OnTabOn(int index) {
    _curSelectDay = index + 1;
    // A tip left open would belong to a row of the day just left.
    if (_rewardListView) _rewardListView->HideItemTips();
    RefreshUI();
}

void UI_FirstCharge::RefreshUI() {
    FirstChargeManager* gift = FirstChargeManager::Instance();
    const bool bought = gift->GetIsBuyFirstCharge();
    const FirstChargeDayRewardState state = gift->GetDayRewardState(_curSelectDay);
    if (_rewardListView) {
        _rewardListView->RefreshData(gift->GetDayRewardList(_curSelectDay), _rewardDataList);
        // RefreshData fills _rewardDataList first, then the received mark is set on its rows, and
        // RefreshAll comes last so that the view draws them marked. The state belongs to the day,
        // so its rows share one mark.
        for (RewardListViewItemData& row : _rewardDataList)
            row.IsGet = state == FirstChargeDayRewardState::RECEIVED;
        _rewardListView->RefreshAll();
    }
    if (_btnBuy) _btnBuy->gameObject()->SetActive(!bought);
    // The store's price, which the subsidy component then rewrites where subsidies apply.
    if (_textPrice && !bought) {
        _textPrice->text(Purchaser::getProductPrice(FirstChargeManager::ProductId()));
        SubsidyItem::AddOrRefreshComp(_textPrice.get(), FirstChargeManager::ProductId());
    }
    if (_btnClaim) {
        _btnClaim->gameObject()->SetActive(bought);
        if (bought) {
            // Only UNLOCK can be claimed. In any other state the button stays visible but grey and
            // dead, with the state's own text as its label.
            const bool claimable = state == FirstChargeDayRewardState::UNLOCK;
            _btnClaim->interactable(claimable);
            Fennick::CustomFennickUtil::SetGray(_btnClaim->gameObject()->GetComponent<engine::Image>(),
                                                !claimable);
            if (auto* label = _btnClaim->gameObject()->GetComponentInChildren<engine::Text>())
                label->text(LocalizationHelper::GetWord(EnumExtension::ToCustomDescription(state)));
        }
    }
}
