/*
 * Runs one row of a pick counter: the two buttons change the picks, ShowItem binds a prop, and
 * Refresh draws the stored state. The counts live in GiantPropManager, not in the row, so a change
 * is written there and the screen is then asked to redraw.
 */
#include "cards/ChoicePropItem.h"

#include "cards/GiantPropManager.h"
#include "cards/UI_ChoiceProp.h"
#include "core/CustomExtension.h"
#include "engine/ui/Sprite.h"

void ChoicePropItem::Awake() {
    engine::Ref<ChoicePropItem> self(this);
    auto bind = [self](const engine::Ref<engine::Button>& button, int direction) {
        if (!button) return;
        engine::Ref<engine::Button> held = button;
        button->onClick().AddListener([self, held, direction] {
            // The click counts in the effect's callback, by which time the item may be gone, hence
            // the test of self.
            CustomExtension::ShowScaleEffect(held.get(), [self, direction] {
                if (self) self->ChangePropCount(direction);
            });
        });
    };
    bind(subBtn, -1);
    bind(addBtn, +1);
}

void ChoicePropItem::ShowItem(const GiantPropItem& prop, UI_ChoiceProp* screen) {
    choiceUI = engine::Ref<UI_ChoiceProp>(screen);
    curPropId = prop.id;
    if (itemIcon) itemIcon->sprite(prop.GetIconSprite());
    if (itemName) itemName->text(prop.LocalizationName());
    Refresh();
}

void ChoicePropItem::ChangePropCount(int direction) {
    GiantPropManager* props = GiantPropManager::Instance();
    // operator[] adds an entry of 0 for a prop not picked before; the find in Refresh adds none.
    int& picks = props->choicePropDict[curPropId];
    int change = 0;
    if (direction > 0 && props->LeaveChoiceCount() >= 1) change = 1;
    if (direction < 0 && picks >= 1) change = -1;
    if (change == 0) return;
    // The shared total and the prop's own count have to move together.
    props->choiceCost += change;
    picks += change;
    if (propCount) CustomExtension::ShowScaleEffect(propCount->transform());
    if (choiceUI) choiceUI->RefreshScreen();
}

void ChoicePropItem::Refresh() {
    GiantPropManager* props = GiantPropManager::Instance();
    auto it = props->choicePropDict.find(curPropId);
    const int n = it == props->choicePropDict.end() ? 0 : it->second;
    if (propCount) {
        propCount->text(std::to_string(n));
        propCount->color(n < 1 ? engine::Color::black() : kPickedColor);
    }
    if (yellowBg) yellowBg->SetActive(n < 1);
    if (whiteBg) whiteBg->SetActive(n >= 1);
    if (subBtn) subBtn->interactable(n > 0);
    if (addBtn) addBtn->interactable(props->LeaveChoiceCount() > 0);
}
