// A card portrait with its border: a giant's portrait in the border of its rarity and awakening,
// a god card's in the god border, or the miracle icon.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

class TindelHeader : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "TindelHeader";

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> border;          ///< a giant's border
    engine::Ref<engine::GameObject> godBorder;  ///< a god card's border

    engine::Ref<engine::Text> nameText;  ///< optional label: the card's name

    std::string giantId;  ///< the card shown; empty for the miracle
    bool isGod = false;

    void ShowTindel(const std::string& tindelId, bool isGod);
    // The miracle icon, borders hidden; leaves the header scaled to 1.25.
    void ShowMiracle();

    ENGINE_COMPONENT_FIELDS(TindelHeader, engine::MonoBehaviour, icon, border, godBorder, nameText)
};
