/*
 * Lays text out in four steps: parse tags into styled glyphs, measure each glyph, break the glyphs
 * into lines, then place the lines and group neighbours of equal style into runs. Lines hold
 * indices into the glyph list, so that list must stay unchanged until the runs are built. The
 * public functions are different ways into this one path: best fit repeats it at several sizes,
 * and the preferred sizes run it with some limits switched off. Stripping tags needs only the
 * parsing step.
 */
#include "engine/ui/TextGenerator.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/base/Utf16.h"

namespace engine {
namespace {

struct Glyph {
    char32_t cp = 0;
    int size = 14;
    FontStyle style = FontStyle::Normal;
    std::optional<Color> color;
    float advance = 0;
};

// Names match exactly and in lower case. An unknown name gives nullopt, which makes the parser
// leave the whole tag in the text.
std::optional<Color> NamedColor(std::string_view n) {
    struct Entry {
        const char* name;
        Color c;
    };
    static const Entry table[] = {
        {"red", {1, 0, 0, 1}},
        {"green", {0, 0.5f, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"white", {1, 1, 1, 1}},
        {"black", {0, 0, 0, 1}},
        {"yellow", {1, 1, 0, 1}},
        {"cyan", {0, 1, 1, 1}},
        {"aqua", {0, 1, 1, 1}},
        {"magenta", {1, 0, 1, 1}},
        {"fuchsia", {1, 0, 1, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}},
        {"orange", {1, 0.647f, 0, 1}},
        {"purple", {0.5f, 0, 0.5f, 1}},
        {"brown", {0.647f, 0.165f, 0.165f, 1}},
        {"lime", {0, 1, 0, 1}},
        {"navy", {0, 0, 0.5f, 1}},
        {"olive", {0.5f, 0.5f, 0, 1}},
        {"maroon", {0.5f, 0, 0, 1}},
        {"silver", {0.75f, 0.75f, 0.75f, 1}},
        {"teal", {0, 0.5f, 0.5f, 1}},
        {"darkblue", {0, 0, 0.627f, 1}},
        {"lightblue", {0.678f, 0.847f, 0.902f, 1}},
    };
    for (const Entry& e : table)
        if (n == e.name) return e.c;
    return std::nullopt;
}

std::optional<Color> ParseColor(std::string_view v) {
    // A value may be wrapped in a matching pair of quotes, so "red" in quotes and bare red give
    // the same colour. The size check keeps a lone quote from counting as both ends.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    if (v.empty()) return std::nullopt;
    if (v.front() != '#') return NamedColor(v);
    return Color::FromHex(v.substr(1));
}

FontStyle Combine(bool bold, bool italic) {
    return bold ? (italic ? FontStyle::BoldAndItalic : FontStyle::Bold)
                : (italic ? FontStyle::Italic : FontStyle::Normal);
}

// Styled characters of the text; unknown or unbalanced tags stay as text.
std::vector<Glyph> Parse(std::string_view text, bool richText, int baseSize, FontStyle baseStyle) {
    std::u32string cps = utf16::ToCodepoints(text);
    std::vector<Glyph> out;
    out.reserve(cps.size());
    // The base style is kept apart from the tag counts, so a closing tag can undo an opening tag
    // but not the label's own bold or italic.
    int bold = (baseStyle == FontStyle::Bold || baseStyle == FontStyle::BoldAndItalic) ? 1 : 0;
    int italic = (baseStyle == FontStyle::Italic || baseStyle == FontStyle::BoldAndItalic) ? 1 : 0;
    int boldTags = 0, italicTags = 0;
    // Open size and color tags are stacks, so closing one brings back the value around it. Bold,
    // italic and material need only a count. Each kind is tracked separately, which means tags of
    // different kinds may overlap without nesting.
    std::vector<int> sizes;
    std::vector<Color> colors;
    int materials = 0;
    for (size_t i = 0; i < cps.size(); ++i) {
        if (richText && cps[i] == U'<') {
            // The search for the end of the tag also stops at another '<'. In "<<b>" the first '<'
            // therefore stays as text and the second one still opens a bold tag.
            size_t close = i + 1;
            while (close < cps.size() && cps[close] != U'>' && cps[close] != U'<') ++close;
            if (close < cps.size() && cps[close] == U'>') {
                std::string tag;
                for (size_t k = i + 1; k < close; ++k) utf16::AppendUtf8(tag, cps[k]);
                bool handled = true;
                // The returned view points into `tag`, so it must be used before this iteration
                // ends.
                auto value = [&](std::string_view key) -> std::optional<std::string_view> {
                    std::string_view t = tag;
                    if (t.size() > key.size() && t.substr(0, key.size()) == key && t[key.size()] == '=')
                        return t.substr(key.size() + 1);
                    return std::nullopt;
                };
                if (tag == "b") {
                    ++boldTags;
                } else if (tag == "/b" && boldTags > 0) {
                    --boldTags;
                } else if (tag == "i") {
                    ++italicTags;
                } else if (tag == "/i" && italicTags > 0) {
                    --italicTags;
                } else if (auto sz = value("size")) {
                    int n = 0;
                    // The whole value must be a positive integer: "size=20" is taken, while
                    // "size=20px" and "size=0" remain visible text.
                    auto [p, ec] = std::from_chars(sz->data(), sz->data() + sz->size(), n);
                    if (ec == std::errc() && p == sz->data() + sz->size() && n > 0)
                        sizes.push_back(n);
                    else
                        handled = false;
                } else if (tag == "/size" && !sizes.empty()) {
                    sizes.pop_back();
                } else if (auto col = value("color")) {
                    if (auto c = ParseColor(*col))
                        colors.push_back(*c);
                    else
                        handled = false;
                } else if (tag == "/color" && !colors.empty()) {
                    colors.pop_back();
                } else if (value("material")) {
                    // Materials have no effect on the glyphs. They are counted so that a closing
                    // tag is swallowed only when one is open.
                    ++materials;
                } else if (tag == "/material" && materials > 0) {
                    --materials;
                } else if (tag.rfind("quad", 0) == 0) {
                } else {
                    handled = false;
                }
                // A handled tag jumps to its '>' and the loop's increment moves past it. Otherwise
                // only the '<' is emitted below, and the rest of the tag follows as ordinary
                // characters.
                if (handled) {
                    i = close;
                    continue;
                }
            }
        }
        Glyph g;
        g.cp = cps[i];
        // The innermost open tag wins: with base 14, text inside size 20 and then size 30 gets 30,
        // and drops to 20 after one closing tag.
        g.size = sizes.empty() ? baseSize : sizes.back();
        g.style = Combine(bold || boldTags > 0, italic || italicTags > 0);
        if (!colors.empty()) g.color = colors.back();
        out.push_back(g);
    }
    return out;
}

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t';
}

// Closing punctuation may not begin a line: a break before it takes the character before along.
bool NoLineStart(char32_t c) {
    static constexpr std::u32string_view kClosing =
        U"!),.:;?]}%\u3001\u3002\u3009\u300B\u300D\u300F\u3011\u3015\u3017\u3019\u301B"
        U"\uFF01\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF3D\uFF5D\uFF5E\uFF61\uFF63\uFF64"
        U"\u2026\u2025\u201D\u2019\u00BB";
    return kClosing.find(c) != std::u32string_view::npos;
}

struct Line {
    // Indices into the glyph vector given to BreakLines.
    std::vector<size_t> glyphs;
    float width = 0;  ///< without trailing spaces
};

// Fills lines greedily from left to right. There is at least one line, even for empty text.
// Without `wrap` only newline characters start a new one, and `width` is ignored.
std::vector<Line> BreakLines(const std::vector<Glyph>& g, float width, bool wrap) {
    std::vector<Line> lines(1);
    float lineWidth = 0;  // including trailing spaces
    auto finish = [&] {
        Line& l = lines.back();
        float w = lineWidth;
        // Walks back over spaces at the end of the line and takes their advance off, so that
        // centred and right-aligned lines are placed by their visible part.
        for (size_t k = l.glyphs.size(); k-- > 0 && IsSpace(g[l.glyphs[k]].cp);) w -= g[l.glyphs[k]].advance;
        l.width = std::max(0.0f, w);
    };
    auto newLine = [&] {
        finish();
        lines.emplace_back();
        lineWidth = 0;
    };
    // A wrap before glyph `next`. When `next` may not begin a line, the glyphs before it go down
    // with it, back to the last break that leaves a good line start (a word goes whole); a line
    // that would be left empty keeps them.
    auto breakBefore = [&](size_t next) {
        // For example, a line holds two wide characters and a closing mark would overflow it. The
        // mark may not begin a line, so `keep` drops from 2 to 1 and the second character moves
        // down with it.
        std::vector<size_t>& cur = lines.back().glyphs;
        size_t keep = cur.size();
        for (;;) {
            const char32_t head = keep < cur.size() ? g[cur[keep]].cp : g[next].cp;
            // A preceding space already makes this a word boundary, so nothing more is pulled down
            // even if the line then starts with closing punctuation.
            if (!NoLineStart(head) || keep == 0 || IsSpace(g[cur[keep - 1]].cp)) break;
            size_t k = keep - 1;
            // Outside wide characters the step back covers a whole word, since splitting it just
            // to move one letter down would leave a broken word.
            if (!IsWideCharacter(g[cur[k]].cp))
                while (k > 0 && !IsSpace(g[cur[k - 1]].cp) && !IsWideCharacter(g[cur[k - 1]].cp)) --k;
            if (k == 0) break;
            keep = k;
        }
        // The carried glyphs are copied out before the line is cut, and their width is taken off
        // before newLine(), because that call measures the old line from lineWidth. It also adds
        // to `lines`, which may move the storage, so `cur` must not be used afterwards.
        std::vector<size_t> carried(cur.begin() + static_cast<std::ptrdiff_t>(keep), cur.end());
        float carriedWidth = 0;
        for (size_t k : carried) carriedWidth += g[k].advance;
        cur.resize(keep);
        lineWidth -= carriedWidth;
        newLine();
        lines.back().glyphs = std::move(carried);
        lineWidth = carriedWidth;
    };
    // Slack for rounding in the summed advances, so that text exactly as wide as its box does not
    // wrap.
    const float eps = 0.01f;
    size_t i = 0;
    while (i < g.size()) {
        char32_t c = g[i].cp;
        if (c == U'\n') {
            newLine();
            ++i;
            continue;
        }
        // Dropped without a glyph, so "\r\n" makes one line break and not two.
        if (c == U'\r') {
            ++i;
            continue;
        }
        if (IsSpace(c) || IsWideCharacter(c)) {
            // Spaces never cause a wrap. They may run past the edge, where finish() leaves them
            // out of the line's width.
            if (wrap && !IsSpace(c) && !lines.back().glyphs.empty() && lineWidth + g[i].advance > width + eps)
                breakBefore(i);
            lines.back().glyphs.push_back(i);
            lineWidth += g[i].advance;
            ++i;
            continue;
        }
        // A word: the characters up to the next space, wide character or line break.
        size_t end = i;
        float w = 0;
        while (end < g.size() && !IsSpace(g[end].cp) && !IsWideCharacter(g[end].cp) && g[end].cp != U'\n' &&
               g[end].cp != U'\r') {
            w += g[end].advance;
            ++end;
        }
        // The word is measured whole first, so it moves down in one piece when it doesn't fit
        // behind what is on the line. On an empty line it stays and is split below if need be.
        if (wrap && !lines.back().glyphs.empty() && lineWidth + w > width + eps) breakBefore(i);
        for (size_t k = i; k < end; ++k) {
            // A word longer than a whole line breaks between its characters.
            if (wrap && !lines.back().glyphs.empty() && lineWidth + g[k].advance > width + eps)
                breakBefore(k);
            lines.back().glyphs.push_back(k);
            lineWidth += g[k].advance;
        }
        i = end;
    }
    // The last line has no break after it to close it. Text that ends in a newline gets an empty
    // last line here.
    finish();
    return lines;
}

// Runs the whole path at one base size. `size` takes the place of s.fontSize, and s.bestFit is not
// looked at, so the caller has to settle the size first.
TextLayout LayoutAt(std::string_view text, const TextGenerationSettings& s, int size) {
    const FontMetrics& m = FontMetrics::Current();
    std::vector<Glyph> glyphs = Parse(text, s.richText, size, s.fontStyle);
    for (Glyph& g : glyphs) g.advance = m.Advance(g.cp, g.size, g.style);
    std::vector<Line> lines = BreakLines(glyphs, s.width, s.wrap);

    TextLayout out;
    out.fontSizeUsed = size;
    // The anchor values run row by row in threes, so the remainder gives the column and the
    // quotient the row. MiddleRight is 5: 5 % 3 = 2 gives 1.0 (right), and 5 / 3 = 1 gives 0.5
    // (middle).
    float hAlign = static_cast<float>(static_cast<int>(s.alignment) % 3) * 0.5f;
    float vAlign = static_cast<float>(static_cast<int>(s.alignment) / 3) * 0.5f;
    struct Placed {
        size_t line;
        float top, height, ascent;
    };
    std::vector<Placed> placed;
    float y = 0;
    for (size_t li = 0; li < lines.size(); ++li) {
        // The largest glyph sets the height and ascent for the whole line, so runs of different
        // sizes share a baseline. A line without glyphs takes the base size, which keeps blank
        // lines from collapsing.
        int maxSize = 0;
        for (size_t gi : lines[li].glyphs) maxSize = std::max(maxSize, glyphs[gi].size);
        if (maxSize == 0) maxSize = size;
        float h = m.LineHeight(maxSize) * s.lineSpacing;
        float asc = m.Ascent(maxSize);
        // Half a unit of overshoot is tolerated. The first line that doesn't fit ends the layout,
        // so a later, smaller line is not shown in its place.
        if (s.truncate && y + h > s.height + 0.5f) break;
        placed.push_back({li, y, h, asc});
        y += h;
    }
    out.lineCount = static_cast<int>(placed.size());
    out.height = y;
    // Negative when the text is taller than the box: 40 units of text in a height of 20 shifts up
    // by 10 for a middle anchor and by 20 for a lower one.
    float yOffset = (s.height - y) * vAlign;
    float minX = 1e30f, maxX = -1e30f;
    for (const Placed& p : placed) {
        const Line& line = lines[p.line];
        out.width = std::max(out.width, line.width);
        float x = (s.width - line.width) * hAlign;
        // Reset for every line, so a run never spans two lines even when the style carries on.
        TextRun* run = nullptr;
        for (size_t gi : line.glyphs) {
            const Glyph& g = glyphs[gi];
            if (!run || run->size != g.size || run->style != g.style || run->color != g.color) {
                out.runs.emplace_back();
                // Fetched again after each insertion, because growing the vector can move the
                // earlier runs.
                run = &out.runs.back();
                run->x = x;
                run->y = p.top + yOffset;
                run->height = p.height;
                run->ascent = p.ascent;
                run->size = g.size;
                run->style = g.style;
                run->color = g.color;
            }
            utf16::AppendUtf8(run->text, g.cp);
            run->width += g.advance;
            x += g.advance;
        }
    }
    // Trailing spaces make no visible run.
    std::erase_if(out.runs,
                  [](const TextRun& r) { return r.text.find_first_not_of(" \t") == std::string::npos; });
    // Bounds are taken after blank runs are removed, so those do not widen the box. Each remaining
    // run already has its position, so removing its neighbours doesn't shift it.
    float minY = 1e30f, maxY = -1e30f;
    for (const TextRun& r : out.runs) {
        minX = std::min(minX, r.x);
        maxX = std::max(maxX, r.x + r.width);
        minY = std::min(minY, r.y);
        maxY = std::max(maxY, r.y + r.height);
    }
    // With no runs the limits still hold their huge starting values, so the bounds keep their
    // default instead.
    if (!out.runs.empty()) out.bounds = {minX, minY, maxX - minX, maxY - minY};
    return out;
}

bool Fits(const TextLayout& l, const TextGenerationSettings& s, size_t wantedLines) {
    if (static_cast<size_t>(l.lineCount) < wantedLines) return false;
    if (l.height > s.height + 0.5f) return false;
    // Wrapped lines were already broken at the width, so the width decides only when wrapping is
    // off.
    return s.wrap || l.width <= s.width + 0.01f;
}

}  // namespace

TextLayout TextGenerator::Generate(std::string_view text, const TextGenerationSettings& s) {
    if (!s.bestFit) return LayoutAt(text, s, s.fontSize);
    // The largest size in [minSize, maxSize] at which every line fits.
    TextGenerationSettings all = s;
    // Trial layouts keep every line. With truncation on, the lines that overflow would be dropped
    // and the measured height would look as if it fitted.
    all.truncate = false;
    // Ensures 1 <= lo <= hi whatever the settings hold, so the search has a size to return.
    int lo = std::max(1, s.minSize), hi = std::max(lo, s.maxSize);
    TextLayout best = LayoutAt(text, s, lo);
    while (lo < hi) {
        // Rounds up so that the range shrinks on every pass: for 10 and 11 it tries 11, whereas
        // rounding down would try 10 and set lo to 10 again without end. From 10 to 40 the first
        // try is 25, leaving 25 to 40 or 10 to 24.
        int mid = (lo + hi + 1) / 2;
        TextLayout whole = LayoutAt(text, all, mid);
        if (Fits(whole, s, static_cast<size_t>(whole.lineCount)))
            lo = mid;
        else
            hi = mid - 1;
    }
    // Uses the caller's own settings, so if even the smallest size is too tall, truncation still
    // applies.
    best = LayoutAt(text, s, lo);
    return best;
}

// Measures at fontSize even for a best-fit label, so the result doesn't depend on the size of the
// current box.
float TextGenerator::PreferredWidth(std::string_view text, const TextGenerationSettings& s) {
    TextGenerationSettings p = s;
    p.wrap = false;
    p.truncate = false;
    p.bestFit = false;
    return LayoutAt(text, p, p.fontSize).width;
}

// Wrapping stays as the caller set it, so the height depends on s.width when wrapping is on.
float TextGenerator::PreferredHeight(std::string_view text, const TextGenerationSettings& s) {
    TextGenerationSettings p = s;
    p.truncate = false;
    p.bestFit = false;
    return LayoutAt(text, p, p.fontSize).height;
}

// Size and style are placeholders here, because only the code points are read back. Tags the
// parser rejects stay in the result, as they do when drawn.
std::string TextGenerator::StripTags(std::string_view text) {
    std::string out;
    for (const Glyph& g : Parse(text, true, 14, FontStyle::Normal)) utf16::AppendUtf8(out, g.cp);
    return out;
}

}  // namespace engine
