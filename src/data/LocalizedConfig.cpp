/*
 * Imports the word lists of five languages from one worksheet. ReadLocalConfig calls
 * makeFromWorkSheet once per language, collects the results aside, and moves them into the asset
 * only after all five reads have passed.
 */
#include "data/LocalizedConfig.h"

#include "core/LogMgr.h"
#include "data/ExcelUtils.h"
#include "data/ExcelWorksheet.h"
#include "engine/base/JsonReflect.h"
#include "engine/base/NetFormat.h"
#include "engine/core/Resources.h"

ENGINE_REGISTER_ASSET(LocalizedConfig);

std::optional<std::vector<LocalizationConfig>> LocalizedConfig::makeFromWorkSheet(
    const ExcelWorksheet* worksheet, int column, std::string* error) {
    if (!worksheet) return std::nullopt;
    std::vector<LocalizationConfig> list;
    for (int row = 3; row <= worksheet->LastRow(); ++row) {
        const std::string& id = worksheet->Cell(row, 1);
        // Ends the list here, even if rows further down are filled.
        if (id.empty()) break;
        int fontSize = -1;
        // An empty size cell leaves -1, while a filled one that is not an integer rejects the
        // whole list.
        if (worksheet->HasValue(row, column + 1)) {
            std::optional<int> size = worksheet->IntCell(row, column + 1);
            if (!size) {
                std::string message = engine::NetFormat::Format(
                    "第{0}行出现问题\n{1}", row,
                    "font size is not an integer: " + worksheet->Cell(row, column + 1));
                Fennick::LogMgr::LogError(message);
                if (error) *error = message;
                return std::nullopt;
            }
            fontSize = *size;
        }
        list.push_back({id, worksheet->Cell(row, column), fontSize});
    }
    return list;
}

bool LocalizedConfig::ReadLocalConfig() {
    auto sheet = ExcelUtils::Instance()->LoadWorksheet("Localization", "a01");
    // The order must match the sheet: index i reads words from column 2 + 2 * i, so config_en at
    // index 2 takes words from column 6 and sizes from column 7.
    std::vector<LocalizationConfig>* lists[] = {&config_zh_cn, &config_zh_hk, &config_en, &config_korean,
                                                &config_ja};
    std::vector<std::vector<LocalizationConfig>> read;
    for (int i = 0; i < 5; ++i) {
        std::string error;
        auto list = makeFromWorkSheet(sheet.get(), 2 + 2 * i, &error);
        // Only a failed row fills the error text; an absent sheet leaves it empty and counts as an
        // empty list.
        if (!list && !error.empty()) return false;
        read.push_back(list ? std::move(*list) : std::vector<LocalizationConfig>{});
    }
    for (int i = 0; i < 5; ++i) *lists[i] = std::move(read[static_cast<size_t>(i)]);
    return true;
}
