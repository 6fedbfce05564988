// A card portrait with its border, as the revolution result's lines show their contributors so
// far: the card or the miracle it shows, with its name on the label. The card screens complete it
// (portraits, borders, stars).
#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class TindelHeader : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> nameText;  ///< optional label

    std::string giantId;  ///< the card shown; empty for a miracle
    bool isGod = false;
    bool isMiracle = false;

    void ShowTindel(const std::string& id, bool god);
    void ShowMiracle();

    ENGINE_COMPONENT_FIELDS(TindelHeader, engine::MonoBehaviour, nameText)
};
