/*
 * Shows a list of rewards as cells whose child index under the scroll content is their id.
 * Initialize stores the view data, RefreshData sets its Count and hands the items back to the
 * caller, and RefreshAll draws them in that order of calls. The cells get their data by asking
 * GetRewardItemData, not from RefreshData directly, so the caller has to keep the items that
 * callback reads.
 */
#include "ui/RewardListView.h"

#include "cards/UI_CardPreview.h"
#include "core/LogMgr.h"
#include "economy/RewardH.h"

std::vector<RewardListViewItemData> RewardListView::GetItemDatasByCfgList(
    const std::vector<RewardConfig>& list) {
    std::vector<RewardListViewItemData> out;
    for (size_t i = 0; i < list.size(); ++i) out.push_back({static_cast<int>(i), false, list[i]});
    return out;
}

engine::Transform* RewardListView::Content() const {
    if (!scrollRect || !scrollRect->content()) return nullptr;
    return scrollRect->content();
}

// When a reference is missing, the view data held before stays in place.
void RewardListView::Initialize(std::shared_ptr<RewardListViewData> viewData) {
    if (!scrollRect) {
        Fennick::LogMgr::LogError("ScrollRect or scrollRect is not assigned.");
        return;
    }
    if (!itemPrefab) {
        Fennick::LogMgr::LogError("ScrollRect or itemPrefab is not assigned.");
        return;
    }
    HideItemTips();
    _viewData = std::move(viewData);
}

// Without view data itemDatas is left as it was.
void RewardListView::RefreshData(const std::vector<RewardConfig>& list,
                                 std::vector<RewardListViewItemData>& itemDatas) {
    if (!_viewData) return;
    itemDatas = GetItemDatasByCfgList(list);
    _viewData->Count = static_cast<int>(itemDatas.size());
}

void RewardListView::RefreshAll() {
    engine::Transform* content = Content();
    if (!_viewData || !content) return;
    // Surplus cells are hidden and kept for a longer list: with 5 cells and Count 3, cells 3 and 4
    // go dark and 0 to 2 are filled.
    for (int i = _viewData->Count; i < content->childCount(); ++i)
        content->GetChild(i)->gameObject()->SetActive(false);
    for (int id = 0; id < _viewData->Count; ++id) RefreshItemByID(id);
}

void RewardListView::RefreshItemByID(int id) {
    if (!_viewData || !_viewData->GetRewardItemData) return;
    RewardListItem* cell = GetChildByID(id);
    if (cell) RefreshItem(cell, _viewData->GetRewardItemData(id));
}

void RewardListView::RefreshItem(RewardListItem* cell, const RewardListViewItemData& itemData) {
    if (cell) cell->RefreshData(itemData, _viewData);
}

// An id past the last child appends one cell, whose index equals id only if ids are asked for in
// rising order, as RefreshAll does. With 3 children, id 3 makes child 3, but id 5 would make child
// 3 as well.
RewardListItem* RewardListView::GetChildByID(int id) {
    engine::Transform* content = Content();
    if (!content || id < 0) return nullptr;
    engine::GameObject* go = nullptr;
    if (id < content->childCount()) {
        go = content->GetChild(id)->gameObject();
    } else {
        if (!itemPrefab) return nullptr;
        go = engine::Instantiate(itemPrefab->gameObject(), content, false);
    }
    go->SetActive(true);
    return go->GetComponent<RewardListItem>();
}

void RewardListView::ShowItemTips(int id) {
    RewardListItem* cell = GetChildByID(id);
    if (!cell) return;
    const RewardConfig& cfg = cell->_itemData.Cfg;
    // Cards open the preview by their id instead of the tip bubble.
    if (cfg.type == GameRewardType::Giant || cfg.type == GameRewardType::God) {
        UI_CardPreview::Open(cfg.param, cfg.type == GameRewardType::God);
        return;
    }
    RewardH::ShowRewardTip(this, tip.get(), cfg, cell->transform());
}

void RewardListView::HideItemTips() {
    if (tip) tip->SetActive(false);
}
