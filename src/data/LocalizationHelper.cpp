/*
 * Looks up words, fonts and localized asset paths for the current language, which
 * LocalizationManager holds. Word lookups fetch an entry and pass its text through Shown before it
 * reaches the caller. The path lookups try suffixed names in turn by loading a text asset, and
 * fall back to the plain path.
 */
#include "data/LocalizationHelper.h"

#include "engine/ui/Font.h"
#include "platform/TTImpl.h"

namespace {

// Cleans the word first and formats it last, so quotes and backslash-n inside the format values
// stay as given. Without values no formatting runs, and a "{0}" in the word stays in the text.
std::string Shown(const std::string& word, std::span<const engine::NetFormat::Arg> format) {
    std::string text;
    text.reserve(word.size());
    for (size_t i = 0; i < word.size(); ++i) {
        // A backslash that ends the word or precedes another character is kept as it is.
        if (word[i] == '\\' && i + 1 < word.size() && word[i + 1] == 'n') {
            text += '\n';
            ++i;
        } else if (word[i] != '"') {
            text += word[i];
        }
    }
    return format.empty() ? text : engine::NetFormat::FormatList(text, format);
}

bool TextAssetLoads(const std::string& path) {
    // Tests by really loading, so an address whose asset does not load as text counts as absent.
    return engine::Resources::Load<engine::TextAsset>(path) != nullptr;
}

}  // namespace

std::string LocalizationHelper::GetWordList(std::string_view id,
                                            std::span<const engine::NetFormat::Arg> format) {
    const LocalizationConfig* entry = LocalizationManager::Instance()->GetConfig(id);
    if (!entry || entry->word.empty()) return std::string(id);
    return Shown(entry->word, format);
}

std::array<std::string, 5> LocalizationHelper::GetWordsList(std::string_view id,
                                                            std::span<const engine::NetFormat::Arg> format) {
    std::array<std::string, 5> words;
    const Language order[] = {Language::ZH_CN, Language::ZH_HK, Language::EN, Language::KO, Language::JA};
    for (size_t i = 0; i < 5; ++i) {
        const LocalizationConfig* entry = LocalizationManager::Instance()->GetConfigByLanguage(id, order[i]);
        // Leaves the slot empty where GetWordList would fall back to the id, so callers can tell
        // which languages lack the word.
        if (entry && !entry->word.empty()) words[i] = Shown(entry->word, format);
    }
    return words;
}

bool LocalizationHelper::ContainsWord(std::string_view id) {
    return LocalizationManager::Instance()->GetConfig(id) != nullptr;
}

int LocalizationHelper::GetFontSize(std::string_view id) {
    const LocalizationConfig* entry = LocalizationManager::Instance()->GetConfig(id);
    return entry ? entry->fontSize : -1;
}

std::shared_ptr<engine::Font> LocalizationHelper::GetFont() {
    LocalizationManager* manager = LocalizationManager::Instance();
    const LocalizedConfig& config = *manager->localizedConfig();
    // Language values start at -1, so ZH_CN takes slot 0 and JA slot 4. A slot beyond the list, or
    // one with an empty name, falls through to NormalFont, and an empty NormalFont to the engine's
    // default.
    int slot = static_cast<int>(manager->getCurLanguage()) + 1;
    if (slot >= 0 && slot < static_cast<int>(config.Fonts.size()) &&
        !config.Fonts[static_cast<size_t>(slot)].empty())
        return engine::Font::Named(config.Fonts[static_cast<size_t>(slot)]);
    return config.NormalFont.empty() ? engine::Font::Default() : engine::Font::Named(config.NormalFont);
}

std::string LocalizationHelper::StoredSuffix() {
    return TTImpl::GetResSuffix();
}

std::string LocalizationHelper::LanguageSuffix() {
    const LanguageInfo* info = LanguageInfo::Of(LocalizationManager::Instance()->getCurLanguage());
    return info ? std::string(info->resSuffix) : std::string();
}

std::string LocalizationHelper::GetLocalizeResPath(const std::string& resPath) {
    std::string localized = resPath + LanguageSuffix();
    // For Chinese the language suffix is empty, so this tries resPath itself, and the stored
    // suffix matters only when that does not load. In English "ui/a" is tried as "ui/a_En" first.
    if (TextAssetLoads(localized)) return localized;
    std::string stored = StoredSuffix();
    // The stored suffix has no underscore of its own here, unlike the language suffix, so one is
    // added.
    if (!stored.empty() && TextAssetLoads(resPath + "_" + stored)) return resPath + "_" + stored;
    return resPath;
}

std::string LocalizationHelper::GetLocalizeGif(const std::string& gifPath) {
    std::string localized = gifPath + LanguageSuffix();
    // Probes the description but returns the path without "_config", so the caller has to add that
    // ending itself to reach the description.
    if (TextAssetLoads(localized + "_config")) return localized;
    std::string stored = StoredSuffix();
    if (!stored.empty() && TextAssetLoads(gifPath + "_" + stored + "_config")) return gifPath + "_" + stored;
    return gifPath;
}

bool LocalizationHelper::IsExistsRes(const std::string& resPath) {
    return TextAssetLoads(resPath);
}
