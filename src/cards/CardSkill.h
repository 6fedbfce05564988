// One skill of one card star or card group: the effect type by its member name, the targets and
// the coefficients (coe1 first).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/EffectType.h"
#include "engine/base/Reflect.h"

class CardSkill {
public:
    std::string SkillType;           ///< an EffectType member name
    std::vector<int> fixCode;        ///< the targets; empty when the effect has none
    std::vector<double> skillParam;  ///< the coefficients

    // The effect type; none with an error line naming the card (owner) when the name is no member.
    std::optional<EffectType> GetSkillType(std::string_view owner = {}) const;
    // The type's number as decimal text ("0" to "73"); empty for an unknown name.
    std::string GetSkillID(std::string_view owner = {}) const;
    std::vector<int> GetFixCode() const { return fixCode; }
    std::vector<double> GetSkillParam() const { return skillParam; }
    bool haveFixedCoe() const { return !fixCode.empty(); }
    // The key of the skill among a card's active skills: the type name, plus "_" and the targets
    // as a compact JSON array when it has targets ("…_[1,3]").
    std::string ActiveKey() const;

    // The workbook reader: targets and coefficients are lists split at "," (a full-width "，"
    // counts as one); an empty text gives an empty list, and a part that is no number fails.
    static std::optional<CardSkill> Parse(const std::string& type, const std::string& fixedCoe,
                                          const std::string& skillParam);

    ENGINE_FIELDS(SkillType, fixCode, skillParam)
};
