/*
 * Splits design tables into rows of text cells and converts single cells to typed values. ParseCSV
 * fetches the asset and passes its text to ParseText, which cuts lines and then cells. The Convert
 * overloads serve GetDataArray, which picks one by its element type and logs the pieces they
 * refuse. No state is kept between calls.
 */
#include "data/CSVUtils.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/base/Debug.h"
#include "engine/base/NetFormat.h"
#include "engine/core/Resources.h"

std::vector<std::vector<std::string>> CSVUtils::ParseCSV(std::string_view path, int beginParseRow) {
    std::string full = std::string(CSVDir) + std::string(path);
    auto asset = engine::Resources::Load<engine::TextAsset>(full);
    if (!asset) {
        engine::Debug::LogError("CSV文件不存在：" + full);
        return {};
    }
    return ParseText(asset->text(), beginParseRow);
}

std::vector<std::vector<std::string>> CSVUtils::ParseText(std::string_view text, int beginParseRow) {
    std::vector<std::vector<std::string>> rows;
    int lineNo = 0;
    size_t start = 0;
    // Text after the last line feed still counts as a line. When no line feed is left, end is the
    // text's size and start moves one past it, which ends the loop.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (lineNo >= beginParseRow && !line.empty()) {
            std::vector<std::string> cells;
            // Cells are one more than commas: "a,,b" has two commas and gives "a", "" and "b".
            // Empty cells are kept so that column numbers hold.
            cells.reserve(static_cast<size_t>(std::count(line.begin(), line.end(), ',')) + 1);
            size_t cellStart = 0;
            while (true) {
                size_t comma = line.find(',', cellStart);
                size_t cellEnd = comma == std::string_view::npos ? line.size() : comma;
                cells.push_back(WithoutCarriageReturns(line.substr(cellStart, cellEnd - cellStart)));
                if (comma == std::string_view::npos) break;
                cellStart = comma + 1;
            }
            rows.push_back(std::move(cells));
        }
        // Counts empty and header lines too, so beginParseRow refers to raw lines of the text, not
        // to rows returned.
        ++lineNo;
        start = end + 1;
    }
    return rows;
}

std::string CSVUtils::WithoutCarriageReturns(std::string_view text) {
    if (text.find('\r') == std::string_view::npos) return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '\r') out.push_back(c);
    return out;
}

bool CSVUtils::Convert(std::string_view piece, int& out) {
    int64_t v = 0;
    if (!engine::NetFormat::TryParseInt(piece, v)) return false;
    // Parsing in 64 bits lets a value such as 3000000000 be refused here instead of wrapping in
    // the cast. On failure out keeps its old value.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(v);
    return true;
}

bool CSVUtils::Convert(std::string_view piece, float& out) {
    double d = 0;
    if (!engine::NetFormat::TryParseDouble(piece, d)) return false;
    // The range is tested while the value is still a double, since narrowing one beyond float's
    // range is undefined; 1e39 and the infinities are refused.
    if (d > std::numeric_limits<float>::max() || d < -std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
    return true;
}

bool CSVUtils::Convert(std::string_view piece, double& out) {
    return engine::NetFormat::TryParseDouble(piece, out);
}

// Text always converts, so a list of strings never logs a failure.
bool CSVUtils::Convert(std::string_view piece, std::string& out) {
    out = std::string(piece);
    return true;
}

void CSVUtils::LogConvertFailure(const char* typeName, std::string_view piece) {
    engine::Debug::LogError(engine::NetFormat::Format("string类型转{0}失败：{1}", typeName, piece));
}
