/*
 * Forwards typed reads and writes to one backend held for the whole process, adding a write freeze
 * and the splitting of long strings. SetString stores a long value as numbered chunks and puts a
 * marker with their count under the key itself. GetString and DeleteKey read that marker to find
 * the chunks again. The backend and the freeze flag are function-local statics, so both exist from
 * their first use.
 */
#include "core/PlayerPrefsExtend.h"

#include <cstdlib>
#include <string_view>

#include "core/CommonPlayerPrefsExtendImpl.h"
#include "engine/base/Debug.h"
#include "engine/base/Utf16.h"

namespace {

std::unique_ptr<IPlayerPrefs>& backend() {
    static std::unique_ptr<IPlayerPrefs> b;
    return b;
}

bool& frozen() {
    static bool f = false;
    return f;
}

// A chunk boundary can fall between the two halves of a surrogate pair. Chunks are written with
// such a lone half encoded as its own three-byte sequence, and the joined value is mended back
// into the original four-byte character, so joining the chunks gives the value back exactly.
std::string EncodeChunk(std::u16string_view units) {
    std::string out;
    out.reserve(units.size() * 2);
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t c = units[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            // A pair that lies whole inside the chunk becomes one character: D83D DE00 gives
            // 0x10000 + 0xF400 + 0x200 = 0x1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        }
        engine::utf16::AppendUtf8(out, c);
    }
    return out;
}

// Joins a high-half sequence followed by a low-half sequence into one four-byte character.
std::string MendSurrogates(std::string s) {
    // 0xED leads the three-byte form of every surrogate half, so a text without that byte has
    // nothing to mend and is returned unchanged.
    if (s.find('\xED') == std::string::npos) return s;
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        auto u = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
        // After 0xED, a second byte A0 to AF means a high half and B0 to BF a low half. Six bytes
        // must remain, or the reads would pass the end.
        if (i + 6 <= s.size() && u(i) == 0xED && u(i + 1) >= 0xA0 && u(i + 1) <= 0xAF && u(i + 3) == 0xED &&
            u(i + 4) >= 0xB0 && u(i + 4) <= 0xBF) {
            // The bytes ED A0 BD give D83D and ED B8 80 give DE00, which join to 0x1F600.
            char32_t hi = 0xD000 | ((u(i + 1) & 0x3F) << 6) | (u(i + 2) & 0x3F);
            char32_t lo = 0xD000 | ((u(i + 4) & 0x3F) << 6) | (u(i + 5) & 0x3F);
            engine::utf16::AppendUtf8(out, 0x10000 + ((hi - 0xD800) << 10) + (lo - 0xDC00));
            i += 6;
        } else {
            out += s[i++];
        }
    }
    return out;
}

}  // namespace

IPlayerPrefs& PlayerPrefsExtend::Backend() {
    // The engine backend is made only when none is set, so a backend given to SetBackend before
    // first use prevents its creation, and setting null brings it back on the next call.
    if (!backend()) backend() = std::make_unique<CommonPlayerPrefsExtendImpl>();
    return *backend();
}

void PlayerPrefsExtend::SetBackend(std::unique_ptr<IPlayerPrefs> b) {
    backend() = std::move(b);
}

void PlayerPrefsExtend::ResetForTests() {
    backend().reset();
    frozen() = false;
}

bool PlayerPrefsExtend::isNotSetData() {
    return frozen();
}

void PlayerPrefsExtend::SetIsNotSetData(bool flag) {
    // The flag stops the setters and Save. Reads, DeleteKey and DeleteAll still reach the backend.
    frozen() = flag;
    engine::Debug::LogWarning(std::string("SetIsNotSetData: ") + (flag ? "True" : "False"));
}

void PlayerPrefsExtend::SetInt(const std::string& key, int32_t value) {
    if (!frozen()) Backend().SetInt(key, value);
}
int32_t PlayerPrefsExtend::GetInt(const std::string& key, int32_t defaultValue) {
    return Backend().GetInt(key, defaultValue);
}
void PlayerPrefsExtend::SetFloat(const std::string& key, float value) {
    if (!frozen()) Backend().SetFloat(key, value);
}
float PlayerPrefsExtend::GetFloat(const std::string& key, float defaultValue) {
    return Backend().GetFloat(key, defaultValue);
}
bool PlayerPrefsExtend::HasKey(const std::string& key) {
    return Backend().HasKey(key);
}

