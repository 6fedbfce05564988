// A list of reward cells over a scroll view's content, made and re-used by index.
#pragma once

#include <memory>
#include <vector>

#include "engine/ui/ScrollRect.h"
#include "ui/RewardListItem.h"

class RewardListView : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "RewardListView";

    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::GameObject> tip;  ///< the tip bubble, with a Text below it
    engine::Ref<RewardListItem> itemPrefab;
    std::shared_ptr<RewardListViewData> _viewData;

    static std::vector<RewardListViewItemData> GetItemDatasByCfgList(const std::vector<RewardConfig>& list);
    void Initialize(std::shared_ptr<RewardListViewData> viewData);
    void RefreshData(const std::vector<RewardConfig>& list, std::vector<RewardListViewItemData>& itemDatas);
    void RefreshAll();
    void RefreshItemByID(int id);
    void RefreshItem(RewardListItem* cell, const RewardListViewItemData& itemData);
    RewardListItem* GetChildByID(int id);
    void ShowItemTips(int id);
    void HideItemTips();

    ENGINE_COMPONENT_FIELDS(RewardListView, engine::MonoBehaviour, scrollRect, tip, itemPrefab)

private:
    engine::Transform* Content() const;
};
