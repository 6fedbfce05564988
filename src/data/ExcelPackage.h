// A workbook file (.xlsx: a zip archive of XML parts) opened and read whole: its worksheets by
// name with their cell texts. Formulas give their cached values; styles are ignored.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/ExcelWorksheet.h"

class ExcelPackage {
public:
    // The workbook at `path`; null with the reason in `error` when it cannot be read.
    static std::shared_ptr<ExcelPackage> Open(const std::string& path, std::string& error);

    // The worksheet named `name` (exact), or null.
    std::shared_ptr<ExcelWorksheet> Worksheet(const std::string& name) const;
    const std::vector<std::shared_ptr<ExcelWorksheet>>& Worksheets() const { return sheets_; }

private:
    std::vector<std::shared_ptr<ExcelWorksheet>> sheets_;
};
