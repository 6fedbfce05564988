// The word-table asset "Config/LocalizedConfig": one word list per language (read at run time
// for simplified Chinese, English, Korean and Japanese; traditional Chinese is import-only) and
// the font of each language by name, with a fallback font.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/LocalizationConfig.h"
#include "engine/base/Reflect.h"

class ExcelWorksheet;

class LocalizedConfig {
public:
    static constexpr const char* AssetPath = "Config/LocalizedConfig";

    std::string NormalFont;          ///< font name used when a language has none of its own
    std::vector<std::string> Fonts;  ///< by Language value + 1; an empty name is an empty slot
    std::vector<LocalizationConfig> config_zh_cn;
    std::vector<LocalizationConfig> config_zh_hk;
    std::vector<LocalizationConfig> config_en;
    std::vector<LocalizationConfig> config_korean;
    std::vector<LocalizationConfig> config_ja;

    // Editor import: the five lists from sheet "a01" of workbook "Localization" (word columns 2,
    // 4, 6, 8, 10, each with its font size in the next column). False, with the lists as they
    // were and the row's failure logged, when a row cannot be read.
    bool ReadLocalConfig();
    // Rows 3 up to the first empty id in column 1: the word in `column`, the font size in
    // `column` + 1 (-1 when empty). None for an absent sheet, and on a row that fails (with
    // `error` naming the row).
    static std::optional<std::vector<LocalizationConfig>> makeFromWorkSheet(const ExcelWorksheet* worksheet,
                                                                            int column,
                                                                            std::string* error = nullptr);

    ENGINE_FIELDS(NormalFont, Fonts, config_zh_cn, config_zh_hk, config_en, config_korean, config_ja)
};
