/*
 * Checks, walks and writes JSON text directly, without a document in between for ordinary values.
 * Check runs first, as FromJson does it: it tests the whole text against the grammar and, on
 * success, leaves p_ at the start of the value. The reading methods then move p_ forward value by
 * value and rely on that result, so the string helpers they call look for the closing quote
 * without testing for the end of the text. The writer appends to out_ as calls arrive, and its
 * stack levels_ decides where commas and line breaks go. Both sides fall back on nlohmann's parser
 * or DumpJson for whole documents.
 */
#include "engine/base/JsonText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "engine/base/Utf16.h"

namespace engine::json_detail {

namespace {

// Bytes that stand for themselves inside a string and in the writer's output: printable
// ASCII but the quote and the backslash.
constexpr std::array<bool, 256> kJsonTextPlain = [] {
    std::array<bool, 256> plain{};
    // 0x7F is marked plain as well, since JSON allows it raw; the writer's String tests for it
    // separately because asciiOnly escapes it. Bytes from 0x80 up stay false, which sends them to
    // the UTF-8 checks.
    for (int c = 0x20; c < 0x80; ++c) plain[c] = c != '"' && c != '\\';
    return plain;
}();

bool JsonTextPlain(char c) {
    // The cast matters where char is signed: a byte such as 0xC3 would otherwise be a negative
    // index.
    return kJsonTextPlain[static_cast<unsigned char>(c)];
}

bool JsonTextIsSpace(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

bool JsonTextIsDigit(char c) {
    return c >= '0' && c <= '9';
}

int JsonTextHex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Four hex digits at p (end permitting), or -1.
int JsonTextHex4(const char* p, const char* end) {
    // The length test comes first, so a text cut off inside an escape gives -1 and is not read
    // past its end.
    if (end - p < 4) return -1;
    int value = 0;
    for (int k = 0; k < 4; ++k) {
        int digit = JsonTextHex(p[k]);
        if (digit < 0) return -1;
        // Each digit shifts the earlier ones up by four bits: "00e9" gives 0, 0, 14, then 14 * 16
        // + 9 = 233. The result is at most 0xFFFF, so -1 cannot be mistaken for a value.
        value = value * 16 + digit;
    }
    return value;
}

// The double of a number's text as strtod reads it; false when it is beyond the double range.
bool JsonTextDouble(const char* first, const char* last, double& out) {
    auto [end, ec] = std::from_chars(first, last, out);
    if (ec == std::errc() && end == last) return std::isfinite(out);
    // Out of range: strtod tells overflow (infinite) from underflow (zero or subnormal).
    std::string copy(first, last);
    // strtod needs the terminated copy, as the number sits in the middle of a larger text. 1e400
    // becomes infinite and fails, while 1e-400 becomes zero and is accepted.
    out = std::strtod(copy.c_str(), nullptr);
    return std::isfinite(out);
}

// The number's grammar from p; its end, or null when malformed.
const char* JsonTextNumberEnd(const char* p, const char* end, bool& isFloat) {
    isFloat = false;
    if (p < end && *p == '-') ++p;
    if (p == end || !JsonTextIsDigit(*p)) return nullptr;
    // A leading zero ends the integer part, so "012" stops after the 0. The digits left over are
    // refused by Check, which expects a comma, a closing bracket or the end there.
    if (*p == '0')
        ++p;
    else
        while (p < end && JsonTextIsDigit(*p)) ++p;
    if (p < end && *p == '.') {
        isFloat = true;
        ++p;
        if (p == end || !JsonTextIsDigit(*p)) return nullptr;
        while (p < end && JsonTextIsDigit(*p)) ++p;
    }
    if (p < end && (*p == 'e' || *p == 'E')) {
        // A fraction or an exponent makes the number a float even when its value is whole, as in
        // 1.0 or 3e2; the integer codec turns those back into integers.
        isFloat = true;
        ++p;
        if (p < end && (*p == '+' || *p == '-')) ++p;
        if (p == end || !JsonTextIsDigit(*p)) return nullptr;
        while (p < end && JsonTextIsDigit(*p)) ++p;
    }
    return p;
}

// The value of a number text that has the grammar; false when it is beyond the double range.
bool JsonTextNumberValue(const char* first, const char* last, bool isFloat, JsonNumber& out) {
    // The sign picks the target: negative texts go to the signed field, others to the unsigned
    // one, so 18446744073709551615 still fits. One more than that fails from_chars and falls
    // through to the float branch. The type is set only once the whole text has been taken.
    if (!isFloat) {
        // Integers that do not fit 64 bits are read as floats, as the document does.
        if (*first == '-') {
            auto [end, ec] = std::from_chars(first, last, out.i);
            if (ec == std::errc() && end == last) {
                out.type = JsonNumber::Type::Integer;
                return true;
            }
        } else {
            auto [end, ec] = std::from_chars(first, last, out.u);
            if (ec == std::errc() && end == last) {
                out.type = JsonNumber::Type::Unsigned;
                return true;
            }
        }
    }
    out.type = JsonNumber::Type::Float;
    return JsonTextDouble(first, last, out.d);
}

// A string from its opening quote; the position after the closing quote, or null.
const char* JsonTextCheckString(const char* p, const char* end) {
    std::string_view text(p, static_cast<size_t>(end - p));
    ++p;
    while (p < end) {
        while (p < end && JsonTextPlain(*p)) ++p;
        if (p == end) return nullptr;
        const auto c = static_cast<unsigned char>(*p);
        if (c == '"') return p + 1;
        // Raw control characters, line breaks included, must be escaped in JSON. The writer's
        // Document relies on the same rule when it indents.
        if (c < 0x20) return nullptr;
        if (c >= 0x80) {
            size_t n = utf16::SequenceLength(text, static_cast<size_t>(p - text.data()));
            if (n == 0) return nullptr;
            p += n;
            continue;
        }
        if (++p == end) return nullptr;
        // strchr also finds the terminating NUL of its list, so a NUL byte after the backslash has
        // to be ruled out by hand.
        if (std::strchr("\"\\/bfnrt", *p) && *p != '\0') {
            ++p;
            continue;
        }
        if (*p != 'u') return nullptr;
        int unit = JsonTextHex4(p + 1, end);
        // A low surrogate may not come first. A high one is accepted here and must be followed at
        // once by an escaped low one, so that JsonTextUnescape can join the pair without testing
        // it again.
        if (unit < 0 || (unit >= 0xDC00 && unit <= 0xDFFF)) return nullptr;
        p += 5;
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (end - p < 2 || p[0] != '\\' || p[1] != 'u') return nullptr;
            int low = JsonTextHex4(p + 2, end);
            // A malformed second escape gives -1, which this range test refuses too.
            if (low < 0xDC00 || low > 0xDFFF) return nullptr;
            p += 6;
        }
    }
    return nullptr;
}

// A string that passed the check, from its opening quote, appended unescaped; the position
// after the closing quote.
const char* JsonTextUnescape(const char* p, std::string& out) {
    // Works without an end pointer, because the check has proved that a closing quote exists and
    // that escapes are complete. Text is appended, so callers clear `out` first.
    ++p;
    for (;;) {
        // Stretches without escapes are copied in one piece rather than byte by byte.
        const char* run = p;
        while (*p != '"' && *p != '\\') ++p;
        out.append(run, p);
        if (*p == '"') return p + 1;
        char c = p[1];
        p += 2;
        switch (c) {
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                char32_t cp = static_cast<char32_t>(JsonTextHex4(p, p + 4));
                p += 4;
                if (cp >= 0xD800 && cp <= 0xDBFF) {
                    char32_t low = static_cast<char32_t>(JsonTextHex4(p + 2, p + 6));
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    p += 6;
                }
                utf16::AppendUtf8(out, cp);
                break;
            }
            default:
                out += c;
                break;  // '"', '\\', '/'
        }
    }
}

// A string that passed the check, from its opening quote; the position after it.
const char* JsonTextSkipString(const char* p) {
    ++p;
    for (;;) {
        while (*p != '"' && *p != '\\') ++p;
        if (*p == '"') return p + 1;
        p += 2;
    }
}

}  // namespace

