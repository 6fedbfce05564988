#include "devserver/KeptText.h"

#include "engine/base/Utf16.h"

namespace devserver {
namespace {

// Controls, the characters that turn the direction of what follows (U+202E and its kin), line and
// paragraph separators, and the invisible ones (zero-width space, word joiner, byte-order mark),
// so a kept text can neither ring, move the cursor, break or reverse the row it is shown in, nor
// look empty or like another name.
bool IsRefused(char32_t cp) {
    if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) return true;
    if (cp == 0x061C || cp == 0x180E || cp == 0x200B || cp == 0x200E || cp == 0x200F) return true;
    if (cp == 0x2028 || cp == 0x2029 || cp == 0xFEFF) return true;
    if (cp >= 0x202A && cp <= 0x202E) return true;
    if (cp >= 0x2060 && cp <= 0x2064) return true;
    return cp >= 0x2066 && cp <= 0x2069;
}

// The zero-width joiners (U+200C, U+200D) that emoji sequences and several scripts need: only
// between two characters of their own, never at an end or beside another joiner.
bool IsJoiner(char32_t cp) {
    return cp == 0x200C || cp == 0x200D;
}

bool AllShown(const std::u32string& points) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (IsRefused(points[i])) return false;
        if (IsJoiner(points[i]) &&
            (i == 0 || i + 1 == points.size() || IsJoiner(points[i - 1]) || IsJoiner(points[i + 1])))
            return false;
    }
    return true;
}

std::optional<std::string> Member(const nlohmann::ordered_json& data, const char* key) {
    auto it = data.find(key);
    if (it == data.end() || it->is_null()) return std::string();
    if (!it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

}  // namespace

bool KeptText::IsText(std::string_view text, std::size_t maxBytes) {
    if (text.size() > maxBytes) return false;
    const std::u16string units = engine::utf16::ToUtf16(text);
    if (engine::utf16::ToUtf8(units) != text) return false;  // not valid UTF-8
    return AllShown(engine::utf16::ToCodepoints(text));
}

bool KeptText::IsName(std::string_view text) {
    return IsText(text) && engine::utf16::Length(text) <= kNameUnits;
}

std::optional<std::string> KeptText::Text(const nlohmann::ordered_json& data, const char* key,
                                          std::size_t maxBytes) {
    std::optional<std::string> text = Member(data, key);
    if (!text || !IsText(*text, maxBytes)) return std::nullopt;
    return text;
}

std::optional<std::string> KeptText::Name(const nlohmann::ordered_json& data, const char* key) {
    std::optional<std::string> text = Member(data, key);
    if (!text || !IsName(*text)) return std::nullopt;
    return text;
}

}  // namespace devserver
