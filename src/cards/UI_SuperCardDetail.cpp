/*
 * Shows one super card, lets the player browse the levels above the held one, and upgrades it one
 * level at a time. Refresh loads the card into curCard and godCard, and the smaller refresh
 * methods draw from those. Two levels drive the screen: curCard.level is what the player holds,
 * and showLevel is what is being looked at, never set below the held one by the arrows. An upgrade
 * goes through GodCardManager, and its answer reloads curCard and brings showLevel back in line
 * with it.
 */
#include "cards/UI_SuperCardDetail.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "cards/CardData.h"
#include "cards/CardUtils.h"
#include "cards/GodCardManager.h"
#include "cards/SuperCardPage.h"
#include "cards/UI_CardPreview.h"
#include "core/CustomExtension.h"
#include "core/EffectExtension.h"
#include "core/TimerManager_New.h"
#include "core/Utils.h"
#include "data/LocalizationHelper.h"
#include "engine/base/NetFormat.h"
#include "engine/core/Time.h"
#include "engine/ui/LayoutRebuilder.h"
#include "ui/SoundMgr.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"

namespace {

// Counts as zero points while there is no current card data.
int SuperDetailHeldPoints() {
    std::shared_ptr<CardData> data = CardData::Current();
    return data ? data->giantPoint : 0;
}

// The held amount is red only when short: 3 of 5 gives a red 3, while 5 of 5 is already black.
std::string SuperDetailNeedStr(int have, int need) {
    return engine::NetFormat::Format(
        have < need ? "<color=red>{0}</color>/{1}" : "<color=black>{0}</color>/{1}", have, need);
}

void SuperDetailShow(engine::Component* part, bool show) {
    if (part) part->gameObject()->SetActive(show);
}

// Rebuilds the description's layout once its text has been laid out.
void SuperDetailRebuildSoon(const engine::Ref<engine::RectTransform>& layout) {
    if (!layout) return;
    // The timer holds its own Ref and tests it, because the screen can close within the 0.02 s.
    engine::Ref<engine::RectTransform> target = layout;
    TimerManager_New::Instance()->BeginTimer(
        0.02f,
        [target] {
            if (target) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(target.get());
        },
        "");
}

// Redraws the card page behind this screen, but only if it exists and is active.
void SuperDetailRefreshPage() {
    if (SuperCardPage* page = SuperCardPage::Instance())
        if (page->gameObject()->activeInHierarchy()) page->Refresh();
}

}  // namespace

void UI_SuperCardDetail::Awake() {
    engine::Ref<UI_SuperCardDetail> self(this);
    // Clears old listeners before adding one, so a click runs its handler once. The upgrade button
    // is wired apart from these, in WireUpgradeButton.
    auto wire = [self](engine::Button* button, void (UI_SuperCardDetail::*handler)()) {
        if (!button) return;
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener([self, handler] {
            if (self) (self.get()->*handler)();
        });
    };
    wire(close_btn.get(), &UI_SuperCardDetail::OnCloseButtonDown);
    wire(leftBtn.get(), &UI_SuperCardDetail::OnLeftBtnDown);
    wire(rightBtn.get(), &UI_SuperCardDetail::OnRightBtnDown);
}

void UI_SuperCardDetail::OnEnable() {
    // The bounce plays on the second child, so at least two children are required.
    if (transform()->childCount() > 1) EffectExtension::ZoomEffect_Bounce(transform()->GetChild(1), 0.1f);
}

void UI_SuperCardDetail::OnDisable() {
    if (effect_sssr) effect_sssr->Stop();
}

void UI_SuperCardDetail::OnView() {
    UIBase::OnView();
    if (!SkillParent) return;
    // Counts down because DestroyImmediate removes a child at once and would shift the indices
    // still to come.
    for (int i = SkillParent->childCount() - 1; i >= 0; --i)
        engine::Object::DestroyImmediate(SkillParent->GetChild(i)->gameObject());
}

void UI_SuperCardDetail::OnDisView() {
    UIBase::OnDisView();
    if (skillDetail) skillDetail->SetActive(false);
}

// Counts down the skill bubble's time and hides it at zero. ShowSKillInfo sets the time again for
// each bubble, so a new tap gets the full duration.
void UI_SuperCardDetail::Update() {
    if (DetailCloseDuration > 0) DetailCloseDuration -= engine::Time::deltaTime();
    if (DetailCloseDuration <= 0 && skillDetail && skillDetail->activeSelf()) skillDetail->SetActive(false);
}

void UI_SuperCardDetail::OnCloseButtonDown() {
    Dispose();
}

