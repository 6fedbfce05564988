// The one check for texts a route keeps: names, avatars, frames and show-card texts that other
// players are shown, and every other text kept beside an account or a shared board. A name follows
// the rename rule (at most 15 UTF-16 units, as the client counts them); every kept text is valid
// UTF-8 without control, bidirectional-override, separator or invisible characters, and bounded
// in bytes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace devserver {

class KeptText {
public:
    static constexpr std::size_t kNameUnits = 15;        ///< UTF-16 code units of a shown name
    static constexpr std::size_t kTextBytes = 256;       ///< an avatar, a frame, any other kept text
    static constexpr std::size_t kShowCardBytes = 1024;  ///< the showcase's JSON text of its slots
    // An army JSON (an arena `detail`, a friend's defence camp). The largest army the game uploads,
    // every soldier of the cap at the longest id, position and numbers and each a hero with twice
    // a hero's skills, is 19,479 bytes (measured by the arena's client test); this leaves room
    // for the format to grow, and keeps a ranking of 20 seats under 700 KB.
    static constexpr std::size_t kArmyBytes = 32 * 1024;
    static constexpr std::size_t kScoreBytes = 64;  ///< a big-number score text, "mantissa[e exponent]"

    // Whether a text may be kept and shown to others: valid UTF-8, at most `maxBytes`, no control
    // (C0, DEL, C1), bidirectional formatting, line or paragraph separator, zero-width space,
    // word joiner or byte-order mark; a zero-width joiner only between two other characters.
    static bool IsText(std::string_view text, std::size_t maxBytes = kTextBytes);
    // A name others see: a kept text of at most kNameUnits UTF-16 units (empty allowed).
    static bool IsName(std::string_view text);

    // The member `key` of a body as a kept text or name: "" when absent or null, nullopt when it is
    // no text or fails its rule.
    static std::optional<std::string> Text(const nlohmann::ordered_json& data, const char* key,
                                           std::size_t maxBytes = kTextBytes);
    static std::optional<std::string> Name(const nlohmann::ordered_json& data, const char* key);
};

}  // namespace devserver
