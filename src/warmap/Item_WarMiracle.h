// The miracle object on a map tile: its localized name and icon.
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Item_WarMiracle : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> tvMiracle;
    engine::Ref<engine::Image> imgMiracle;
    int _MiracleId = 0;

    void Set(int miracleId);
    // The name again, in the current language.
    void RefreshMiracleName();

    ENGINE_COMPONENT_FIELDS(Item_WarMiracle, engine::MonoBehaviour, tvMiracle, imgMiracle, _MiracleId)
};
