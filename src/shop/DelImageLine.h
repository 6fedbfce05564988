// The strike line of a subsidised price: drawn over the first bracketed part of the price label
// (the normal price), hidden when the label has none.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class DelImageLine : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "DelImageLine";
    static constexpr float kLineHeight = 17;

    void Awake() override;
    void AddOrRefresh(engine::Text* text, const std::string& productId);
    void Remove();

    ENGINE_COMPONENT_FIELDS(DelImageLine, engine::MonoBehaviour)

private:
    // Places the line under the label across the bracketed part [start, end) of the text.
    void Place(size_t start, size_t end);

    engine::Ref<engine::Image> _delImage;
    engine::Ref<engine::Text> _textComponent;
    std::string _productId;
    std::string _textContent;
    engine::Vector2 _oldDelImageSizeDelta;  ///< the line's size at start
};
