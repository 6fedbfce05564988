#include "engine/net/LogScrubber.h"

#include <algorithm>
#include <array>

#include "engine/net/Crypto.h"

namespace engine {
namespace {

// Any name holding one of these is a credential, whatever its value.
constexpr std::array<std::string_view, 6> kSecretWords{"token",  "secret", "password",
                                                       "passwd", "sign",   "auth"};

// Any name holding one of these carries an account identity: its text value is shown as a digest.
constexpr std::array<std::string_view, 1> kIdentityWords{"openid"};

// Whole names that are credentials too; `textOnly` ones only when their value is text (a login
// code, not a result code).
struct ExactName {
    std::string_view name;
    bool textOnly;
};
constexpr std::array<ExactName, 4> kExactNames{{
    {"sessionkey", false},
    {"analyticsid", false},
    {"anonymous_code", true},
    {"code", true},
}};

enum class Secret { None, Any, TextOnly, Identity };

// Whole names that carry an account identity too: the publisher's account id.
constexpr std::array<std::string_view, 1> kIdentityNames{"uniqueid"};

char ScrubLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Characters of a key, query or header name.
bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Whether `word` (lower case) occurs in `name` at `at`, whatever the letter case of `name`.
bool ScrubMatchesAt(std::string_view name, size_t at, std::string_view word) {
    if (name.size() - at < word.size()) return false;
    for (size_t k = 0; k < word.size(); ++k)
        if (ScrubLower(name[at + k]) != word[k]) return false;
    return true;
}

Secret SecretOf(std::string_view name) {
    for (size_t at = 0; at < name.size(); ++at)
        for (std::string_view word : kIdentityWords)
            if (ScrubMatchesAt(name, at, word)) return Secret::Identity;
    for (std::string_view whole : kIdentityNames)
        if (name.size() == whole.size() && ScrubMatchesAt(name, 0, whole)) return Secret::Identity;
    for (size_t at = 0; at < name.size(); ++at)
        for (std::string_view word : kSecretWords)
            if (ScrubMatchesAt(name, at, word)) return Secret::Any;
    for (const ExactName& n : kExactNames)
        if (name.size() == n.name.size() && ScrubMatchesAt(name, 0, n.name))
            return n.textOnly ? Secret::TextOnly : Secret::Any;
    return Secret::None;
}

size_t BackslashesBefore(std::string_view text, size_t pos) {
    size_t k = 0;
    while (pos > k && text[pos - k - 1] == '\\') ++k;
    return k;
}

// A span of the input to replace by the mask, or to drop.
struct Cut {
    size_t from = 0, to = 0;
    bool mask = true;
};

// Finds the value that belongs to the name text[i, end) in each form the logs hold.
class ScrubScanner {
public:
    explicit ScrubScanner(std::string_view text) : t_(text) {}

    // A JSON member `"name": value` or, inside a JSON string, `\"name\": \"value\"`.
    bool JsonMember(size_t i, size_t end, Secret secret, Cut& cut) const {
        if (i == 0 || t_[i - 1] != '"') return false;
        bool escaped = i >= 2 && t_[i - 2] == '\\';
        size_t p = end;
        if (escaped) {
            if (t_.compare(p, 2, "\\\"") != 0) return false;
            p += 2;
        } else {
            if (p >= t_.size() || t_[p] != '"') return false;
            ++p;
        }
        p = SkipSpace(p);
        if (p >= t_.size() || t_[p] != ':') return false;
        p = SkipSpace(p + 1);
        if (p >= t_.size()) return false;
        if (escaped && t_.compare(p, 2, "\\\"") == 0) {
            // The inner string ends at a quote behind exactly one backslash.
            for (size_t e = p + 2; e < t_.size(); ++e)
                if (t_[e] == '"' && BackslashesBefore(t_, e) == 1) {
                    cut = {p + 2, e - 1};
                    return true;
                }
            cut = {p + 2, t_.size()};
            return true;
        }
        if (!escaped && t_[p] == '"') {
            size_t e = p + 1;
            while (e < t_.size() && !(t_[e] == '"' && BackslashesBefore(t_, e) % 2 == 0)) ++e;
            cut = {p + 1, e};
            return true;
        }
        if (secret == Secret::TextOnly || secret == Secret::Identity) return false;
        if (t_[p] == '{' || t_[p] == '[') {
            cut = {p, Nested(p)};
            return true;
        }
        size_t e = p;
        while (e < t_.size() && !IsSpace(t_[e]) && t_[e] != ',' && t_[e] != '}' && t_[e] != ']' &&
               t_[e] != '\\')
            ++e;
        if (e == p) return false;
        cut = {p, e};
        return true;
    }

