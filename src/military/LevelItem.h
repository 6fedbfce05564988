// One level point of the expedition map: its picture by passed, current or ahead, the ring that
// turns on the level to fight next, and the treasure of every fifth level with its claim and its
// preview while it is not yet due.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UI_Expedition;

class LevelItem : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "LevelItem";
    static constexpr const char* kPopupTimer = "RewardPopups";

    engine::Ref<UI_Expedition> ui;
    int CurItemIndex = 0;                      ///< the point's position 0 to 19; its level is one more
    engine::Ref<engine::Button> treasure;      ///< "Treasure", with "RedPoint_img" and "Diamond"
    engine::Ref<engine::Image> levelItem_img;  ///< "LevelPoint_img", with the ring "Outside_img"
    engine::Ref<engine::Text> tvEnemyLevel;    ///< set in the layout

    void Awake() override;
    void Start() override;

    void Refresh(int position);
    // Seeds the level's treasure state and draws the treasure.
    void RefreshTreasure();

    ENGINE_COMPONENT_FIELDS(LevelItem, engine::MonoBehaviour, tvEnemyLevel)

private:
    void OnTreasureClick();
    void ClaimTreasure();
    void PreviewTreasure();
    UI_Expedition* Map();
};
