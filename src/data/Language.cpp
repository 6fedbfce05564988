/*
 * Holds two tables for the languages, one of member names with descriptions and one of package
 * names, codes and suffixes, and the lookups over them. A package code becomes a value in two
 * steps: NameOfCode turns "zh-CN" into "ZH_CN", and Parse finds the member of that name.
 */
#include "data/Language.h"

#include <array>
#include <cctype>
#include <vector>

// The argument only selects this overload by its type. The table is static, so the returned span
// stays valid.
std::span<const EnumMember<Language>> EnumMembers(Language) {
    static const std::vector<EnumMember<Language>> table = {
        {Language::ZH_CN, "ZH_CN", {EnumMarker<DescriptionAttribute>("简体中文")}},
        {Language::ZH_HK, "ZH_HK", {EnumMarker<DescriptionAttribute>("中文")}},
        {Language::EN, "EN", {EnumMarker<DescriptionAttribute>("English")}},
        {Language::KO, "KO", {EnumMarker<DescriptionAttribute>("한국어 공부 해요")}},
        {Language::JA, "JA", {EnumMarker<DescriptionAttribute>("日本語")}},
    };
    return table;
}

namespace {

// Searched by value, so the order is free, but a new language needs an entry here and in
// EnumMembers. Static storage keeps the pointers from Of valid.
constexpr std::array<LanguageInfo, 5> kInfos{{
    {Language::ZH_CN, "zh-CN", "zh-CN", ""},
    {Language::ZH_HK, "zh-HK", "zh-HK", ""},
    {Language::EN, "English", "en", "_En"},
    {Language::KO, "Korean", "ko", "_Korean"},
    {Language::JA, "Japanese", "ja", "_JA"},
}};

}  // namespace

const LanguageInfo* LanguageInfo::Of(Language value) {
    for (const LanguageInfo& info : kInfos)
        if (info.value == value) return &info;
    return nullptr;
}

std::optional<Language> LanguageInfo::Parse(std::string_view name) {
    for (const auto& member : EnumMembers(Language{}))
        if (member.name == name) return member.value;
    return std::nullopt;
}

std::string LanguageInfo::NameOfCode(std::string_view code) {
    std::string name(code);
    // The cast matters because toupper is undefined for negative char values.
    for (char& c : name) c = c == '-' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}
