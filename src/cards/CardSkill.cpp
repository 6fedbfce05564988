/*
 * Turns the three texts of a skill row into a CardSkill and derives from its type name the number
 * and the key that stand for it elsewhere. Parse leaves the type name unchecked, so an unknown
 * name first shows when GetSkillType looks it up, which logs it and makes GetSkillID return empty
 * text.
 */
#include "cards/CardSkill.h"

#include "core/LogMgr.h"
#include "engine/base/NetFormat.h"

namespace {

// The parts of a list cell: "，" read as ",", no part or one empty part giving none.
std::vector<std::string> CardSkillListParts(std::string text) {
    const std::string wide = "，";
    for (size_t at = text.find(wide); at != std::string::npos; at = text.find(wide, at + 1))
        text.replace(at, wide.size(), ",");
    std::vector<std::string> parts;
    size_t from = 0;
    while (true) {
        size_t comma = text.find(',', from);
        parts.push_back(text.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    // Only a lone empty part is dropped: "" gives no parts, while "1,,2" still yields three with
    // an empty middle one.
    if (parts.size() == 1 && parts[0].empty()) parts.clear();
    return parts;
}

}  // namespace

std::optional<EffectType> CardSkill::GetSkillType(std::string_view owner) const {
    std::optional<EffectType> type = EffectTypeFromName(SkillType);
    if (!type)
        Fennick::LogMgr::LogError("未知的技能类型 " + SkillType + ", 当前错误ID: " + std::string(owner));
    return type;
}

std::string CardSkill::GetSkillID(std::string_view owner) const {
    std::optional<EffectType> type = GetSkillType(owner);
    return type ? std::to_string(static_cast<int>(*type)) : std::string();
}

std::string CardSkill::ActiveKey() const {
    std::string key = SkillType;
    if (fixCode.empty()) return key;
    key += "_[";
    // Targets keep their listed order, so the same targets in another order make a different key.
    for (size_t i = 0; i < fixCode.size(); ++i) key += (i ? "," : "") + std::to_string(fixCode[i]);
    return key + "]";
}

std::optional<CardSkill> CardSkill::Parse(const std::string& type, const std::string& fixedCoe,
                                          const std::string& skillParam) {
    CardSkill skill;
    skill.SkillType = type;
    for (const std::string& part : CardSkillListParts(fixedCoe)) {
        int64_t value = 0;
        // The range is checked on the 64-bit value, because the cast to int below would otherwise
        // change a larger number silently.
        if (!engine::NetFormat::TryParseInt(part, value) || value < INT32_MIN || value > INT32_MAX) {
            Fennick::LogMgr::LogError("技能目标不是整数: " + part);
            // One bad part discards the whole skill, not just that target.
            return std::nullopt;
        }
        skill.fixCode.push_back(static_cast<int>(value));
    }
    for (const std::string& part : CardSkillListParts(skillParam)) {
        double value = 0;
        if (!engine::NetFormat::TryParseDouble(part, value)) {
            Fennick::LogMgr::LogError("技能参数不是数字: " + part);
            return std::nullopt;
        }
        skill.skillParam.push_back(value);
    }
    return skill;
}
