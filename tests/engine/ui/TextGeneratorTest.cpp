// Label layout with the measuring face the UI has without a renderer: CJK one em, other
// characters half an em, spaces 0.3 em, lines 1.45 em.
#include "engine/ui/TextGenerator.h"

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRoot.h"
#include "support/EngineFixture.h"

namespace text_generator_test {

namespace {

using engine::TextAnchor;
using engine::TextGenerationSettings;
using Gen = engine::TextGenerator;

// A text laid out in a box of one width, and the lines it must come out as.
struct Wrap {
    const char* what;
    const char* text;
    float width;
    std::vector<std::string> lines;
};

class TextGenerator : public testsupport::EngineTest {
protected:
    TextGenerationSettings Box(float w, float h, int size = 10) {
        TextGenerationSettings s;
        s.width = w;
        s.height = h;
        s.fontSize = size;
        return s;
    }
    // The texts of the runs, line by line (runs on one line joined by "|").
    static std::vector<std::string> Lines(const engine::TextLayout& l) {
        std::vector<std::string> out;
        float y = -1;
        for (const auto& r : l.runs) {
            if (out.empty() || r.y != y) {
                out.push_back(r.text);
                y = r.y;
            } else {
                out.back() += "|" + r.text;
            }
        }
        return out;
    }
};

TEST_F(TextGenerator, WrapsAtSpacesAndBetweenCjkButNeverAtANoBreakSpace) {
    const Wrap cases[] = {
        {"fits", "ab cd", 100, {"ab cd"}},
        {"breaks at the space", "abcd efgh", 25, {"abcd ", "efgh"}},
        {"CJK breaks anywhere", "中文显示测试", 35, {"中文显", "示测试"}},
        {"no-break space holds words together", "ab\u00a0cd ef", 30, {"ab\u00a0cd ", "ef"}},
        {"an overlong word breaks between characters", "abcdefgh", 20, {"abcd", "efgh"}},
        {"line breaks are kept", "ab\ncd", 100, {"ab", "cd"}},
    };
    for (const Wrap& c : cases) {
        SCOPED_TRACE(c.what);
        auto s = Box(c.width, 1000);
        EXPECT_EQ(Lines(Gen::Generate(c.text, s)), c.lines);
    }
}

// Closing punctuation never begins a line: the character before it goes down too, a Latin word
// whole; a line that would be left empty keeps the punctuation at the start after all.
TEST_F(TextGenerator, ClosingPunctuationNeverBeginsALine) {
    const Wrap cases[] = {
        {"full-width exclamation", "黄金时代！我们", 40, {"黄金时", "代！我们"}},
        {"ASCII exclamation after CJK", "这片土地!让我们", 40, {"这片土", "地!让我", "们"}},
        {"comma", "一二，三", 20, {"一", "二，", "三"}},
        {"full stop", "一二三四。", 40, {"一二三", "四。"}},
        {"two closing marks go down with the character before them",
         "一二三」。四",
         40,
         {"一二", "三」。四"}},
        {"a Latin word goes down whole", "ab cdef！", 40, {"ab ", "cdef！"}},
        {"a line left empty keeps the mark at the start", "一！二", 10, {"一", "！", "二"}},
        {"what fits is untouched", "好！", 20, {"好！"}},
    };
    for (const Wrap& c : cases) {
        SCOPED_TRACE(c.what);
        const engine::TextLayout l = Gen::Generate(c.text, Box(c.width, 1000));
        EXPECT_EQ(Lines(l), c.lines);
        EXPECT_LE(l.width, c.width + 10.01f) << "a carried character may run at most one em over";
    }
}

TEST_F(TextGenerator, RichTagsStyleRunsAndStayOutOfTheDrawnText) {
    auto l = Gen::Generate("a<color=#FF0000>bc</color><b>d</b><size=20>e</size><i>f", Box(500, 100));
    ASSERT_EQ(l.runs.size(), 5u);
    EXPECT_EQ(l.runs[0].text, "a");
    EXPECT_EQ(l.runs[1].text, "bc");
    ASSERT_TRUE(l.runs[1].color.has_value());
    EXPECT_EQ(*l.runs[1].color, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(l.runs[2].style, engine::FontStyle::Bold);
    EXPECT_EQ(l.runs[3].size, 20);
    EXPECT_EQ(l.runs[4].style, engine::FontStyle::Italic);  // an unclosed tag runs to the end
    // Unknown or unbalanced tags are text; without rich text every tag is.
    EXPECT_EQ(Gen::StripTags("<u>x</u></b><color=nope>y"), "<u>x</u></b><color=nope>y");
    EXPECT_EQ(Gen::StripTags("<color=red>红</color><size=3>a</size>"), "红a");
    auto plain = Box(500, 100);
    plain.richText = false;
    EXPECT_EQ(Gen::Generate("<b>x</b>", plain).runs.at(0).text, "<b>x</b>");
}

TEST_F(TextGenerator, AlignmentPlacesLinesInTheBox) {
    struct Case {
        TextAnchor a;
        float x, y;
    };
    // "ab" is 10 wide and 14.5 high in a 100 x 50 box.
    const Case cases[] = {{TextAnchor::UpperLeft, 0, 0},
                          {TextAnchor::MiddleCenter, 45, 17.75f},
                          {TextAnchor::LowerRight, 90, 35.5f},
                          {TextAnchor::UpperCenter, 45, 0},
                          {TextAnchor::MiddleLeft, 0, 17.75f}};
    for (const Case& c : cases) {
        auto s = Box(100, 50);
        s.alignment = c.a;
        auto l = Gen::Generate("ab", s);
        ASSERT_EQ(l.runs.size(), 1u);
        EXPECT_NEAR(l.runs[0].x, c.x, 1e-3f) << static_cast<int>(c.a);
        EXPECT_NEAR(l.runs[0].y, c.y, 1e-3f) << static_cast<int>(c.a);
    }
}

TEST_F(TextGenerator, TruncateDropsLinesThatDontFitAndBestFitShrinks) {
    auto s = Box(10, 30);  // two 14.5-high lines fit
    EXPECT_EQ(Gen::Generate("ab\ncd\nef", s).lineCount, 2);
    s.truncate = false;
    EXPECT_EQ(Gen::Generate("ab\ncd\nef", s).lineCount, 3);

    auto fit = Box(40, 20);
    fit.bestFit = true;
    fit.minSize = 4;
    fit.maxSize = 30;
    auto l = Gen::Generate("abcdefgh", fit);
    EXPECT_EQ(l.lineCount, 1);
    EXPECT_EQ(l.fontSizeUsed, 10);  // 8 characters of half an em in 40
}

TEST_F(TextGenerator, PreferredSizes) {
    auto s = Box(25, 10);
    EXPECT_NEAR(Gen::PreferredWidth("abcd efgh", s), 43, 1e-3f);
    EXPECT_NEAR(Gen::PreferredHeight("abcd efgh", s), 29, 1e-3f);  // wrapped into two lines
}

TEST_F(TextGenerator, TextComponentKeepsTagsAndReportsItsLayout) {
    engine::UiRoot root = engine::UiRoot::Create();
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>("Label", root.canvas->transform());
    go->transformAs<engine::RectTransform>()->sizeDelta({30, 100});
    auto* t = go->AddComponent<engine::Text>();
    t->fontSize(10);
    t->text("<b>ab</b> cd ef");
    EXPECT_EQ(t->text(), "<b>ab</b> cd ef");
    EXPECT_EQ(t->layout().lineCount, 2);
    EXPECT_NEAR(t->preferredWidth(), 10 + 3 + 10 + 3 + 10, 1e-3f);
    EXPECT_NEAR(t->preferredHeight(), 29, 1e-3f);
    unsigned v = t->layoutVersion();
    t->layout();
    EXPECT_EQ(t->layoutVersion(), v);  // unchanged input, cached layout
    t->fontSize(12);
    t->layout();
    EXPECT_NE(t->layoutVersion(), v);
}

}  // namespace

}  // namespace text_generator_test
