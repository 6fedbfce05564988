/*
 * Shows the points as text and clones one template row per entry of the chip map. Awake hides the
 * template and wires OK to close the screen.
 */
#include "cards/UI_SuperCardConvertSuccess.h"

#include "cards/SuperCardConvertItem.h"
#include "engine/base/NetFormat.h"

void UI_SuperCardConvertSuccess::Awake() {
    if (okBtn) {
        engine::Ref<UI_SuperCardConvertSuccess> self(this);
        okBtn->onClick().RemoveAllListeners();
        okBtn->onClick().AddListener([self] {
            if (self) self->CloseSelf(true);
        });
    }
    if (cardItemRoot && cardItemRoot->childCount() > 0)
        cardItemRoot->GetChild(0)->gameObject()->SetActive(false);
}

void UI_SuperCardConvertSuccess::ShowConvertResult(int giantPointNum,
                                                   const engine::OrderedMap<std::string, int>& chips) {
    if (giantPoint) giantPoint->text(engine::NetFormat::Format("x{0}", giantPointNum));
    // Without a template only the points are shown.
    if (!cardItemRoot || cardItemRoot->childCount() == 0) return;
    engine::GameObject* tpl = cardItemRoot->GetChild(0)->gameObject();
    // Each call adds rows and removes none. A clone of the hidden template starts inactive, so it
    // is filled first and then activated.
    for (const auto& [cardId, count] : chips) {
        engine::GameObject* row = engine::Instantiate(tpl, cardItemRoot.get(), false);
        if (auto* item = row->GetComponent<SuperCardConvertItem>()) item->ShowCard(cardId, count);
        row->SetActive(true);
    }
}
