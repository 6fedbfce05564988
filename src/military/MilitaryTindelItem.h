// One row of the soldier bonus list: a card's or the miracle's portrait, name and share.
#pragma once

#include "cards/TindelHeader.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

struct AdditionData;

class MilitaryTindelItem : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "MilitaryTindelItem";

    engine::Ref<TindelHeader> rh;
    engine::Ref<engine::Text> nameTex;
    engine::Ref<engine::Text> addTex;

    void ShowValue(const AdditionData& entry);
    void ShowMiracle(double amount);

    ENGINE_COMPONENT_FIELDS(MilitaryTindelItem, engine::MonoBehaviour, rh, nameTex, addTex)
};
