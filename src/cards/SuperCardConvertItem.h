// One row of the convert result: a god card's name and the chips it was paid.
#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class SuperCardConvertItem : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "SuperCardConvertItem";

    engine::Ref<engine::Text> cardName;
    engine::Ref<engine::Text> chipCount;

    void ShowCard(const std::string& cardId, int count);

    ENGINE_COMPONENT_FIELDS(SuperCardConvertItem, engine::MonoBehaviour, cardName, chipCount)
};
