/*
 * Lists cards under content and hands the confirmed one to a callback. ChoiceSet and SetCards each
 * fill cards_, set one of the two callbacks and clear the other, then reset the panels through
 * ShowList and start Fill. A listed card's button leads to OpenEnter, which stores curCard;
 * EnterChoice reads it, disposes the screen and runs the callback. NotifyReward runs the reward
 * callback without disposing.
 */
#include "shop/UI_ChoiceCard.h"

#include "cards/CardUtils.h"
#include "cards/UI_CardPreview.h"
#include "core/LogMgr.h"
#include "data/LocalizationHelper.h"
#include "engine/base/NetFormat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

std::vector<GodCard> UI_ChoiceCard::ChoiceCards(bool isGod) {
    std::vector<GodCard> list;
    CardUtils* cards = CardUtils::Instance();
    if (isGod) {
        for (const auto& [id, card] : cards->GetGodCards()) list.push_back(card);
        return list;
    }
    // The level is the outer loop, so level 6 comes wholly before level 5: giants A at 5, B at 6
    // and C at 4 give B, A, and C is left out.
    for (int level : {6, 5})
        for (const auto& [id, card] : cards->GetGiantCards())
            if (card.maxLevel == level) list.push_back(card);
    return list;
}

void UI_ChoiceCard::Awake() {
    engine::Ref<UI_ChoiceCard> self(this);
    if (closeBtn)
        closeBtn->onClick().AddListener([self] {
            if (self) self->Dispose();
        });
    if (enterBtn)
        enterBtn->onClick().AddListener([self] {
            if (self) self->EnterChoice();
        });
    if (backBtn)
        backBtn->onClick().AddListener([self] {
            if (self) self->BackChoice();
        });
    if (Item) Item->gameObject()->SetActive(false);
}

void UI_ChoiceCard::ChoiceSet(GameRewardType type, PickCallback enterChoice, bool canBack) {
    if (closeBtn) closeBtn->gameObject()->SetActive(canBack);
    if (type != GameRewardType::GodChoice && type != GameRewardType::SSRChoice) {
        Fennick::LogMgr::LogError("错误的类型");
        return;
    }
    const bool isGod = type == GameRewardType::GodChoice;
    cards_ = ChoiceCards(isGod);
    // EnterChoice looks at enterAc first, so one left from an earlier SetCards would run in place
    // of the reward callback.
    enterAc = nullptr;
    enterAc_reward = std::move(enterChoice);
    ShowList(canBack, isGod);
    StartCoroutine(Fill(cards_));
}

void UI_ChoiceCard::SetCards(const std::vector<GodCard>& list, IdCallback enterChoice) {
    cards_ = list;
    enterAc = std::move(enterChoice);
    enterAc_reward = nullptr;
    ShowList(true, !list.empty() && list.front().isGod);
    StartCoroutine(Fill(cards_));
}

void UI_ChoiceCard::ShowList(bool canBack, bool isGod) {
    if (closeBtn) closeBtn->gameObject()->SetActive(canBack);
    if (Root) Root->SetActive(true);
    if (Enter) Enter->SetActive(false);
    if (grid) grid->alpha(1);
    curCard.reset();
    if (title) title->text(LocalizationHelper::GetWord(isGod ? "神卡自选" : "伟Tindel卡自选"));
}

engine::Routine UI_ChoiceCard::Fill(std::vector<GodCard> list) {
    // Each call takes a new number. When another Fill starts while this one waits, the numbers
    // differ and this one stops, adding nothing more to the grid.
    const int mine = ++filling_;
    if (!content || !Item) co_return;
    engine::Transform* parent = content.get();
    // DestroyImmediate takes a child out at once and shifts those behind it, so the loop runs from
    // the last index down.
    for (int i = parent->childCount() - 1; i >= 0; --i)
        engine::Object::DestroyImmediate(parent->GetChild(i)->gameObject());
    engine::Ref<UI_ChoiceCard> self(this);
    for (const GodCard& card : list) {
        engine::Ref<Item_ChoiceGiant> item(engine::Instantiate(Item.get(), parent));
        item->gameObject()->SetActive(false);
        item->gameObject()->name(card.id);
        co_yield nullptr;
        // self is tested before filling_, since the screen may be gone after the wait and its
        // fields must not be read then.
        if (!self || mine != filling_) co_return;
        if (!item) continue;
        item->gameObject()->SetActive(true);
        item->Set(card);
        if (item->button) {
            item->button->onClick().RemoveAllListeners();
            item->button->onClick().AddListener([self, card] {
                if (self) self->OpenEnter(card);
            });
        }
    }
}

void UI_ChoiceCard::OpenEnter(const GodCard& card) {
    if (Enter) Enter->SetActive(true);
    if (enterTip)
        enterTip->text(LocalizationHelper::GetWord(
            "确定选择", engine::NetFormat::Format("<color=red>{0}</color>", card.GetCardName())));
    if (enterItem) {
        enterItem->Set(card);
        if (enterItem->button) {
            // enterItem is reused for each pick; without the removal, a click would also open the
            // previews of cards picked before.
            enterItem->button->onClick().RemoveAllListeners();
            const std::string id = card.id;
            const bool isGod = card.isGod;
            enterItem->button->onClick().AddListener([id, isGod] { UI_CardPreview::Open(id, isGod); });
        }
    }
    curCard = card;
    if (card.isGod && grid) grid->alpha(0);
}

void UI_ChoiceCard::BackChoice() {
    if (Enter) Enter->SetActive(false);
    if (curCard && curCard->isGod && grid) grid->alpha(1);
}

// Needs curCard to be set, which both callers test first. Ownership is looked up at the moment of
// the call, not when the list was made.
RewardConfig UI_ChoiceCard::PickedReward() const {
    CardUtils* cards = CardUtils::Instance();
    if (!curCard->isGod && cards->OwnGiant(curCard->id))
        return RewardConfig(GameRewardType::GiantPoint, cards->GetTransGiantPoint(curCard->id));
    return RewardConfig(curCard->isGod ? GameRewardType::God : GameRewardType::Giant, 1, curCard->id);
}

void UI_ChoiceCard::NotifyReward() {
    if (!curCard || !enterAc_reward) return;
    PickCallback action = std::move(enterAc_reward);
    // A moved-from std::function has no promised state, so it is nulled by hand, and before the
    // call, as the action may set a new one.
    enterAc_reward = nullptr;
    action(PickedReward());
}

void UI_ChoiceCard::EnterChoice() {
    if (!curCard) return;
    // The screen goes before the action runs, so that a further choice the action asks for opens
    // afresh; the action and the pick are taken out first.
    if (enterAc) {
        IdCallback action = std::move(enterAc);
        enterAc = nullptr;
        const std::string id = curCard->id;
        Dispose();
        action(id);
        return;
    }
    PickCallback action = std::move(enterAc_reward);
    enterAc_reward = nullptr;
    // Worked out before the action runs: if the action grants the giant, a later lookup would find
    // it owned and turn the pick into points.
    const RewardConfig picked = PickedReward();
    Dispose();
    if (action) action(picked);
}

std::vector<std::string> UI_ChoiceCard::CardIds() const {
    std::vector<std::string> ids;
    for (const GodCard& card : cards_) ids.push_back(card.id);
    return ids;
}

void UI_ChoiceCard::Pick(const std::string& cardId) {
    for (const GodCard& card : cards_)
        if (card.id == cardId) {
            OpenEnter(card);
            EnterChoice();
            // The action may replace cards_, so the loop must not go on after EnterChoice.
            return;
        }
}
