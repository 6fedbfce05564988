// A localized image: it only registers itself with the localization manager while it lives;
// a language switch does not refresh it.
#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"

class LocalizationImage : public engine::MonoBehaviour {
public:
    std::string key;
    bool dynamicSet = false;

    void Awake() override;
    void OnDestroy() override;

    ENGINE_COMPONENT_FIELDS(LocalizationImage, engine::MonoBehaviour, key, dynamicSet)
};
