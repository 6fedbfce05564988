// Reading the comma-separated design tables under "Config/": lines at line feeds, carriage
// returns dropped, cells at every comma, no quoting, no trimming.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class CSVUtils {
public:
    static constexpr const char* CSVDir = "Config/";

    // The rows of the text asset "Config/" + path from raw line `beginParseRow` on (callers pass
    // 2: every table opens with two header lines). Empty lines are skipped; the emptiness test
    // comes before the carriage returns are dropped, so a line of only "\r" is one empty cell.
    // A missing asset logs an error and gives no rows.
    static std::vector<std::vector<std::string>> ParseCSV(std::string_view path, int beginParseRow);

    // The same over a text already in hand.
    static std::vector<std::vector<std::string>> ParseText(std::string_view text, int beginParseRow);

    // The values of a list cell split at `separator`; empty pieces are skipped, a piece that does
    // not convert is logged and skipped. T is int, float, double or std::string.
    template <class T>
    static std::vector<T> GetDataArray(std::string_view dataStr, char separator);

private:
    static bool Convert(std::string_view piece, int& out);
    static bool Convert(std::string_view piece, float& out);
    static bool Convert(std::string_view piece, double& out);
    static bool Convert(std::string_view piece, std::string& out);
    static const char* TypeName(int*) { return "Int32"; }
    static const char* TypeName(float*) { return "Single"; }
    static const char* TypeName(double*) { return "Double"; }
    static const char* TypeName(std::string*) { return "String"; }
    static void LogConvertFailure(const char* typeName, std::string_view piece);
    static std::string WithoutCarriageReturns(std::string_view text);
};

template <class T>
std::vector<T> CSVUtils::GetDataArray(std::string_view dataStr, char separator) {
    std::vector<T> out;
    size_t start = 0;
    while (start <= dataStr.size()) {
        size_t end = dataStr.find(separator, start);
        if (end == std::string_view::npos) end = dataStr.size();
        std::string_view piece = dataStr.substr(start, end - start);
        if (!piece.empty()) {
            std::string clean = WithoutCarriageReturns(piece);
            T value{};
            if (Convert(clean, value))
                out.push_back(std::move(value));
            else
                LogConvertFailure(TypeName(static_cast<T*>(nullptr)), clean);
        }
        start = end + 1;
    }
    return out;
}
