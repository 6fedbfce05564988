// A map tile: its background picture, the sign of a reachable neighbour and how its picture
// vanishes.
#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

enum class DisappearType { Null = 0, Dissolve = 1, Fade = 2 };

class UI_Area : public engine::MonoBehaviour {
public:
    DisappearType disappearType = DisappearType::Null;
    engine::Ref<engine::Image> sign_img;  ///< marks a reachable neighbour

    void SetAreaBg(const std::string& id);
    // Shown again when b; otherwise its alpha drops to 0 at once.
    void UpdateSignImageShow(bool b);

    ENGINE_COMPONENT_FIELDS(UI_Area, engine::MonoBehaviour, disappearType, sign_img)
};
