/*
 * Builds the pick list for one kind of ticket and keeps the ticket count, the OK button and the
 * items in step with the picks held by GiantPropManager. Awake clears the old choice,
 * SetChoiceType stores the kind and starts FillList, and FillList ends in RefreshScreen. The picks
 * and their cost stay in the manager, where the confirm screen reads them.
 */
#include "cards/UI_ChoiceProp.h"

#include "cards/CardUtils.h"
#include "cards/GiantPropManager.h"
#include "cards/UI_ChoiceProp_Confirm.h"
#include "core/CustomExtension.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "ui/UIMgr.h"

void UI_ChoiceProp::Awake() {
    if (propItem) propItem->gameObject()->SetActive(false);
    engine::Ref<UI_ChoiceProp> self(this);
    if (okBtn) {
        engine::Ref<engine::Button> button = okBtn;
        okBtn->onClick().AddListener([button] {
            CustomExtension::ShowScaleEffect(button.get(), [] {
                // The cost is read again at the end of the click effect, so picks taken back
                // meanwhile open no confirm.
                if (GiantPropManager::Instance()->choiceCost != 0)
                    UIMgr::TryAsyncOpen<UI_ChoiceProp_Confirm>();
            });
        });
        okBtn->interactable(false);
    }
    if (clickBg)
        clickBg->onClick().AddListener([self] {
            if (self) self->CloseSelf(true);
        });
    GiantPropManager::Instance()->ClearChoice();
}

void UI_ChoiceProp::SetChoiceType(int kind) {
    GiantPropManager::Instance()->CurChoiceType = kind;
    GameManager* root = GameManager::Instance();
    const PlayerData* player = root ? root->PlayerData.get() : nullptr;
    if (kind == 2 || kind == 1) {
        if (ticketIcon)
            ticketIcon->sprite(CardUtils::LoadSprite(kind == 2 ? kHighTicketIcon : kLowTicketIcon));
        if (ticketCount && player)
            ticketCount->text(
                std::to_string(kind == 2 ? player->highPropChoiceTicket : player->lowPropChoiceTicket));
    }
    StartCoroutine(FillList(kind));
}

engine::Routine UI_ChoiceProp::FillList(int kind) {
    // The local pointer keeps the table alive across the yields, while the loop holds references
    // into its itemList.
    std::shared_ptr<GiantPropConfig> table = GiantPropManager::Instance()->giantPropConfig;
    if (table && propItem && itemRoot && (kind == 1 || kind == 2))
        for (const GiantPropItem& row : table->itemList) {
            if (row.rare != kind) continue;
            engine::GameObject* copy = engine::Instantiate(propItem->gameObject(), itemRoot.get());
            auto* item = copy->GetComponent<ChoicePropItem>();
            item->ShowItem(row, this);
            // Awake switched the template off, so a copy has to be switched on.
            copy->SetActive(true);
            propItemList.emplace_back(item);
            // One item is built per frame, which spreads the cost of a long list.
            co_yield engine::WaitForEndOfFrame{};
        }
    RefreshScreen();
}

void UI_ChoiceProp::RefreshScreen() {
    GiantPropManager* props = GiantPropManager::Instance();
    if (ticketCount) ticketCount->text(std::to_string(props->LeaveChoiceCount()));
    if (okBtn) okBtn->interactable(props->choiceCost > 0);
    for (const engine::Ref<ChoicePropItem>& item : propItemList)
        if (item) item->Refresh();
}
