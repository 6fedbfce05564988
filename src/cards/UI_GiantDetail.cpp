/*
 * Shows one owned giant, lets the player page through its later stars and raises it by one star at
 * a time. Refresh loads the state the other methods share: the card row, the owned star curStar
 * and the previewed star curShowStar, so it has to run before they are used. The arrows move only
 * curShowStar and redraw. An upgrade press checks the cost, hands the step to CardManager, and its
 * answer leads to Upgrade, which reads the new star back from the records. Stars below maxLevel
 * cost giant points alone; from there to maxAwakeLevel they cost props as well.
 */
#include "cards/UI_GiantDetail.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "cards/AwakeGiantManager.h"
#include "cards/CardConfig.h"
#include "cards/CardData.h"
#include "cards/CardManager.h"
#include "cards/CardUtils.h"
#include "cards/GiantPropConfig.h"
#include "cards/GiantPropManager.h"
#include "cards/UI_AwakeGiantDetail.h"
#include "cards/UI_Giant.h"
#include "cards/UI_PropDetail.h"
#include "core/CustomExtension.h"
#include "core/EffectExtension.h"
#include "core/LogMgr.h"
#include "core/Utils.h"
#include "data/LocalizationHelper.h"
#include "engine/base/NetFormat.h"
#include "engine/ui/RectTransform.h"
#include "platform/CounterHelper.h"
#include "ui/AlignCenterTextImage.h"
#include "ui/SoundMgr.h"
#include "ui/UIMgr.h"

namespace {

constexpr const char* kGiantDetailPointIcon = "Sprites/Card/GiantList/giantlist_giantpoint";

// Without card data the balance counts as 0, so a step with a positive price is refused.
int GiantDetailHeldPoints() {
    std::shared_ptr<CardData> data = CardData::Current();
    return data ? data->giantPoint : 0;
}

// The giant points of the star-up from that star; 0 with an error line when the table lacks it.
int GiantDetailStarCost(int star) {
    const auto& costs = CardUtils::Instance()->Settings().upgradeGiantPoint;
    auto cost = costs.find(star);
    if (cost != costs.end()) return cost->second;
    Fennick::LogMgr::LogError("升星消耗配置中找不到此星级：" + std::to_string(star));
    return 0;
}

void GiantDetailShow(engine::Button* button, bool show) {
    if (button) button->gameObject()->SetActive(show);
}

}  // namespace

void UI_GiantDetail::Awake() {
    engine::Ref<UI_GiantDetail> self(this);
    auto wire = [self](engine::Button* button, void (UI_GiantDetail::*handler)()) {
        if (!button) return;
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener([self, handler] {
            if (self) (self.get()->*handler)();
        });
    };
    wire(close_btn.get(), &UI_GiantDetail::OnCloseButtonDown);
    wire(leftBtn.get(), &UI_GiantDetail::OnLeftBtnDown);
    wire(rightBtn.get(), &UI_GiantDetail::OnRightBtnDown);
    wire(upgrade_btn.get(), &UI_GiantDetail::OnUpgradeButtonDown);
}

void UI_GiantDetail::OnEnable() {
    // The bounce plays on the second child, hence the test for more than one child.
    if (transform()->childCount() > 1) EffectExtension::ZoomEffect_Bounce(transform()->GetChild(1), 0.1f);
}

// A level-up effect cut short by closing is stopped and hidden here, so it is not still showing
// when the screen is enabled again.
void UI_GiantDetail::OnDisable() {
    for (UI_2DEffect* effect : {effect_sr.get(), effect_ssr.get(), effect_sssr.get()}) {
        if (!effect) continue;
        effect->Stop();
        effect->gameObject()->SetActive(false);
    }
}

// The exit is reported here and not in OnCloseButtonDown, which only disposes the screen.
void UI_GiantDetail::OnDisView() {
    UIBase::OnDisView();
    ReportPress("退出");
}

