/*
 * Makes, prints and reads 16-byte identifiers. Bytes are kept in text order, so printing and
 * parsing both walk them from first to last, two hex digits each, with hyphens before bytes 4, 6,
 * 8 and 10. Parse wraps TryParse and depends on it leaving its result alone on failure. New values
 * draw on the system's random source and throw if there is none.
 */
#include "engine/base/Guid.h"

#include <sys/random.h>

#include <cerrno>
#include <cstdio>
#include <stdexcept>

#include "engine/base/Ascii.h"
#include "engine/base/Debug.h"

namespace engine {
namespace {

constexpr char kHex[] = "0123456789abcdef";

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void fillRandom(uint8_t* out, size_t size) {
    size_t got = 0;
    while (got < size) {
        // getrandom may return fewer bytes than asked or be interrupted by a signal, so the loop
        // goes on from `got`; the fallback below fills just what is still missing.
        const ssize_t n = getrandom(out + got, size - got, 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            // Old kernels lack getrandom; never fall back to a guessable generator.
            std::FILE* f = std::fopen("/dev/urandom", "rb");
            const bool ok = f && std::fread(out + got, 1, size - got, f) == size - got;
            if (f) std::fclose(f);
            if (!ok) throw std::runtime_error("Guid: the system random generator is unavailable");
            return;
        }
        got += static_cast<size_t>(n);
    }
}

}  // namespace

Guid Guid::NewGuid() {
    std::array<uint8_t, 16> b;
    fillRandom(b.data(), b.size());
    // Fixed bits replace six random ones: a byte 6 of 0xAB becomes 0x4B and a byte 8 of 0xFF
    // becomes 0xBF, which leaves 122 random bits.
    b[6] = static_cast<uint8_t>((b[6] & 0x0F) | 0x40);  // version 4
    b[8] = static_cast<uint8_t>((b[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return Guid(b);
}

std::string Guid::ToString(std::string_view format) const {
    const bool digitsOnly = format == "N" || format == "n";
    if (!digitsOnly && !format.empty() && format != "D" && format != "d")
        Debug::LogError("Guid: unsupported format \"" + std::string(format) + "\"");
    std::string out;
    out.reserve(36);
    for (size_t i = 0; i < bytes_.size(); ++i) {
        if (!digitsOnly && (i == 4 || i == 6 || i == 8 || i == 10)) out += '-';
        out += kHex[bytes_[i] >> 4];
        out += kHex[bytes_[i] & 0x0F];
    }
    return out;
}

bool Guid::TryParse(std::string_view text, Guid& result) {
    text = TrimAsciiWhite(text);
    // Wrappers come off only at length 38, so 32 bare digits in braces (34 characters) are
    // refused.
    if (text.size() == 38 &&
        ((text.front() == '{' && text.back() == '}') || (text.front() == '(' && text.back() == ')')))
        text = text.substr(1, 36);
    const bool hyphens = text.size() == 36;
    // This check bounds the reads below: 32 digits, plus four hyphens in the long form, end
    // exactly at the end of the text.
    if (!hyphens && text.size() != 32) return false;
    std::array<uint8_t, 16> b{};
    size_t at = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        if (hyphens && (i == 4 || i == 6 || i == 8 || i == 10) && text[at++] != '-') return false;
        const int hi = hexValue(text[at++]);
        const int lo = hexValue(text[at++]);
        if (hi < 0 || lo < 0) return false;
        b[i] = static_cast<uint8_t>(hi << 4 | lo);
    }
    result = Guid(b);
    return true;
}

Guid Guid::Parse(std::string_view text) {
    Guid g;
    if (!TryParse(text, g)) Debug::LogError("Guid: malformed text \"" + std::string(text) + "\"");
    return g;
}

}  // namespace engine
