/*
 * Removes substrings and trailing digits from names, returning new strings that do not refer to
 * the caller's buffer.
 */
#include "core/IRP_Utils.h"

#include "core/MyExtensions.h"

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::string IRP_Utils::Except(std::string_view str, std::string_view parten) {
    return Fennick::MyExtensions::DeleteString(str, parten);
}

bool IRP_Utils::EndWithNumber(std::string_view str) {
    return !str.empty() && IsDigit(str.back());
}

std::string IRP_Utils::RemoveEndNumber(std::string_view str) {
    // end counts the characters kept: "Icon12" goes 6, 5, 4 and yields "Icon", while "123" reaches
    // 0 and yields an empty text.
    size_t end = str.size();
    while (end > 0 && IsDigit(str[end - 1])) --end;
    return std::string(str.substr(0, end));
}
