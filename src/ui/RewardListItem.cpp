/*
 * Fills one reward cell from the item data given to RefreshData. Awake looks up the children by
 * path and has to run first, since RefreshUI leaves out a child whose reference is not set. A
 * click goes the other way, through the shared view data's OnItemClick with the item's Id.
 */
#include "ui/RewardListItem.h"

#include "economy/RewardH.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace {

// Null when the path or the component is missing, so a prefab may leave out parts.
template <class C>
C* ChildComponent(engine::Transform* root, const char* path) {
    engine::Transform* t = root->Find(path);
    return t ? t->gameObject()->GetComponent<C>() : nullptr;
}

}  // namespace

void RewardListItem::Awake() {
    engine::Transform* t = transform();
    _imageIcon = ChildComponent<engine::Image>(t, "imageIcon");
    _textNum = ChildComponent<engine::Text>(t, "textNum");
    if (engine::Transform* get = t->Find("goGet")) _goGet = get->gameObject();
    _imageGetMask = ChildComponent<engine::Image>(t, "goGet/imageGetMask");
    if (engine::Transform* frame = t->Find("frame")) _frame = frame->gameObject();
    if (auto* btn = ChildComponent<engine::Button>(t, "btn")) {
        // The listener holds a Ref instead of a bare this, so a click after the cell is destroyed
        // does nothing.
        engine::Ref<RewardListItem> self = this;
        btn->onClick().AddListener([self] {
            if (self) self->OnItemClick();
        });
    }
}

void RewardListItem::RefreshData(const RewardListViewItemData& itemData,
                                 std::shared_ptr<RewardListViewData> viewData) {
    _itemData = itemData;
    _viewData = std::move(viewData);
    RefreshUI();
}

void RewardListItem::RefreshUI() {
    const RewardConfig& cfg = _itemData.Cfg;
    if (_imageIcon) {
        _imageIcon->sprite(RewardH::GetIcon(cfg, UISystemType::Common));
        if (_viewData)
            if (auto* rt = _imageIcon->gameObject()->transformAs<engine::RectTransform>())
                rt->sizeDelta(_viewData->IconOriginalSize);
    }
    // The mask is given the width and height of the cell itself, not those of the icon.
    if (_imageGetMask)
        if (auto* own = gameObject()->transformAs<engine::RectTransform>())
            if (auto* mask = _imageGetMask->gameObject()->transformAs<engine::RectTransform>())
                mask->sizeDelta({own->rect().width, own->rect().height});
    // Cards show the frame and no number; other kinds show the number and no frame.
    const bool card = cfg.type == GameRewardType::Giant || cfg.type == GameRewardType::God;
    if (_textNum) {
        _textNum->text(RewardH::GetAmount(cfg, false));
        _textNum->gameObject()->SetActive(!card);
    }
    if (_goGet) _goGet->SetActive(_itemData.IsGet);
    if (_frame) _frame->SetActive(card);
}

void RewardListItem::OnItemClick() {
    if (_viewData && _viewData->OnItemClick) _viewData->OnItemClick(_itemData.Id);
}
