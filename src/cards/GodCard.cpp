/*
 * Answers questions about one card row: which skills are in force at a star, at which star hero
 * skills unlock, and which words and pictures show the card. Skills are read by position, and
 * nothing here changes the row. Text and pictures go through LocalizationHelper, with the picture
 * folder chosen by isGod.
 */
#include "cards/GodCard.h"

#include <algorithm>
#include <cmath>

#include "core/LogMgr.h"
#include "data/LocalizationHelper.h"
#include "engine/core/Resources.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture2D.h"

std::vector<CardSkill> GodCard::GetActiveCardSkills(int level) const {
    const int last = std::min(TopLevel(), level);
    engine::OrderedMap<std::string, CardSkill> active;
    for (int star = initLevel; star <= last; ++star) {
        // With four skills and a last star of 5, star 5 is logged and the skills gathered from the
        // lower stars are still returned.
        if (star < 1 || static_cast<size_t>(star) > Skills.size()) {
            // The row is shorter than its stars; the data check reports it.
            Fennick::LogMgr::LogError("no skill for star " + std::to_string(star) + " 当前错误ID: " + id +
                                      ", " + name);
            break;
        }
        const CardSkill& skill = Skills[star - 1];
        // Stars are walked upwards, so a later skill with the same key replaces the earlier one:
        // if stars 1 and 3 share a key, level 3 returns only star 3's.
        active.insert_or_assign(skill.ActiveKey(), skill);
    }
    std::vector<CardSkill> skills;
    skills.reserve(active.size());
    for (const auto& [key, skill] : active) skills.push_back(skill);
    return skills;
}

engine::OrderedMap<int, HeroSkill> GodCard::GetHeroSkill2Level() const {
    engine::OrderedMap<int, HeroSkill> skills;
    for (size_t i = 0; i < Skills.size(); ++i) {
        const CardSkill& skill = Skills[i];
        if (EffectTypeFromName(skill.SkillType) != EffectType::英雄解锁x技能) continue;
        for (double coe : skill.skillParam) {
            const int skillId = static_cast<int>(std::trunc(coe));
            // The first entry met for a skill id is its lowest star, so later ones must not
            // overwrite it.
            if (skills.contains(skillId)) continue;
            // Without a fixCode the hero number is 0; further entries of fixCode are not read.
            const int hero = skill.fixCode.empty() ? 0 : skill.fixCode[0];
            skills.insert_or_assign(skillId, HeroSkill{skillId, static_cast<int>(i) + 1, hero});
        }
    }
    return skills;
}

std::string GodCard::GetCardName() const {
    return LocalizationHelper::GetWord(name);
}

std::string GodCard::GetCardEffectName() const {
    return LocalizationHelper::GetWord(name + "技能名");
}

std::string GodCard::GetCardDes() const {
    return LocalizationHelper::GetWord(name + "描述");
}

// Uses the same folders as GetPortrait, not those of GetAvatar, so a folder change there has to be
// made here too.
std::string GodCard::GetAvatarName() const {
    return LocalizationHelper::GetLocalizeResPath(isGod ? "Sprites/SuperCard/Avatar/" + avatar
                                                        : "Sprites/Portrait/Portrait_" + avatar);
}

namespace {

constexpr const char* kCardPictureFallback = "StaticFrame/Comic/c2";

std::shared_ptr<engine::Sprite> CardPictureFallback() {
    return engine::Sprite::LoadOrPlaceholder(kCardPictureFallback);
}

}  // namespace

std::shared_ptr<engine::Texture2D> GodCard::GetAvatar() const {
    const std::string folder = isGod ? "Sprites/SuperCard/" : "Sprites/Card/";
    if (auto texture = LocalizationHelper::GetLocalizeRes<engine::Texture2D>(folder + avatar)) return texture;
    Fennick::LogMgr::LogWaring("没有此图片" + folder + avatar);
    return CardPictureFallback()->texture();
}

std::shared_ptr<engine::Sprite> GodCard::GetPortrait() const {
    const std::string folder = isGod ? "Sprites/SuperCard/Avatar/" : "Sprites/Portrait/Portrait_";
    if (auto sprite = LocalizationHelper::GetLocalizeRes<engine::Sprite>(folder + avatar)) return sprite;
    Fennick::LogMgr::LogWaring("没有此图片" + folder + avatar);
    return CardPictureFallback();
}
