/*
 * Shows the soldier cards of one type together with its upgrade, evolve and navy switch buttons.
 * Refresh is the centre: it stores the type and navy choice, rebuilds the cards and sets the
 * buttons from MilitaryManager's answers. The button handlers act on that stored type, so Refresh
 * has to run before they are used. Upgrading and switching call Refresh again and then update the
 * open military screen, while evolving hands over to the evolve page.
 */
#include "military/UI_Military_PanelUnlock.h"

#include <string>

#include "core/CustomExtension.h"
#include "core/EffectExtension.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/NetFormat.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Sprite.h"
#include "military/MilitaryData.h"
#include "military/MilitaryManager.h"
#include "military/UI_IronBlockPanel.h"
#include "military/UI_Military.h"
#include "military/UI_Military_SoldierItem.h"
#include "military/UI_SoldierEvolve.h"
#include "ui/SoundMgr.h"

namespace {

void MilitaryPanelShowChild(engine::Component* owner, const char* name, bool shown) {
    if (!owner) return;
    if (engine::Transform* child = owner->transform()->Find(name)) child->gameObject()->SetActive(shown);
}

// Refresh binds its buttons on each call, so the old listeners are cleared first; left in place,
// they would make one press send several upgrade requests.
void MilitaryPanelBind(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener(std::move(action));
}

}  // namespace

void UI_Military_PanelUnlock::Awake() {
    engine::Ref<UI_Military_PanelUnlock> self(this);
    MilitaryPanelBind(evolve_btn.get(), [self] {
        if (self) self->OnEvolveButtonDown();
    });
    // The tip is a button of its own inside the upgrade button. It is shown when iron is short,
    // just when the upgrade button itself cannot be pressed, and leads to the iron offer.
    if (upgrade_btn)
        if (engine::Transform* tips = upgrade_btn->transform()->Find("Tips"))
            MilitaryPanelBind(tips->gameObject()->GetComponent<engine::Button>(), [self] {
                if (self) self->OnIronBlockUpgrade();
            });
}

// onFinish runs last, when the new cards exist and are laid out, so it may animate them. isUpgrade
// is passed on to each card.
void UI_Military_PanelUnlock::Refresh(int type, std::function<void()> onFinish, bool isUpgrade) {
    MilitaryManager* military = MilitaryManager::Instance();
    curSelectSoldierType = type;
    isSelectNavy = MilitaryData::Current()->SelectNavy(type);
    // The first child stays hidden at index 0, and the cards follow from index 1.
    if (soldierItemFrame && soldierItemFrame->childCount() > 0)
        soldierItemFrame->GetChild(0)->gameObject()->SetActive(false);
    // Destroyed at once and not at the end of the frame, so the old cards are out of the child
    // list before new ones are added and the layout is measured.
    for (engine::Ref<UI_Military_SoldierItem>& card : tempList)
        if (card) engine::Object::DestroyImmediate(card->gameObject());
    tempList.clear();

    const int epoch = military->GetSoldierTypeEpoch(type);
    idList = military->GetShowId(type, epoch, isSelectNavy);

    if (conv_btn) {
        if (auto* image = conv_btn->gameObject()->GetComponent<engine::Image>())
            image->sprite(engine::Sprite::LoadOrPlaceholder(isSelectNavy
                                                                ? "Sprites/Military/2/military_switch1"
                                                                : "Sprites/Military/2/military_switch2"));
        // The navy switch is offered in epoch 7 alone; its picture tells which side is selected.
        conv_btn->gameObject()->SetActive(epoch == 7);
        engine::Ref<UI_Military_PanelUnlock> self(this);
        MilitaryPanelBind(conv_btn.get(), [self] {
            if (self) self->OnConvBtn();
        });
    }

    if (soldierItem && soldierItemFrame)
        for (const std::string& id : idList) {
            engine::GameObject* made = engine::Instantiate(soldierItem.get(), soldierItemFrame.get());
            made->SetActive(true);
            if (auto* card = made->GetComponent<UI_Military_SoldierItem>()) {
                card->SetSoliderItem(id, type, isUpgrade, isSelectNavy);
                tempList.emplace_back(card);
            }
        }
    // The card frame is rebuilt before the panel around it, so the panel is laid out with the
    // frame's new size.
    if (soldierItemFrame) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(soldierItemFrame.get());
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(static_cast<engine::RectTransform*>(transform()));

    // maxed looks at the selected side, allMaxed at the whole type. With one side maxed and the
    // type not yet finished, the evolve button is visible but cannot be pressed.
    const bool maxed = military->IsEpochMaxLevel(type, isSelectNavy);
    const bool allMaxed = military->IsAllMaxLevel(type);
    const bool enough = military->IsIronEnough(type, isSelectNavy);
    const bool allowed = military->IsReachUpgradeCondition(type, isSelectNavy);
    const bool canEvolve = military->IsReachEpoch(type);

    if (evolve_btn) {
        evolve_btn->gameObject()->SetActive(maxed);
        evolve_btn->interactable(allMaxed);
        MilitaryPanelShowChild(evolve_btn.get(), "RedPoint_img", allMaxed && canEvolve);
    }
    RefreshBudget(maxed, enough);
    if (upgrade_btn) {
        // The upgrade condition does not block the button here; it decides the red dot, and
        // RequestUpgrade may still refuse the press.
        upgrade_btn->interactable(enough && !maxed);
        engine::Ref<UI_Military_PanelUnlock> self(this);
        MilitaryPanelBind(upgrade_btn.get(), [self] {
            if (self) self->OnUpgradeButtonDown();
        });
        upgrade_btn->gameObject()->SetActive(!maxed);
        MilitaryPanelShowChild(upgrade_btn.get(), "Tips", !maxed && !enough);
        MilitaryPanelShowChild(upgrade_btn.get(), "RedPoint_img", allowed && enough && !maxed);
        if (engine::Transform* label = upgrade_btn->transform()->Find("Text"))
            if (auto* text = label->gameObject()->GetComponent<engine::Text>())
                text->text(LocalizationHelper::GetWord(enough ? "升级" : "铁块不足"));
    }
    if (onFinish) onFinish();
}

