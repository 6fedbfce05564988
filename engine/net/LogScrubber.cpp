#include "engine/net/LogScrubber.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

struct Sensitive {
    std::string_view name;
    bool textOnly;  ///< masked only when the value is text (a login code, not a result code)
    bool header;    ///< also matched as "Name: value"
};

constexpr std::array<Sensitive, 7> kNames{{
    {"refresh_token", false, false},
    {"refreshToken", false, false},
    {"sessionKey", false, false},
    {"token", false, false},
    {"anonymous_code", true, false},
    {"code", true, false},
    {"authorization", false, true},
}};

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsIdent(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool MatchesAt(std::string_view text, size_t i, std::string_view name) {
    if (text.size() - i < name.size()) return false;
    for (size_t k = 0; k < name.size(); ++k)
        if (Lower(text[i + k]) != Lower(name[k])) return false;
    return true;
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

class Scanner {
public:
    explicit Scanner(std::string_view text) : t_(text) {}

    // A JSON member `"name": value` or, inside a JSON string, `\"name\": \"value\"`.
    bool JsonMember(size_t i, const Sensitive& s, Cut& cut) const {
        size_t after = i + s.name.size();
        if (i == 0 || t_[i - 1] != '"') return false;
        bool escaped = i >= 2 && t_[i - 2] == '\\';
        size_t p = after;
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
        if (s.textOnly) return false;
        size_t e = p;
        while (e < t_.size() && !IsSpace(t_[e]) && t_[e] != ',' && t_[e] != '}' && t_[e] != ']' &&
               t_[e] != '\\')
            ++e;
        if (e == p) return false;
        cut = {p, e};
        return true;
    }

    // A query or form pair `name=value` after "?", "&", white space or the start of the text.
    bool QueryPair(size_t i, const Sensitive& s, Cut& cut) const {
        size_t after = i + s.name.size();
        if (after >= t_.size() || t_[after] != '=') return false;
        if (i > 0 && t_[i - 1] != '?' && t_[i - 1] != '&' && !IsSpace(t_[i - 1])) return false;
        size_t e = after + 1;
        while (e < t_.size() && t_[e] != '&' && t_[e] != '#' && !IsSpace(t_[e]) && t_[e] != '"' &&
               t_[e] != '\'')
            ++e;
        cut = {after + 1, e};
        return true;
    }

    // A header `Name: value`: the whole line when the header stands alone on it, else the value.
    bool Header(size_t i, const Sensitive& s, Cut& cut) const {
        if (!s.header) return false;
        size_t p = i + s.name.size();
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

    std::string_view t_;
};

bool MayStartName(char c) {
    c = Lower(c);
    return c == 'r' || c == 's' || c == 't' || c == 'a' || c == 'c';
}

}  // namespace

std::string LogScrubber::Scrub(std::string_view text) {
    Scanner scan(text);
    std::string out;
    out.reserve(text.size());
    size_t copied = 0;  // text before this index is already in `out`
    size_t i = 0;
    while (i < text.size()) {
        if (!MayStartName(text[i]) || (i > 0 && IsIdent(text[i - 1]))) {
            ++i;
            continue;
        }
        Cut cut;
        bool found = false;
        for (const Sensitive& s : kNames) {
            if (!MatchesAt(text, i, s.name)) continue;
            size_t after = i + s.name.size();
            if (after < text.size() && IsIdent(text[after])) continue;
            found = scan.JsonMember(i, s, cut) || scan.QueryPair(i, s, cut) || scan.Header(i, s, cut);
            if (found) break;
        }
        if (!found) {
            ++i;
            continue;
        }
        cut.from = std::max(cut.from, copied);
        out.append(text, copied, cut.from - copied);
        if (cut.mask) out += kMask;
        copied = cut.to;
        i = std::max(cut.to, i + 1);
    }
    out.append(text, copied, std::string_view::npos);
    return out;
}

}  // namespace engine
