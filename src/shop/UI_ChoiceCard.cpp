#include "shop/UI_ChoiceCard.h"

#include <algorithm>

#include "cards/CardUtils.h"
#include "data/LocalizationHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void UI_ChoiceCard::ChoiceSet(GameRewardType kind, PickCallback onPick, bool canGoBack) {
    kind_ = kind;
    onPick_ = std::move(onPick);
    cardIds_.clear();
    const bool god = kind == GameRewardType::GodChoice;
    CardUtils* cards = CardUtils::Instance();
    const auto& table = god ? cards->GetGodCards() : cards->GetGiantCards();
    if (title_txt) title_txt->text(LocalizationHelper::GetWord(god ? "神卡自选" : "伟Tindel卡自选"));
    if (close_btn) {
        close_btn->gameObject()->SetActive(canGoBack);
        close_btn->onClick().RemoveAllListeners();
        engine::Ref<UI_ChoiceCard> self(this);
        close_btn->onClick().AddListener([self] {
            if (self) self->CloseSelf();
        });
    }
    if (!cardItem_content || !cardItem) return;
    engine::Transform* grid = cardItem_content->transform();
    for (int i = grid->childCount() - 1; i >= 0; --i)
        engine::Object::DestroyImmediate(grid->GetChild(i)->gameObject());
    for (const auto& [id, card] : table) {
        cardIds_.push_back(id);
        engine::GameObject* row = engine::Instantiate(cardItem->gameObject(), grid);
        row->SetActive(true);
        row->name(id);
        if (auto* label = row->GetComponentInChildren<engine::Text>()) label->text(card.GetCardName());
        if (auto* button = row->GetComponent<engine::Button>()) {
            engine::Ref<UI_ChoiceCard> self(this);
            button->onClick().AddListener([self, id = id] {
                if (self) self->Pick(id);
            });
        }
    }
}

void UI_ChoiceCard::Pick(const std::string& cardId) {
    if (std::find(cardIds_.begin(), cardIds_.end(), cardId) == cardIds_.end()) return;
    const GameRewardType card =
        kind_ == GameRewardType::GodChoice ? GameRewardType::God : GameRewardType::Giant;
    PickCallback onPick = std::move(onPick_);
    onPick_ = nullptr;
    CloseSelf();
    if (onPick) onPick(RewardConfig(card, 1, cardId));
}
