/*
 * Turns miracle table rows into skill infos and rolls finished miracle lines from them. FromRow
 * checks the type, the targets and each coefficient, and refuses the whole row at the first bad
 * value, so GenerateSkill can read the stored pieces without handling errors. Coefficients stay as
 * text between the two, so each call rolls its ranges anew.
 */
#include "economy/MiracleInfo.h"

#include <cmath>

#include "cards/CardSkill.h"
#include "core/EnumExtension.h"
#include "core/LogMgr.h"
#include "engine/base/NetFormat.h"
#include "engine/base/Random.h"

namespace {

// Pieces keep their order, empty ones included: "1;2,5" gives "1" and "2,5", and a trailing ";"
// adds an empty last piece. An empty param gives no pieces, hence a line without coefficients.
std::vector<std::string> MiracleCoePieces(const std::string& param) {
    std::vector<std::string> pieces;
    if (param.empty()) return pieces;
    size_t from = 0;
    while (true) {
        size_t cut = param.find(';', from);
        pieces.push_back(param.substr(from, cut == std::string::npos ? std::string::npos : cut - from));
        if (cut == std::string::npos) break;
        from = cut + 1;
    }
    return pieces;
}

// A range "min,max" as its two ends; none when it is no range of two numbers.
std::optional<std::pair<double, double>> MiracleCoeRange(const std::string& piece) {
    size_t comma = piece.find(',');
    double lo = 0, hi = 0;
    if (comma == std::string::npos || !engine::NetFormat::TryParseDouble(piece.substr(0, comma), lo) ||
        !engine::NetFormat::TryParseDouble(piece.substr(comma + 1), hi))
        return std::nullopt;
    return std::make_pair(lo, hi);
}

// v kept to `depth` decimals, truncated towards zero. A product that lies a rounding error below
// a whole number counts as that number, so an end of the range stays inside it.
double MiracleKeepDecimals(double v, int depth) {
    // With depth 2, 0.29 scales to 28.999999999999996, which is within 1e-6 of 29 and stays 0.29,
    // while 1.239 scales to 123.9 and is cut to 1.23.
    const double scale = std::pow(10.0, depth);
    const double scaled = v * scale;
    const double nearest = std::round(scaled);
    const double kept = std::abs(scaled - nearest) < 1e-6 ? nearest : std::trunc(scaled);
    return kept / scale;
}

}  // namespace

// Shared by the table infos and the saved lines, so equal targets give equal text: 3 and 7 become
// "3,7".
std::string MiracleFixCoeText(const std::vector<int>& fixCoe) {
    std::string text;
    for (size_t i = 0; i < fixCoe.size(); ++i) text += (i ? "," : "") + std::to_string(fixCoe[i]);
    return text;
}

std::string MiracleSkillInfo::GetFixCoeStr() const {
    return MiracleFixCoeText(fixCoe);
}

MiracleSKill MiracleSkillInfo::GenerateSkill() const {
    MiracleSKill line;
    line.type = static_cast<int>(type);
    line.fixCoe = fixCoe;
    line.skillRarity = skillRarity;
    for (const std::string& piece : coes) {
        if (auto range = MiracleCoeRange(piece)) {
            const auto [lo, hi] = *range;
            // A draw of 0.25 on "10,20" gives 12.5, kept as 12 with coeDepth 0 and as 12.5 with
            // coeDepth 1.
            const double v = lo + (hi - lo) * static_cast<double>(engine::Random::value());
            line.coe.push_back(MiracleKeepDecimals(v, coeDepth));
            continue;
        }
        double value = 0;
        engine::NetFormat::TryParseDouble(piece, value);  // FromRow refused rows that do not read
        // A plain number is taken as written; coeDepth shortens rolled values only.
        line.coe.push_back(value);
    }
    return line;
}

std::optional<MiracleSkillInfo> MiracleSkillInfo::FromRow(const std::string& skill,
                                                          const std::string& fixcode,
                                                          const std::string& param, int unit, bool random,
                                                          int weight, int skillRarity,
                                                          const std::string& owner) {
    std::optional<EffectType> type = EffectTypeFromName(skill);
    // Max is the unset default of the info structs, so a row naming it is refused like an unknown
    // name.
    if (!type || *type == EffectType::Max) {
        Fennick::LogMgr::LogError("奇迹技能类型未知: " + owner + " " + skill);
        return std::nullopt;
    }
    std::optional<CardSkill> targets = CardSkill::Parse(skill, fixcode, "");
    if (!targets) {
        Fennick::LogMgr::LogError("奇迹技能目标不是整数: " + owner + " " + fixcode);
        return std::nullopt;
    }
    MiracleSkillInfo info;
    info.type = *type;
    info.fixCoe = targets->fixCode;
    info.coes = MiracleCoePieces(param);
    // These are the same two readings GenerateSkill tries, so the checks must change together or
    // unreadable text could reach a roll.
    for (const std::string& piece : info.coes) {
        double value = 0;
        if (!MiracleCoeRange(piece) && !engine::NetFormat::TryParseDouble(piece, value)) {
            Fennick::LogMgr::LogError("奇迹技能参数不是数字: " + owner + " " + piece);
            return std::nullopt;
        }
    }
    info.coeDepth = unit;
    info.random = random;
    info.weight = weight;
    info.skillRarity = skillRarity;
    return info;
}
