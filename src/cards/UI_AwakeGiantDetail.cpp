/*
 * Shows one owned giant and orders its next step. Refresh loads curCard, curStar and curGiantId,
 * which the narrower refresh methods read, so it has to run first. RefreshNeedPoint looks up the
 * cost, fills the cost rows and works out canUpgrade for the red dot and the button handler. A tap
 * runs through OnUpgradeButtonDown and Upgrade to the card manager, whose answer comes back to
 * OnUpgradeAnswer and redraws the screen from the card data.
 */
#include "cards/UI_AwakeGiantDetail.h"

#include <nlohmann/json.hpp>

#include "cards/AwakeGiantManager.h"
#include "cards/CardData.h"
#include "cards/CardManager.h"
#include "cards/CardUtils.h"
#include "cards/GiantPropConfig.h"
#include "cards/GiantPropManager.h"
#include "core/EffectExtension.h"
#include "core/LogMgr.h"
#include "core/Utils.h"
#include "data/LocalizationHelper.h"
#include "engine/base/NetFormat.h"
#include "engine/tween/ShortcutExtensions.h"
#include "ui/AlignCenterTextImage.h"
#include "ui/SoundMgr.h"
#include "ui/UIMgr.h"

namespace {

// Destroys at once every child of the row (the star fills count children right after).
void AwakeClearRow(engine::Transform* row) {
    if (!row) return;
    for (int i = row->childCount() - 1; i >= 0; --i)
        engine::Object::DestroyImmediate(row->GetChild(i)->gameObject());
}

int AwakeHeldPoints() {
    std::shared_ptr<CardData> data = CardData::Current();
    return data ? data->giantPoint : 0;
}

}  // namespace

void UI_AwakeGiantDetail::Awake() {
    if (!close_btn) return;
    engine::Ref<UI_AwakeGiantDetail> self(this);
    close_btn->onClick().RemoveAllListeners();
    // The handler tests its Ref, since a click may arrive after the screen is gone.
    close_btn->onClick().AddListener([self] {
        if (self) UIMgr::Instance()->DisposeUI(self.get());
    });
}

void UI_AwakeGiantDetail::OnView() {
    UIBase::OnView();
    // Only the second child bounces in; the count test keeps GetChild(1) in range.
    if (transform()->childCount() > 1) EffectExtension::ZoomEffect_Bounce(transform()->GetChild(1), 0.1f);
}

void UI_AwakeGiantDetail::OnDisView() {
    // All three effects are stopped, not just the one for curCard, because Refresh may have loaded
    // another card since an effect was started.
    for (UI_2DEffect* effect : {effect_sr.get(), effect_ssr.get(), effect_sssr.get()}) {
        if (!effect) continue;
        effect->Stop();
        effect->gameObject()->SetActive(false);
    }
    UIBase::OnDisView();
}

// Clears the listeners before adding its own, so calling it from Refresh and again after each step
// still leaves one order per tap.
void UI_AwakeGiantDetail::WireUpgradeButton() {
    if (!upgrade_btn) return;
    engine::Ref<UI_AwakeGiantDetail> self(this);
    upgrade_btn->onClick().RemoveAllListeners();
    upgrade_btn->onClick().AddListener([self] {
        if (self) self->OnUpgradeButtonDown();
    });
}

void UI_AwakeGiantDetail::Refresh(const std::string& giantId) {
    CardUtils* cards = CardUtils::Instance();
    const GodCard* row = cards->GetCardByID(giantId, false);
    std::shared_ptr<CardData> data = CardData::Current();
    // Tested before any field is written, so an unknown or unowned giant leaves the screen on its
    // former card.
    if (!row || !data || !data->giantStar.contains(giantId)) {
        Fennick::LogMgr::LogError("UI_AwakeGiantDetail: giant " + giantId + " is not owned");
        return;
    }
    curCard = *row;
    // The contains test above matters here: on a missing id the brackets would add an entry with
    // star 0.
    curStar = data->giantStar[giantId];
    curGiantId = giantId;
    WireUpgradeButton();
    UI_AwakeGiantDetail::ShowCardHead(curCard, giantId, cardFrame_img.get(), headicon_img.get(),
                                      rarity_img.get(), name_txt.get(), des_txt.get());
    // Has to come before RefreshRedPoint, which shows the dot by the canUpgrade worked out here.
    RefreshNeedPoint();
    RefreshInfoFrame();
    RefreshRedPoint();
}

