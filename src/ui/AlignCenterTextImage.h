// A text with an icon beside it, kept centred as a pair: when the icon shows, the text moves
// aside by half the icon's width and the offset. Used for prices and amounts with a currency icon.
#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class AlignCenterTextImage : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "AlignCenterTextImage";

    int offsetX = 10;
    bool leftOrRight = true;  ///< true moves the text right of the icon

    engine::Ref<engine::Text> text;    ///< the text on the widget's own object
    engine::Ref<engine::Image> image;  ///< the first image among its children
    float textOffsetX = 0;

    void Awake() override;
    // Writes the text (a localized label stops overwriting it) and shows or hides the icon.
    void SetText(const std::string& word, bool imageShow);

    ENGINE_COMPONENT_FIELDS(AlignCenterTextImage, engine::MonoBehaviour, offsetX, leftOrRight)

private:
    void Cache();
    bool cached_ = false;
};
