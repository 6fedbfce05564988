/*
 * Clears the page's content and fills it again, one row per card group, with the row template
 * chosen by the group's member count. A row gets only its group id and looks up the rest itself.
 * No row survives a refresh, so none should be held across one.
 */
#include "cards/UI_GiantGroup.h"

#include <string>

#include "cards/CardUtils.h"
#include "cards/UI_GiantGroupItem.h"
#include "cards/UI_GiantGroupItem2.h"
#include "engine/ui/ScrollRect.h"

void UI_GiantGroup::DestoryAll() {
    if (!giantGroup_Content) return;
    // Runs from the last child down, because an immediate destroy shifts the index of the children
    // after it.
    for (int i = giantGroup_Content->childCount() - 1; i >= 0; --i)
        engine::Object::DestroyImmediate(giantGroup_Content->GetChild(i)->gameObject());
}

void UI_GiantGroup::Refresh() {
    DestoryAll();
    if (!giantGroup_Content) return;
    if (auto* scroll = giantGroup_Content->GetComponentInParent<engine::ScrollRect>())
        scroll->verticalNormalizedPosition(1);
    CardUtils* cards = CardUtils::Instance();
    const size_t count = cards->GetCardGroups().size();
    // Ids are counted up rather than read from the table: with 5 groups it asks for "1" to "5",
    // and a missing id is skipped.
    for (size_t n = 1; n <= count; ++n) {
        const std::string id = std::to_string(n);
        const CardGroup* group = cards->GetCardGroupByID(id);
        if (!group) continue;
        const bool ofThree = group->giantGroupId.size() == 3;
        engine::GameObject* tpl = ofThree ? giantGroupItem_go2.get() : giantGroupItem_go1.get();
        if (!tpl) continue;
        engine::GameObject* row = engine::Instantiate(tpl, giantGroup_Content.get(), false);
        row->SetActive(true);
        if (ofThree) {
            if (auto* item = row->GetComponent<UI_GiantGroupItem2>()) item->SetGroup(id);
        } else if (auto* item = row->GetComponent<UI_GiantGroupItem>()) {
            item->SetGroup(id);
        }
    }
}