void UI_AwakeGiantDetail::ShowCardHead(const GodCard& card, const std::string& giantId,
                                       engine::RawImage* frame, engine::RawImage* head, engine::Image* rarity,
                                       engine::Text* name, engine::Text* des) {
    // Each target widget may be null and is then skipped, so a caller can pass just the ones it
    // has.
    CardUtils* cards = CardUtils::Instance();
    if (frame) frame->texture(CardUtils::GetCardDetailFrame(card.maxLevel));
    if (head) head->texture(cards->GetSprite(giantId));
    if (rarity) rarity->sprite(cards->GetCardRarity(card.maxLevel));
    if (name) name->text(card.GetCardName());
    if (des) des->text("“" + card.GetCardDes() + "”");
}

std::string UI_AwakeGiantDetail::GetNeedStr(int curNum, int totalNeed) {
    // The held amount turns red when short: 3 of 5 gives a red 3 before "/5", while 5 of 5 gives a
    // black 5.
    return engine::NetFormat::Format(
        curNum < totalNeed ? "<color=red>{0}</color>/{1}" : "<color=black>{0}</color>/{1}", curNum,
        totalNeed);
}

void UI_AwakeGiantDetail::RefreshNeedPoint() {
    // At the top there is no step to pay. The red dot is a child of the button and vanishes with
    // it.
    if (CardUtils::Instance()->ReachMaxAwakeStar(curGiantId)) {
        if (upgrade_btn) upgrade_btn->gameObject()->SetActive(false);
        if (propFrame) propFrame->gameObject()->SetActive(false);
        return;
    }
    if (upgrade_btn) upgrade_btn->gameObject()->SetActive(true);
    if (propFrame) propFrame->gameObject()->SetActive(true);
    // The awakening label appears only where the star equals maxLevel: with maxLevel 5 that is
    // star 5, while stars 4 and 6 read as a plain upgrade.
    if (upgrade_btnTex)
        upgrade_btnTex->text(LocalizationHelper::GetWord(curStar == curCard.maxLevel ? "觉醒" : "升级"));
    upgradeProp = AwakeGiantManager::Instance()->GetUpgradeProp(curCard.maxLevel, curStar);
    // Child 0 stays, as it is the built-in first row. The others go at once, so that childCount
    // below tells how many rows must still be made.
    if (propFrame)
        for (int i = propFrame->childCount() - 1; i >= 1; --i)
            engine::Object::DestroyImmediate(propFrame->GetChild(i)->gameObject());
    // False until the costs are checked, so the return for a missing cost row leaves the step
    // closed.
    canUpgrade = false;
    if (!upgradeProp) {
        if (upgrade_btn) upgrade_btn->interactable(false);
        Fennick::LogMgr::LogError(
            engine::NetFormat::Format("未找到伟人{0}的{1}升级属性", curCard.name, curStar));
        giantProps.clear();
        return;
    }
    giantProps = upgradeProp->GetGiantProps(curCard.giantProp);
    const int held = AwakeHeldPoints();
    canUpgrade = held >= upgradeProp->giantPoint;
    const size_t n = giantProps.size();
    // Rows 0 to n - 1 are props and row n is the giant points. Two props need three rows: child 0
    // is reused and two are instantiated. A step without props still gets its points row.
    for (size_t i = 0; i <= n && propFrame; ++i) {
        if (static_cast<int>(i) >= propFrame->childCount()) {
            if (!needGiantProp) break;
            engine::Instantiate(needGiantProp.get(), propFrame.get(), false)->SetActive(true);
        }
        engine::GameObject* rowObject = propFrame->GetChild(static_cast<int>(i))->gameObject();
        AlignCenterTextImage* cost = rowObject->GetComponent<AlignCenterTextImage>();
        if (!cost) continue;
        std::string text;
        if (i == n) {
            if (cost->image)
                cost->image->sprite(CardUtils::LoadSprite("Sprites/Card/GiantList/giantlist_giantpoint"));
            text = GetNeedStr(held, upgradeProp->giantPoint);
        } else {
            const UpgradePropInfo& prop = giantProps[i];
            if (cost->image && prop.PropItem) cost->image->sprite(prop.PropItem->GetIconSprite());
            const int have = GiantPropManager::Instance()->GetPropNum(prop.propId);
            text = GetNeedStr(have, prop.num);
            // One shortage is final: once canUpgrade is false the test is skipped, so a later prop
            // held in plenty cannot turn it back on.
            if (canUpgrade) canUpgrade = have >= prop.num;
        }
        if (i == 1)
            if (auto* rect = dynamic_cast<engine::RectTransform*>(rowObject->transform()))
                rect->anchoredPosition3D({5, 0, 0});
        cost->SetText(text, true);
    }
    if (upgrade_btn) upgrade_btn->interactable(canUpgrade);
}

