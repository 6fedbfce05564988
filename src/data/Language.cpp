#include "data/Language.h"

#include <vector>

std::span<const EnumMember<Language>> EnumMembers(Language) {
    static const std::vector<EnumMember<Language>> table = {
        {Language::ZH_CN, "ZH_CN", {}}, {Language::ZH_HK, "ZH_HK", {}}, {Language::EN, "EN", {}},
        {Language::KO, "KO", {}},       {Language::JA, "JA", {}},
    };
    return table;
}
