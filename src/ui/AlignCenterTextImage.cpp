/*
 * Finds the text and icon once, works out the sideways shift, and applies it on each SetText.
 */
#include "ui/AlignCenterTextImage.h"

#include "data/LocalizationtText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

void AlignCenterTextImage::Awake() {
    Cache();
}

void AlignCenterTextImage::Cache() {
    if (cached_) return;
    cached_ = true;
    text.reset(gameObject()->GetComponent<engine::Text>());
    // Only children are searched, so an image on the widget's own object is not taken for the
    // icon.
    for (engine::Transform* child : transform()->children())
        if (auto* found = child->gameObject()->GetComponentInChildren<engine::Image>(true)) {
            image.reset(found);
            break;
        }
    float width = 0;
    if (image)
        if (auto* rect = dynamic_cast<engine::RectTransform*>(image->transform()))
            width = rect->sizeDelta().x;
    // An icon 40 wide with offsetX 10 gives 0.5 * 50 = 25, or -25 for the other side. Computed
    // once, so later size changes have no effect.
    textOffsetX = (leftOrRight ? 0.5f : -0.5f) * (width + static_cast<float>(offsetX));
}

void AlignCenterTextImage::SetText(const std::string& word, bool imageShow) {
    // Covers a call that comes before Awake.
    Cache();
    if (text) {
        if (auto* localized = text->gameObject()->GetComponent<LocalizationtText>())
            localized->dynamicSet = true;
        text->text(word);
        if (auto* rect = dynamic_cast<engine::RectTransform*>(text->transform())) {
            engine::Vector2 at = rect->anchoredPosition();
            // Without the icon the text returns to x 0; y is kept.
            at.x = imageShow ? textOffsetX : 0;
            rect->anchoredPosition(at);
        }
    }
    if (image) image->gameObject()->SetActive(imageShow);
}
