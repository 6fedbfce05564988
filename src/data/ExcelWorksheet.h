// One worksheet of a workbook read into memory: cell texts by row and column, both from 1.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

class ExcelWorksheet {
public:
    explicit ExcelWorksheet(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    // The cell's text: strings as written, numbers in their default .NET double text, booleans
    // "True"/"False"; empty for a cell that holds nothing.
    const std::string& Cell(int row, int col) const;
    bool HasValue(int row, int col) const { return !Cell(row, col).empty(); }
    // The cell as a number; none when it is empty or not a number (an integer cell must hold a
    // whole number within 32 bits).
    std::optional<int> IntCell(int row, int col) const;
    std::optional<double> DoubleCell(int row, int col) const;
    // The last row and column holding a cell (the sheet's dimension end); 0 for an empty sheet.
    int LastRow() const { return lastRow_; }
    int LastColumn() const { return lastCol_; }
    // The last row of a table starting at firstRow: the sheet's last row, or the row before the
    // first one whose first cell is empty or 0.
    int LastDataRow(int firstRow) const {
        int row = firstRow;
        for (; row <= lastRow_; ++row) {
            const std::string& first = Cell(row, 1);
            if (first.empty() || first == "0") break;
        }
        return row - 1;
    }

    void SetCell(int row, int col, std::string text);

private:
    static uint64_t Key(int row, int col) {
        return (static_cast<uint64_t>(static_cast<uint32_t>(row)) << 32) | static_cast<uint32_t>(col);
    }

    std::string name_;
    std::unordered_map<uint64_t, std::string> cells_;
    int lastRow_ = 0;
    int lastCol_ = 0;
};