void UI_GiantDetail::ReportPress(const std::string& btnName) const {
    CounterHelper::PlayerDet(btnName, "伟Tindel", "伟Tindel", curCard.name + "伟Tindel详情", "", "");
}

void UI_GiantDetail::OnCloseButtonDown() {
    Dispose();
}

// Replaces the listener instead of adding one, so repeated Refresh calls still leave a single
// star-up per press.
void UI_GiantDetail::WireUpgradeButton() {
    if (!upgrade_btn) return;
    engine::Ref<UI_GiantDetail> self(this);
    upgrade_btn->onClick().RemoveAllListeners();
    upgrade_btn->onClick().AddListener([self] {
        if (self) self->OnUpgradeButtonDown();
    });
}

// Works only for a giant the player owns. Otherwise it logs and returns before touching the state,
// so the screen keeps the giant it had.
void UI_GiantDetail::Refresh(const std::string& giantId) {
    CardUtils* cards = CardUtils::Instance();
    const GodCard* row = cards->GetCardByID(giantId, false);
    std::shared_ptr<CardData> data = CardData::Current();
    // The ownership test has to precede the giantStar lookup by index below, which on a standard
    // map would add an entry for an unowned giant.
    if (!row || !data || !data->giantStar.contains(giantId)) {
        Fennick::LogMgr::LogError("UI_GiantDetail: giant " + giantId + " is not owned");
        return;
    }
    curCard = *row;
    curStar = data->giantStar[giantId];
    // The preview starts at the owned star; the refresh calls below read these fields, so they are
    // set first.
    curShowStar = curStar;
    curGiantId = giantId;
    if (currentStar) currentStar->ShowStar(curStar, curCard.maxLevel, 34, -5);
    WireUpgradeButton();
    UI_AwakeGiantDetail::ShowCardHead(curCard, giantId, cardFrame_img.get(), headicon_img.get(),
                                      rarity_img.get(), name_txt.get(), des_txt.get());
    RefreshNeedPoint();
    RefreshInfoFrame();
    RefreshRedPoint();
    // Type 0 means no impact icon: the object is hidden and the sprite is left alone.
    const bool impact = curCard.impactType != 0;
    if (objImpact) objImpact->SetActive(impact);
    if (impact && imgImpact) imgImpact->sprite(CardUtils::GetImpactIcon(curCard.impactType));
}

std::string UI_GiantDetail::GetNeedStr(int curNum, int totalNeed) {
    return UI_AwakeGiantDetail::GetNeedStr(curNum, totalNeed);
}

// Sets the arrows so that curShowStar stays between curStar and maxAwakeLevel. With star 4 owned
// and a top of 7, showing 4 gives only the right arrow, 5 and 6 give both, and 7 only the left. A
// giant already at the top has neither.
void UI_GiantDetail::RefreshNeedPoint() {
    const int top = curCard.maxAwakeLevel;
    if (curStar >= top) {
        GiantDetailShow(leftBtn.get(), false);
        GiantDetailShow(rightBtn.get(), false);
    } else if (curShowStar == curStar) {
        GiantDetailShow(leftBtn.get(), false);
        GiantDetailShow(rightBtn.get(), true);
    } else {
        GiantDetailShow(leftBtn.get(), true);
        GiantDetailShow(rightBtn.get(), curShowStar < top);
    }
    ShowUpgradeCondition();
}

