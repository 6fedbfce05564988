/*
 * Fills three card screens from the activity record and the card table. For an owned card,
 * ShowCard stores the id and RefreshOnLevelUp derives the texts, button state and two shortage
 * flags, which OnLevelUpBtnClick later relies on; a level-up ends by refreshing again. The drawn
 * card's preview shows fixed level 1 values and switches the draw screen's PsMask on and off. The
 * summary builds its text anew at each OnView. Widgets are tested for null before use, so a prefab
 * may leave some unbound.
 */
#include "events/im/UI_IMCardDetail.h"

#include <algorithm>
#include <memory>

#include "core/CustomExtension.h"
#include "core/Utils.h"
#include "data/LocalizationHelper.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ShortcutExtensions.h"
#include "engine/tween/Tweener.h"
#include "events/im/IMActivityData.h"
#include "events/im/IMActivityManager.h"
#include "events/im/IMTindelCardItem.h"
#include "events/im/IMTindelConfig.h"
#include "events/im/UI_IMDrawCardPanel.h"
#include "events/im/UI_IMMainPanel.h"
#include "events/im/UI_IMTindelPanel.h"
#include "ui/SoundMgr.h"
#include "ui/UIMgr.h"
#include "ui/UI_2DEffect.h"
#include "ui/UI_Message.h"