void PlayerPrefsExtend::Save() {
    if (!frozen()) Backend().Save();
}

void PlayerPrefsExtend::DeleteAll(bool autoReset) {
    // Writes are frozen before the wipe. Without autoReset they stay frozen afterwards, so values
    // still held in memory cannot refill the emptied store until the flag is lifted.
    frozen() = true;
    Backend().DeleteAll(autoReset);
    if (autoReset) frozen() = false;
}

void PlayerPrefsExtend::OldSetString(const std::string& key, const std::string& value) {
    if (!frozen()) Backend().SetString(key, value);
}
std::string PlayerPrefsExtend::OldGetString(const std::string& key, const std::string& defaultValue) {
    return Backend().GetString(key, defaultValue);
}
void PlayerPrefsExtend::OldDeleteKey(const std::string& key) {
    Backend().DeleteKey(key);
}

std::string PlayerPrefsExtend::ChunkKey(size_t index, const std::string& key) {
    // The index stands before the key: chunk 0 of "save" is stored under "[PPEsplit]0save".
    return std::string(strKeyStartStr) + std::to_string(index) + key;
}

long PlayerPrefsExtend::MarkerCount(const std::string& value) {
    constexpr size_t markerLen = std::char_traits<char>::length(strKeyStartStr);
    if (value.empty() || value.compare(0, markerLen, strKeyStartStr) != 0) return -1;
    std::string digits = value.substr(markerLen);
    char* end = nullptr;
    long n = std::strtol(digits.c_str(), &end, 10);
    if (digits.empty() || *end || n < 0) {
        engine::Debug::LogError("PlayerPrefsExtend: bad chunk count in the value of a split key: " + digits);
        // Zero, unlike -1, still means a marker: GetString then answers an empty text instead of
        // the marker itself, and DeleteKey removes just the main key.
        return 0;
    }
    return n;
}

void PlayerPrefsExtend::SetString(const std::string& key, const std::string& value) {
    if (frozen()) return;
    size_t firstStale = 0;
    // A UTF-8 text is never shorter in bytes than in UTF-16 units, so short texts skip the count.
    if (value.size() > static_cast<size_t>(strValueMaxLen) && engine::utf16::Length(value) > strValueMaxLen) {
        std::u16string units = engine::utf16::ToUtf16(value);
        // Rounds up: 20,000,000 units give 3 chunks, two full ones and a last one of 2 units.
        size_t n = (units.size() + strValueMaxLen - 1) / strValueMaxLen;
        for (size_t i = 0; i < n; ++i) {
            std::u16string_view part = std::u16string_view(units).substr(i * strValueMaxLen, strValueMaxLen);
            OldSetString(ChunkKey(i, key), EncodeChunk(part));
        }
        // The marker follows its chunks, so the count is not written before the chunks it refers
        // to.
        OldSetString(key, std::string(strKeyStartStr) + std::to_string(n));
        firstStale = n;
    } else {
        OldSetString(key, value);
    }
    // Removes chunks left by an earlier, longer value, up to the first index that is absent. A
    // short value starts at 0, since it uses no chunks at all.
    for (size_t i = firstStale; HasKey(ChunkKey(i, key)); ++i) OldDeleteKey(ChunkKey(i, key));
}

std::string PlayerPrefsExtend::GetString(const std::string& key, const std::string& defaultValue) {
    std::string value = OldGetString(key, defaultValue);
    long n = MarkerCount(value);
    if (n < 0) return value;
    std::string joined;
    for (long i = 0; i < n; ++i) {
        std::string k = ChunkKey(static_cast<size_t>(i), key);
        if (!HasKey(k))
            engine::Debug::LogError("PlayerPrefsExtend: chunk " + std::to_string(i) +
                                    " of a split key is missing");
        // A missing chunk adds nothing, and the remaining ones are still joined.
        joined += OldGetString(k, "");
    }
    return MendSurrogates(std::move(joined));
}

void PlayerPrefsExtend::DeleteKey(const std::string& key) {
    // The count is known only from the main value, so it is read before that key goes. For an
    // ordinary value it is -1 and the loop does not run.
    std::string value = OldGetString(key, "");
    long n = MarkerCount(value);
    for (long i = 0; i < n; ++i) OldDeleteKey(ChunkKey(static_cast<size_t>(i), key));
    OldDeleteKey(key);
}
