/*
 * Builds the whole file in memory as one zero-filled string and writes a 44-byte header over its
 * start; the bytes left untouched are the silence.
 */
#include "support/SilentWav.h"

#include <cstdint>
#include <cstring>

namespace testsupport {

std::string SilentWav(double seconds, int rate, int channels) {
    uint32_t frames = static_cast<uint32_t>(rate * seconds);
    // Two bytes a sample: 0.5 s at 22050 Hz in mono is 11025 frames, so 22050 data bytes.
    uint32_t data = frames * channels * 2;
    std::string b(44 + data, '\0');
    auto u32 = [&](size_t at, uint32_t v) { std::memcpy(&b[at], &v, 4); };
    auto u16 = [&](size_t at, uint16_t v) { std::memcpy(&b[at], &v, 2); };
    std::memcpy(&b[0], "RIFF", 4);
    u32(4, 36 + data);
    std::memcpy(&b[8], "WAVEfmt ", 8);
    u32(16, 16);
    u16(20, 1);
    u16(22, static_cast<uint16_t>(channels));
    u32(24, rate);
    u32(28, rate * channels * 2);
    u16(32, static_cast<uint16_t>(channels * 2));
    u16(34, 16);
    std::memcpy(&b[36], "data", 4);
    u32(40, data);
    return b;
}

}  // namespace testsupport
