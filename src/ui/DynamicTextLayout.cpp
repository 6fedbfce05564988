/*
 * Compares the text and font size with the last ones seen and, on a change, places background and
 * icon from the preferred size.
 */
#include "ui/DynamicTextLayout.h"

#include "engine/core/GameObject.h"

void DynamicTextLayout::Awake() {
    if (text) textRect = text->rectTransform();
    bgRect = background;
    iconRect = icon;
}

void DynamicTextLayout::Update() {
    if (!text || (text->text() == lastText && text->fontSize() == lastFontSize)) return;
    lastText = text->text();
    lastFontSize = text->fontSize();
    ++layouts_;
    const float w = text->preferredWidth(), h = text->preferredHeight();
    if (bgRect) bgRect->sizeDelta({w + 40, h + 20});
    if (iconRect && textRect) {
        const engine::Vector2 at = textRect->anchoredPosition();
        // Text at x 5, 100 wide, with spacing 10 puts the icon at 115.
        iconRect->anchoredPosition({w + at.x + spacing, at.y});
    }
}
