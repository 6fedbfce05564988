// The send screen of an archaeology mission: its rewards, its conditions with their fulfilled
// marks, one card slot per member and the list of agents to choose from. Destroyed when it
// closes; leaving by the back button frees the agents chosen on it.
#pragma once

#include <memory>
#include <vector>

#include "economy/AlogyMission.h"
#include "economy/UI_AlogyAgentList.h"
#include "economy/UI_AlogyCondItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "shop/Item_Reward_Common.h"
#include "ui/UIBase.h"

class ItemCard;

class UI_AlogyDispatch : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_AlogyDispatch";
    static constexpr float kSlotWidth = 160;
    static constexpr float kSlotHeight = 190;

    engine::Ref<engine::Button> back_btn;
    engine::Ref<engine::Button> dispatch_btn;
    engine::Ref<Item_Reward_Common> r_exp;
    engine::Ref<Item_Reward_Common> r_flex;
    engine::Ref<Item_Reward_Common> r_fixed;
    std::vector<engine::Ref<engine::GameObject>> card_slots;  ///< each holds its empty frame first
    std::vector<engine::Ref<UI_AlogyCondItem>> condItems;
    engine::Ref<UI_AlogyAgentList> agentList;
    std::shared_ptr<AlogyMission> mission;

    void Awake() override;

    void SetMission(std::shared_ptr<AlogyMission> m);
    void AddAgentAtSlot(const AlogyAgent& agent, const ItemCard& cardRow);
    void RemoveAgentFromSlot(const AlogyAgent& agent);
    void UpdateCond();
    // The first slot holding only its empty frame; null when all are taken.
    engine::GameObject* getEmptySlot() const;
    // The agent's copy in its slot; null when it has none.
    engine::GameObject* FindAgentObj(const AlogyAgent& agent) const;

    ENGINE_COMPONENT_FIELDS(UI_AlogyDispatch, UIBase, back_btn, dispatch_btn, r_exp, r_flex, r_fixed,
                            card_slots, condItems, agentList)

private:
    void Dispatch();
};
