// The medicine shop: offers bought with diamonds that would raise industry output. The screen is
// complete but hidden (only UI_Main::OpenMedicine opens it, and nothing calls that); buying does
// nothing, since what a purchase gives is not settled.
#pragma once

#include <vector>

#include "data/MedicineInfo.h"
#include "economy/MedicineItem.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class UI_Medicine : public UIBase {
public:
    engine::Ref<MedicineItem> itemMedicine;  ///< the offer template, inactive
    engine::Ref<engine::Button> Back;
    engine::Ref<engine::GameObject> Layout;
    engine::Ref<engine::Text> tvMedicineEffect;
    engine::Ref<engine::GameObject> Pop;
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Text> Effect;
    engine::Ref<engine::Text> tvTotalEffect;
    engine::Ref<engine::Button> btnConfirm;

    void Awake() override;
    void OnView() override;

    // One offer per entry of the settings' MedicineInfos.
    void SetupMedicine();
    // A purchase; it does nothing.
    void GoBuy(MedicineItem* offer);
    // The offer's pop-up with its effect and the current multiplier.
    void OpenMedicinePop(const MedicineInfo& info);

    const std::vector<engine::Ref<MedicineItem>>& Items() const { return items_; }

    ENGINE_COMPONENT_FIELDS(UI_Medicine, UIBase, itemMedicine, Back, Layout, tvMedicineEffect, Pop, Icon,
                            Effect, tvTotalEffect, btnConfirm)

private:
    std::vector<engine::Ref<MedicineItem>> items_;
};
