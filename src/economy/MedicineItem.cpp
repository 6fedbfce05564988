/*
 * Fills one shop offer from its table entry and carries a click on its buy button back to the
 * shop. SetUpMedicine stores the entry and the callback first, then fills the widgets and ends
 * with Refresh; a click runs GoBuy, which starts the scale effect and passes the item on in that
 * effect's callback.
 */
#include "economy/MedicineItem.h"

#include "core/CustomExtension.h"
#include "core/EnumExtension.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/UI_Medicine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Sprite.h"

std::string MedicineItem::EffectText(const MedicineInfo& info) {
    return LocalizationHelper::GetWord(EnumExtension::ToDescription(info.type), info.value);
}

void MedicineItem::SetUpMedicine(const MedicineInfo& entry, UI_Medicine* shop) {
    info = entry;
    engine::Ref<UI_Medicine> held(shop);
    onBuy_ = [held](MedicineItem* offer) {
        if (held) held->GoBuy(offer);
    };
    if (Icon) Icon->sprite(engine::Resources::Load<engine::Sprite>(info.icon));
    if (Name) Name->text(LocalizationHelper::GetWord(info.name));
    if (Description) Description->text(EffectText(info));
    if (BtnBuy) {
        if (auto* label = BtnBuy->GetComponentInChildren<engine::Text>())
            label->text(std::to_string(info.price));
        // An item set up again would otherwise keep its earlier listener, and one click would then
        // run GoBuy twice.
        BtnBuy->onClick().RemoveAllListeners();
        engine::Ref<MedicineItem> self(this);
        BtnBuy->onClick().AddListener([self] {
            if (self) self->GoBuy();
        });
    }
    Refresh();
}

// Without player data the balance counts as 0, so only offers priced at 0 or less stay enabled.
void MedicineItem::Refresh() {
    GameManager* root = GameManager::Instance();
    const int diamonds = root && root->PlayerData ? root->PlayerData->diamond : 0;
    if (BtnBuy) BtnBuy->interactable(diamonds >= info.price);
}

void MedicineItem::GoBuy() {
    engine::Ref<MedicineItem> self(this);
    CustomExtension::ShowScaleEffect(BtnBuy.get(), [self] {
        if (self && self->onBuy_) self->onBuy_(self.get());
    });
}