// Writes the iron held over the iron needed. A maxed side shows a need of 0 in the colour for
// enough.
void UI_Military_PanelUnlock::RefreshBudget(bool maxed, bool enough) {
    if (!budget_txt) return;
    MilitaryManager* military = MilitaryManager::Instance();
    GameManager* root = GameManager::Instance();
    const int iron = root && root->PlayerData ? root->PlayerData->budget : 0;
    const std::string color = maxed || enough ? kEnoughColor : kShortColor;
    if (maxed) {
        budget_txt->text(engine::NetFormat::Format("<color={0}>{1}</color>/{2}", color, iron, 0));
        return;
    }
    const int full = military->GetNeedBudget(curSelectSoldierType, isSelectNavy);
    if (military->GetUpgradeConsumeReducePercent(curSelectSoldierType) != 0) {
        const int paid = military->GetPaidBudget(curSelectSoldierType, isSelectNavy);
        // The full price stays visible with the saving beside it: holding 50 with a full price of
        // 100 and 80 to pay reads 50/100(-20).
        budget_txt->text(engine::NetFormat::Format("<color={0}>{1}</color>/{2}<color={3}>(-{4})</color>",
                                                   color, iron, full, kShortColor, full - paid));
    } else {
        budget_txt->text(engine::NetFormat::Format("<color={0}>{1}</color>/{2}", color, iron, full));
    }
}

void UI_Military_PanelUnlock::PlayLevelUpSound() {
    const int index = engine::Random::Range(0, static_cast<int>(soundNames.size()));
    SoundMgr::PlaySound(soundNames[static_cast<size_t>(index)], 1);
}

// A refused request ends here, with no sound, animation or redraw.
void UI_Military_PanelUnlock::OnUpgradeButtonDown() {
    if (!MilitaryManager::Instance()->RequestUpgrade(curSelectSoldierType, isSelectNavy)) return;
    PlayLevelUpSound();
    if (upgrade_btn) CustomExtension::ShowScaleEffect(upgrade_btn->transform());
    engine::Ref<UI_Military_PanelUnlock> self(this);
    Refresh(
        curSelectSoldierType,
        [self] {
            if (!self || !self->soldierItemFrame) return;
            // Index 0 is the hidden first child, so the cards start at 1.
            for (int i = 1; i < self->soldierItemFrame->childCount(); ++i) {
                auto* card = self->soldierItemFrame->GetChild(i)
                                 ->gameObject()
                                 ->GetComponent<UI_Military_SoldierItem>();
                if (!card || !card->curLv_txt) continue;
                // The zoom is applied to the level text's parent, so its surround grows with it; a
                // text without a parent is zoomed by itself.
                engine::Transform* frame = card->curLv_txt->transform()->parent();
                EffectExtension::ZoomEffect_Once(frame ? frame : card->curLv_txt->transform(), 2, 0.1f);
            }
        },
        true);
    // The tabs' dots depend on iron and levels, which this panel's own Refresh does not pass on to
    // the screen.
    if (UI_Military* screen = UI_Military::FindOpen()) screen->RefreshRDS();
}

void UI_Military_PanelUnlock::OnEvolveButtonDown() {
    if (!MilitaryManager::Instance()->RequestEvolve(curSelectSoldierType)) return;
    PlayLevelUpSound();
    if (evolve_btn) CustomExtension::ShowScaleEffect(evolve_btn->transform());
    if (soldierEvolvePage) {
        soldierEvolvePage->gameObject()->SetActive(true);
        soldierEvolvePage->Refresh(curSelectSoldierType);
    }
}

// The side is switched before Refresh, which reads the choice back from MilitaryData. The tab is
// renamed too, since in epoch 7 its label depends on that choice.
void UI_Military_PanelUnlock::OnConvBtn() {
    MilitaryManager::Instance()->SwitchNavy(curSelectSoldierType);
    Refresh(curSelectSoldierType, nullptr, false);
    if (UI_Military* screen = UI_Military::FindOpen()) screen->RefreshTab(curSelectSoldierType);
}

void UI_Military_PanelUnlock::OnIronBlockUpgrade() {
    // The type is kept from the moment the offer opens, and the panel is redrawn for it whether or
    // not the reward was taken.
    const int type = curSelectSoldierType;
    engine::Ref<UI_Military_PanelUnlock> self(this);
    UI_IronBlockPanel::Show(MilitaryManager::Instance()->GetIronBlockCount(type, isSelectNavy),
                            GameRewardType::Iron, [self, type](bool) {
                                if (self) self->Refresh(type, nullptr, true);
                            });
}
