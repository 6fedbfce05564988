// The world page behind the main screen's world bar, as far as the battle modes reach it so far:
// the entrances to the arena, the expedition, friends and mentors, the world-boss challenge and,
// while the crossover event runs for the player, its tile. The campaign map's world work adds the
// locks, badges, countdowns and the other event tiles.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "ui/UIBase.h"

class UI_World : public UIBase {
public:
    static constexpr const char* kBossActivityId = "1";  ///< the weekly boss the tile opens

    engine::Ref<engine::Button> btnArena;
    engine::Ref<engine::Button> expedition_btn;
    engine::Ref<engine::Button> teachFriend_btn;
    engine::Ref<engine::Button> btnMiracle;        ///< the door to the miracle screen
    engine::Ref<engine::GameObject> Item_Boss;     ///< the world-boss tile (ItemActivity_Boss)
    engine::Ref<engine::GameObject> item_Linkage;  ///< the crossover tile, a button
    engine::Ref<engine::GameObject> Content;       ///< the entrances, in screen order
    engine::Ref<engine::Button> btnBack;

    void Awake() override;
    // Each show asks for the crossover state.
    void OnView() override;
    // The crossover tile shows, first among the entrances, only while the event runs.
    void RefreshLinkageActivity();
    // The boss tile bound to its activity once the activity list is fetched anew.
    void RefreshBossTile();

    ENGINE_COMPONENT_FIELDS(UI_World, UIBase, btnArena, expedition_btn, teachFriend_btn, btnMiracle,
                            Item_Boss, item_Linkage, Content, btnBack)
};
