// The UI-text localization package: the language of the UI toolkit's own texts, as a name and
// a code ("zh-CN", "zh-HK", "en", "ko", "ja"). Until a choice is remembered in the preference
// store it follows the device language (the LANG environment, "zh_CN.UTF-8" → "zh-CN"); a
// device language it does not know, or none, gives "zh-CN".
#pragma once

#include <string>

class UITextLocalization {
public:
    static constexpr const char* kLanguageKey = "UITextLocalization.Language";
    static constexpr const char* kCodeKey = "UITextLocalization.LanguageCode";

    static std::string CurrentLanguage();
    static std::string CurrentLanguageCode();

    // Applies the language at once; `rememberLanguage` keeps it across runs. `force` applies it
    // also when it is the current one (there is nothing else to redo here).
    static void SetLanguageAndCode(const std::string& name, const std::string& code,
                                   bool rememberLanguage = true, bool force = false);

    // The term in the package's language: the game's word for it, else the term itself.
    static std::string GetTranslation(const std::string& term);

    // The package code of a device locale ("ko_KR.UTF-8" → "ko"); "zh-CN" for what it does not know.
    static std::string CodeOfLocale(const std::string& locale);

    static void ResetForTests();

private:
    static void Load();

    static inline bool loaded_ = false;
    static inline std::string name_;
    static inline std::string code_;
};
