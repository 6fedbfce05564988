// One lucky tip: the card's portrait and "with the help of <card>, <text>", sliding to its
// place and destroying itself when there, then telling the queue.
#pragma once

#include <functional>
#include <string>

#include "cards/CardCache.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

class Item_LuckyTips : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Image> mask_img;  ///< full-screen; catches touches only with HaveMask
    engine::Ref<engine::Image> frame_img;
    engine::Ref<engine::RawImage> avatar_img;
    engine::Ref<engine::Text> tips_txt;

    bool InShow = false;
    std::string CurTipsStr;
    CardCache CurCard;
    bool HaveMask = false;
    std::function<void()> OnFinish;

    void Set(const std::string& str, const CardCache& card, bool haveMask, std::function<void()> onFinish,
             float targetY, float duration);
    // Fills the tip; false when it could not, after it destroyed itself and called OnFinish.
    bool Refresh();
    void PlayAni(float targetY, float duration);

    ENGINE_COMPONENT_FIELDS(Item_LuckyTips, engine::MonoBehaviour, mask_img, frame_img, avatar_img, tips_txt)

private:
    void Finish();
};
