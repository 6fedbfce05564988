// CardUtils: the effect texts of cards, the effect summary and the red number marks.
#include <algorithm>
#include <cmath>
#include <set>

#include "battle/HeroConfig.h"
#include "battle/SoldierType.h"
#include "cards/CardManager.h"
#include "cards/CardUtils.h"
#include "core/CustomExtension.h"
#include "core/EnumExtension.h"
#include "core/LogMgr.h"
#include "core/Utils.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "economy/ObjectCap.h"
#include "engine/base/NetFormat.h"
#include "engine/base/Utf16.h"
#include "engine/core/Resources.h"

// Industry codes are 1-based positions in this list, so code 3 gives "工业". The entries double as
// localization keys, and reordering them would change the word shown for a code.
const std::array<const char*, 10> CardUtils::industryName{"人口", "农业", "工业", "交通", "能源",
                                                          "政治", "医疗", "娱乐", "文化", "科研"};
const std::array<const char*, 2> CardUtils::mineType{"钻石", "铁块"};
const std::array<const char*, 4> CardUtils::terrainType{"河流", "树林", "海沟", "飓风"};
const std::array<const char*, 4> CardUtils::normalEpochSoldier{"步兵", "远程", "骑兵", "炮兵"};
const std::array<const char*, 4> CardUtils::normalEpoch7SeaSoldier{"潜艇", "中型舰", "航母", "大型舰"};

