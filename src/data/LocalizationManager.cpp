/*
 * Turns a word id into its entry for the current language and carries a language switch through to
 * the interface. A lookup asks getCurLanguage, builds that language's table if LanguageHash lacks
 * it, then searches the table. A switch writes the player record before it refreshes, because
 * getCurLanguage reads that record again on each lookup. The text and image registries are static,
 * apart from the tables, which belong to the instance.
 */
#include "data/LocalizationManager.h"

#include "core/LogMgr.h"
#include "data/LocalizationImage.h"
#include "data/LocalizationtText.h"
#include "data/PlayerData.h"
#include "data/UITextLocalization.h"
#include "economy/GameManager.h"
#include "engine/core/Resources.h"
#include "ui/UIMgr.h"

namespace {

const std::vector<LocalizationConfig>* WordList(const LocalizedConfig& config, Language language) {
    switch (language) {
        case Language::ZH_CN:
        case Language::ZH_HK:  // both Chinese values show the simplified words
            return &config.config_zh_cn;
        case Language::EN:
            return &config.config_en;
        case Language::KO:
            return &config.config_korean;
        case Language::JA:
            return &config.config_ja;
    }
    // Reached by a number cast to Language that names no member, such as 7; the caller then holds
    // an empty table for it.
    return nullptr;
}

}  // namespace

const std::shared_ptr<LocalizedConfig>& LocalizationManager::localizedConfig() {
    if (!_localizedConfig) {
        _localizedConfig = engine::Resources::Load<LocalizedConfig>(LocalizedConfig::AssetPath);
        if (!_localizedConfig) {
            Fennick::LogMgr::LogError("LocalizationManager: no word tables at ", LocalizedConfig::AssetPath,
                                      "; every text shows its key");
            // Holding an empty asset after a failed load means the error is logged once and later
            // calls do not load again.
            _localizedConfig = std::make_shared<LocalizedConfig>();
        }
    }
    return _localizedConfig;
}

void LocalizationManager::Init() {
    TryCacheLocalizedConfig(getCurLanguage());
}

void LocalizationManager::TryCacheLocalizedConfig(Language curLanguage) {
    if (LanguageHash.contains(curLanguage)) return;
    const LocalizedConfig& config = *localizedConfig();
    Table table;
    if (const std::vector<LocalizationConfig>* list = WordList(config, curLanguage)) {
        for (const LocalizationConfig& entry : *list) {
            // The first entry of a repeated id wins; later ones are logged and dropped.
            if (table.contains(entry.id)) {
                Fennick::LogMgr::LogNormal("出现重复本地化字段，id：" + entry.id);
                continue;
            }
            table.emplace(entry.id, entry);
        }
    }
    // Stored even when empty: GetConfigByLanguage relies on finding an entry here, and the list is
    // not walked a second time.
    LanguageHash.emplace(curLanguage, std::move(table));
}

const LocalizationConfig* LocalizationManager::GetConfig(std::string_view id) {
    return GetConfigByLanguage(id, getCurLanguage());
}

const LocalizationConfig* LocalizationManager::GetConfigByLanguage(std::string_view id, Language language) {
    // Must come before the find below, which is dereferenced without a check against end().
    TryCacheLocalizedConfig(language);
    if (id.empty()) return nullptr;
    const Table& table = LanguageHash.find(language)->second;
    auto it = table.find(id);
    // The pointer leads into the held table. Adding tables for other languages leaves it valid,
    // since std::map does not move its elements.
    return it == table.end() ? nullptr : &it->second;
}

Language LocalizationManager::getCurLanguage() {
    GameManager* root = GameManager::Instance();
    std::string name = root && root->PlayerData
                           ? root->PlayerData->language
                           : LanguageInfo::NameOfCode(UITextLocalization::CurrentLanguageCode());
    // The stored text is read on every lookup; only its parse is remembered, keyed by the text.
    if (!parsedOnce_ || name != parsedName_) {
        // parsedName_ starts out empty, so without parsedOnce_ an empty first name would look
        // already parsed. Parse has to read the name before the next line moves it away.
        parsedValue_ = LanguageInfo::Parse(name).value_or(Language::ZH_CN);
        parsedName_ = std::move(name);
        parsedOnce_ = true;
    }
    return parsedValue_;
}

void LocalizationManager::TransLanguage(Language language) {
    GameManager* root = GameManager::Instance();
    if (root && root->PlayerData) {
        root->PlayerData->language = EnumExtension::GetName(language);
        root->PlayerData->SetDirty();
    }
    TryCacheLocalizedConfig(language);
    RefreshUI();
}

void LocalizationManager::SelectLanguage(int value) {
    Language language = static_cast<Language>(value);
    TransLanguage(language);
    if (const LanguageInfo* info = LanguageInfo::Of(language))
        UITextLocalization::SetLanguageAndCode(std::string(info->packageName),
                                               std::string(info->packageCode));
}

void LocalizationManager::RefreshUI() {
    if (UIMgr* ui = UIMgr::HeldInstance()) {
        // A screen's refresh may open or close others; walk a copy.
        auto screens = ui->UICaches;
        for (auto& [name, screen] : screens)
            if (UIBase* s = screen.get()) s->RefreshUI();
    }
    // A copy again: a text created or destroyed during the loop changes textHash through Awake or
    // OnDestroy, which could invalidate the iterator.
    auto texts = textHash;
    for (auto& [key, ref] : texts)
        if (LocalizationtText* text = ref.get(); text && text->isActiveAndEnabled()) text->RefreshShow();
}

void LocalizationManager::AddToTextHash(const std::string& key, LocalizationtText* text) {
    // A key already present keeps its first component; try_emplace does not overwrite.
    textHash.try_emplace(key, text);
}

void LocalizationManager::RemoveFromTextHash(const std::string& key) {
    // Erasing a key that was not registered does nothing.
    textHash.erase(key);
}

void LocalizationManager::AddToImageHash(const std::string& key, LocalizationImage* image) {
    imageHash.try_emplace(key, image);
}

void LocalizationManager::RemoveFromImageHash(const std::string& key) {
    imageHash.erase(key);
}

void LocalizationManager::ResetForTests() {
    Singleton<LocalizationManager>::ResetForTests();
    // The registries are static and outlive the instance, so they are emptied separately.
    textHash.clear();
    imageHash.clear();
}
