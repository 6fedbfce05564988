// A giant card in a list item, as far as the result panels show one so far: the card's id and
// flags, its name on the label. The card screens add the portrait, stars and the click.
#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Text.h"

class ItemCard : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "ItemCard";

    engine::Ref<engine::Text> name_txt;
    std::string giantId;
    bool isOwn = false;
    bool isLast = false;
    bool showStar = false;
    bool enableClick = false;

    void SetCard(const std::string& giantId, bool isOwn, bool isLast, bool showStar, bool enableClick);

    ENGINE_COMPONENT_FIELDS(ItemCard, engine::MonoBehaviour, name_txt)
};
