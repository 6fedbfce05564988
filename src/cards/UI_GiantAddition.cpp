/*
 * Rebuilds the slot widgets from one template on each Refresh, with tempList tracking them so the
 * next rebuild can remove the old set first. Positions come from the card settings, with an extra
 * spread on tall canvases.
 */
#include "cards/UI_GiantAddition.h"

#include <string>

#include "cards/CardConfig.h"
#include "cards/CardUtils.h"
#include "cards/UI_CardSlot.h"
#include "engine/core/Transform.h"
#include "ui/UIMgr.h"

void UI_GiantAddition::DestoryAll() {
    for (auto it = tempList.rbegin(); it != tempList.rend(); ++it)
        if (*it) engine::Object::DestroyImmediate((*it)->gameObject());
    tempList.clear();
}

void UI_GiantAddition::Refresh() {
    DestoryAll();
    if (!cardSlot_go) return;
    const std::vector<SlotConfig>& slots = CardUtils::Instance()->Settings().slotConfig;
    const float r = UIMgr::Instance()->canvasHeight / 1334.0f;
    for (int i = 1; i <= CardConfig::SlotCount; ++i) {
        engine::GameObject* made = engine::Instantiate(cardSlot_go.get(), transform(), false);
        made->name("CardSlot" + std::to_string(i));
        engine::Vector3 pos{0, 0, 0};
        // Slots count from 1 but the table from 0; a slot without a table entry stays at the
        // origin.
        if (static_cast<size_t>(i) <= slots.size()) {
            const SlotConfig& slot = slots[static_cast<size_t>(i - 1)];
            pos = {slot.slotPos[0], slot.slotPos[1], 0};
        }
        // At canvas height 1600, r is about 1.2, so slots 1 to 3 gain about 72 in y, slots 8 and
        // up lose as much, and 4 to 7 stay.
        if (r > kTallScreen) {
            if (i <= 3) pos.y += kTallShift * r;
            if (i >= 8) pos.y -= kTallShift * r;
        }
        made->transform()->localPosition(pos);
        auto* widget = made->GetComponent<UI_CardSlot>();
        if (widget) widget->Refresh(i);
        made->SetActive(true);
        tempList.emplace_back(widget);
    }
}