// The left frame describes the previewed star and the right frame the one after it, so previewing
// 5 compares 5 with 6.
void UI_GiantDetail::RefreshInfoFrame() {
    CardUtils* cards = CardUtils::Instance();
    if (leftGiantEffectName_txt) leftGiantEffectName_txt->text(curCard.GetCardEffectName());
    if (leftDes_txt) leftDes_txt->text(cards->GetCardEffectDes(curGiantId, curShowStar, false, true));
    if (leftInfoStar) leftInfoStar->ShowStar(curShowStar, curCard.maxLevel, 25, 0);
    // At the top star there is no next one, so the arrow and right frame are hidden and no text is
    // requested for a star past the limit.
    const bool next = curShowStar < curCard.maxAwakeLevel;
    if (arrow) arrow->SetActive(next);
    if (rightEffectInfoFrame) rightEffectInfoFrame->SetActive(next);
    if (!next) return;
    if (rightGiantEffectName_txt) rightGiantEffectName_txt->text(curCard.GetCardEffectName());
    if (rightDes_txt) rightDes_txt->text(cards->GetCardEffectDes(curGiantId, curShowStar + 1, false, true));
    if (rightInfoStar) rightInfoStar->ShowStar(curShowStar + 1, curCard.maxLevel, 25, 0);
}

// Depends on the giant's id and not on the previewed star, so the arrows need not call it.
void UI_GiantDetail::RefreshRedPoint() {
    if (!upgrade_btn) return;
    CardUtils* cards = CardUtils::Instance();
    if (engine::Transform* dot = upgrade_btn->transform()->Find("RedPoint_img"))
        dot->gameObject()->SetActive(!cards->ReachMaxStar(curGiantId) && cards->GiantPointEnough(curGiantId));
}

// Returns the row at that index, cloning the first row until enough exist. Row 0 is therefore the
// template and must survive every rebuild. The result is null when the root is missing or has no
// child to clone.
engine::GameObject* UI_GiantDetail::ConditionRow(int index) {
    if (!conditionRoot || conditionRoot->childCount() == 0) return nullptr;
    while (conditionRoot->childCount() <= index)
        engine::Instantiate(conditionRoot->GetChild(0)->gameObject(), conditionRoot.get(), false);
    engine::GameObject* row = conditionRoot->GetChild(index)->gameObject();
    row->SetActive(true);
    return row;
}