// The names match those of nlohmann's type_name(), so a wrong-type warning reads the same whether
// the value came from a text or a document.
const char* JsonKindName(JsonKind kind) {
    switch (kind) {
        case JsonKind::Null:
            return "null";
        case JsonKind::Boolean:
            return "boolean";
        case JsonKind::Number:
            return "number";
        case JsonKind::String:
            return "string";
        case JsonKind::Array:
            return "array";
        case JsonKind::Object:
            return "object";
        case JsonKind::Other:
            return "binary";
    }
    return "null";
}

// Works on a local position and stores it only on success, so a refused text leaves p_ where it
// was. An empty or blank text is refused.
bool JsonTextReader::Check() {
    const char* p = p_;
    const char* end = end_;
    // A UTF-8 byte order mark is passed over, and `start` lies behind it so that the reading
    // methods never meet it.
    if (p < end && static_cast<unsigned char>(*p) == 0xEF) {
        if (end - p < 3 || p[1] != '\xBB' || p[2] != '\xBF') return false;
        p += 3;
    }
    const char* start = p;
    auto space = [&] {
        while (p < end && JsonTextIsSpace(*p)) ++p;
    };
    // A key and its colon.
    auto key = [&] {
        space();
        if (p == end || *p != '"' || !(p = JsonTextCheckString(p, end))) return false;
        space();
        if (p == end || *p != ':') return false;
        ++p;
        return true;
    };
    std::vector<char> open;  // not recursive: nesting depth is the text's to choose
    for (;;) {
        space();
        if (p == end) return false;
        switch (*p) {
            case '{':
                ++p;
                space();
                // An empty object is a finished value, so `break` goes on to the code after the
                // switch. Otherwise the closing bracket it needs is pushed, the first key is
                // taken, and `continue` goes on to that key's value.
                if (p < end && *p == '}') {
                    ++p;
                    break;
                }
                open.push_back('}');
                if (!key()) return false;
                continue;
            case '[':
                ++p;
                space();
                if (p < end && *p == ']') {
                    ++p;
                    break;
                }
                open.push_back(']');
                continue;
            case '"':
                if (!(p = JsonTextCheckString(p, end))) return false;
                break;
            case 't':
            case 'f':
            case 'n': {
                const char* word = *p == 't' ? "true" : *p == 'f' ? "false" : "null";
                size_t n = std::strlen(word);
                // Only the word's own letters are compared; in "truex" the x is refused by the
                // step after the value.
                if (static_cast<size_t>(end - p) < n || std::memcmp(p, word, n) != 0) return false;
                p += n;
                break;
            }
            default: {
                bool isFloat;
                // Any other character lands here, so a stray one, such as the bracket in "[1,]",
                // is refused for not starting a number.
                const char* last = JsonTextNumberEnd(p, end, isFloat);
                if (!last) return false;
                // Only an exponent or some 300 digits can reach past the double range.
                JsonNumber number;
                bool mayOverflow = last - p > 300 ||
                                   std::find_if(p, last, [](char c) { return c == 'e' || c == 'E'; }) != last;
                if (mayOverflow && !JsonTextNumberValue(p, last, isFloat, number)) return false;
                p = last;
                break;
            }
        }
        // After a value: close what ends here, then the next element or member.
        for (;;) {
            space();
            if (open.empty()) {
                // The document's parser takes a NUL byte as the end of the text.
                if (p != end && *p != '\0') return false;
                p_ = start;
                return true;
            }
            if (p == end) return false;
            char c = *p++;
            // The stack holds the expected closing characters, so "[1}" fails: the brace is
            // neither the ']' on top nor a comma. A closed container is itself a finished value,
            // hence another turn of this inner loop.
            if (c == open.back()) {
                open.pop_back();
                continue;
            }
            if (c != ',') return false;
            // In an object a comma must be followed by a key, which also refuses {"a":1,}. In an
            // array the outer loop simply reads the next value.
            if (open.back() == '}' && !key()) return false;
            break;
        }
    }
}

