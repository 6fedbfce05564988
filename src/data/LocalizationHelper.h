// The text lookup of the whole game: a word by its simplified-Chinese source text in the
// current language (the source text itself when there is none), the language's font, and
// localized assets chosen by a name suffix.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "core/PlayerPrefsExtend.h"
#include "data/Language.h"
#include "data/LocalizationManager.h"
#include "engine/base/NetFormat.h"
#include "engine/core/Resources.h"
#include "engine/core/TextAsset.h"

namespace engine {
class Font;
}

class LocalizationHelper {
public:
    // The word of `id` with backslash-n as a line break and double quotes dropped, composite-
    // formatted with `format` when values are given. A missing or empty word returns `id` as it
    // is, placeholders unfilled.
    template <class... Args>
    static std::string GetWord(std::string_view id, const Args&... format) {
        if constexpr (sizeof...(Args) == 0) {
            return GetWordList(id, {});
        } else {
            const std::array<engine::NetFormat::Arg, sizeof...(Args)> list{engine::NetFormat::Arg(format)...};
            return GetWordList(id, list);
        }
    }
    static std::string GetWordList(std::string_view id, std::span<const engine::NetFormat::Arg> format);
    // The word in ZH_CN, ZH_HK, EN, KO and JA order; empty for a language without a word.
    template <class... Args>
    static std::array<std::string, 5> GetWords(std::string_view id, const Args&... format) {
        const std::array<engine::NetFormat::Arg, sizeof...(Args)> list{engine::NetFormat::Arg(format)...};
        return GetWordsList(id, list);
    }
    static std::array<std::string, 5> GetWordsList(std::string_view id,
                                                   std::span<const engine::NetFormat::Arg> format);
    // True when the current language has an entry, even an empty word.
    static bool ContainsWord(std::string_view id);
    // The entry's font size; -1 without an entry.
    static int GetFontSize(std::string_view id);
    // The current language's font slot (value + 1) when it names a font, else the normal font.
    static std::shared_ptr<engine::Font> GetFont();

    // The suffix of the current language's resources: "_En", "_Korean", "_JA"; empty for Chinese.
    static std::string LanguageSuffix();
    // The resource suffix the app configuration stored (empty when none).
    static std::string StoredSuffix();

    // resPath + language suffix, else resPath + "_" + stored suffix (when one is stored), else
    // resPath; none when none of them exists.
    template <class T>
    static std::shared_ptr<T> GetLocalizeRes(const std::string& resPath) {
        if (auto asset = engine::Resources::Load<T>(resPath + LanguageSuffix())) return asset;
        std::string stored = StoredSuffix();
        if (!stored.empty())
            if (auto asset = engine::Resources::Load<T>(resPath + "_" + stored)) return asset;
        return engine::Resources::Load<T>(resPath);
    }
    // The path of the localized text asset, by the same three tries; resPath when none loads.
    static std::string GetLocalizeResPath(const std::string& resPath);
    // The frame animation whose description (path + "_config") loads, by the same three tries.
    static std::string GetLocalizeGif(const std::string& gifPath);
    // Whether a text asset exists at the address.
    static bool IsExistsRes(const std::string& resPath);
};
