/*
 * Runs the screen on which agents are picked for one mission and sent. SetMission fills it and
 * then hands the screen to the agent list; the slots' child objects are the record of who sits
 * where, since each agent is shown as a card copy named by its id. Whether sending is allowed
 * comes from the mission's CouldSend, asked again after a button bounce because the choice can
 * change meanwhile. Dispatch starts the mission, refreshes the rows of the mission tab and closes
 * the screen.
 */
#include "economy/UI_AlogyDispatch.h"

#include "cards/ItemCard.h"
#include "core/CustomExtension.h"
#include "economy/AlogyMissionManager.h"
#include "economy/UI_AlogyAgentList.h"
#include "economy/UI_AlogyCondItem.h"
#include "economy/UI_AlogyMission.h"
#include "economy/UI_AlogyMissionItem.h"
#include "economy/UI_Miracle.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "shop/Item_Reward_Common.h"

void UI_AlogyDispatch::Awake() {
    engine::Ref<UI_AlogyDispatch> self(this);
    if (back_btn) {
        engine::Ref<engine::Button> button = back_btn;
        back_btn->onClick().AddListener([self, button] {
            // The action runs after the bounce, by which time the screen may be destroyed, so self
            // is tested there.
            CustomExtension::ShowScaleEffect(button.get(), [self] {
                if (!self) return;
                AlogyMissionManager::Instance()->ClearDispatchCacheData();
                self->CloseSelf(true);
            });
        });
    }
    if (dispatch_btn) {
        engine::Ref<engine::Button> button = dispatch_btn;
        dispatch_btn->onClick().AddListener([self, button] {
            CustomExtension::ShowScaleEffect(button.get(), [self] {
                if (self) self->Dispatch();
            });
        });
    }
}

void UI_AlogyDispatch::SetMission(std::shared_ptr<AlogyMission> m) {
    mission = std::move(m);
    if (!mission) return;
    UI_AlogyMissionItem::ShowRewards(UI_AlogyMissionItem::ShownRewards(*mission), r_exp.get(), r_flex.get(),
                                     r_fixed.get());
    for (size_t i = 0; i < condItems.size(); ++i) {
        if (!condItems[i]) continue;
        const bool shown = i < mission->cond_list.size();
        // Items beyond the mission's conditions are hidden; conditions beyond the items are not
        // drawn.
        condItems[i]->gameObject()->SetActive(shown);
        if (shown) {
            condItems[i]->SetCond(mission->cond_list[i]);
            condItems[i]->SetFit(mission->cond_list[i].isFited());
        }
    }
    for (size_t i = 0; i < card_slots.size(); ++i)
        if (card_slots[i]) card_slots[i]->SetActive(static_cast<int>(i) < mission->cond_memeber());
    if (dispatch_btn) dispatch_btn->interactable(mission->CouldSend());
    // Comes last, so the list gets a host whose mission and slots are already set.
    if (agentList) agentList->SetHost(this);
}

// A child count of one means the frame alone. Hidden slots count as empty too, so callers must
// keep the chosen agents within the mission's member count.
engine::GameObject* UI_AlogyDispatch::getEmptySlot() const {
    for (const engine::Ref<engine::GameObject>& slot : card_slots)
        if (slot && slot->transform()->childCount() == 1) return slot.get();
    return nullptr;
}

engine::GameObject* UI_AlogyDispatch::FindAgentObj(const AlogyAgent& agent) const {
    for (const engine::Ref<engine::GameObject>& slot : card_slots) {
        if (!slot || slot->transform()->childCount() <= 1) continue;
        engine::GameObject* copy = slot->transform()->GetChild(1)->gameObject();
        // AddAgentAtSlot gives the copy the agent's id as its name; without that a later removal
        // would find nothing.
        if (copy->name() == agent.id) return copy;
    }
    return nullptr;
}

void UI_AlogyDispatch::AddAgentAtSlot(const AlogyAgent& agent, const ItemCard& cardRow) {
    engine::GameObject* slot = getEmptySlot();
    if (!slot) return;
    engine::GameObject* copy = engine::Instantiate(cardRow.gameObject(), slot->transform());
    copy->name(agent.id);
    if (auto* rect = dynamic_cast<engine::RectTransform*>(copy->transform())) {
        // With both anchors at the centre, sizeDelta is the card's full size, 160 by 190, whatever
        // the slot measures.
        rect->anchorMin({0.5f, 0.5f});
        rect->anchorMax({0.5f, 0.5f});
        rect->anchoredPosition({0, 0});
        rect->sizeDelta({kSlotWidth, kSlotHeight});
    }
    if (auto* card = copy->GetComponent<ItemCard>()) {
        if (card->giant_btn) card->giant_btn->interactable(false);
        card->SetCheckMark(false);
    }
}

void UI_AlogyDispatch::RemoveAgentFromSlot(const AlogyAgent& agent) {
    // Immediate, so the slot's child count falls back to one at once and getEmptySlot can hand it
    // out in the same frame.
    if (engine::GameObject* copy = FindAgentObj(agent)) engine::Object::DestroyImmediate(copy);
}

void UI_AlogyDispatch::UpdateCond() {
    if (!mission) return;
    for (size_t i = 0; i < condItems.size() && i < mission->cond_list.size(); ++i)
        if (condItems[i]) condItems[i]->SetFit(mission->cond_list[i].isFited());
    if (!dispatch_btn) return;
    if (mission->CouldSend()) {
        engine::Ref<engine::Button> button = dispatch_btn;
        std::shared_ptr<AlogyMission> shown = mission;
        // An agent taken off during the bounce leaves the button off.
        CustomExtension::ShowScaleEffect(button.get(), [button, shown] {
            if (button && shown->CouldSend()) button->interactable(true);
        });
    } else {
        dispatch_btn->interactable(false);
    }
}

void UI_AlogyDispatch::Dispatch() {
    if (!mission || !mission->CouldSend()) return;
    AlogyMissionManager::Instance()->DispatchMission(*mission);
    if (UI_AlogyMission* panel = UI_Miracle::OpenAlogyView()) panel->RefreshAllMissionState();
    CloseSelf(true);
}