// Called again by Refresh and after each upgrade, so the old listener must go first; otherwise one
// click would start several upgrades.
void UI_SuperCardDetail::WireUpgradeButton() {
    if (!upgrade_btn) return;
    engine::Ref<UI_SuperCardDetail> self(this);
    upgrade_btn->onClick().RemoveAllListeners();
    upgrade_btn->onClick().AddListener([self] {
        if (self) self->OnUpgradeButtonDown();
    });
}

// Looks up the step from the held level, not the browsed one, so it is the step an upgrade would
// really take. Null at the top level or when the table has no such step.
const SuperCardUpgradeItem* UI_SuperCardDetail::CurrentStep() const {
    if (AtTop()) return nullptr;
    return CardUtils::Instance()->GETSuperCardUpgrade(curCard.Id, curCard.level);
}

// Entry point for showing a card. The new mark is cleared on a copy and stored through the manager
// before drawing, so looking at the card is what removes it. With an unknown id the screen keeps
// its earlier content.
void UI_SuperCardDetail::Refresh(const SCard_New& card) {
    SCard_New held = card;
    if (held.isNew) {
        held.isNew = false;
        GodCardManager::Instance()->RefreshSuperCard(held);
        SuperDetailRefreshPage();
    }
    const GodCard* row = CardUtils::Instance()->GetCardByID(held.Id, true);
    if (!row) return;
    // The members must be set before the calls below, which read them rather than the parameter.
    godCard = *row;
    curCard = held;
    showLevel = held.level;
    // This star row follows the held level; the left and right rows in RefreshInfoFrame follow the
    // browsed one.
    if (curStar) curStar->ShowGodStar(curCard.level, godCard.maxLevel, 34, -5);
    if (cardFrame_img) {
        cardFrame_img->texture(CardUtils::GetCardDetailFrame(6));
        cardFrame_img->material(SuperCardMaterial);
    }
    if (headicon_img) headicon_img->texture(godCard.GetAvatar());
    if (name_txt) name_txt->text(godCard.GetCardName());
    if (des_txt) des_txt->text(godCard.GetCardDes());
    RefreshNeedPoint();
    RefreshInfoFrame();
    RefreshRedPoint();
    RefreshChangeBtn();
    WireUpgradeButton();
    RefreshUpgradeBtnText();
    AddHeroSkills();
}

// Old icons are removed first because this runs on every Refresh and after an upgrade. Icons are
// built for the held level, so browsing leaves them alone. Their callbacks lead to the unlock
// notice or the skill bubble.
void UI_SuperCardDetail::AddHeroSkills() {
    if (SkillParent)
        for (int i = SkillParent->childCount() - 1; i >= 0; --i)
            engine::Object::DestroyImmediate(SkillParent->GetChild(i)->gameObject());
    engine::Ref<UI_SuperCardDetail> self(this);
    UI_CardPreview::AddHeroSkillIcons(
        godCard, curCard.level, SkillParent.get(), ItemHeroSKill.get(),
        [self](int level) {
            if (self) self->ShowUnlockTip(level);
        },
        [self](engine::Transform* pos, const std::string& name, const std::string& des) {
            if (self) self->ShowSKillInfo(pos, name, des);
        });
}

// Shows the price of the step that leaves showLevel, not the held level: holding 2 and browsing 3
// shows the cost from 3 to 4. At the maximum level the bar is full and the chip count stands
// without a target.
void UI_SuperCardDetail::RefreshNeedPoint() {
    if (const GodCard* row = CardUtils::Instance()->GetCardByID(curCard.Id, true)) godCard = *row;
    if (showLevel >= godCard.maxLevel) {
        SuperDetailShow(needChipCount_txt.get(), false);
        // No step lies beyond the shown level, so no giant points are asked either.
        SuperDetailShow(needGiantPoint_txt.get(), false);
        if (chipProgress) chipProgress->fillAmount(1);
        if (chipCountTex) chipCountTex->text(std::to_string(curCard.chipCount));
        return;
    }
    const SuperCardUpgradeItem* step = CardUtils::Instance()->GETSuperCardUpgrade(curCard.Id, showLevel);
    if (!step) return;
    if (needGiantPoint_txt)
        needGiantPoint_txt->text(SuperDetailNeedStr(SuperDetailHeldPoints(), step->pointNum));
    if (needChipCount_txt) needChipCount_txt->text(SuperDetailNeedStr(curCard.chipCount, step->cardNum));
    SuperDetailShow(needGiantPoint_txt.get(), true);
    SuperDetailShow(needChipCount_txt.get(), true);
    // A step that asks for no chips counts as full, which also avoids dividing by zero. Otherwise
    // 15 chips of 20 fill 0.75 of the bar.
    if (chipProgress)
        chipProgress->fillAmount(step->cardNum > 0 ? static_cast<float>(curCard.chipCount) /
                                                         static_cast<float>(step->cardNum)
                                                   : 1.0f);
    if (chipCountTex)
        chipCountTex->text(engine::NetFormat::Format("{0}/{1}", curCard.chipCount, step->cardNum));
}

