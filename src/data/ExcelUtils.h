// The design workbooks "Documents/{0}.xlsx" (relative to the working directory) for the editor
// importers: each workbook is opened once and kept for the life of the instance.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/Singleton.h"
#include "data/ExcelPackage.h"

class AvatarFrameConfig;

class ExcelUtils : public Singleton<ExcelUtils> {
public:
    static constexpr const char* _Document = "Documents/{0}.xlsx";

    // The worksheet `sheet` of workbook `excel`; none with a warning when the file is missing,
    // none when the sheet is, none with an error line when the workbook does not read.
    std::shared_ptr<ExcelWorksheet> LoadWorksheet(const std::string& excel, const std::string& sheet);
    // Editor import of the avatar-frame table from workbook "AvatarFrame", sheet "AvatarFrame":
    // rows from 3, columns id, name, path, gainWay, group, condition, up to the last used row or
    // the first row whose id is 0 or empty. False (the table untouched) without the sheet.
    bool LoadAvatarFrame(AvatarFrameConfig& config);
    // The cached workbook, or none.
    std::shared_ptr<ExcelPackage> GetExcelPackage(const std::string& excel) const;

private:
    std::map<std::string, std::shared_ptr<ExcelPackage>> _excelPackages;
};
