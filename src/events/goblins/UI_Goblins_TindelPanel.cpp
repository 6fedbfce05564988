/*
 * Shows the player's Goblins cards as a list, one card's detail with its level-up, and a text of
 * the card multipliers, reading them through GoblinsExtManager. The list panel turns the record's
 * tindelList into rows, and a click on a row opens the detail by card id. The detail checks cards
 * and potions, spends them through the manager, raises the level and redraws itself. It then
 * refreshes the list panel, if that is found, which refreshes its rows and the open game HUD. The
 * activity record may be null, and the screens then fall back to zero, hidden rows or empty text.
 */
#include "events/goblins/UI_Goblins_TindelPanel.h"

#include <string>

#include "core/CustomExtension.h"
#include "core/Utils.h"
#include "data/LocalizationHelper.h"
#include "engine/base/NetFormat.h"
#include "events/goblins/GoblinsCardArt.h"
#include "events/goblins/GoblinsExtManager.h"
#include "events/goblins/GoblinsManager.h"
#include "events/goblins/GoblinsSaveData.h"
#include "events/goblins/UI_Goblins_Game.h"
#include "ui/UIMgr.h"
#include "ui/UI_Message.h"

namespace {

void CardsShown(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
void CardsWrite(engine::Text* text, const std::string& value) {
    if (text) text->text(value);
}
void CardsOnClick(engine::Button* button, std::function<void()> action) {
    if (button) button->onClick().AddListener(std::move(action));
}
// Gives null when no manager is held, when it has no game_ui, or when that HUD is inactive in the
// hierarchy, so callers refresh it just while it is showing.
UI_Goblins_Game* CardsOpenHud() {
    GoblinsManager* field = GoblinsManager::HeldInstance();
    UI_Goblins_Game* hud = field ? field->game_ui.get() : nullptr;
    return hud && hud->gameObject()->activeInHierarchy() ? hud : nullptr;
}
// No record counts as zero potions, so a level-up that costs points ends as a shortage.
double CardsPotions() {
    auto record = GoblinsExtManager::Instance()->ActivityData();
    return record ? record->expPointCount : 0;
}

}  // namespace

// With no card set yet, CheckRedPoint turns the dot off. The listener reads tindelInfo at click
// time, so this one registration stays right when Init gives the row another card.
void GoblinsTindelUIItem::Awake() {
    CheckRedPoint();
    engine::Ref<GoblinsTindelUIItem> self(this);
    CardsOnClick(clickArea.get(), [self] {
        if (!self || !self->tindelInfo) return;
        // The id is copied out because the detail opens asynchronously; by then the row may show
        // another card or be gone.
        const int id = self->tindelInfo->id;
        UIMgr::TryAsyncOpen<UI_Goblins_CardDetail>(UI_Goblins_CardDetail::kUIName,
                                                   [id](UI_Goblins_CardDetail* ui) {
                                                       if (ui) ui->ShowCard(id);
                                                   });
    });
}

// The level is written before the null check, so an id without card info reads "Lv.0". The red dot
// is not set here; the panel's RefreshAll does that after the rows are built.
void GoblinsTindelUIItem::Init(int cardId) {
    tindelInfo = GoblinsExtManager::Instance()->GetTindelInfoById(cardId);
    RefreshOnLevelUp();
    if (!tindelInfo) return;
    if (bgImg) bgImg->sprite(GoblinsCardArt::Frame(tindelInfo->rare));
    if (tindelImg) tindelImg->sprite(GoblinsCardArt::Picture(cardId));
    CardsWrite(tindelName.get(), tindelInfo->CardName());
}

void GoblinsTindelUIItem::RefreshOnLevelUp() {
    CardsWrite(tindelLevel.get(), "Lv." + std::to_string(tindelInfo ? tindelInfo->Level() : 0));
}

void GoblinsTindelUIItem::CheckRedPoint() {
    CardsShown(redPoint.get(),
               tindelInfo && GoblinsExtManager::Instance()->CheckTindelCanLevelup(tindelInfo->id));
}

// The list is kept on closing and rebuilt from the record at each showing.
void UI_Goblins_TindelPanel::Awake() {
    engine::Ref<UI_Goblins_TindelPanel> self(this);
    for (engine::Button* button : {closeBtn.get(), bgBtn.get()})
        CardsOnClick(button, [self] {
            if (self) self->Close(false);
        });
    CardsOnClick(additionBtn.get(),
                 [] { UIMgr::TryAsyncOpen<UI_GoblinCardAddition>(UI_GoblinCardAddition::kUIName); });
}

// ShowCardItems must come first, because RefreshAll walks the itemList it fills and sets the red
// dots that Init leaves alone.
void UI_Goblins_TindelPanel::OnView() {
    UIBase::OnView();
    ShowCardItems();
    RefreshAll();
}

// Reuses the children already under the root and copies the first one for cards beyond them. With
// 3 children and 5 cards, children 0 to 2 take cards 0 to 2 and two copies take cards 3 and 4. If
// a later showing has 2 cards, children 2 to 4 are hidden and kept for reuse.
void UI_Goblins_TindelPanel::ShowCardItems() {
    itemList.clear();
    if (!cardItemRoot) return;
    auto record = GoblinsExtManager::Instance()->ActivityData();
    // Read once before copying: the copies join the same root, and the second loop must start at
    // the first card that had no row.
    const int children = cardItemRoot->childCount();
    if (!record) {
        for (int i = 0; i < children; ++i) cardItemRoot->GetChild(i)->gameObject()->SetActive(false);
        return;
    }
    const int owned = static_cast<int>(record->tindelList.size());
    for (int i = 0; i < children; ++i) {
        engine::GameObject* child = cardItemRoot->GetChild(i)->gameObject();
        if (i >= owned) {
            child->SetActive(false);
            continue;
        }
        if (auto* row = child->GetComponent<GoblinsTindelUIItem>()) {
            itemList.emplace_back(row);
            row->Init(record->tindelList[static_cast<size_t>(i)].id);
        }
        child->SetActive(true);
    }
    // The first child is the template, so an empty root gives nothing to copy and GetChild(0) must
    // not be reached.
    if (children == 0) return;
    engine::GameObject* first = cardItemRoot->GetChild(0)->gameObject();
    for (int i = children; i < owned; ++i) {
        engine::GameObject* copy = engine::Instantiate(first, cardItemRoot.get(), false);
        copy->SetActive(true);
        if (auto* row = copy->GetComponent<GoblinsTindelUIItem>()) {
            // The copy is made from a row that already shows the first card, so it needs its own
            // Init to take card i.
            row->Init(record->tindelList[static_cast<size_t>(i)].id);
            itemList.emplace_back(row);
        }
    }
}

// Redraws the potion count, levels and dots without rebuilding rows, which makes it cheap enough
// to call after each level-up. Rows that have been destroyed are skipped.
void UI_Goblins_TindelPanel::RefreshAll() {
    auto record = GoblinsExtManager::Instance()->ActivityData();
    CardsWrite(expPointTex.get(),
               "x" + engine::NetFormat::DoubleToString(record ? record->expPointCount : 0));
    for (const auto& row : itemList)
        if (row) {
            row->RefreshOnLevelUp();
            row->CheckRedPoint();
        }
    if (UI_Goblins_Game* hud = CardsOpenHud()) hud->RefreshAll();
}

void UI_Goblins_CardDetail::Awake() {
    engine::Ref<UI_Goblins_CardDetail> self(this);
    for (engine::Button* button : {bgBtn.get(), backBtn.get()})
        CardsOnClick(button, [self] {
            if (self) self->Close(true);
        });
    CardsOnClick(levelupBtn.get(), [self] {
        if (self) self->LevelUpBtnClick();
    });
}

// Writes the texts that stay the same across levels, then leaves the level-dependent part to
// Refresh, so a level-up needs just Refresh. An id without card info leaves cardInfo null, and the
// other methods then do nothing.
void UI_Goblins_CardDetail::ShowCard(int cardId) {
    cardInfo = GoblinsExtManager::Instance()->GetTindelInfoById(cardId);
    if (!cardInfo) return;
    CardsWrite(nameText.get(), cardInfo->CardName());
    CardsWrite(descText.get(), cardInfo->CardDesc());
    CardsWrite(additionBuilding.get(), cardInfo->AdditionName() + LocalizationHelper::GetWord("产能"));
    Refresh();
}

void UI_Goblins_CardDetail::Refresh() {
    if (!cardInfo) return;
    if (card) card->SetGCard(cardInfo->id);
    // A card at its top level returns early, so no level-up cost or next multiplier is asked for
    // where there is no next level.
    if (cardInfo->Level() >= cardInfo->maxLevel) {
        CardsWrite(maxAdditionText.get(), "x" + Utils::GetNumberString(cardInfo->AdditionValue(), 1));
        CardsShown(changeRoot.get(), false);
        CardsShown(levelupBtn_condition.get(), false);
        CardsShown(levelupBtn_max.get(), true);
        if (levelupBtn) levelupBtn->interactable(false);
        return;
    }
    const GoblinsTindelLevelUp need = cardInfo->LevelUpCondition();
    const int spare = cardInfo->CardCount();
    const double potions = CardsPotions();
    // Cleared because the same panel may have shown a card at its top level before, and that
    // branch fills this label.
    CardsWrite(maxAdditionText.get(), "");
    CardsWrite(additionText.get(), "x" + Utils::GetNumberString(cardInfo->AdditionValue(), 1));
    CardsWrite(nextAdditionText.get(), "x" + Utils::GetNumberString(cardInfo->NextAdditionValue(), 1));
    const std::string cost = std::to_string(need.cardCount);
    // With 3 cards held and 5 needed this gives a red 3 followed by "/5"; with 7 held it gives
    // "7/5".
    CardsWrite(cardCountText.get(), spare < need.cardCount
                                        ? "<color=red>" + std::to_string(spare) + "</color>/" + cost
                                        : std::to_string(spare) + "/" + cost);
    // Unlike the card count, a sufficient amount shows the cost alone: 200 potions against a cost
    // of 150 reads "150". With 40 potions, the held amount stands in red before the cost.
    CardsWrite(expPointText.get(),
               potions >= need.expPoint
                   ? std::to_string(need.expPoint)
                   : "<color=red>" + Utils::GetNumberString(BigNumber(potions), 1) + "</color>/" +
                         Utils::GetNumberString(BigNumber(static_cast<double>(need.expPoint)), 1));
    CardsShown(changeRoot.get(), true);
    CardsShown(levelupBtn_condition.get(), true);
    CardsShown(levelupBtn_max.get(), false);
    // Undoes the disabling done for a card at its top level shown earlier in this panel.
    if (levelupBtn) levelupBtn->interactable(true);
}

void UI_Goblins_CardDetail::Shortage(const char* word) {
    UI_Goblins_Game::OfferStore(this, word);
}

// Both checks come before the first spend, so a shortage of either kind costs nothing. The
// top-level case is kept out by Refresh, which makes the button non-interactable at maxLevel.
void UI_Goblins_CardDetail::LevelUpBtnClick() {
    if (!cardInfo) return;
    if (levelupBtn) CustomExtension::ShowScaleEffect(levelupBtn->transform());
    // Taken before the level rises, so both costs below are those of the level being left; asking
    // again after LevelUpTindel would give the next level's price.
    const GoblinsTindelLevelUp need = cardInfo->LevelUpCondition();
    if (cardInfo->CardCount() < need.cardCount) return Shortage("卡牌不足");
    if (CardsPotions() < need.expPoint) return Shortage("经验点不足");
    GoblinsExtManager* ext = GoblinsExtManager::Instance();
    ext->CostTindelCount(cardInfo->id, need.cardCount);
    ext->CostExpPoint(need.expPoint);
    ext->LevelUpTindel(cardInfo->id, 1);
    // Follows the level-up so that the recalculation sees the new level; without a held manager it
    // is skipped.
    if (GoblinsManager* field = GoblinsManager::HeldInstance()) field->RefreshBuildingsGainHeap();
    Refresh();
    // The whole list is refreshed, not just this card's row, because the potions spent here are
    // shared and other cards may lose their level-up dot.
    if (auto* list = UIMgr::Find<UI_Goblins_TindelPanel>(UI_Goblins_TindelPanel::kUIName)) list->RefreshAll();
}

void UI_GoblinCardAddition::Awake() {
    engine::Ref<UI_GoblinCardAddition> self(this);
    for (engine::Button* button : {closeBtn.get(), bgBtn.get()})
        CardsOnClick(button, [self] {
            if (self) self->Close(true);
        });
}

// The text is rebuilt from the record at each showing, one line per owned card, so levels gained
// since the last showing are included. Without a record it is cleared.
void UI_GoblinCardAddition::OnView() {
    UIBase::OnView();
    auto record = GoblinsExtManager::Instance()->ActivityData();
    std::string lines;
    if (record)
        for (const TindelSave& entry : record->tindelList) {
            GoblinsExtManager* ext = GoblinsExtManager::Instance();
            lines += LocalizationHelper::GetWord(
                         "x收益提高y倍", ext->GetTindelAdditionName(entry.id),
                         Utils::GetNumberString0(ext->GetTindelAdditionValue(entry.id, 0))) +
                     "\n";
        }
    CardsWrite(additionTex.get(), lines);
}
