// The choose-one-card screen: the god cards, or the giants of the two top rarities, in a grid
// filled over frames; a card opens its confirmation, whose confirm hands the card back (as a card
// reward, or giant points for an owned giant) and disposes the screen. Choice rewards of other
// sources open it without a close button, so the player must choose.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cards/GodCard.h"
#include "economy/RewardConfig.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "shop/Item_ChoiceGiant.h"
#include "ui/UIBase.h"

class UI_ChoiceCard : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_ChoiceCard";
    using PickCallback = std::function<void(const RewardConfig& picked)>;
    using IdCallback = std::function<void(const std::string& cardId)>;

    engine::Ref<engine::GameObject> Root;   ///< the list panel
    engine::Ref<engine::GameObject> Enter;  ///< the confirmation panel
    engine::Ref<engine::Transform> content;
    engine::Ref<engine::CanvasGroup> grid;  ///< the grid's canvas group
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Text> enterTip;
    engine::Ref<Item_ChoiceGiant> enterItem;
    engine::Ref<engine::Button> enterBtn;
    engine::Ref<engine::Button> backBtn;
    engine::Ref<Item_ChoiceGiant> Item;  ///< the card template, inactive

    IdCallback enterAc;
    PickCallback enterAc_reward;
    std::optional<GodCard> curCard;

    // The god cards for GodChoice, the giants of maxLevel 6 then 5 for SSRChoice; any other type
    // logs and lists nothing.
    static std::vector<GodCard> ChoiceCards(bool isGod);

    void Awake() override;
    void ChoiceSet(GameRewardType type, PickCallback enterChoice, bool canBack);
    void SetCards(const std::vector<GodCard>& list, IdCallback enterChoice);
    void OpenEnter(const GodCard& card);
    void EnterChoice();
    void BackChoice();
    void NotifyReward();

    // The ids of the listed cards, in order, as soon as the list is set.
    std::vector<std::string> CardIds() const;
    // A listed card's confirmation and its confirm at once; an id not listed changes nothing.
    void Pick(const std::string& cardId);

    ENGINE_COMPONENT_FIELDS(UI_ChoiceCard, UIBase, Root, Enter, content, grid, title, closeBtn, enterTip,
                            enterItem, enterBtn, backBtn, Item)

private:
    void ShowList(bool canBack, bool isGod);
    RewardConfig PickedReward() const;  ///< of curCard
    engine::Routine Fill(std::vector<GodCard> list);

    std::vector<GodCard> cards_;
    int filling_ = 0;  ///< the fill routine in charge; an older one stops
};