void UI_GiantDetail::ShowUpgradeCondition() {
    // Cuts the list back to row 0. The loop reads childCount again after each removal, so the
    // removal must be immediate; a deferred one would leave the count unchanged and the loop would
    // not end.
    if (conditionRoot)
        while (conditionRoot->childCount() >= 2)
            engine::Object::DestroyImmediate(conditionRoot->GetChild(1)->gameObject());
    const int k = curShowStar;
    const int m = curCard.maxLevel;
    const int held = GiantDetailHeldPoints();
    engine::GameObject* first = ConditionRow(0);
    AlignCenterTextImage* firstCost =
        first ? first->GetComponentInChildren<AlignCenterTextImage>(true) : nullptr;
    // Three ranges follow. With maxLevel 5 and maxAwakeLevel 7, stars up to 4 take the points-only
    // branch, 5 and 6 the awakening branch, and 7 the top-star message.
    if (k < m) {
        const int need = GiantDetailStarCost(k);
        // The button shows only while the previewed star is the owned one, because a press raises
        // the owned star whatever is on view. With star 3 owned, paging on to 4 shows that step's
        // price without a button.
        GiantDetailShow(upgrade_btn.get(), curStar == k);
        if (curStar == k && upgrade_btnTex)
            upgrade_btnTex->text(LocalizationHelper::GetWord(held < need ? "伟Tindel点不足升级" : "升级"));
        if (firstCost) {
            if (firstCost->image) firstCost->image->sprite(CardUtils::LoadSprite(kGiantDetailPointIcon));
            firstCost->SetText(GetNeedStr(held, need), true);
        }
        return;
    }
    if (k >= curCard.maxAwakeLevel) {
        if (firstCost) firstCost->SetText(LocalizationHelper::GetWord("已达到最高星级"), false);
        GiantDetailShow(upgrade_btn.get(), false);
        return;
    }
    const AwakeUpgrade* cost = AwakeGiantManager::Instance()->GetUpgradeProp(m, k);
    bool pointsOk = false;
    bool allOk = false;
    if (!cost) {
        if (upgrade_btn) upgrade_btn->interactable(false);
        Fennick::LogMgr::LogError(
            engine::NetFormat::Format("未找到伟人{0}的{1}升级属性", curCard.name, curStar));
    } else {
        const std::vector<UpgradePropInfo> props = cost->GetGiantProps(curCard.giantProp);
        // These two flags only choose the button's word; OnUpgradeButtonDown checks the balances
        // again when pressed.
        pointsOk = held >= cost->giantPoint;
        allOk = pointsOk;
        const int count = static_cast<int>(props.size());
        // Runs one past the props: with two props, rows 0 and 1 show them and row 2 shows the
        // giant points.
        for (int j = 0; j <= count; ++j) {
            engine::GameObject* row = ConditionRow(j);
            if (!row) break;
            AlignCenterTextImage* widget = row->GetComponentInChildren<AlignCenterTextImage>(true);
            if (j == count) {
                if (widget && widget->image)
                    widget->image->sprite(CardUtils::LoadSprite(kGiantDetailPointIcon));
                if (widget) widget->SetText(GetNeedStr(held, cost->giantPoint), true);
                continue;
            }
            const UpgradePropInfo& prop = props[static_cast<size_t>(j)];
            const int have = GiantPropManager::Instance()->GetPropNum(prop.propId);
            if (widget) {
                if (widget->image && prop.PropItem) widget->image->sprite(prop.PropItem->GetIconSprite());
                widget->SetText(GetNeedStr(have, prop.num), true);
                if (j == 1)
                    if (auto* rect = dynamic_cast<engine::RectTransform*>(widget->transform()))
                        rect->anchoredPosition3D({5, 0, 0});
            }
            if (auto* button = row->GetComponentInChildren<engine::Button>(true)) {
                engine::Ref<UI_GiantDetail> self(this);
                // The id is copied for the listener, since the props vector is gone by the time
                // the row is pressed.
                const std::string propId = prop.propId;
                // Row 0 is kept between rebuilds, so its listener from an earlier showing is
                // removed before the new one is added.
                button->onClick().RemoveAllListeners();
                button->onClick().AddListener([self, propId] {
                    if (self) self->ShowPropDialog(propId);
                });
            }
            // A single short prop turns this off for good, even if the later ones suffice.
            allOk = allOk && have >= prop.num;
        }
    }
    GiantDetailShow(upgrade_btn.get(), curStar == k);
    // A points shortage takes precedence over a prop shortage. Holding 500 points of 300 needed
    // but 1 prop of 2 gives the prop word; with only 200 points it is the points word, whatever
    // the props.
    if (curStar == k && upgrade_btnTex)
        upgrade_btnTex->text(
            LocalizationHelper::GetWord(allOk ? "觉醒" : (pointsOk ? "道具不足" : "伟Tindel点不足升级")));
}

void UI_GiantDetail::ShowPropDialog(const std::string& propId) {
    UI_PropDetail::ShowPropDialog(propId);
}

void UI_GiantDetail::OnLeftBtnDown() {
    // The preview does not go below the owned star.
    if (curStar >= curShowStar) return;
    if (leftBtn) CustomExtension::ShowScaleEffect(leftBtn->transform());
    --curShowStar;
    // Both redraws are needed after a change of curShowStar: the frames hold the effect texts, and
    // RefreshNeedPoint updates the arrows, price rows and button.
    RefreshInfoFrame();
    RefreshNeedPoint();
}

void UI_GiantDetail::OnRightBtnDown() {
    if (curShowStar >= curCard.maxAwakeLevel) return;
    ++curShowStar;
    if (rightBtn) CustomExtension::ShowScaleEffect(rightBtn->transform());
    RefreshInfoFrame();
    RefreshNeedPoint();
}

