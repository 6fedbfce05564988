/*
 * Draws a strike line across the first bracketed part of a price label. AddOrRefresh finds the
 * brackets, fits the label to its text and hands the range to Place, which measures the text
 * before and up to the closing bracket to get the line's centre and width. Call AddOrRefresh again
 * whenever the label's text changes, since the range is worked out only there.
 */
#include "shop/DelImageLine.h"

#include <regex>

#include "core/LogMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextGenerator.h"

namespace {

engine::RectTransform* RectOf(engine::Component* c) {
    return c ? dynamic_cast<engine::RectTransform*>(c->transform()) : nullptr;
}

}  // namespace

void DelImageLine::Awake() {
    _delImage = gameObject()->GetComponent<engine::Image>();
    if (engine::RectTransform* rect = RectOf(this)) _oldDelImageSizeDelta = rect->sizeDelta();
}

void DelImageLine::AddOrRefresh(engine::Text* text, const std::string& productId) {
    _textComponent = text;
    _productId = productId;
    _textContent = text ? text->text() : std::string();
    // The lazy match stops at the first closing bracket: in "6 (12) (30)" it finds "(12)". The
    // pattern is compiled once and shared by all lines.
    static const std::regex kBracketed("\\((.*?)\\)");
    std::smatch match;
    if (!text || !std::regex_search(_textContent, match, kBracketed)) {
        gameObject()->SetActive(false);
        return;
    }
    // The label takes its preferred size both ways, so that the line's place follows the text.
    if (engine::RectTransform* label = RectOf(text))
        label->sizeDelta({text->preferredWidth(), text->preferredHeight()});
    gameObject()->SetActive(true);
    // Brackets are included in the range: "6 (12)" gives start 2 and end 6. These are byte
    // offsets, which is what substr in Place expects.
    const size_t start = static_cast<size_t>(match.position(0));
    Place(start, start + static_cast<size_t>(match.length(0)));
}

void DelImageLine::Place(size_t start, size_t end) {
    if (!_textComponent || end <= start) {
        Fennick::LogMgr::LogWaring("未找到匹配的 () 内容！");
        return;
    }
    engine::RectTransform* label = RectOf(_textComponent.get());
    const engine::Vector2 extents =
        label ? engine::Vector2{label->rect().width, label->rect().height} : engine::Vector2{};
    const engine::TextGenerationSettings settings = _textComponent->GetGenerationSettings(extents);
    const float from =
        engine::TextGenerator::PreferredWidth(std::string_view(_textContent).substr(0, start), settings);
    const float to =
        engine::TextGenerator::PreferredWidth(std::string_view(_textContent).substr(0, end), settings);
    // Parented to the label without keeping the world position, so the position set below counts
    // in the label's own space.
    transform()->SetParent(_textComponent->transform(), false);
    engine::RectTransform* line = RectOf(this);
    if (!line) return;
    // The half font size in whole units: 25 gives -12.
    const int y = -(_textComponent->fontSize() / 2);
    // The centre of the measured span: from 40 to 100 gives x 70 and a width of 60.
    line->anchoredPosition({from + (to - from) / 2, static_cast<float>(y)});
    line->sizeDelta({to - from, kLineHeight});
}

void DelImageLine::Remove() {
    gameObject()->SetActive(false);
}