// Compares the effect at showLevel on the left with showLevel + 1 on the right. At the maximum the
// right frame and arrow are hidden, and the return keeps the code from asking for a level that
// doesn't exist.
void UI_SuperCardDetail::RefreshInfoFrame() {
    CardUtils* cards = CardUtils::Instance();
    if (curGiantEffectName_txt) curGiantEffectName_txt->text(godCard.GetCardEffectName());
    if (curDes_txt) curDes_txt->text(cards->GetCardEffectDes(curCard.Id, showLevel, true, true));
    SuperDetailRebuildSoon(curDescLayout);
    if (leftStar) leftStar->ShowGodStar(showLevel, godCard.maxLevel, 34, -5);
    if (AtTop() && InfoLayout) InfoLayout->childControlWidth(true);
    const bool next = showLevel < godCard.maxLevel;
    if (nextEffectInfoFrame) nextEffectInfoFrame->SetActive(next);
    if (arrow) arrow->SetActive(next);
    if (!next) return;
    if (nextGiantEffectName_txt) nextGiantEffectName_txt->text(godCard.GetCardEffectName());
    if (nextDes_txt) nextDes_txt->text(cards->GetCardEffectDes(curCard.Id, showLevel + 1, true, true));
    SuperDetailRebuildSoon(nextDescLayout);
    if (rightStar) rightStar->ShowGodStar(showLevel + 1, godCard.maxLevel, 34, -5);
}

// The dot appears only while the held level is on show and both costs are covered: enough points
// with 9 of 10 chips gives none. At the top level this also hides the costs and disables the
// button.
void UI_SuperCardDetail::RefreshRedPoint() {
    engine::Transform* dot = upgrade_btn ? upgrade_btn->transform()->Find("RedPoint_img") : nullptr;
    bool show = false;
    if (showLevel == curCard.level && !AtTop()) {
        const SuperCardUpgradeItem* step = CurrentStep();
        show = step && SuperDetailHeldPoints() >= step->pointNum && curCard.chipCount >= step->cardNum;
    } else if (showLevel == curCard.level) {
        SuperDetailShow(needChipCount_txt.get(), false);
        SuperDetailShow(needGiantPoint_txt.get(), false);
        if (upgrade_btn) upgrade_btn->interactable(false);
    }
    if (dot) dot->gameObject()->SetActive(show);
}

// Keeps browsing between the held and the maximum level. Holding 2 of 4, level 2 offers only
// right, 3 offers both and 4 only left; a card held at 4 offers neither.
void UI_SuperCardDetail::RefreshChangeBtn() {
    if (curCard.level == godCard.maxLevel) {
        SuperDetailShow(leftBtn.get(), false);
        SuperDetailShow(rightBtn.get(), false);
    } else if (showLevel == curCard.level) {
        SuperDetailShow(leftBtn.get(), false);
        SuperDetailShow(rightBtn.get(), true);
    } else {
        SuperDetailShow(leftBtn.get(), true);
        SuperDetailShow(rightBtn.get(), showLevel < godCard.maxLevel);
    }
}

// Leaves the button clickable only when the held level is on show and its next step is affordable.
// It is disabled first, so every early return below leaves it disabled.
void UI_SuperCardDetail::RefreshUpgradeBtnText() {
    if (!upgrade_btn) return;
    if (showLevel != curCard.level) {
        upgrade_btn->interactable(false);
        if (upgrade_btnTex) upgrade_btnTex->text(LocalizationHelper::GetWord("升级"));
        return;
    }
    upgrade_btn->gameObject()->SetActive(true);
    upgrade_btn->interactable(false);
    if (AtTop()) {
        if (upgrade_btnTex) upgrade_btnTex->text(LocalizationHelper::GetWord("已达到最高星级"));
        return;
    }
    const SuperCardUpgradeItem* step = CurrentStep();
    if (!step || curCard.chipCount < step->cardNum || SuperDetailHeldPoints() < step->pointNum) return;
    upgrade_btn->interactable(true);
    if (upgrade_btnTex) upgrade_btnTex->text(LocalizationHelper::GetWord("升级"));
}