void UI_AwakeGiantDetail::RefreshInfoFrame() {
    CardUtils* cards = CardUtils::Instance();
    AwakeClearRow(starFrame.get());
    tempStarList = CardUtils::FillStarFrame(curStar, curCard.maxLevel, starFrame.get());
    if (curGiantEffectName_txt) curGiantEffectName_txt->text(curCard.GetCardEffectName());
    if (curDes_txt) curDes_txt->text(cards->GetCardEffectDes(curGiantId, curStar, false, true));
    AwakeClearRow(curStarFrame.get());
    tempStar1List = CardUtils::FillStarFrame(curStar, curCard.maxLevel, curStarFrame.get());
    const bool top = cards->ReachMaxAwakeStar(curGiantId);
    if (arrow) arrow->SetActive(!top);
    if (nextEffectInfoFrame) nextEffectInfoFrame->SetActive(!top);
    // Everything below describes curStar + 1, so a giant at its top stops here.
    if (top) return;
    if (nextGiantEffectName_txt) nextGiantEffectName_txt->text(curCard.GetCardEffectName());
    if (nextDes_txt) nextDes_txt->text(cards->GetCardEffectDes(curGiantId, curStar + 1, false, true));
    AwakeClearRow(nextStarFrame.get());
    tempStar2List = CardUtils::FillStarFrame(curStar + 1, curCard.maxLevel, nextStarFrame.get());
}

void UI_AwakeGiantDetail::RefreshRedPoint() {
    if (!upgrade_btn) return;
    if (engine::Transform* dot = upgrade_btn->transform()->Find("RedPoint_img"))
        dot->gameObject()->SetActive(canUpgrade);
}

void UI_AwakeGiantDetail::RefreshStar() {
    const int m = curCard.maxLevel;
    if (m < 1 || curStar < 1) return;
    // Finds which star of the row was filled last. With maxLevel 5, star 7 is the second (7 % 5 =
    // 2), and star 10 has remainder 0, which stands for the fifth.
    int r = curStar % m;
    if (r == 0) r = m;
    if (static_cast<size_t>(r) > tempStarList.size()) return;
    engine::GameObject* star = tempStarList[static_cast<size_t>(r - 1)];
    // The list holds plain pointers, so the object is asked whether it still lives.
    if (!engine::IsAlive(star)) return;
    // The division counts completed rounds: with m = 5, stars 1 to 5 give 0 and 6 to 10 give 1.
    // The minus 1 keeps star 5 in round 0.
    if (auto* image = star->GetComponent<engine::Image>())
        image->sprite(CardUtils::GetStarSprite((curStar - 1) / m));
    engine::DOScale(star->transform(), 10.0f, 0.5f)->SetEase(engine::Ease::Linear)->SetUpdate(true);
    engine::DOScale(star->transform(), 1.0f, 0.5f)->SetEase(engine::Ease::Linear)->SetUpdate(true);
}

void UI_AwakeGiantDetail::OnUpgradeButtonDown() {
    if (!canUpgrade) {
        Utils::ShowPopups(LocalizationHelper::GetWord("伟Tindel点不足可通过祭祀或竞技场获得"), 2, false);
        return;
    }
    if (upgrade_btn) EffectExtension::ZoomEffect_Twice(upgrade_btn->transform(), 1.1f, 0.9f, 0.1f);
    Upgrade();
}

void UI_AwakeGiantDetail::Upgrade() {
    if (!upgradeProp) return;
    // Locked until the answer, so a second tap cannot order the same step twice.
    if (upgrade_btn) upgrade_btn->interactable(false);
    engine::Ref<UI_AwakeGiantDetail> self(this);
    // The journal applies the step to the records; this screen, if still open, only shows it.
    CardManager::UpgradeGiantStar(curGiantId, curStar + 1, upgradeProp->giantPoint, giantProps,
                                  [self](bool made) {
                                      if (self) self->OnUpgradeAnswer(made);
                                  });
}

UI_2DEffect* UI_AwakeGiantDetail::SuccessEffect() const {
    // maxLevel 4, 5 or 6 picks the effect; for other values none is played.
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

void UI_AwakeGiantDetail::OnUpgradeAnswer(bool made) {
    // Unlocked for either answer. A refused step leaves the rest as it was; after a success
    // RefreshNeedPoint sets the button again from the new costs or hides it at the top.
    if (upgrade_btn) upgrade_btn->interactable(true);
    if (!made) return;
    SoundMgr::PlaySound("LevelUp");
    if (UI_2DEffect* effect = SuccessEffect()) {
        effect->gameObject()->SetActive(true);
        effect->Play();
    }
    // The star is read back from the records rather than counted up here, so the screen shows what
    // was stored.
    if (std::shared_ptr<CardData> data = CardData::Current())
        if (auto held = data->giantStar.find(curGiantId); held != data->giantStar.end())
            curStar = held->second;
    WireUpgradeButton();
    RefreshNeedPoint();
    RefreshStar();
    RefreshRedPoint();
    RefreshInfoFrame();
}
