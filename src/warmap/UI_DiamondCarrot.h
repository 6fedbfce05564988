// One diamond carrot in the farm: ripe, growing (with its countdown) or waiting.
#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UI_DiamondCarrot : public engine::MonoBehaviour {
public:
    std::string CurTag;  ///< "DiamondCarrot_" and the slot number
    int CurIndex = 0;    ///< the slot number
    engine::Ref<engine::Button> carrot_btn;
    engine::Ref<engine::Image> carrot_img;
    engine::Ref<engine::Text> countdown_txt;  ///< its parent is the countdown frame

    void Refresh(const std::string& tag);
    void Update() override;
    void Growup();

    ENGINE_COMPONENT_FIELDS(UI_DiamondCarrot, engine::MonoBehaviour, CurTag, CurIndex, carrot_btn, carrot_img,
                            countdown_txt)

private:
    void ShowImage(bool ripe);
    void Frame(bool shown, const std::string& text);
    std::string shownImage;
    engine::Ref<engine::GameObject> redPoint;
};
