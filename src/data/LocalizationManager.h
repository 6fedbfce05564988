// The word tables: one per language, built from the asset "Config/LocalizedConfig" on its first
// use and kept for the process; the current language (the player record's, else the UI-text
// package's); the language switch; and the registries of live localized texts and images that
// a switch refreshes.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/Singleton.h"
#include "data/Language.h"
#include "data/LocalizationConfig.h"
#include "data/LocalizedConfig.h"
#include "engine/core/Object.h"

class LocalizationtText;
class LocalizationImage;

class LocalizationManager : public Singleton<LocalizationManager> {
public:
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    // id → word, ids compared exactly.
    using Table = std::unordered_map<std::string, LocalizationConfig, TextHash, std::equal_to<>>;

    std::map<Language, Table> LanguageHash;

    // Live localized texts and images by the component's instance id as decimal text.
    static inline std::map<std::string, engine::Ref<LocalizationtText>> textHash;
    static inline std::map<std::string, engine::Ref<LocalizationImage>> imageHash;

    // Builds the current language's table.
    void Init();
    // Builds the language's table unless it is held; a value outside -1..3 gets an empty one.
    void TryCacheLocalizedConfig(Language curLanguage);
    // The entry of `id` in the current language; null for an empty or unknown id.
    const LocalizationConfig* GetConfig(std::string_view id);
    const LocalizationConfig* GetConfigByLanguage(std::string_view id, Language language);

    // The player record's language when the game root holds the record, else the UI-text
    // package's. A name that spells no member reads as ZH_CN.
    Language getCurLanguage();

    // Stores the language in the player record (marked dirty), builds its table and refreshes.
    void TransLanguage(Language language);
    // TransLanguage, then the UI-text package's name and code (remembered) for -1..3.
    void SelectLanguage(int value);
    // RefreshUI of every screen the screen manager holds, then RefreshShow of every live,
    // active and enabled registered text. Images are not refreshed.
    void RefreshUI();

    static void AddToTextHash(const std::string& key, LocalizationtText* text);
    static void RemoveFromTextHash(const std::string& key);
    static void AddToImageHash(const std::string& key, LocalizationImage* image);
    static void RemoveFromImageHash(const std::string& key);

    // The asset, loaded on first use; an empty one (with an error line) when it cannot be.
    const std::shared_ptr<LocalizedConfig>& localizedConfig();

    static void ResetForTests();

private:
    std::shared_ptr<LocalizedConfig> _localizedConfig;
    // The last stored language text parsed, and what it gave.
    std::string parsedName_;
    Language parsedValue_ = Language::ZH_CN;
    bool parsedOnce_ = false;
};
