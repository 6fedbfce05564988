// The miracle tables' runtime forms: a line of the pool (or a miracle's base line) that rolls its
// coefficients, a miracle's row with its base line, and a row of the coefficient ranges.
#pragma once

#include <string>
#include <vector>

#include "cards/EffectType.h"
#include "economy/MiracleSaveData.h"

struct MiracleSkillInfo {
    EffectType type = EffectType::Max;
    std::vector<int> fixCoe;
    std::vector<std::string> coes;  ///< each a number or a range "min,max"
    int coeDepth = 0;               ///< decimal places a rolled range keeps
    bool random = false;            ///< may be rolled as a random line
    int weight = 0;
    int skillRarity = 0;

    // A line with this info's type, targets and rarity and freshly rolled coefficients.
    MiracleSKill GenerateSkill() const;
    // The fixed coefficients in decimal joined by ","; empty when there are none.
    std::string GetFixCoeStr() const;

    // The info of a table row; none with an error line when the type is no member or a
    // target or coefficient is no number.
    static std::optional<MiracleSkillInfo> FromRow(const std::string& skill, const std::string& fixcode,
                                                   const std::string& param, int unit, bool random,
                                                   int weight, int skillRarity, const std::string& owner);
};

struct MiracleInfo {
    int id = 0;
    std::string Name;  ///< a localization key
    std::string icon;  ///< the sprite path
    std::string desc;
    int skillCount = 0;  ///< lines at full level
    MiracleSkillInfo baseSkill;
};

struct MiracleParamConfig {
    int id = 0;
    EffectType effectType = EffectType::Max;
    std::string fixCoes;
    double min = 0;
    double max = 0;
};

// The fixed coefficients in decimal joined by ",".
std::string MiracleFixCoeText(const std::vector<int>& fixCoe);