namespace {

// The word at a 1-based position of a list; "" outside it.
template <size_t N>
std::string CardTextWordAt(const std::array<const char*, N>& list, int position) {
    if (position < 1 || position > static_cast<int>(N)) return "";
    return LocalizationHelper::GetWord(list[static_cast<size_t>(position - 1)]);
}

void CardTextReplaceAll(std::string& s, const std::string& from, const std::string& to) {
    // An empty search string matches at every position, so the loop below would never end.
    if (from.empty()) return;
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // text is not expanded again.
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

std::string CardTextWith(std::string t, const char* placeholder, const std::string& word) {
    CardTextReplaceAll(t, placeholder, word);
    return t;
}

std::string CardTextPlaceholder(int i) {
    return "{" + std::to_string(i) + "}";
}

bool CardTextIn(int t, std::initializer_list<int> types) {
    for (int v : types)
        if (v == t) return true;
    return false;
}

// Halves the first coefficient per target 3 and quarters it per target 4 (population effects).
void CardTextSplitPopulation(const std::vector<int>& targets, std::vector<double>& coes) {
    if (coes.empty()) return;
    // The factors multiply: targets 3 and 4 together turn a first coefficient of 8 into 8 * 0.5 *
    // 0.25 = 1, while other targets leave it alone.
    for (int c : targets) {
        if (c == 3) coes[0] *= 0.5;
        if (c == 4) coes[0] *= 0.25;
    }
}

// One line per target, each the template with the placeholder set to the target's word.
std::string CardTextPerTarget(int type, const std::string& t, const std::vector<int>& targets,
                              const char* placeholder) {
    std::string text;
    for (size_t i = 0; i < targets.size(); ++i) {
        if (i > 0) text += "\n";
        text += CardTextWith(t, placeholder, CardUtils::GetFixedCoeStr(type, targets[i]));
    }
    return text;
}

// The names of the hero's skills named by the coefficients, joined by ","; a missing one is left out.
std::string CardTextHeroSkillNames(const std::vector<int>& targets, const std::vector<double>& coes) {
    if (targets.empty()) return "";
    std::string names;
    // Each coefficient is a skill id stored as a double, and the first target alone picks the
    // hero.
    for (double coe : coes) {
        const HeroSkillData* skill = CardUtils::GetHeroSkill(targets[0], static_cast<int>(std::trunc(coe)));
        if (!skill) continue;
        if (!names.empty()) names += ",";
        names += LocalizationHelper::GetWord(skill->skillDetail.SkillName);
    }
    return names;
}

std::string CardTextSoldierTypeWord(int type) {
    return LocalizationHelper::GetWord(EnumExtension::GetName(static_cast<SoldierType>(type)));
}

}  // namespace

// The localization keys count from 1, so effect 0 reads "技能1描述".
std::string CardUtils::GetEffectDescByType(int effectType) {
    return LocalizationHelper::GetWord("技能" + std::to_string(effectType + 1) + "描述");
}

// Renumbers the placeholders {0} to {5} so that they run without gaps, because CFormat matches {i}
// to coefficient i. Once a target word has taken {0}, a text with {1} and {2} becomes one with {0}
// and {1}. Numbers above 5 are not touched.
void CardUtils::CleanFormatStr(std::string& s) {
    for (int p = 0; p <= 5; ++p) {
        if (s.find(CardTextPlaceholder(p)) != std::string::npos) continue;
        for (int q = p + 1; q <= 5; ++q) {
            if (s.find(CardTextPlaceholder(q)) == std::string::npos) continue;
            CardTextReplaceAll(s, CardTextPlaceholder(q), CardTextPlaceholder(p));
            // Just the nearest higher placeholder moves down; going on would fold several
            // different ones into the same number.
            break;
        }
    }
}

// Coefficients without a placeholder are skipped, and placeholders without a coefficient stay in
// the text.
std::string CardUtils::CFormat(const std::string& format, const std::vector<double>& coes, bool useRed) {
    std::string text = format;
    for (size_t i = 0; i < coes.size(); ++i) {
        const std::string placeholder = CardTextPlaceholder(static_cast<int>(i));
        if (text.find(placeholder) == std::string::npos) continue;
        std::string number = Utils::GetNumberString(BigNumber(coes[i]), 1);
        if (useRed) number = " <color=red>" + number + "</color> ";
        CardTextReplaceAll(text, placeholder, number);
    }
    return text;
}

// Picks the word list by effect type, then the word by the 1-based target code. An effect outside
// these groups, or a code outside its list, gives an empty string.
std::string CardUtils::GetFixedCoeStr(int effectType, int target) {
    const int t = effectType;
    if ((t >= 0 && t <= 4) || CardTextIn(t, {29, 56, 61, 63, 64, 67}))
        return CardTextWordAt(industryName, target);
    if ((t >= 6 && t <= 11) || CardTextIn(t, {30, 31, 33, 35, 58, 59, 62, 65}))
        return GetSoliderTypeStr(target, false);
    if (t == 32) return CardTextWordAt(mineType, target);
    if ((t >= 45 && t <= 51) || t == 66) return GetSoliderTypeStr(target, true);
    return "";
}

// Tells which coefficients are fractions to be shown as percentages. The marker -1 means none, so
// callers must test the index for a negative value and against the coefficient count.
std::vector<int> CardUtils::GetProbCoeIndex(int effectType) {
    const int t = effectType;
    if (CardTextIn(t, {1, 4, 6, 7, 8, 9, 10, 11, 12, 17, 18, 20, 21, 23, 27, 32, 44, 45, 46, 47, 64, 67, 69}))
        return {0};
    if (CardTextIn(t, {3, 58, 59})) return {1};
    if (CardTextIn(t, {65, 66})) return {0, 1};
    return {-1};
}

std::string CardUtils::GetSoliderTypeStr(int kind, bool isNavy) {
    return isNavy ? CardTextWordAt(normalEpoch7SeaSoldier, kind) : CardTextWordAt(normalEpochSoldier, kind);
}

// Writes the text of each skill in order: scale the percentages, put target words into the
// template, close the placeholder gaps, then fill in the numbers. Skills without a type add
// nothing.
std::string CardUtils::GetEffectDes(const std::vector<CardSkill>& skills, bool useRedFont, bool isGod) {
    std::string result;
    for (const CardSkill& skill : skills) {
        const std::optional<EffectType> kind = skill.GetSkillType();
        if (!kind) continue;
        const int type = static_cast<int>(*kind);
        std::vector<double> coes = skill.GetSkillParam();
        // A stored 0.25 becomes 25; the scaling works on the local vector, and the bounds test
        // also drops the -1 marker.
        for (int p : GetProbCoeIndex(type))
            if (p >= 0 && static_cast<size_t>(p) < coes.size()) coes[static_cast<size_t>(p)] *= 100;
        const std::string t = GetEffectDescByType(type);
        const std::vector<int> codes = skill.GetFixCode();
        const size_t n = codes.size();
        std::string text;
        // Taking the empty case first lets the branches below read codes[0] without a test.
        if (codes.empty()) {
            text = t;
        } else if ((type >= 0 && type <= 4) || CardTextIn(type, {61, 64, 67})) {
            // Ten codes match the length of industryName and are shown as one line for all
            // industries instead of ten.
            if (n == 10) {
                text = CardTextWith(t, "{0}", LocalizationHelper::GetWord("全体"));
            } else {
                for (size_t i = 0; i < n; ++i) {
                    if (i > 0) text += "\n";
                    text += CardTextWith(t, "{0}", ObjectCap::GetIndustryName(codes[i]));
                }
            }
        } else if ((type >= 6 && type <= 8) || CardTextIn(type, {30, 31, 33, 35, 62, 65})) {
            if (type == 30) CardTextSplitPopulation(codes, coes);
            // Four codes stand for the full set of soldier kinds, so one collective word replaces
            // four lines; another count gets a line per code.
            text = n == 4 ? CardTextWith(t, "{0}", LocalizationHelper::GetWord(isGod ? "全体" : "全体陆军"))
                          : CardTextPerTarget(type, t, codes, "{0}");
        } else if (type >= 9 && type <= 11) {
            text = n == 4 ? CardTextWith(t, "{0}", LocalizationHelper::GetWord("全体"))
                          : CardTextPerTarget(type, t, codes, "{0}");
        } else if ((type >= 45 && type <= 51) || type == 66) {
            if (type == 48) CardTextSplitPopulation(codes, coes);
            text = n == 4 ? CardTextWith(t, "{0}", LocalizationHelper::GetWord("全体海军"))
                          : CardTextPerTarget(type, t, codes, "{0}");
        } else if (CardTextIn(type, {29, 56, 63})) {
            text = CardTextWith(t, "{0}", GetFixedCoeStr(type, codes[0]));
        } else if (type == 38 || type == 52) {
            // Here the first coefficient is the terrain, counted from 0. A missing one becomes -1,
            // which after the + 1 below falls outside the list and gives an empty word.
            const int terrain = coes.empty() ? -1 : static_cast<int>(std::trunc(coes[0]));
            text = engine::NetFormat::Format(t, GetSoliderTypeStr(codes[0], type == 52),
                                             CardTextWordAt(terrainType, terrain + 1));
        } else if (type == 58 || type == 59) {
            // These two templates hold the target at {1} instead of {0}. With {1} filled, {0}
            // keeps the first coefficient and a {2} is renumbered to take the second, the one
            // GetProbCoeIndex marks as a percentage.
            text = n == 4 ? CardTextWith(t, "{1}", LocalizationHelper::GetWord("全体"))
                          : CardTextPerTarget(type, t, codes, "{1}");
        } else if (type == 60) {
            text = LocalizationHelper::GetWord("神卡上阵技能描述", "", CardTextHeroSkillNames(codes, coes));
        } else {
            text = CardTextPerTarget(type, t, codes, "{0}");
        }
        // The order matters: if {0} became "农业", the remaining {1} has to turn into {0} first, or
        // CFormat would give it the second coefficient instead of the first.
        CleanFormatStr(text);
        text = CFormat(text, coes, useRedFont);
        if (!result.empty()) result += "\n";
        result += text;
    }
    return result;
}

std::string CardUtils::GetCardEffectDes(const std::string& cardID, int level, bool isGod, bool useRedFont) {
    const GodCard* card = GetCardByID(cardID, isGod);
    if (!card) return "";
    return GetEffectDes(card->GetActiveCardSkills(level), useRedFont, isGod);
}

// Builds the summary in blocks: industry multipliers, industry level limits, merged additions,
// terrain lines, then military level limits. Additions are keyed by their text with the target
// word in place, so entries for the same effect and target meet in one row.
std::string CardUtils::GetAllEffectCombineDes(bool isGod) {
    CardManager* manager = CardManager::Instance();
    engine::OrderedMap<std::string, AdditionData> merged;
    auto merge = [&merged](std::string key, const AdditionData& d) {
        CleanFormatStr(key);
        auto it = merged.find(key);
        if (it != merged.end())
            CustomExtension::Increase(it->second.coe, d.coe);
        else
            merged.insert_or_assign(std::move(key), d);
    };
    for (const auto& [typeKey, list] : manager->getAdditionByType(isGod)) {
        for (const AdditionData& entry : list) {
            AdditionData d = entry;
            const int type = static_cast<int>(d.type);
            const std::string t = GetEffectDescByType(type);
            d.des = t;
            const size_t n = d.fixedCoe.size();
            // Types 0, 38, 52, 61 and 62 get their lines further down from separate CardManager
            // queries; 21, 29 and 63 get no line in this summary.
            if (CardTextIn(type, {0, 21, 29, 38, 52, 61, 62, 63})) continue;
            if (type >= 1 && type <= 4 && n == 10) {
                merge(CardTextWith(t, "{0}", ObjectCap::GetIndustryName(0)), d);
                continue;
            }
            // The split has to precede the merge, because a row keeps the targets of its first
            // entry and not those of entries added later.
            if (type == 30) CardTextSplitPopulation(d.fixedCoe, d.coe);
            if (((type >= 6 && type <= 11) || CardTextIn(type, {30, 31, 33, 35})) && n == 4) {
                merge(CardTextWith(t, "{0}", LocalizationHelper::GetWord(isGod ? "全体" : "全体陆军")), d);
                continue;
            }
            if (type == 48) CardTextSplitPopulation(d.fixedCoe, d.coe);
            if (((type >= 45 && type <= 51)) && n == 4) {
                merge(CardTextWith(t, "{0}", LocalizationHelper::GetWord("全体海军")), d);
                continue;
            }
            if (type == 56) {
                const int target = d.fixedCoe.empty() ? 0 : d.fixedCoe[0];
                // Drops the first coefficient so that the placeholder left after the target word,
                // renumbered to {0}, shows the second: of 10 and 2, the 2 remains.
                if (!d.coe.empty()) d.coe.erase(d.coe.begin());
                merge(CardTextWith(LocalizationHelper::GetWord("x项目每升y级产出Xz倍"), "{0}",
                                   GetFixedCoeStr(56, target)),
                      d);
                continue;
            }
            if ((type == 58 || type == 59) && n == 4) {
                merge(CardTextWith(t, "{1}", LocalizationHelper::GetWord("全体")), d);
                continue;
            }
            if (type == 60) {
                const int hero = d.fixedCoe.empty() ? 0 : d.fixedCoe[0];
                std::string key =
                    LocalizationHelper::GetWord("神卡上阵技能描述", CardTextSoldierTypeWord(hero),
                                                CardTextHeroSkillNames(d.fixedCoe, d.coe));
                // The coefficients are skill ids, so adding them up would name other skills; an
                // equal text is kept once instead.
                if (!merged.contains(key)) merged.insert_or_assign(std::move(key), d);
                continue;
            }
            if (n > 0) {
                const char* placeholder = (type == 58 || type == 59) ? "{1}" : "{0}";
                for (int c : d.fixedCoe) merge(CardTextWith(t, placeholder, GetFixedCoeStr(type, c)), d);
            } else {
                merge(t, d);
            }
        }
    }

    std::string text;
    const std::string t0 = GetEffectDescByType(0);
    for (const auto& [id, multiplier] : manager->getIndustryAdditionByType(isGod))
        text += engine::NetFormat::Format(t0, GetFixedCoeStr(0, id), multiplier) + "\n";
    const std::string t61 = GetEffectDescByType(61);
    for (const auto& [id, levels] : manager->getIndustryLevelLimit(isGod))
        text += engine::NetFormat::Format(t61, GetFixedCoeStr(61, id), levels) + "\n";
    // The bonus applies to non-god cards and joins after merging, so it counts once per row
    // however many entries were merged: 0.2 with a bonus of 0.05 shows as 25.
    const double bonus = isGod ? 0 : GetAdditionProbCoe();
    for (auto& [key, d] : merged) {
        for (int p : GetProbCoeIndex(static_cast<int>(d.type))) {
            if (p < 0 || static_cast<size_t>(p) >= d.coe.size()) continue;
            d.coe[static_cast<size_t>(p)] = (d.coe[static_cast<size_t>(p)] + bonus) * 100;
        }
        text += CFormat(key, d.coe, false) + "\n";
    }
    const auto terrains = [&](int type, const std::vector<int>& kinds, bool navy, const char* odd,
                              const char* even) {
        const std::string t = GetEffectDescByType(type);
        // This list fixes the order of the lines, and a kind that arrives twice still prints once.
        // Kinds 1 and 3 take the odd word, 4 and 2 the even one.
        for (int kind : {1, 4, 3, 2}) {
            if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) continue;
            text += engine::NetFormat::Format(t, GetSoliderTypeStr(kind, navy),
                                              LocalizationHelper::GetWord(kind % 2 == 1 ? odd : even)) +
                    "\n";
        }
    };
    terrains(38, manager->getIgnoreTerrainAddition_army(isGod), false, "河流", "树林");
    terrains(52, manager->getIgnoreTerrainAddition_navy(isGod), true, "海沟", "飓风");
    const std::string t62 = GetEffectDescByType(62);
    for (const auto& [kind, levels] : manager->getMilitaryLevelLimit(isGod))
        text += engine::NetFormat::Format(t62, GetFixedCoeStr(62, kind), levels) + "\n";
    return text;
}