// Checks the price locally, then asks CardManager for the step. The star shown here does not
// change until the answer arrives.
void UI_GiantDetail::OnUpgradeButtonDown() {
    if (upgrade_btn) {
        EffectExtension::ZoomEffect_Twice(upgrade_btn->transform(), 1.1f, 0.9f, 0.1f);
        // Turned off before the request goes out, so a second press cannot start another star-up
        // while the first is pending. A refusal, a failed answer and Upgrade each turn it on
        // again.
        upgrade_btn->interactable(false);
    }
    ReportPress("升级");
    engine::Ref<UI_GiantDetail> self(this);
    auto refuse = [self](const char* word) {
        if (!self) return;
        if (self->upgrade_btn) self->upgrade_btn->interactable(true);
        Utils::ShowPopups(LocalizationHelper::GetWord(word), 2, false);
    };
    // The journal applies the step to the records; this screen, if still open, only shows it.
    auto answered = [self](bool made) {
        if (!self) return;
        if (made)
            self->Upgrade();
        else if (self->upgrade_btn)
            self->upgrade_btn->interactable(true);
    };
    const int held = GiantDetailHeldPoints();
    if (curStar < curCard.maxLevel) {
        // The price is looked up by the previewed star while the step is counted from the owned
        // one; the two agree because the button is visible only when they are equal.
        const int need = GiantDetailStarCost(curShowStar);
        if (held < need) return refuse("伟Tindel点不足可通过祭祀或竞技场获得");
        // An ordinary star-up passes an empty prop list, as it costs points alone.
        CardManager::UpgradeGiantStar(curGiantId, curStar + 1, need, {}, answered);
        return;
    }
    if (curStar >= curCard.maxAwakeLevel) return;
    const AwakeUpgrade* found = AwakeGiantManager::Instance()->GetUpgradeProp(curCard.maxLevel, curShowStar);
    if (!found) return;
    const AwakeUpgrade cost = *found;
    const std::vector<UpgradePropInfo> props = cost.GetGiantProps(curCard.giantProp);
    if (held < cost.giantPoint) return refuse("伟Tindel点不足可通过祭祀或竞技场获得");
    // Every prop is checked before the request, so one short prop refuses the whole step with
    // nothing spent on the others.
    for (const UpgradePropInfo& prop : props)
        if (GiantPropManager::Instance()->GetPropNum(prop.propId) < prop.num) return refuse("道具不足");
    CardManager::UpgradeGiantStar(curGiantId, curStar + 1, cost.giantPoint, props, answered);
}

// The effect follows the card's maxLevel and not its current star. A value outside 4 to 6 gives
// null, and Upgrade then plays just the sound.
UI_2DEffect* UI_GiantDetail::RarityEffect() const {
    switch (curCard.maxLevel) {
        case 4:
            return effect_sr.get();
        case 5:
            return effect_ssr.get();
        case 6:
            return effect_sssr.get();
        default:
            return nullptr;
    }
}

// Runs after a star-up has succeeded, when the records already hold the new star.
void UI_GiantDetail::Upgrade() {
    SoundMgr::PlaySound("LevelUp");
    if (UI_2DEffect* effect = RarityEffect()) {
        effect->gameObject()->SetActive(true);
        effect->Play();
    }
    // Takes the star from the records instead of adding one here, so the screen matches what was
    // stored; without an entry the old value stays.
    if (std::shared_ptr<CardData> data = CardData::Current())
        if (auto held = data->giantStar.find(curGiantId); held != data->giantStar.end())
            curStar = held->second;
    // Moves the preview along with the owned star, say from 3 to 4, so the frames compare 4 with 5
    // and the button stays visible for the next step.
    curShowStar = curStar;
    if (currentStar) currentStar->ShowStar(curStar, curCard.maxLevel, 34, -5);
    RefreshNeedPoint();
    RefreshRedPoint();
    RefreshInfoFrame();
    if (upgrade_btn) upgrade_btn->interactable(true);
}
