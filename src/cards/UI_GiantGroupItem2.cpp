/*
 * Fills the row's fixed member items in order, stopping at the shorter of the item and member
 * lists.
 */
#include "cards/UI_GiantGroupItem2.h"

void UI_GiantGroupItem2::ShowFrame(bool active) {
    if (frame_img) frame_img->sprite(active ? frame_unlock : frame_lock);
}

void UI_GiantGroupItem2::ShowMembers(const std::vector<std::string>& members) {
    for (size_t k = 0; k < giantItem_go.size() && k < members.size(); ++k)
        ShowMember(giantItem_go[k].get(), members[k], k > 0);
}