// Puts the same string in place of every braced placeholder, whatever stands between the braces.
// Matches are collected before replacing, so the scan runs over unchanged text.
std::string CardUtils::GetEffectDescByMiracle(int effectType, const std::string& replaceStr) {
    std::string t = GetEffectDescByType(effectType);
    // Matches of "\{.*?\}": a brace, the shortest run without a line break, a closing brace.
    std::vector<std::string> matches;
    for (size_t at = t.find('{'); at != std::string::npos; at = t.find('{', at + 1)) {
        // A line break before the closing brace voids the match, and the search goes on at the
        // next opening brace.
        const size_t close = t.find_first_of("}\r\n", at + 1);
        if (close == std::string::npos || t[close] != '}') continue;
        std::string match = t.substr(at, close - at + 1);
        if (std::find(matches.begin(), matches.end(), match) == matches.end()) matches.push_back(match);
        at = close;
    }
    for (const std::string& match : matches) CardTextReplaceAll(t, match, replaceStr);
    return t;
}

// Wraps numbers in red tags padded with spaces: "攻击-12.5%" has "-12.5%" marked as one piece.
std::string CardUtils::GetRedFontStr(const std::string& text) {
    // One pass over the matches of "(-)?\d+(.\d+)?%?", by position and over code points: wrapping
    // each distinct match everywhere broke the tags when one match held another ("12%" and "2").
    const std::u32string cps = engine::utf16::ToCodepoints(text);
    const auto digit = [&cps](size_t i) { return i < cps.size() && cps[i] >= U'0' && cps[i] <= U'9'; };
    std::string out;
    size_t i = 0;
    bool marked = false;
    while (i < cps.size()) {
        const size_t start = i;
        size_t j = (cps[i] == U'-' && digit(i + 1)) ? i + 1 : i;
        if (!digit(j)) {
            engine::utf16::AppendUtf8(out, cps[i]);
            ++i;
            continue;
        }
        while (digit(j)) ++j;
        // The joining character can be anything but a line break, so "3-5" and "1/2" are one
        // match. This happens once per number: "1.2.3" marks "1.2", copies the second dot and
        // marks "3".
        if (j < cps.size() && cps[j] != U'\n' && cps[j] != U'\r' && digit(j + 1)) {
            j += 1;
            while (digit(j)) ++j;
        }
        if (j < cps.size() && cps[j] == U'%') ++j;
        out += " <color=red>";
        for (size_t k = start; k < j; ++k) engine::utf16::AppendUtf8(out, cps[k]);
        out += "</color> ";
        marked = true;
        i = j;
    }
    return marked ? out : text;
}

// Returns null, after logging an error, if the hero or the skill is missing, so callers must test
// the result.
const HeroSkillData* CardUtils::GetHeroSkill(int heroSoldierType, int skillId) {
    const auto type = static_cast<SoldierType>(heroSoldierType);
    std::shared_ptr<HeroConfig> hero;
    // Without a live ConfigManager the configuration is loaded straight from the resources by the
    // enum name.
    if (ConfigManager* live = ConfigManager::Instance())
        hero = live->GetHeroConfig(type);
    else
        hero = engine::Resources::Load<HeroConfig>("Config/Skills/" + EnumExtension::GetName(type));
    const HeroSkillData* skill = hero ? hero->GetSkill(skillId) : nullptr;
    if (!skill)
        Fennick::LogMgr::LogError("英雄 " + std::to_string(heroSoldierType) + " 没有技能 " +
                                  std::to_string(skillId) + (hero ? "" : " (no hero configuration)"));
    return skill;
}
