// The Goblins card widget: a Tindel card's picture, frame, name and level, half transparent
// while not owned, with its spare cards against the next level's cost.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UI_GCard : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "UI_GCard";

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> frame;
    engine::Ref<engine::Text> giant_name_text;
    engine::Ref<engine::Text> giant_lv_text;
    engine::Ref<engine::CanvasGroup> giant_canvas;
    engine::Ref<engine::GameObject> bottom_bar;
    engine::Ref<engine::Text> slice_text;
    engine::Ref<engine::Image> slice_fill;
    engine::Ref<engine::GameObject> up_arrow;

    void SetGCard(int id, int rarity, int level, int spare, int needed);
    // The card as the record holds it now.
    void SetGCard(int id);

    ENGINE_COMPONENT_FIELDS(UI_GCard, engine::MonoBehaviour, icon, frame, giant_name_text, giant_lv_text,
                            giant_canvas, bottom_bar, slice_text, slice_fill, up_arrow)
};
