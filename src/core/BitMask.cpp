/*
 * Reads, changes and serialises flags packed into a vector of words that grows on demand. An index
 * splits into a word (index / 32) and a bit (index % 32), and both accessors share that mapping.
 * ToString and the text overload of From share another: the position of a piece between colons is
 * its word number.
 */
#include "core/BitMask.h"

#include <charconv>
#include <cstdio>

#include "engine/base/Debug.h"

namespace {

bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsWhite(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsWhite(s.back())) s.remove_suffix(1);
    return s;
}

bool ParseWord(std::string_view piece, uint32_t& word) {
    piece = Trim(piece);
    if (piece.empty()) return false;
    // Base 16 here takes bare digits in either case. More than eight significant digits overflow
    // the word, fail and leave the caller's value untouched.
    auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), word, 16);
    return ec == std::errc() && end == piece.data() + piece.size();
}

}  // namespace

bool BitMask::GetMaskValue(int index) const {
    // Tested before dividing, since -1 / 32 truncates to word 0 and -1 % 32 would be a negative
    // shift.
    if (index < 0) return false;
    size_t word = static_cast<size_t>(index / BIT_LENGTH);
    if (word >= maskList.size()) return false;
    return (maskList[word] >> (index % BIT_LENGTH)) & 1u;
}

void BitMask::SetMaskValue(int index, bool value) {
    if (index < 0) {
        engine::Debug::LogError("BitMask: negative flag index " + std::to_string(index) + " ignored");
        return;
    }
    int word = index / BIT_LENGTH;
    int bit = index % BIT_LENGTH;
    engine::Debug::Log("u_idx = " + std::to_string(word) + ",m_idx = " + std::to_string(bit));
    if (static_cast<size_t>(word) >= maskList.size()) {
        // An absent flag already reads as false, so clearing it needs no storage and the saved
        // text stays short.
        if (!value) return;
        maskList.resize(static_cast<size_t>(word) + 1, 0u);
    }
    if (value)
        maskList[word] |= 1u << bit;
    else
        maskList[word] &= ~(1u << bit);
}

std::string BitMask::ToString() const {
    std::string text;
    // Eight hexadecimal digits and the terminator.
    char buf[9];
    for (size_t i = 0; i < maskList.size(); ++i) {
        if (i) text += ':';
        // Unpadded, yet a zero word still prints "0" and so holds its place between the colons.
        std::snprintf(buf, sizeof buf, "%X", static_cast<unsigned>(maskList[i]));
        text += buf;
    }
    return text;
}

std::vector<int> BitMask::GetTrueIndexList() const {
    std::vector<int> indices;
    for (size_t w = 0; w < maskList.size(); ++w) {
        int first = static_cast<int>(w) * BIT_LENGTH;
        for (int b = 0; b < BIT_LENGTH; ++b)
            if (maskList[w] == FULL_BIT || ((maskList[w] >> b) & 1u)) indices.push_back(first + b);
    }
    return indices;
}

BitMask BitMask::From(std::span<const uint32_t> words) {
    BitMask mask;
    mask.maskList.assign(words.begin(), words.end());
    return mask;
}

BitMask BitMask::From(std::string_view data) {
    BitMask mask;
    // Without this return the empty text would yield one zero word and a warning.
    if (data.empty()) return mask;
    size_t start = 0;
    // Each colon ends a word even when nothing precedes it: "1::2" gives the words 1, 0 and 2, so
    // flag 65 stays flag 65.
    while (true) {
        size_t colon = data.find(':', start);
        std::string_view piece = data.substr(start, colon == std::string_view::npos ? colon : colon - start);
        uint32_t word = 0;
        if (!ParseWord(piece, word))
            engine::Debug::LogWarning("BitMask: word \"" + std::string(piece) +
                                      "\" is not hexadecimal, read as 0");
        mask.maskList.push_back(word);
        if (colon == std::string_view::npos) break;
        start = colon + 1;
    }
    return mask;
}
