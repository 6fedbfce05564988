// The card-choice screen of a GodChoice or SSRChoice reward: one row per god card or giant card
// of the card tables; picking one hands it back as a reward of one card and closes the screen. The
// close button shows only when the player may go back without a pick. The shop's work completes
// it with the card portraits and its own rows.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "economy/RewardConfig.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class UI_ChoiceCard : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_ChoiceCard";
    using PickCallback = std::function<void(const RewardConfig& picked)>;

    engine::Ref<engine::Button> cardItem;  ///< the row template, inactive
    engine::Ref<engine::GridLayoutGroup> cardItem_content;
    engine::Ref<engine::Text> title_txt;
    engine::Ref<engine::Button> close_btn;

    // Lists the god cards for GodChoice, the giant cards for SSRChoice.
    void ChoiceSet(GameRewardType kind, PickCallback onPick, bool canGoBack);
    // The card ids of the rows, in table order.
    const std::vector<std::string>& CardIds() const { return cardIds_; }
    // The pick of a listed card: the callback hears a God or Giant reward of it, then the screen
    // closes. An id that is not listed changes nothing.
    void Pick(const std::string& cardId);

    ENGINE_COMPONENT_FIELDS(UI_ChoiceCard, UIBase, cardItem, cardItem_content, title_txt, close_btn)

private:
    GameRewardType kind_ = GameRewardType::GodChoice;
    PickCallback onPick_;
    std::vector<std::string> cardIds_;
};
