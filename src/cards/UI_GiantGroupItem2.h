// The card groups page's row for a group of three: the members sit in three fixed items.
#pragma once

#include <memory>
#include <vector>

#include "cards/ItemCard.h"
#include "cards/UI_GiantGroupItem.h"

class UI_GiantGroupItem2 : public GiantGroupRow {
public:
    static constexpr const char* kTypeName = "UI_GiantGroupItem2";

    std::vector<engine::Ref<ItemCard>> giantItem_go;  ///< the three member items, in order
    engine::Ref<engine::Image> frame_img;
    std::shared_ptr<engine::Sprite> frame_lock;
    std::shared_ptr<engine::Sprite> frame_unlock;

    ENGINE_COMPONENT_FIELDS(UI_GiantGroupItem2, GiantGroupRow, giantItem_go, frame_img, frame_lock,
                            frame_unlock)

protected:
    void ShowFrame(bool active) override;
    // Every member but the first is marked last, so only the first shows its plus mark.
    void ShowMembers(const std::vector<std::string>& members) override;
};
