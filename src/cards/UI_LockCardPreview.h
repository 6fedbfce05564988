// The card pop-up for a card the player does not own yet: the preview without the voice, with how
// the card is obtained.
#pragma once

#include "cards/UI_CardPreview.h"

class UI_LockCardPreview : public UI_CardPreview {
public:
    static constexpr const char* kTypeName = "UI_LockCardPreview";

    engine::Ref<engine::Text> getwayText;

    ENGINE_COMPONENT_FIELDS(UI_LockCardPreview, UI_CardPreview, getwayText)

protected:
    void PlayVoice(int) override {}
    void ShowGainWay(const GodCard& card) override;
};
