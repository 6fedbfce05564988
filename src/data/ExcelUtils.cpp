/*
 * Reads sheets of the design workbooks and fills the avatar-frame table from one of them.
 * LoadWorksheet asks _excelPackages first and goes to the disk only for a workbook not yet kept
 * there, so a workbook changed on disk after its first read still gives the old cells.
 * LoadAvatarFrame gets its sheet the same way.
 */
#include "data/ExcelUtils.h"

#include <filesystem>

#include "core/LogMgr.h"
#include "engine/base/Debug.h"
#include "engine/base/NetFormat.h"
#include "hub/AvatarFrameConfig.h"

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
    // Stored only after a successful open: the lookup above dereferences what it finds, so no null
    // may enter the map. A failed open leaves no entry and the next call tries the disk again.
    _excelPackages[excel] = package;
    return package->Worksheet(sheet);
}

std::shared_ptr<ExcelPackage> ExcelUtils::GetExcelPackage(const std::string& excel) const {
    auto it = _excelPackages.find(excel);
    return it == _excelPackages.end() ? nullptr : it->second;
}

bool ExcelUtils::LoadAvatarFrame(AvatarFrameConfig& config) {
    std::shared_ptr<ExcelWorksheet> sheet = LoadWorksheet("AvatarFrame", "AvatarFrame");
    if (!sheet) {
        Fennick::LogMgr::LogError("LoadAvatarFrame: no sheet AvatarFrame");
        return false;
    }
    constexpr int kFirstRow = 3;
    std::vector<AvatarFrame> rows;
    for (int r = kFirstRow, last = sheet->LastDataRow(kFirstRow); r <= last; ++r) {
        AvatarFrame frame;
        frame.id = sheet->IntCell(r, 1).value_or(0);
        // LastDataRow stops only at an empty or "0" first cell. An id such as "1.5" gets past it,
        // reads as no integer, becomes 0 and ends the import here.
        if (frame.id == 0) break;
        frame.name = sheet->Cell(r, 2);
        frame.path = sheet->Cell(r, 3);
        frame.gainWay = sheet->Cell(r, 4);
        frame.group = sheet->Cell(r, 5);
        frame.condition = sheet->IntCell(r, 6).value_or(0);
        rows.push_back(std::move(frame));
    }
    // Replaces the whole table. With nothing in row 3, last is 2, the loop never runs and the
    // table ends up empty with a true result.
    config.AvatarFrames = std::move(rows);
    return true;
}
