// Builds and trims the texts that name assets and screens: "Prefabs/UI/UI_ChoiceProp" less
// "Prefabs/UI/" is the screen's name; a folder spelled together with ids is an icon's path.
#pragma once

#include <string>
#include <string_view>

#include "core/LogMgr.h"

class IRP_Utils {
public:
    // str without every occurrence of parten (exact); unchanged for an empty parten.
    static std::string Except(std::string_view str, std::string_view parten);
    // str followed by each piece's text in order (numbers in their .NET text); absent pieces
    // (null texts, empty optionals) add nothing.
    template <class... Pieces>
    static std::string Spell(std::string_view str, const Pieces&... pieces) {
        std::string out(str);
        ((out += Fennick::LogMgr::ValueText(pieces)), ...);
        return out;
    }
    // Whether the last character is a digit 0 to 9; false for an empty text.
    static bool EndWithNumber(std::string_view str);
    // str without its trailing digits.
    static std::string RemoveEndNumber(std::string_view str);
};
