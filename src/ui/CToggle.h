// A two-state switch drawn with two images over a background: a click on its button flips it,
// and onValueChanged tells every new state (also the initial one, twice, at creation).
#pragma once

#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

class CToggle : public engine::MonoBehaviour {
public:
    using ToggleEvent = engine::Event<bool>;

    engine::Ref<engine::Image> bgSprite;
    engine::Ref<engine::Image> imgOff;
    engine::Ref<engine::Image> imgOn;
    std::shared_ptr<engine::Sprite> bgSpriteOn;
    std::shared_ptr<engine::Sprite> bgSpriteOff;
    std::shared_ptr<engine::Sprite> ImgOnSprite;
    std::shared_ptr<engine::Sprite> imgOffSprite;
    bool isOn = false;
    ToggleEvent onValueChanged;

    void Awake() override;
    void SetToggle(bool isOn);

    ENGINE_COMPONENT_FIELDS(CToggle, engine::MonoBehaviour, bgSprite, imgOff, imgOn, bgSpriteOn, bgSpriteOff,
                            ImgOnSprite, imgOffSprite, isOn)
};