// Only showLevel has changed here, so the held star row and the skill icons need no redraw.
void UI_SuperCardDetail::RefreshAfterBrowse() {
    RefreshNeedPoint();
    RefreshInfoFrame();
    RefreshUpgradeBtnText();
    RefreshChangeBtn();
    RefreshRedPoint();
}

void UI_SuperCardDetail::OnLeftBtnDown() {
    // The held level is the lower bound, so levels already passed can't be browsed.
    if (curCard.level >= showLevel) return;
    if (leftBtn) CustomExtension::ShowScaleEffect(leftBtn->transform());
    --showLevel;
    RefreshAfterBrowse();
}

void UI_SuperCardDetail::OnRightBtnDown() {
    if (showLevel >= godCard.maxLevel) return;
    ++showLevel;
    if (rightBtn) CustomExtension::ShowScaleEffect(rightBtn->transform());
    RefreshAfterBrowse();
}

void UI_SuperCardDetail::ShowUnlockTip(int level) {
    TipManager::ShowNotification(LocalizationHelper::GetWord("神卡技能解锁提示", level), 2.5f);
}

void UI_SuperCardDetail::ShowSKillInfo(engine::Transform* pos, const std::string& skillName,
                                       const std::string& des) {
    // Must be above zero, or the next Update would hide the bubble again.
    DetailCloseDuration = kSkillDetailSeconds;
    UI_CardPreview::ShowSkillBubble(skillDetail.get(), pos, skillName, des);
}

// Asks CardUtils whether the card can level up and stops with a popup if not; Upgrade then does
// its own chip check.
void UI_SuperCardDetail::OnUpgradeButtonDown() {
    if (!CardUtils::Instance()->SuperGiantCanLevelUp(curCard.Id)) {
        Utils::ShowPopups(LocalizationHelper::GetWord("伟Tindel点不足可通过祭祀或竞技场获得"), 2, false);
        return;
    }
    if (upgrade_btn) EffectExtension::ZoomEffect_Twice(upgrade_btn->transform(), 1.1f, 0.9f, 0.1f);
    Upgrade();
}

void UI_SuperCardDetail::Upgrade() {
    // Stays disabled while the request is under way, so a second click can't send another;
    // OnUpgradeAnswer enables it again.
    if (upgrade_btn) upgrade_btn->interactable(false);
    const SuperCardUpgradeItem* found = CurrentStep();
    if (!found) return;
    // Copied, so the costs sent below don't depend on the table's pointer.
    const SuperCardUpgradeItem step = *found;
    if (curCard.chipCount < step.cardNum) {
        TipManager::ShowNotification(LocalizationHelper::GetWord("升级所需神Tindel不足"), 2.5f);
        if (upgrade_btn) upgrade_btn->interactable(true);
        return;
    }
    if (AtTop()) return;
    engine::Ref<UI_SuperCardDetail> self(this);
    // The journal applies the step to the records; this screen, if still open, only shows it.
    GodCardManager::UpgradeSuperCard(curCard.Id, curCard.level + 1, step.cardNum, step.pointNum,
                                     [self](bool made) {
                                         if (self) self->OnUpgradeAnswer(made);
                                     });
}

// On failure only the button comes back and the shown card stays as it was. On success the card is
// read again from the manager, which holds the new level and the remaining chips.
void UI_SuperCardDetail::OnUpgradeAnswer(bool made) {
    if (upgrade_btn) upgrade_btn->interactable(true);
    if (!made) return;
    if (std::optional<SCard_New> held = GodCardManager::Instance()->GETSCard(curCard.Id)) curCard = *held;
    SoundMgr::PlaySound("LevelUp");
    if (effect_sssr) {
        effect_sssr->gameObject()->SetActive(true);
        effect_sssr->Play();
    }
    // Must precede the refreshes, which would otherwise draw the old level as the browsed one.
    showLevel = curCard.level;
    if (curStar) curStar->ShowGodStar(curCard.level, godCard.maxLevel, 34, -5);
    RefreshNeedPoint();
    RefreshRedPoint();
    RefreshInfoFrame();
    RefreshChangeBtn();
    SuperDetailRefreshPage();
    WireUpgradeButton();
    if (upgrade_btn) upgrade_btn->interactable(!AtTop());
    // Has the last word on the button: if the next step isn't affordable, it ends disabled even
    // below the top level.
    RefreshUpgradeBtnText();
    // The icons depend on the held level, which has just risen.
    AddHeroSkills();
}
