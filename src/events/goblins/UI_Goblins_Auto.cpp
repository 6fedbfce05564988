/*
 * Fills and drives the automation panel of one card and one building. Show picks both, installs
 * the callback, and lets Refresh redraw from the card's current level in one of three states: not
 * owned, at the cap, or upgradable. The toggle is a display set by Refresh, yet its change
 * listener forwards to the callback, so a redraw can reach the caller too. LevelUpBtnClick checks
 * and spends cards and potions, raises the level, then redraws this panel, the card list and the
 * HUD.
 */
#include "events/goblins/UI_Goblins_Auto.h"

#include <string>

#include "core/CustomExtension.h"
#include "core/LogMgr.h"
#include "core/Utils.h"
#include "data/BuildingTotal.h"
#include "data/LocalizationHelper.h"
#include "events/goblins/GoblinsBuilding.h"
#include "events/goblins/GoblinsConfigEx.h"
#include "events/goblins/GoblinsExtManager.h"
#include "events/goblins/GoblinsManager.h"
#include "events/goblins/GoblinsSaveData.h"
#include "events/goblins/UI_Goblins_Game.h"
#include "ui/UIMgr.h"
#include "ui/UI_Message.h"

namespace {

// A separate overload from the GameObject one because most parts here are components, whose whole
// object has to be switched. Both skip an unset part.
void AutoShown(engine::Component* part, bool on) {
    if (part) part->gameObject()->SetActive(on);
}
void AutoShown(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
void AutoWrite(engine::Text* text, const std::string& value) {
    if (text) text->text(value);
}
std::string AutoTimes(const BigNumber& n) {
    return "x" + Utils::GetNumberString(n, 1);
}

}  // namespace

void UI_Goblins_Auto::Awake() {
    // The listeners hold a Ref and test it before use, so they don't rely on a raw pointer to the
    // panel.
    engine::Ref<UI_Goblins_Auto> self(this);
    if (isAuto)
        isAuto->onValueChanged().AddListener([self](bool on) {
            // Reads auto_gain_cb when the toggle changes, so this single listener serves whichever
            // callback the latest Show installed.
            if (self && self->auto_gain_cb) self->auto_gain_cb(on);
        });
    for (engine::Button* button : {back.get(), bgBtn.get()})
        if (button)
            button->onClick().AddListener([self] {
                if (self) self->Close(true);
            });
    if (lvup_Btn)
        lvup_Btn->onClick().AddListener([self] {
            if (self) self->LevelUpBtnClick();
        });
}

void UI_Goblins_Auto::Show(int cardId, GoblinsBuilding* building, std::function<void(bool)> callback) {
    cardInfo = GoblinsExtManager::Instance()->GetTindelInfoById(cardId);
    curBuilding = building;
    // The old callback is dropped first and the new one is in place before Refresh sets the
    // toggle, so a change reported during the redraw goes to the new caller.
    auto_gain_cb = nullptr;
    if (isAuto) isAuto->interactable(false);
    auto_gain_cb = std::move(callback);
    GoblinsManager* field = GoblinsManager::HeldInstance();
    // Stays empty without a running field or a building; the titles are then written without a
    // name.
    const std::string name = field && building ? field->GetBuildingName(building->buildingId) : std::string();
    AutoWrite(auto_title.get(), LocalizationHelper::GetWord("自动化", name));
    AutoWrite(additionText.get(), name + LocalizationHelper::GetWord("产能"));
    Refresh();
}

void UI_Goblins_Auto::Refresh() {
    if (!cardInfo) return;
    GoblinsExtManager* ext = GoblinsExtManager::Instance();
    const int id = cardInfo->id;
    if (gCard) gCard->SetGCard(id);
    const int lv = ext->GetTindelLevel(id);
    GoblinsManager* field = GoblinsManager::HeldInstance();
    // Falls back to 0 when the field, its table or the building is missing, and level 0 already
    // meets that.
    const int need = field && field->bd_total && curBuilding
                         ? field->bd_total->Get_unlock_auto_clv(curBuilding->buildingId)
                         : 0;
    // With a needed level of 5, level 4 turns the toggle off and shows a red 4/5; level 5 turns it
    // on and shows a green 5/5.
    if (isAuto) isAuto->isOn(lv >= need);
    const std::string lvText = std::to_string(lv);
    AutoWrite(lv_Need.get(),
              LocalizationHelper::GetWord("等级{0}", (lv < need ? "<color=red>" + lvText + "</color>"
                                                                : "<color=green>" + lvText + "</color>") +
                                                         "/" + std::to_string(need)));
    // A card not yet owned has no current multiplier to look up, so x1 is written directly and the
    // next value is the one for a level higher. The button is off because there is nothing to
    // upgrade.
    if (lv == 0) {
        AutoShown(lvup_Slice.get(), false);
        AutoShown(lvup_Potion.get(), false);
        AutoShown(lvup_NoCard.get(), true);
        AutoWrite(lvup_NoCard.get(), LocalizationHelper::GetWord("未获得"));
        AutoWrite(cur_Effect.get(), "x1");
        AutoWrite(next_Effect.get(), AutoTimes(ext->GetTindelAdditionValue(id, 1)));
        if (gCard) gCard->SetGCard(id, cardInfo->rare, 0, 0, 1);
        if (lvup_Btn) lvup_Btn->interactable(false);
        AutoShown(effect_Change.get(), true);
        AutoShown(max_Effect.get(), false);
        return;
    }
    // Returns before the level-up condition is asked for, since a capped card has no next level to
    // price.
    if (lv >= cardInfo->maxLevel) {
        AutoWrite(max_Effect.get(), AutoTimes(ext->GetTindelAdditionValue(id, 0)));
        AutoShown(max_Effect.get(), true);
        AutoShown(effect_Change.get(), false);
        AutoShown(lvup_Slice.get(), false);
        AutoShown(lvup_Potion.get(), false);
        AutoShown(lvup_NoCard.get(), true);
        AutoWrite(lvup_NoCard.get(), LocalizationHelper::GetWord("达到等级上限"));
        if (lvup_Btn) lvup_Btn->interactable(false);
        return;
    }
    const GoblinsTindelLevelUp next = ext->GetTindellevelUpCondition(id);
    const int pieces = ext->GetTindelCardCount(id);
    Fennick::LogMgr::Log("giant_id=" + std::to_string(id));
    const std::string needText = std::to_string(next.cardCount);
    // Holding 3 of 10 pieces gives a red 3 before /10; holding 12 gives a plain 12/10.
    AutoWrite(lvup_Slice.get(), pieces < next.cardCount
                                    ? "<color=red>" + std::to_string(pieces) + "</color>/" + needText
                                    : std::to_string(pieces) + "/" + needText);
    auto record = ext->ActivityData();
    const double potions = record ? record->expPointCount : 0;
    // When the potions suffice, the price stands alone; when short, the held amount comes first in
    // red. With a price of 100, holding 150 shows 100, and holding 40 shows 40/100.
    AutoWrite(lvup_Potion.get(),
              potions >= next.expPoint
                  ? std::to_string(next.expPoint)
                  : "<color=red>" + Utils::GetNumberString(BigNumber(potions), 1) + "</color>/" +
                        Utils::GetNumberString(BigNumber(static_cast<double>(next.expPoint)), 1));
    // The other two states hide these rows, so they are switched back on here, for instance after
    // the panel was last drawn for an unowned card.
    AutoShown(lvup_Slice.get(), true);
    AutoShown(lvup_Potion.get(), true);
    AutoShown(lvup_NoCard.get(), false);
    AutoWrite(cur_Effect.get(), AutoTimes(ext->GetTindelAdditionValue(id, 0)));
    AutoWrite(next_Effect.get(), AutoTimes(ext->GetTindelAdditionValue(id, 1)));
    if (gCard) gCard->SetGCard(id, cardInfo->rare, lv, pieces, next.cardCount);
    // Stays clickable even when cards or potions are short, because the click is what leads to the
    // store offer.
    if (lvup_Btn) lvup_Btn->interactable(true);
    AutoShown(effect_Change.get(), true);
    AutoShown(max_Effect.get(), false);
}

void UI_Goblins_Auto::Shortage(const char* word) {
    UI_Goblins_Game::OfferStore(this, word);
}

void UI_Goblins_Auto::LevelUpBtnClick() {
    if (!cardInfo) return;
    if (lvup_Btn) CustomExtension::ShowScaleEffect(lvup_Btn->transform());
    GoblinsExtManager* ext = GoblinsExtManager::Instance();
    const int id = cardInfo->id;
    const GoblinsTindelLevelUp need = cardInfo->LevelUpCondition();
    // Both balances are checked before either is spent, so a shortage of potions costs no cards.
    // If both are short, the card message is the one shown.
    if (ext->GetTindelCardCount(id) < need.cardCount) return Shortage("卡牌不足");
    auto record = ext->ActivityData();
    if (!record || record->expPointCount < need.expPoint) return Shortage("经验点不足");
    ext->CostTindelCount(id, need.cardCount);
    ext->CostExpPoint(need.expPoint);
    ext->LevelUpTindel(id, 1);
    // Runs after LevelUpTindel so that the field works from the new level.
    if (GoblinsManager* field = GoblinsManager::HeldInstance()) field->RefreshBuildingsGainHeap();
    // May turn the toggle on when this level reaches the needed one.
    Refresh();
    UIMgr* ui = UIMgr::Instance();
    if (ui->ContainUI(UI_Goblins_Game::kTindelPanel))
        if (UIBase* list = UIMgr::Find<UIBase>(UI_Goblins_Game::kTindelPanel)) list->RefreshUI();
    // The potions were just spent, so the HUD's potion text has to be rewritten.
    if (GoblinsManager* field = GoblinsManager::HeldInstance())
        if (field->game_ui) field->game_ui->RefreshAll();
}
