// One day of the sign-in screen: its day text, frame, reward icon and text, and the lock, mask
// and check mark by state; the day-7 tile's reward button previews the card.
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UI_SigninItem : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "UI_SigninItem";
    static constexpr const char* SIGNIN_SPRITE_PATH = "Sprites/Signin/";

    engine::Ref<engine::Button> reward_btn;  ///< may be absent
    engine::Ref<engine::Text> day_txt;
    engine::Ref<engine::Text> reward_txt;
    engine::Ref<engine::Image> dayBg_img;
    engine::Ref<engine::Image> lock_img;
    engine::Ref<engine::Image> mask_img;
    engine::Ref<engine::Image> reward_img;
    engine::Ref<engine::Image> checkmark_img;

    int CurDay() const { return curDay_; }
    void Refresh(int day);

    ENGINE_COMPONENT_FIELDS(UI_SigninItem, engine::MonoBehaviour, reward_btn, day_txt, reward_txt, dayBg_img,
                            lock_img, mask_img, reward_img, checkmark_img)

private:
    int curDay_ = 0;
};
