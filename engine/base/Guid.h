// 128-bit identifiers in .NET's text forms; new ones are random (version 4) from the system's
// cryptographic generator.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Guid {
public:
    static const Guid Empty;

    constexpr Guid() = default;
    // The 16 bytes in the order the text shows them.
    constexpr explicit Guid(const std::array<uint8_t, 16>& bytes) : bytes_(bytes) {}

    static Guid NewGuid();

    // "D" (or empty): 8-4-4-4-12 lower-case hex digits with hyphens, 36 characters;
    // "N": the 32 digits alone. Any other format logs an error and gives the "D" form.
    std::string ToString(std::string_view format = "D") const;

    // Reads the "D" and "N" forms and "D" in braces or parentheses, hex digits in either case,
    // with surrounding white space.
    static bool TryParse(std::string_view text, Guid& result);
    // As TryParse; malformed text logs an error and gives Empty.
    static Guid Parse(std::string_view text);

    constexpr const std::array<uint8_t, 16>& Bytes() const { return bytes_; }

    constexpr auto operator<=>(const Guid&) const = default;

private:
    std::array<uint8_t, 16> bytes_{};
};

inline constexpr Guid Guid::Empty{};

}  // namespace engine