namespace {

void DetailShown(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

void DetailShown(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

// Starts from zero scale so that the card grows to full size each time the screen is viewed;
// OutBack overshoots 1 slightly before settling.
void DetailGrowIn(engine::Transform* root, float seconds) {
    if (!root) return;
    root->localScale({0, 0, 0});
    engine::DOScale(root, 1.0f, seconds)->SetEase(engine::Ease::OutBack);
}

std::string DetailTimes(const BigNumber& bonus) {
    return "x" + Utils::GetNumberString0(bonus);
}

// The result points into the record's own list. The caller must keep the record alive and must not
// use the pointer after the list has changed; null means no record or a card not owned.
const IMTindelCardInfo* DetailOwnedCard(const IMActivityData* record, const std::string& id) {
    if (!record) return nullptr;
    auto it = std::find_if(record->tindelCardList.begin(), record->tindelCardList.end(),
                           [&id](const IMTindelCardInfo& c) { return c.tindelId == id; });
    return it == record->tindelCardList.end() ? nullptr : &*it;
}

UI_IMDrawCardPanel* DetailDrawPanel() {
    UIMgr* mgr = UIMgr::HeldInstance();
    return mgr ? mgr->FindUI<UI_IMDrawCardPanel>() : nullptr;
}

}  // namespace

// ---- owned card

void UI_IMCardDetail::Awake() {
    UIBase::Awake();
    engine::Ref<UI_IMCardDetail> self(this);
    if (bgBtn) {
        // Cleared first so that a repeated Awake cannot leave two handlers on one button.
        bgBtn->onClick().RemoveAllListeners();
        bgBtn->onClick().AddListener([self] {
            if (self) self->Close(false);
        });
    }
    if (levelUpBtn) {
        levelUpBtn->onClick().RemoveAllListeners();
        levelUpBtn->onClick().AddListener([self] {
            if (self) self->OnLevelUpBtnClick();
        });
    }
}

void UI_IMCardDetail::OnView() {
    UIBase::OnView();
    DetailGrowIn(cardRoot.get(), kGrowSeconds);
}

void UI_IMCardDetail::ShowCard(const std::string& cardId, std::function<void()> levelUpAct) {
    curCardId = cardId;
    levelUpAction = std::move(levelUpAct);
    IMCardDetailFace face{frameImg.get(),   tindelImg.get(),  tindelName.get(),
                          tindelTalk.get(), effectName.get(), objIcon.get()};
    // The returned row is not needed here, since RefreshOnLevelUp looks the card up again by
    // curCardId, which is why the id is stored first.
    face.Fill(cardId);
    RefreshOnLevelUp();
}

// Picks one of four states in a fixed order: too few cards, too little exp, ready to level up, or
// level cap reached. The red dot shows only when ready. If the card is not owned or has no table
// row, it returns early and leaves widgets and flags as they were.
void UI_IMCardDetail::RefreshOnLevelUp() {
    IMActivityManager* im = IMActivityManager::Instance();
    auto record = im->ActivityData();
    const IMTindelCardInfo* card = DetailOwnedCard(record.get(), curCardId);
    const IMTindelItem* row = im->GetTindelItemById(curCardId);
    if (!card || !row) return;
    if (cardLevelTex) cardLevelTex->text(LocalizationHelper::GetWord("等级{0}", card->level));
    // The length of levelAdd is the level cap. With five entries, a level 4 card still has a next
    // level, whose exponent is entry 4, the last one; at level 5 there is no entry for level 6, so
    // the code falls through to the capped display.
    if (card->level < static_cast<int>(row->levelAdd.size())) {
        const IMCardLevelUpCondition cost = im->GetLevelUpCondition(card->level);
        if (curAddition)
            curAddition->text(DetailTimes(IMActivityManager::GetTindelAddition(*row, card->level)));
        if (nextAddition)
            nextAddition->text(DetailTimes(IMActivityManager::GetTindelAddition(*row, card->level + 1)));
        DetailShown(expPointTex.get(), true);
        DetailShown(additionRoot.get(), true);
        DetailShown(maxAddition.get(), false);
        if (card->cardCount < cost.cardCount) {
            if (levelUpTex) levelUpTex->text(LocalizationHelper::GetWord("升级"));
            // The click handler reads this flag to show the shortage message instead of sending a
            // level-up.
            cardNotEnough = true;
            DetailShown(redPoint.get(), false);
            // The button stays pressable so its message can say why.
            if (levelUpBtn) levelUpBtn->interactable(true);
            return;
        }
        // Reached only when there are enough cards. With 40 exp against a cost of 100 the text
        // reads 40/100 with the 40 in red, and the button is disabled. Exactly 100 passes, because
        // the test is a strict less-than.
        if (record->expPoint < cost.expPoint) {
            if (levelUpTex) levelUpTex->text(LocalizationHelper::GetWord("药水不足"));
            if (expPointTex)
                expPointTex->text("<color=red>" + std::to_string(record->expPoint) + "</color>/" +
                                  std::to_string(cost.expPoint));
            if (levelUpBtn) levelUpBtn->interactable(false);
            cardNotEnough = false;
            expNotEnought = true;
            DetailShown(redPoint.get(), false);
            return;
        }
        // Both flags must be cleared here, or a shortage found by an earlier refresh would keep
        // blocking the level-up after the player has gathered enough.
        cardNotEnough = false;
        expNotEnought = false;
        if (levelUpTex) levelUpTex->text(LocalizationHelper::GetWord("升级"));
        if (expPointTex)
            expPointTex->text("<color=black>" + std::to_string(record->expPoint) + "</color>/" +
                              std::to_string(cost.expPoint));
        if (levelUpBtn) levelUpBtn->interactable(true);
        DetailShown(redPoint.get(), true);
        return;
    }
    // At the cap there is no next bonus or cost to show, so a single maximum value replaces the
    // pair and the exp text is hidden.
    if (maxAddition) maxAddition->text(DetailTimes(IMActivityManager::GetTindelAddition(*row, card->level)));
    DetailShown(maxAddition.get(), true);
    DetailShown(additionRoot.get(), false);
    DetailShown(expPointTex.get(), false);
    if (levelUpTex) levelUpTex->text(LocalizationHelper::GetWord("达到等级上限"));
    if (levelUpBtn) levelUpBtn->interactable(false);
    DetailShown(redPoint.get(), false);
}

// Decides from the flags left by the last RefreshOnLevelUp and does not compare counts itself, so
// a change to the record needs a refresh before the next click. When both flags are set, the card
// shortage is the one named.
void UI_IMCardDetail::OnLevelUpBtnClick() {
    engine::Ref<UI_IMCardDetail> self(this);
    if (cardNotEnough || expNotEnought) {
        UI_Message::Show(
            LocalizationHelper::GetWord(cardNotEnough ? "卡牌不足" : "药水不足"),
            [self](bool confirmed) {
                if (!confirmed) return;
                // The manager is fetched when the player answers, not when the message opens, as
                // it may have gone in between.
                UIMgr* mgr = UIMgr::HeldInstance();
                if (UI_IMMainPanel* main = mgr ? mgr->FindUI<UI_IMMainPanel>() : nullptr)
                    main->OpenStorePanel();
                if (mgr) {
                    mgr->CloseUI(UI_IMCardDetail::kTypeName, false);
                    mgr->CloseUI(UI_IMTindelPanel::kTypeName, false);
                }
                if (self) self->Close(false);
            },
            true, LocalizationHelper::GetWord("去商店"));
        return;
    }
    IMActivityManager::Instance()->LevelUpCard(curCardId, [self] {
        if (!self) return;
        SoundMgr::PlaySound("LevelUp");
        if (self->levelUpBtn) CustomExtension::ShowScaleEffect(self->levelUpBtn->transform());
        if (self->upgradeEffect) {
            self->upgradeEffect->gameObject()->SetActive(true);
            self->upgradeEffect->Play();
        }
        if (self->cardLevelTex) CustomExtension::ShowScaleEffect(self->cardLevelTex->transform());
        // Refreshing comes first, so the new level's cost and flags are in place before the
        // opener's callback runs and updates its own view.
        self->RefreshOnLevelUp();
        if (self->levelUpAction) self->levelUpAction();
    });
}

// ---- drawn card preview

void UI_IMCardDetail_CardPanel::Awake() {
    UIBase::Awake();
    if (!bgBtn) return;
    engine::Ref<UI_IMCardDetail_CardPanel> self(this);
    bgBtn->onClick().RemoveAllListeners();
    bgBtn->onClick().AddListener([self] {
        if (!self) return;
        self->Close(false);
        // Undoes the mask that ShowCard switched on. The draw screen is looked up again because it
        // may have closed while the preview was open.
        if (UI_IMDrawCardPanel* draw = DetailDrawPanel(); draw && draw->PsMask)
            draw->PsMask->SetActive(false);
    });
}

void UI_IMCardDetail_CardPanel::OnView() {
    UIBase::OnView();
    DetailGrowIn(cardRoot.get(), UI_IMCardDetail::kGrowSeconds);
}

void UI_IMCardDetail_CardPanel::ShowCard(const std::string& cardId) {
    curCardId = cardId;
    IMCardDetailFace face{frameImg.get(),   tindelImg.get(),  tindelName.get(),
                          tindelTalk.get(), effectName.get(), objIcon.get()};
    if (const IMTindelItem* row = face.Fill(cardId)) {
        // A preview has no owned card behind it, so level and bonus are those of level 1. An id
        // without a table row leaves both texts untouched, yet the mask below is still shown.
        if (tindelLevel) tindelLevel->text(LocalizationHelper::GetWord("等级{0}", 1));
        if (addNum) addNum->text(DetailTimes(IMActivityManager::GetTindelAddition(*row, 1)));
    }
    if (UI_IMDrawCardPanel* draw = DetailDrawPanel(); draw && draw->PsMask) draw->PsMask->SetActive(true);
}

// ---- bonus summary

void UI_IMCardAddition::Awake() {
    UIBase::Awake();
    engine::Ref<UI_IMCardAddition> self(this);
    for (engine::Button* button : {closeBtn.get(), bgBtn.get()}) {
        if (!button) continue;
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener([self] {
            if (self) self->Close(true);
        });
    }
}

// Returns an empty string without a record and skips cards that the table no longer lists. Each
// line ends in a newline, the last one included, so two known cards give two lines and a trailing
// break.
std::string UI_IMCardAddition::AdditionText() {
    IMActivityManager* im = IMActivityManager::Instance();
    auto record = im->ActivityData();
    std::string text;
    if (!record) return text;
    for (const IMTindelCardInfo& card : record->tindelCardList) {
        const IMTindelItem* row = im->GetTindelItemById(card.tindelId);
        if (!row) continue;
        text += LocalizationHelper::GetWord(
            "x收益提高y倍", IMActivityManager::GetItemName(row->addObj),
            Utils::GetNumberString0(IMActivityManager::GetTindelAddition(*row, card.level)));
        text += "\n";
    }
    return text;
}

void UI_IMCardAddition::OnView() {
    UIBase::OnView();
    // Rebuilt at each view, so levels gained since the last opening show up without any
    // notification.
    if (additionTex) additionTex->text(AdditionText());
}
