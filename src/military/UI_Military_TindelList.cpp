/*
 * Shows bonus entries as rows cloned from the hidden first child of tindelRoot. ShowTindelList
 * adds one summed miracle row and then the card rows, all through AddRow.
 */
#include "military/UI_Military_TindelList.h"

#include "cards/AdditionData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "military/MilitaryTindelItem.h"

void UI_Military_TindelList::Awake() {
    engine::Ref<UI_Military_TindelList> self(this);
    if (closeBtn) {
        closeBtn->onClick().RemoveAllListeners();
        // Destroyed on close, so every opening starts empty.
        closeBtn->onClick().AddListener([self] {
            if (self) self->CloseSelf(true);
        });
    }
    if (tindelRoot && tindelRoot->childCount() > 0) tindelRoot->GetChild(0)->gameObject()->SetActive(false);
}

// Null without a root or template, or when the clone has no MilitaryTindelItem. The clone copies
// the template's inactive state, so it has to be switched on.
MilitaryTindelItem* UI_Military_TindelList::AddRow() {
    if (!tindelRoot || tindelRoot->childCount() == 0) return nullptr;
    engine::GameObject* row = engine::Instantiate(tindelRoot->GetChild(0)->gameObject(), tindelRoot.get());
    row->SetActive(true);
    return row->GetComponent<MilitaryTindelItem>();
}

// Miracle shares are merged: 0.1 and 0.2 make one row of 0.3, and a sum of 0 makes none. Rows are
// appended to those already there.
void UI_Military_TindelList::ShowTindelList(const std::vector<AdditionData>& entries) {
    double miracle = 0;
    for (const AdditionData& entry : entries)
        if (entry.miracleId > 0) miracle += entry.coe1();
    if (miracle > 0)
        if (MilitaryTindelItem* row = AddRow()) row->ShowMiracle(miracle);
    for (const AdditionData& entry : entries)
        if (!entry.giantId.empty())
            if (MilitaryTindelItem* row = AddRow()) row->ShowValue(entry);
}

std::vector<MilitaryTindelItem*> UI_Military_TindelList::Rows() const {
    std::vector<MilitaryTindelItem*> rows;
    if (!tindelRoot) return rows;
    // Starts at 1 to skip the template.
    for (int i = 1; i < tindelRoot->childCount(); ++i)
        if (auto* row = tindelRoot->GetChild(i)->gameObject()->GetComponent<MilitaryTindelItem>())
            rows.push_back(row);
    return rows;
}
