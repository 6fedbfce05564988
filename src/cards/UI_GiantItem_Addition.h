// One row of the minister slot's choose page: an owned giant with its stars, its slot rate for
// the page's slot and whether it sits here or in another slot.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

class UI_ChooseAdditionGiantPage;

class UI_GiantItem_Addition : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "UI_GiantItem_Addition";

    engine::Ref<engine::GameObject> checkmark0_img;  ///< the giant sits in another slot
    engine::Ref<engine::GameObject> checkmark1_img;  ///< it sits in this slot
    engine::Ref<engine::Button> giant_btn;
    engine::Ref<engine::Text> name_txt;
    engine::Ref<engine::Text> rate_txt;
    engine::Ref<engine::Image> cardFrame_img;
    engine::Ref<engine::RawImage> headIcon_img;
    engine::Ref<engine::Transform> starFrame;
    engine::Ref<engine::GameObject> redPoint;

    const std::string& CurGiantId() const { return curGiantId_; }
    int CurState() const { return curState_; }  ///< 1 seated here, 0 in another slot, −1 in none

    void SetCard(const std::string& giantId, int state);
    void SelectGiant();

    ENGINE_COMPONENT_FIELDS(UI_GiantItem_Addition, engine::MonoBehaviour, checkmark0_img, checkmark1_img,
                            giant_btn, name_txt, rate_txt, cardFrame_img, headIcon_img, starFrame, redPoint)

private:
    UI_ChooseAdditionGiantPage* Page() const;

    std::string curGiantId_;
    int curState_ = -1;
};
