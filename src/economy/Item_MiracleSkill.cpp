/*
 * Draws one miracle line in whichever state the card asks for: rolled, locked until a level, base
 * effect or unknown. The state methods share two helpers, one for the background and one for the
 * text. The text helper also keeps the last text in skillDes, which is written back to the label
 * when the toggle changes or is hidden. SetSkill attaches the toggle listener but leaves the
 * toggle hidden until EnableToggle shows it.
 */
#include "economy/Item_MiracleSkill.h"

#include "cards/CardUtils.h"
#include "core/EnumExtension.h"
#include "data/LocalizationHelper.h"
#include "engine/core/Resources.h"
#include "engine/ui/Sprite.h"

void Item_MiracleSkill::SetSkill(const MiracleSKill& line, std::function<void(bool)> onToggle) {
    skill = line;
    const bool top = line.skillRarity == 6;
    if (star) star->SetActive(top);
    skillDes = CardUtils::GetEffectDes({line.GetCardSkill()}, true, false);
    SetText(skillDes, top ? kStarIndent : kIndent);
    if (lockToggle) lockToggle->gameObject()->SetActive(false);
    if (lockHolder) lockHolder->SetActive(false);
    SetBackground(line.skillRarity);
    if (lockToggle) {
        engine::Ref<Item_MiracleSkill> self(this);
        // A view can be given a line more than once. Without this removal the callback of the
        // earlier line would still run at each toggle.
        lockToggle->onValueChanged().RemoveAllListeners();
        lockToggle->onValueChanged().AddListener([self, onToggle](bool on) {
            if (onToggle) onToggle(on);
            if (self && self->tvSkill) self->tvSkill->text(self->skillDes);
        });
    }
    if (redPoint) redPoint->SetActive(line.isN == 1);
}

void Item_MiracleSkill::EnableToggle(bool on) {
    if (redPoint) redPoint->SetActive(false);
    if (!lockToggle) return;
    lockToggle->gameObject()->SetActive(true);
    // Set without notifying, so showing a stored lock state does not run onToggle as if the player
    // had tapped.
    lockToggle->SetIsOnWithoutNotify(on);
}

void Item_MiracleSkill::DisableToggle() {
    if (lockToggle) lockToggle->gameObject()->SetActive(false);
    if (tvSkill) tvSkill->text(skillDes);
}

void Item_MiracleSkill::SetLockedStr(int level) {
    SetText("", kIndent);
    if (star) star->SetActive(false);
    if (redPoint) redPoint->SetActive(false);
    if (lockToggle) lockToggle->gameObject()->SetActive(false);
    if (lockHolder) lockHolder->SetActive(true);
    if (tvLock) tvLock->text(LocalizationHelper::GetWord("Lv.{0}解锁", level));
    SetBackground(0);
}

void Item_MiracleSkill::SetBaseSkill(int effectType, const std::vector<int>& targets) {
    SetBackground(0);
    if (targets.empty()) {
        SetText(CardUtils::GetEffectDescByMiracle(effectType, "?"), kIndent);
        return;
    }
    // The targets are known before the numbers are rolled: the card text names them and leaves
    // the number slots, which then read "?".
    CardSkill skill;
    skill.SkillType = EnumExtension::GetName(static_cast<EffectType>(effectType));
    skill.fixCode = targets;
    std::string text = CardUtils::GetEffectDes({skill}, false, false);
    // "+{0}% for {1}" becomes "+?% for ?". The search goes on from the place just replaced, where
    // "?" is no brace, so each pass finds the next slot; a brace that is never closed ends the
    // loop.
    for (size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at)) {
        const size_t close = text.find('}', at);
        if (close == std::string::npos) break;
        text.replace(at, close - at + 1, "?");
    }
    SetText(text, kIndent);
}

void Item_MiracleSkill::SetLockText() {
    SetBackground(0);
    SetText("???", kIndent);
}

std::string Item_MiracleSkill::GetRaritySprite(int rarity) {
    constexpr const char* kFolder = "Sprites/Miracle/ui/bg_miracleskill_";
    if (rarity >= 1 && rarity <= 4) return kFolder + std::to_string(rarity);
    // Rarities 5 and 6 share one picture, and SetSkill's star tells them apart. A value outside 1
    // to 6 falls to picture 0, which the states without a rolled line use as well.
    if (rarity == 5 || rarity == 6) return std::string(kFolder) + "5";
    return std::string(kFolder) + "0";
}

void Item_MiracleSkill::SetBackground(int rarity) {
    if (imgBg) imgBg->sprite(engine::Resources::Load<engine::Sprite>(GetRaritySprite(rarity)));
}

void Item_MiracleSkill::SetText(const std::string& text, float indent) {
    skillDes = text;
    if (!tvSkill) return;
    tvSkill->text(text);
    engine::RectTransform* rect = tvSkill->rectTransform();
    // Only the left edge moves; the bottom offset is read back and kept. It is set at each call
    // because a reused view may go from the star's indent of 65 back to 30.
    rect->offsetMin({indent, rect->offsetMin().y});
}