void JsonTextReader::Skip() {
    SkipSpace();
    if (p_ >= end_) return;
    if (*p_ == '"') {
        p_ = JsonTextSkipString(p_);
        return;
    }
    // A number or a word has no end mark of its own; it runs up to a space, a comma or a closing
    // bracket, which is left for the caller.
    if (*p_ != '[' && *p_ != '{') {
        while (p_ < end_ && !JsonTextIsSpace(*p_) && *p_ != ',' && *p_ != ']' && *p_ != '}') ++p_;
        return;
    }
    size_t depth = 0;
    do {
        char c = *p_;
        // Strings are passed whole, so brackets inside them do not change the depth. The depth is
        // at least 1 by then, so `continue` carries on with the loop.
        if (c == '"') {
            p_ = JsonTextSkipString(p_);
            continue;
        }
        if (c == '[' || c == '{')
            ++depth;
        else if (c == ']' || c == '}')
            --depth;
        ++p_;
    } while (depth > 0 && p_ < end_);
}

JsonNumber JsonTextReader::Number() {
    SkipSpace();
    bool isFloat;
    const char* last = JsonTextNumberEnd(p_, end_, isFloat);
    JsonNumber number;
    // Without a number at p_ the result stays as constructed and p_ does not move past anything
    // but space.
    if (!last) return number;
    JsonTextNumberValue(p_, last, isFloat, number);
    p_ = last;
    return number;
}

