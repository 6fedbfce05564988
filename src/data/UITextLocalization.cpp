/*
 * Holds one process-wide language as a name and a code, filled on the first read from the stored
 * preference or, without one, from the LANG environment variable. Both getters go through Load,
 * and SetLanguageAndCode marks the state as loaded so that a later read cannot replace the choice.
 * GetTranslation starts from the current code and looks the term up in the game's own word table.
 */
#include "data/UITextLocalization.h"

#include <cctype>
#include <cstdlib>

#include "data/Language.h"
#include "data/LocalizationManager.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

std::string Lower(std::string s) {
    // tolower is undefined for negative values, so each char goes through unsigned char first.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A code that none of the five languages carries serves as its own name.
std::string NameOfCode(const std::string& code) {
    for (Language l : {Language::ZH_CN, Language::ZH_HK, Language::EN, Language::KO, Language::JA})
        if (LanguageInfo::Of(l)->packageCode == code) return std::string(LanguageInfo::Of(l)->packageName);
    return code;
}

}  // namespace

std::string UITextLocalization::CodeOfLocale(const std::string& locale) {
    // Encoding and modifier go first: "zh_TW.UTF-8" becomes "zh_TW", then language "zh" and region
    // "tw", which gives "zh-HK".
    std::string tag = locale.substr(0, locale.find_first_of(".@"));
    size_t cut = tag.find_first_of("_-");
    std::string language = Lower(tag.substr(0, cut));
    std::string region = cut == std::string::npos ? "" : Lower(tag.substr(cut + 1));
    if (language == "zh")
        return region == "hk" || region == "tw" || region == "mo" || region == "hant" ? "zh-HK" : "zh-CN";
    if (language == "en" || language == "ko" || language == "ja") return language;
    return "zh-CN";
}

void UITextLocalization::Load() {
    if (loaded_) return;
    loaded_ = true;
    // The code key alone decides whether a choice was stored; a missing name is derived from the
    // code.
    if (engine::Runtime::HasCurrent() && engine::PlayerPrefs::HasKey(kCodeKey)) {
        code_ = engine::PlayerPrefs::GetString(kCodeKey);
        name_ = engine::PlayerPrefs::GetString(kLanguageKey, NameOfCode(code_));
        return;
    }
    const char* lang = std::getenv("LANG");
    code_ = CodeOfLocale(lang ? lang : "");
    name_ = NameOfCode(code_);
}

std::string UITextLocalization::CurrentLanguage() {
    Load();
    return name_;
}

std::string UITextLocalization::CurrentLanguageCode() {
    Load();
    return code_;
}

void UITextLocalization::SetLanguageAndCode(const std::string& name, const std::string& code,
                                            bool rememberLanguage, bool /*force*/) {
    loaded_ = true;
    name_ = name;
    code_ = code;
    if (rememberLanguage && engine::Runtime::HasCurrent()) {
        engine::PlayerPrefs::SetString(kLanguageKey, name);
        engine::PlayerPrefs::SetString(kCodeKey, code);
    }
}

std::string UITextLocalization::GetTranslation(const std::string& term) {
    std::optional<Language> language = LanguageInfo::Parse(LanguageInfo::NameOfCode(CurrentLanguageCode()));
    const LocalizationConfig* entry =
        LocalizationManager::Instance()->GetConfigByLanguage(term, language.value_or(Language::ZH_CN));
    // An entry with an empty word counts as no entry, so the term itself is returned.
    return entry && !entry->word.empty() ? entry->word : term;
}

void UITextLocalization::ResetForTests() {
    loaded_ = false;
    name_.clear();
    code_.clear();
}
