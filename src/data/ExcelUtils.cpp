#include "data/ExcelUtils.h"

#include <filesystem>

#include "engine/base/Debug.h"
#include "engine/base/NetFormat.h"

std::shared_ptr<ExcelWorksheet> ExcelUtils::LoadWorksheet(const std::string& excel,
                                                          const std::string& sheet) {
    engine::Debug::Log("读取 " + excel + "/" + sheet);
    if (auto it = _excelPackages.find(excel); it != _excelPackages.end()) return it->second->Worksheet(sheet);

    std::string path = engine::NetFormat::Format(_Document, excel);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        engine::Debug::LogWarning("找不到Excel 文件");
        return nullptr;
    }
    std::string error;
    auto package = ExcelPackage::Open(path, error);
    if (!package) {
        engine::Debug::LogError("读取 " + excel + "/" + sheet + " 失败: " + error);
        return nullptr;
    }
    _excelPackages[excel] = package;
    return package->Worksheet(sheet);
}

std::shared_ptr<ExcelPackage> ExcelUtils::GetExcelPackage(const std::string& excel) const {
    auto it = _excelPackages.find(excel);
    return it == _excelPackages.end() ? nullptr : it->second;
}
