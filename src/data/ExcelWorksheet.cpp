/*
 * Keeps cell texts in a hash map under a packed row-and-column key and turns them into numbers on
 * request. IntCell builds on DoubleCell and that on Cell, so an absent cell passes through as
 * empty text and then as none.
 */
#include "data/ExcelWorksheet.h"

#include <cmath>
#include <limits>

#include "engine/base/NetFormat.h"

const std::string& ExcelWorksheet::Cell(int row, int col) const {
    // Static, so the reference returned for an absent cell outlives the call.
    static const std::string empty;
    auto it = cells_.find(Key(row, col));
    return it == cells_.end() ? empty : it->second;
}

void ExcelWorksheet::SetCell(int row, int col, std::string text) {
    if (row < 1 || col < 1) return;
    // An empty text extends the used range too, and the range never shrinks.
    if (row > lastRow_) lastRow_ = row;
    if (col > lastCol_) lastCol_ = col;
    cells_[Key(row, col)] = std::move(text);
}

std::optional<double> ExcelWorksheet::DoubleCell(int row, int col) const {
    double d = 0;
    const std::string& text = Cell(row, col);
    if (text.empty() || !engine::NetFormat::TryParseDouble(text, d)) return std::nullopt;
    return d;
}

std::optional<int> ExcelWorksheet::IntCell(int row, int col) const {
    std::optional<double> d = DoubleCell(row, col);
    // "3.0" gives 3 and "3.5" none. The range test must come before the cast, which is undefined
    // for values outside int.
    if (!d || std::trunc(*d) != *d || *d < std::numeric_limits<int>::min() ||
        *d > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*d);
}
