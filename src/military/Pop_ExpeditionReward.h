// The expedition map's preview of a treasure not yet due: its expedition points with the card
// bonus, and the diamonds of the last treasure on the difficult run.
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Pop_ExpeditionReward : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "Pop_ExpeditionReward";

    engine::Ref<engine::Text> tvExpeditionPoint;
    engine::Ref<engine::Image> imgDiamond;
    engine::Ref<engine::Text> tvDiamond;

    // For the point at that position, counted from 0.
    void Refresh(int index);

    ENGINE_COMPONENT_FIELDS(Pop_ExpeditionReward, engine::MonoBehaviour, tvExpeditionPoint, imgDiamond,
                            tvDiamond)
};
