// One loss row of the expedition's result screens: the soldier's icon and how many were lost.
#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ExpeditionLossItem : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "ExpeditionLossItem";

    engine::Ref<engine::Image> soldierPortrait_img;
    engine::Ref<engine::Text> lossCount_txt;

    void Refresh(const std::string& soldierId, int lossCount);

    ENGINE_COMPONENT_FIELDS(ExpeditionLossItem, engine::MonoBehaviour, soldierPortrait_img, lossCount_txt)
};