    // A query or form pair `name=value` after "?", "&", white space or the start of the text.
    bool QueryPair(size_t i, size_t end, Cut& cut) const {
        if (end >= t_.size() || t_[end] != '=') return false;
        if (i > 0 && t_[i - 1] != '?' && t_[i - 1] != '&' && !IsSpace(t_[i - 1])) return false;
        size_t e = end + 1;
        while (e < t_.size() && t_[e] != '&' && t_[e] != '#' && !IsSpace(t_[e]) && t_[e] != '"' &&
               t_[e] != '\'')
            ++e;
        cut = {end + 1, e};
        return true;
    }

    // A header `Name: value` at the start of a line, after white space or as a command line's
    // -H "Name: value": the whole line when the header stands alone on it, else the value.
    bool Header(size_t i, size_t end, Cut& cut) const {
        const bool option =
            i >= 4 && (t_[i - 1] == '"' || t_[i - 1] == '\'') && t_.compare(i - 4, 3, "-H ") == 0;
        if (i > 0 && !IsSpace(t_[i - 1]) && !option) return false;
        size_t p = end;
        while (p < t_.size() && (t_[p] == ' ' || t_[p] == '\t')) ++p;
        if (p >= t_.size() || t_[p] != ':') return false;
        size_t lineStart = i;
        while (lineStart > 0 && (t_[lineStart - 1] == ' ' || t_[lineStart - 1] == '\t')) --lineStart;
        size_t lineEnd = t_.find('\n', p);
        if (lineStart == 0 || t_[lineStart - 1] == '\n') {
            cut = {lineStart, lineEnd == std::string_view::npos ? t_.size() : lineEnd + 1, false};
            return true;
        }
        size_t v = p + 1;
        while (v < t_.size() && t_[v] == ' ') ++v;
        size_t e = v;
        while (e < t_.size() && t_[e] != '"' && t_[e] != '\'' && t_[e] != '\r' && t_[e] != '\n') ++e;
        cut = {v, e};
        return true;
    }

private:
    size_t SkipSpace(size_t p) const {
        while (p < t_.size() && IsSpace(t_[p])) ++p;
        return p;
    }

    // The end of the object or array that opens at p (the text's end when it never closes).
    size_t Nested(size_t p) const {
        int depth = 0;
        bool inString = false;
        for (size_t e = p; e < t_.size(); ++e) {
            char c = t_[e];
            if (inString) {
                if (c == '"' && BackslashesBefore(t_, e) % 2 == 0) inString = false;
            } else if (c == '"') {
                inString = true;
            } else if (c == '{' || c == '[') {
                ++depth;
            } else if ((c == '}' || c == ']') && --depth == 0) {
                return e + 1;
            }
        }
        return t_.size();
    }

    std::string_view t_;
};

}  // namespace

std::string LogScrubber::IdentityDigest(std::string_view id) {
    return Crypto::Sha256Hex(id).substr(0, 8);
}

std::string LogScrubber::Scrub(std::string_view text) {
    ScrubScanner scan(text);
    std::string out;
    out.reserve(text.size());
    size_t copied = 0;  // text before this index is already in `out`
    size_t i = 0;
    while (i < text.size()) {
        if (!IsNameChar(text[i]) || (i > 0 && IsNameChar(text[i - 1]))) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < text.size() && IsNameChar(text[end])) ++end;
        Secret secret = SecretOf(text.substr(i, end - i));
        Cut cut;
        bool found = secret != Secret::None &&
                     (scan.JsonMember(i, end, secret, cut) ||
                      (secret == Secret::Any && (scan.QueryPair(i, end, cut) || scan.Header(i, end, cut))) ||
                      (secret != Secret::Any && scan.QueryPair(i, end, cut)));
        if (!found) {
            i = end;
            continue;
        }
        cut.from = std::max(cut.from, copied);
        out.append(text, copied, cut.from - copied);
        if (secret == Secret::Identity)
            out += IdentityDigest(text.substr(cut.from, cut.to - cut.from));
        else if (cut.mask)
            out += kMask;
        copied = std::max(cut.to, copied);
        i = std::max(cut.to, end);
    }
    out.append(text, copied, std::string_view::npos);
    return out;
}

}  // namespace engine
