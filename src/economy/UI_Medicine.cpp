/*
 * Lists the configured medicines as rows cloned from a template and shows a chosen one in a
 * pop-up. Awake binds the buttons and builds the rows through SetupMedicine; each later view
 * closes the pop-up and refreshes the rows kept in items_. The list and the pop-up take the
 * multiplier text from one helper, so they agree.
 */
#include "economy/UI_Medicine.h"

#include "data/Config.h"
#include "data/ConfigManager.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/MedicineItem.h"
#include "engine/base/NetFormat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"

namespace {

// Gives x1, no boost, while the player data is not there yet; a stored value of 3 gives x3.
std::string MedicineMultiplierText() {
    GameManager* root = GameManager::Instance();
    const int add = root && root->PlayerData ? root->PlayerData->industryMedicineAdd : 1;
    return engine::NetFormat::Format("x{0}", add);
}

}  // namespace

void UI_Medicine::Awake() {
    if (Back) {
        Back->onClick().RemoveAllListeners();
        engine::Ref<UI_Medicine> self(this);
        Back->onClick().AddListener([self] {
            if (self) self->CloseSelf();
        });
    }
    if (btnConfirm) {
        btnConfirm->onClick().RemoveAllListeners();
        engine::Ref<UI_Medicine> self(this);
        btnConfirm->onClick().AddListener([self] {
            if (self && self->Pop) self->Pop->SetActive(false);
        });
    }
    SetupMedicine();
}

// The multiplier text is set before the checks, so it appears even when the settings, template or
// layout are missing and no rows can be built.
void UI_Medicine::SetupMedicine() {
    if (tvMedicineEffect) tvMedicineEffect->text(MedicineMultiplierText());
    items_.clear();
    std::shared_ptr<Config> config = ConfigManager::GetConfig();
    if (!config || !itemMedicine || !Layout) return;
    for (const MedicineInfo& entry : config->MedicineInfos) {
        engine::GameObject* row = engine::Instantiate(itemMedicine->gameObject(), Layout->transform());
        // The template is inactive and its clone starts the same way, so the row must be switched
        // on.
        row->SetActive(true);
        auto* item = row->GetComponent<MedicineItem>();
        if (!item) continue;
        item->SetUpMedicine(entry, this);
        items_.emplace_back(item);
    }
}

// The pop-up may still be open from the last visit, so it is closed first. Rows are refreshed here
// and not rebuilt, since Awake made them.
void UI_Medicine::OnView() {
    UIBase::OnView();
    if (Pop) Pop->SetActive(false);
    for (const engine::Ref<MedicineItem>& item : items_)
        if (item) item->Refresh();
}

void UI_Medicine::GoBuy(MedicineItem* /*offer*/) {}

// Without a pop-up object nothing is filled. The multiplier is read anew at each opening.
void UI_Medicine::OpenMedicinePop(const MedicineInfo& info) {
    if (!Pop) return;
    Pop->SetActive(true);
    if (Icon) Icon->sprite(engine::Resources::Load<engine::Sprite>(info.icon));
    if (Effect) Effect->text(MedicineItem::EffectText(info));
    if (tvTotalEffect) tvTotalEffect->text(MedicineMultiplierText());
}
