/*
 * Fills one soldier card from MilitaryManager, BattleHelper and the skill table, and after an
 * upgrade counts its damage and health up to the new values. SetSoliderItem is the entry: it
 * stores the id and type first, since the helpers read them from the fields, and then writes the
 * texts and icons. For an upgrade two tweens move showAttack and showHp, and Update turns those
 * fields into text through WriteLines. The two bonus buttons open the list of entries behind the
 * factor shown on the card.
 */
#include "military/UI_Military_SoldierItem.h"

#include <memory>
#include <vector>

#include "battle/BattleHelper.h"
#include "battle/SkillConfig.h"
#include "cards/AdditionData.h"
#include "cards/CardEffectHelper.h"
#include "core/BigNumber.h"
#include "core/EnumExtension.h"
#include "core/Utils.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "engine/base/NetFormat.h"
#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Sprite.h"
#include "military/EachSoldierConfig_CSV.h"
#include "military/MilitaryManager.h"
#include "military/SoldierConfig_AssetItem.h"
#include "military/UI_Military_TindelList.h"
#include "ui/UIMgr.h"

namespace {

// The factor is 1 plus the sum of the coe1 shares, so bonuses add up and do not multiply: shares
// of 0.2 and 0.3 give 1.5, which the 0% format prints as x150%.
std::string MilitaryCardFactorText(const std::vector<AdditionData>& entries) {
    if (entries.empty()) return "<color=#FF0000>x100%</color>";
    double sum = 1;
    for (const AdditionData& entry : entries) sum += entry.coe1();
    return engine::NetFormat::Format("<color={0}>x{1:0%}</color>", "#FF0000", sum);
}

// The entries are taken by value and moved into the callback, because the window opens
// asynchronously and the caller's list may be gone by then.
void MilitaryCardOpenBonusList(std::vector<AdditionData> entries) {
    UIMgr::TryAsyncOpen<UI_Military_TindelList>("",
                                                [entries = std::move(entries)](UI_Military_TindelList* list) {
                                                    if (list) list->ShowTindelList(entries);
                                                });
}

// Null when the config manager or its skill table is not there, so callers test the result before
// reading it.
const SoldierSkillConfig* MilitaryCardSkill(const std::string& id) {
    ConfigManager* tables = ConfigManager::Instance();
    return tables && tables->skillConfig ? tables->skillConfig->GetSkillConfig(id) : nullptr;
}

}  // namespace

void UI_Military_SoldierItem::Awake() {
    engine::Ref<UI_Military_SoldierItem> self(this);
    if (dpsAddBtn) {
        // Clearing first leaves a single handler on the button even if Awake runs again.
        dpsAddBtn->onClick().RemoveAllListeners();
        dpsAddBtn->onClick().AddListener([self] {
            if (self) self->ShowDpsTindelDialog();
        });
    }
    if (hpAddBtn) {
        hpAddBtn->onClick().RemoveAllListeners();
        hpAddBtn->onClick().AddListener([self] {
            if (self) self->ShowHpTindelDialog();
        });
    }
}

void UI_Military_SoldierItem::OnDestroy() {
    // Both tweens carry this card as their target, so one call ends them; otherwise they would go
    // on running for a destroyed card.
    engine::DOTween::Kill(this);
}

