// The five languages of the game; records store a value by its member name, and each member
// carries the description that the settings screen shows.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/EnumExtension.h"

enum class Language { ZH_CN = -1, ZH_HK = 0, EN = 1, KO = 2, JA = 3 };

std::span<const EnumMember<Language>> EnumMembers(Language);

// What the game needs of each language besides its name: the UI-text package's (name, code)
// and the suffix of localized resources (empty for both Chinese values).
struct LanguageInfo {
    Language value;
    std::string_view packageName;
    std::string_view packageCode;
    std::string_view resSuffix;

    // The entry of a value in -1..3; none for any other value.
    static const LanguageInfo* Of(Language value);
    // The member whose name is exactly `name` (case-sensitive); none otherwise.
    static std::optional<Language> Parse(std::string_view name);
    // The member name that a UI-package code spells: lower-cased, "-" → "_", upper-cased
    // ("zh-CN" → "ZH_CN"); it names no member for a code the game does not know.
    static std::string NameOfCode(std::string_view code);
};
