// One minister slot of the giant hub's minister page: the industry's title and description, the
// seated giant (or the slot's icon and an "add" mark), the slot rate and a red dot; a click
// opens the page that seats a giant there.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

class UI_CardSlot : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "UI_CardSlot";

    engine::Ref<engine::GameObject> card_go;  ///< shows the seated giant
    engine::Ref<engine::GameObject> add_img;
    engine::Ref<engine::Button> cardSlot_btn;
    engine::Ref<engine::Image> slotIcon_img;
    engine::Ref<engine::Image> cardFrame_img;
    engine::Ref<engine::RawImage> headicon_img;
    engine::Ref<engine::Text> title_txt;
    engine::Ref<engine::Text> type_txt;
    engine::Ref<engine::Text> rate_txt;
    engine::Ref<engine::Text> name_txt;
    engine::Ref<engine::GameObject> redPoint;

    int IndustryIndex() const { return industryIndex_; }

    void Refresh(int industryIndex);
    void OnCardSlotButtonDown();

    // The owned giant's slot rate at its current star (kept until the next effect rebuild).
    static double Rate(const std::string& giantId, int industryIndex);
    // "x" and the rate at one decimal at most; "x" alone for no giant.
    static std::string RateText(const std::string& giantId, int industryIndex);

    ENGINE_COMPONENT_FIELDS(UI_CardSlot, engine::MonoBehaviour, card_go, add_img, cardSlot_btn, slotIcon_img,
                            cardFrame_img, headicon_img, title_txt, type_txt, rate_txt, name_txt, redPoint)

private:
    int industryIndex_ = 0;
};
