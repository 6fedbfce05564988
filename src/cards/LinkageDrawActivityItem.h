// The banner of the featured god card on the crossover and seasonal draw screens: the card's
// picture opening its preview, and the tip with the featured card's coefficient.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "net/DrawActivity.h"

class LinkageDrawActivityItem : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "LinkageDrawActivityItem";

    std::shared_ptr<DrawActivity> drawActivityInfo;  ///< the last answer given; may be null
    engine::Ref<engine::GameObject> SuperCard;       ///< the banner, with a button
    engine::Ref<engine::RawImage> SuperCardImg;
    engine::Ref<engine::Text> tips_txt;
    engine::Ref<engine::Text> curdown_txt;

    // An answer without a featured god card leaves the banner as it was.
    void Refresh(std::shared_ptr<DrawActivity> info);

    ENGINE_COMPONENT_FIELDS(LinkageDrawActivityItem, engine::MonoBehaviour, SuperCard, SuperCardImg, tips_txt,
                            curdown_txt)
};
