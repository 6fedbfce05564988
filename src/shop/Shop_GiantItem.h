// A card tile of the order pop-up and the pack pop-ups: a giant or god card's frame and portrait
// with the amount, opening the card preview on a press.
#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

class Shop_GiantItem : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "Shop_GiantItem";
    static constexpr const char* kGodFrameMaterial = "Sprites/Card/Card_FX/Mat_Card_cardframe_sssr";

    engine::Ref<engine::Button> btnClick;
    engine::Ref<engine::Image> imgBg;
    engine::Ref<engine::RawImage> imgIcon;
    engine::Ref<engine::Text> tvQuantity;
    std::string giantId;  ///< preset by a template that shows one card
    bool isGod = false;   ///< set by the tile builder before Setup

    void Start() override;
    // A card the tables lack leaves the tile as built.
    void Setup(const std::string& id, int quantity, bool enableClick);

    ENGINE_COMPONENT_FIELDS(Shop_GiantItem, engine::MonoBehaviour, btnClick, imgBg, imgIcon, tvQuantity,
                            giantId, isGod)

private:
    bool setUp_ = false;
};
