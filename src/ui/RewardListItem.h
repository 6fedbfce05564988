// One cell of a reward list: icon, number, the "got" mark and, for cards, the frame.
#pragma once

#include <functional>
#include <memory>

#include "economy/RewardConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// What one cell shows. Id is the cell's index in the list, and it is what OnItemClick gets back.
struct RewardListViewItemData {
    int Id = 0;
    bool IsGet = false;
    RewardConfig Cfg;
};

// Held by the list and its cells through one shared_ptr, so a change made here is seen by each
// cell at its next refresh.
struct RewardListViewData {
    int Type = 0;
    int Count = 0;
    // Asked by RefreshItemByID for the data of one id; while it is empty, that call does nothing.
    std::function<RewardListViewItemData(int id)> GetRewardItemData;
    std::function<void(int id)> OnItemClick;
    engine::Vector2 IconOriginalSize{120, 120};
};

class RewardListItem : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "RewardListItem";

    RewardListViewItemData _itemData;
    std::shared_ptr<RewardListViewData> _viewData;
    // Set in Awake; a reference stays null if the prefab has no such child.
    engine::Ref<engine::Image> _imageIcon;
    engine::Ref<engine::Text> _textNum;
    engine::Ref<engine::GameObject> _goGet;
    engine::Ref<engine::Image> _imageGetMask;
    engine::Ref<engine::GameObject> _frame;

    void Awake() override;
    void RefreshData(const RewardListViewItemData& itemData, std::shared_ptr<RewardListViewData> viewData);
    void RefreshUI();
    void OnItemClick();

    ENGINE_COMPONENT(RewardListItem, engine::MonoBehaviour)
};