// A card can be filled again for another kind. Without a config row the name and population keep
// their earlier text, and without an asset row the head icon stays, while the skill texts are
// emptied when there is nothing to show.
void UI_Military_SoldierItem::SetSoliderItem(const std::string& id, int type, bool isUpgrade, bool navy) {
    MilitaryManager* military = MilitaryManager::Instance();
    CurId = id;
    CurType = type;
    isSelectNavy = navy;
    canAni = isUpgrade;
    // The id doubles as the enum name; an id that names no SoldierType gives Invalid, and the
    // bonus and cool-down lookups below then run with that value.
    CurSoldierType = EnumExtension::FromName<SoldierType>(id).value_or(SoldierType::Invalid);
    const SoldierSkillConfig* skill = MilitaryCardSkill(id);
    config = military->GetSoldierCsvConfigById(id);
    // These are the values from before the upgrade, where the tweens start. Without an upgrade
    // they are not shown, as the else branch writes the current values directly.
    showHp = military->GetSoliderLastHp(id);
    showAttack = military->GetPreDPS(id, false).ToDouble();
    const int extra = CardEffectHelper::GetSoldierAddLevel(type, BattleHelper::IsNavy(id));

    const EachSoldierConfig_AssetItem* asset = military->GetSoldierAssetItemConfigById(id);
    if (headIcon_img && asset) headIcon_img->sprite(asset->GetIconByLocalize());
    if (name_txt && config) name_txt->text(LocalizationHelper::GetWord(config->name));

    if (isUpgrade) {
        // Ends the tweens of an earlier upgrade, so that two upgrades within kTweenSeconds do not
        // leave two pairs writing the same fields.
        engine::DOTween::Kill(this);
        engine::Ref<UI_Military_SoldierItem> self(this);
        engine::DOTween::To<float>([self] { return self ? self->showHp : 0.0f; },
                                   [self](float v) {
                                       if (self) self->showHp = v;
                                   },
                                   military->GetSoliderCurHp(id), kTweenSeconds)
            ->SetEase(engine::Ease::Linear)
            ->SetTarget(this);
        engine::DOTween::To<double>([self] { return self ? self->showAttack : 0.0; },
                                    [self](double v) {
                                        if (self) self->showAttack = v;
                                    },
                                    military->GetCurDPS(id, false).ToDouble(), kTweenSeconds)
            ->SetEase(engine::Ease::Linear)
            ->SetTarget(this);
        // Shows the starting values at once instead of leaving the old text until the next Update.
        WriteLines(showAttack, showHp);
    } else {
        // canAni is false on this path, so Update leaves these two lines as written here.
        WriteLines(military->GetCurDPS(id, false).ToDouble(), military->GetSoliderCurHp(id));
    }

    RefreshAdditionText();
    if (populationLimit_txt && config) populationLimit_txt->text(std::to_string(config->repPopulation));
    if (activateSkillName_txt) {
        const std::string name = military->GetActivateSkillName(id);
        activateSkillName_txt->text(name.empty() ? std::string() : LocalizationHelper::GetWord(name));
    }
    if (activateSkill_txt) {
        const std::string des = military->GetActivateSkillDes(id);
        activateSkill_txt->text(des.empty() ? std::string() : LocalizationHelper::GetWord(des));
    }
    if (passivitySkill_txt)
        passivitySkill_txt->text(asset && !asset->passivityDes.empty()
                                     ? LocalizationHelper::GetWord(asset->passivityDes)
                                     : std::string());
    if (curLv_txt) {
        const int level = military->GetLevel(type, navy);
        // The extra levels stand beside the level and are not added to it: level 12 with 3 extra
        // reads Lv.12(+3), the bracket in red.
        curLv_txt->text(
            extra != 0 ? engine::NetFormat::Format("Lv.{0}<color={1}>(+{2})</color>", level, "#FF0000", extra)
                       : engine::NetFormat::Format("Lv.{0}", level));
    }
    const std::string second = LocalizationHelper::GetWord("秒");
    // Shows the base time and the reduction side by side without subtracting: a base of 8 with a
    // reduction of 2 reads 8秒(-2秒), and a reduction of 0 leaves just 8秒.
    auto cooldown = [&](engine::Text* text, float base, double reduction) {
        if (!text) return;
        // A kind without a skill has no cool-down to show.
        if (!skill) return text->text("");
        std::string line = engine::NetFormat::Format("{0}", base) + second;
        if (reduction != 0)
            line += engine::NetFormat::Format("<color={0}>(-{1}{2})</color>", "#FF0000", reduction, second);
        text->text(line);
    };
    cooldown(initCD_txt.get(), skill ? skill->initCD : 0, BattleHelper::GetGaintINITCD(CurSoldierType));
    cooldown(skillCD_txt.get(), skill ? skill->skillCD : 0, BattleHelper::GetGaintSKILLCD(CurSoldierType));
    if (skill && skillIcon_img) skillIcon_img->sprite(engine::Sprite::LoadOrPlaceholder(skill->SkillIcon1));
    if (skill && dpsIcon_img) {
        // Stays null for a hurtType outside the three cases, and the image then keeps its present
        // sprite.
        const char* icon = nullptr;
        switch (skill->hurtType) {
            case HurtType::Near:
                icon = "Sprites/SkillIcon/dps_near";
                break;
            case HurtType::Far:
                icon = "Sprites/SkillIcon/dps_far";
                break;
            case HurtType::Boom:
                icon = "Sprites/SkillIcon/dps_boom";
                break;
        }
        if (icon) dpsIcon_img->sprite(engine::Sprite::LoadOrPlaceholder(icon));
    }
}

void UI_Military_SoldierItem::Update() {
    // canAni stays set after the tweens end, so their final values reach the text whichever of
    // Update and the tween step runs first in a frame.
    if (canAni) WriteLines(showAttack, showHp);
}

// The arguments are the numbers to show and may be mid-tween, while the green gain comes from the
// manager as next level minus current level. Halfway from 100 to 120, with 140 at the next level,
// the damage line reads 110(+20).
void UI_Military_SoldierItem::WriteLines(double attack, float hp) {
    MilitaryManager* military = MilitaryManager::Instance();
    if (curDPS_txt) {
        const BigNumber gain = military->GetNextDPS(CurId, false) - military->GetCurDPS(CurId, false);
        curDPS_txt->text(Utils::GetNumberString0(BigNumber(attack)) + "<color=green>(+" +
                         Utils::GetNumberString0(gain) + ")</color>/" + LocalizationHelper::GetWord("秒"));
    }
    if (curHp_txt) {
        const float next = military->GetSoldierHpByLevel(CurId, military->GetSoliderRealLevelById(CurId) + 1);
        curHp_txt->text(
            Utils::GetNumberString0(BigNumber(static_cast<double>(hp))) + "<color=green>(+" +
            Utils::GetNumberString0(BigNumber(static_cast<double>(next - military->GetSoliderCurHp(CurId)))) +
            ")</color>");
    }
}

void UI_Military_SoldierItem::RefreshAdditionText() {
    if (addDPS_txt)
        addDPS_txt->text(MilitaryCardFactorText(BattleHelper::GetAtkAdditionDatas(CurSoldierType)));
    if (addHp_txt) addHp_txt->text(MilitaryCardFactorText(BattleHelper::GetHpAdditionDatas(CurSoldierType)));
}

void UI_Military_SoldierItem::ShowDpsTindelDialog() {
    // The list is fetched again at the click, so it shows the bonuses of that moment and not those
    // of the last refresh.
    MilitaryCardOpenBonusList(BattleHelper::GetAtkAdditionDatas(CurSoldierType));
}

void UI_Military_SoldierItem::ShowHpTindelDialog() {
    MilitaryCardOpenBonusList(BattleHelper::GetHpAdditionDatas(CurSoldierType));
}
