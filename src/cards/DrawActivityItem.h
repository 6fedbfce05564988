// The draw-activity banner of the draw page: the featured giants (each opens its card pop-up),
// the tip with the featured multiplier, the time left, and for a monthly-card holder the
// featured god card.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

struct DrawActivity;

class DrawActivityItem : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "DrawActivityItem";

    std::vector<engine::Ref<engine::Button>> giant_btn;  ///< bounds the featured giants shown
    std::vector<engine::Ref<engine::RawImage>> giant_img;
    engine::Ref<engine::Text> tips_txt;
    engine::Ref<engine::Text> curdown_txt;
    engine::Ref<engine::GameObject> SuperCard;  ///< with its button; shown to monthly-card holders
    engine::Ref<engine::RawImage> SuperCardImg;
    std::shared_ptr<DrawActivity> drawActivityInfo;  ///< the record last shown

    void Refresh(std::shared_ptr<DrawActivity> info, bool haveMonthCard);
    // The time left, from CardManager::activityCutdown.
    void Update() override;

    ENGINE_COMPONENT_FIELDS(DrawActivityItem, engine::MonoBehaviour, giant_btn, giant_img, tips_txt,
                            curdown_txt, SuperCard, SuperCardImg)
};