void JsonTextReader::String(std::string& out) {
    SkipSpace();
    out.clear();
    p_ = JsonTextUnescape(p_, out);
}

std::string_view JsonTextReader::Key(std::string& scratch) {
    SkipSpace();
    const char* first = p_ + 1;
    const char* last = first;
    while (*last != '"' && *last != '\\') ++last;
    std::string_view key;
    // A key without escapes is a view into the text itself. One with escapes is a view into
    // `scratch`, good only until that string is changed, which is why TextIn::Members keeps one
    // per nesting level.
    if (*last == '"') {
        key = std::string_view(first, static_cast<size_t>(last - first));
        p_ = last + 1;
    } else {
        scratch.clear();
        p_ = JsonTextUnescape(p_, scratch);
        key = scratch;
    }
    SkipSpace();
    ++p_;  // ':'
    return key;
}

std::string_view JsonTextReader::Slice() {
    SkipSpace();
    const char* first = p_;
    Skip();
    return std::string_view(first, static_cast<size_t>(p_ - first));
}

void JsonTextReader::Document(nlohmann::ordered_json& out) {
    if (Peek() == JsonKind::String) {
        std::string text;
        String(text);
        out = std::move(text);
        return;
    }
    std::string_view text = Slice();
    // With exceptions off, a slice that the parser refuses yields a discarded value instead of a
    // throw.
    out = nlohmann::ordered_json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
}

size_t JsonTextReader::CountElements() {
    // Counting walks over the elements and then puts p_ back, so the array can still be read or
    // skipped afterwards. The cost is a second pass over its text.
    const char* at = p_;
    size_t n = 0;
    Enter();
    while (More()) {
        Skip();
        ++n;
    }
    p_ = at;
    return n;
}

void JsonTextWriter::Int(std::int64_t value) {
    BeforeValue();
    // The longest 64-bit integer takes 20 characters, sign included. to_chars writes no
    // terminator, so its end pointer marks the length.
    char buf[24];
    out_.append(buf, std::to_chars(buf, buf + sizeof buf, value).ptr);
}

void JsonTextWriter::UInt(std::uint64_t value) {
    BeforeValue();
    char buf[24];
    out_.append(buf, std::to_chars(buf, buf + sizeof buf, value).ptr);
}

void JsonTextWriter::Double(double value) {
    BeforeValue();
    char buf[64];  // the document's own number buffer
    // The value must be finite; the floating-point codec refuses NaN and infinities before it gets
    // here. Whole values keep a fraction, so 1.0 is written as 1.0 and not as 1.
    char* end = nlohmann::detail::to_chars(buf, buf + sizeof buf, value);
    // With netExponent the exponent mark is a capital, 1E+20 instead of 1e+20.
    if (options_.netExponent)
        for (char* c = buf; c < end; ++c)
            if (*c == 'e') *c = 'E';
    out_.append(buf, end);
}

