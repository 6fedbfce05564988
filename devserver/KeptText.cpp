#include "devserver/KeptText.h"

#include <algorithm>

#include "engine/base/Utf16.h"

namespace devserver {
namespace {

// Controls and the characters that turn the direction of what follows (U+202E and its kin), so
// a kept text can neither ring, move the cursor nor reverse the rest of a row it is shown in.
bool IsRefused(char32_t cp) {
    if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) return true;
    if (cp == 0x061C || cp == 0x200E || cp == 0x200F) return true;
    if (cp >= 0x202A && cp <= 0x202E) return true;
    return cp >= 0x2066 && cp <= 0x2069;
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
    const std::u32string points = engine::utf16::ToCodepoints(text);
    return std::none_of(points.begin(), points.end(), IsRefused);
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
