// One offer of the medicine shop: its icon, name, effect text and the buy button with the price,
// enabled while the player's diamonds reach it.
#pragma once

#include <functional>
#include <string>

#include "data/MedicineInfo.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UI_Medicine;

class MedicineItem : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Text> Name;
    engine::Ref<engine::Text> Description;
    engine::Ref<engine::Button> BtnBuy;
    MedicineInfo info;

    // The offer's effect text: its type's description filled with its value.
    static std::string EffectText(const MedicineInfo& info);

    void SetUpMedicine(const MedicineInfo& entry, UI_Medicine* shop);
    void Refresh();
    void GoBuy();

    ENGINE_COMPONENT_FIELDS(MedicineItem, engine::MonoBehaviour, Icon, Name, Description, BtnBuy)

private:
    std::function<void(MedicineItem*)> onBuy_;  ///< the shop's purchase
};