void JsonTextWriter::String(std::string_view value) {
    BeforeValue();
    size_t plain = 0;
    while (plain < value.size() && JsonTextPlain(value[plain]) && value[plain] != 0x7F) ++plain;
    bool wide = false;
    // Most of the work is avoided for strings that need no escape at all: they are copied whole
    // between quotes.
    if (plain == value.size()) {
        out_ += '"';
        out_.append(value);
        out_ += '"';
        return;
    }
    if (!wide) {
        for (size_t i = plain; i < value.size(); ++i)
            if (static_cast<unsigned char>(value[i]) >= 0x80) wide = true;
    }
    if (wide) {
        // Non-ASCII text is left to the document's writer unless it is well-formed and kept as it is.
        bool wellFormed = !options_.asciiOnly;
        for (size_t i = plain; wellFormed && i < value.size();) {
            // A length of zero marks a malformed sequence and ends the loop through wellFormed, so
            // i never stalls.
            size_t n = utf16::SequenceLength(value, i);
            wellFormed = n > 0;
            i += n;
        }
        if (!wellFormed) {
            // DumpJson writes the whole string with its quotes, so nothing may have been appended
            // for it before this point except what BeforeValue put there.
            out_ += DumpJson(nlohmann::ordered_json(std::string(value)), options_);
            return;
        }
    }
    out_ += '"';
    out_.append(value.substr(0, plain));
    for (size_t i = plain; i < value.size(); ++i) {
        const char c = value[i];
        switch (c) {
            case '"':
                out_ += "\\\"";
                break;
            case '\\':
                out_ += "\\\\";
                break;
            case '\b':
                out_ += "\\b";
                break;
            case '\f':
                out_ += "\\f";
                break;
            case '\n':
                out_ += "\\n";
                break;
            case '\r':
                out_ += "\\r";
                break;
            case '\t':
                out_ += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20 || (c == 0x7F && options_.asciiOnly)) {
                    static const char kHex[] = "0123456789abcdef";
                    out_ += "\\u00";
                    out_ += kHex[(c >> 4) & 0xF];
                    out_ += kHex[c & 0xF];
                } else {
                    out_ += c;
                }
        }
    }
    out_ += '"';
}

void JsonTextWriter::Key(std::string_view key) {
    // The comma and line break belong before the key, so Separate runs first. It reads the
    // innermost level, so an object must be open.
    Separate();
    String(key);
    out_ += options_.pretty ? ": " : ":";
}

void JsonTextWriter::Document(const nlohmann::ordered_json& value) {
    switch (value.type()) {
        case nlohmann::ordered_json::value_t::string:
            // A string takes the same path as a reflected field, so both are escaped alike.
            String(value.get_ref<const std::string&>());
            return;
        default:
            break;
    }
    BeforeValue();
    std::string text = DumpJson(value, options_);
    if (!options_.pretty || levels_.empty()) {
        out_ += text;
        return;
    }
    // Strings hold no raw line breaks, so every one of them starts a line to indent.
    for (char c : text) {
        out_ += c;
        // DumpJson indents as if the value stood at the left margin, so its later lines are
        // shifted by the current depth: with two levels open, a line it put at 2 spaces ends up at
        // 6.
        if (c == '\n') out_.append(levels_.size() * 2, ' ');
    }
}

void JsonTextWriter::Separate() {
    Level& level = levels_.back();
    // The comma is written ahead of the second and later entries, so no closing call has to remove
    // a trailing one.
    if (!level.empty) out_ += ',';
    level.empty = false;
    if (options_.pretty) Indent(levels_.size());
}

void JsonTextWriter::Indent(size_t depth) {
    out_ += '\n';
    out_.append(depth * 2, ' ');
}

void JsonTextWriter::Open(char c, bool array) {
    // The container is a value of its parent, so BeforeValue must run while the parent is still
    // the innermost level; only then is the new, still empty level pushed.
    BeforeValue();
    out_ += c;
    levels_.push_back({array, true});
}

void JsonTextWriter::Close(char c) {
    // The flag is read before the level goes away. The indent comes after the pop, which lines the
    // bracket up with the parent's entries, and an empty container stays closed up as [] or {}.
    bool empty = levels_.back().empty;
    levels_.pop_back();
    if (!empty && options_.pretty) Indent(levels_.size());
    out_ += c;
}

}  // namespace engine::json_detail
