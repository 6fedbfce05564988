// One toast: slides up to near the top of the canvas and is destroyed after its duration of real
// time (not returned to its pool, no fade-out).
#pragma once

#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

class Tips : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> message;
    engine::Ref<engine::Image> Icon;
    float tweenAnimaOffset = 180;  ///< below the canvas's top edge, in canvas units
    float animDuration = 0.7f;     ///< seconds of the slide-in

    struct Notification {
        std::string title;
        std::string message;
        std::shared_ptr<engine::Sprite> Icon;
        float duration = 2.5f;  ///< seconds of real time
        std::string tipPath;
    };

    void Show(const Notification& info);

    ENGINE_COMPONENT_FIELDS(Tips, engine::MonoBehaviour, title, message, Icon, tweenAnimaOffset, animDuration)
};
