// The coin-carrot widget: on its map tile, and as a copy in the farm. Every frame it shows its
// icon, countdown and red dot; the growing one ripens when its time is up.
#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UI_Food : public engine::MonoBehaviour {
public:
    bool IsGrowup = false;      ///< shown as ripe
    bool BeginCutdown = false;  ///< the carrot growing now
    std::string TransStr;       ///< the map tile "row-column"; set on farm copies
    int CurIndex = 0;           ///< the carrot's number among the level's carrots
    int mapType = 0;
    bool inFarm = false;  ///< the farm's copy
    engine::Ref<engine::Image> sprite;
    engine::Ref<engine::Text> cutdown_txt;  ///< its parent is the countdown frame

    void Init(int index, int type, bool farm) { CurIndex = index, mapType = type, inFarm = farm; }
    // Not ripe, with the unripe icon.
    void InitSprite();
    void HideFrame();
    // Ripens the record's growing carrot and starts the next one.
    void Growup();
    // Growup's part on the record and the map's carrots, for carrot `number`, without this widget.
    static void GrowRecord(int number);
    void Update() override;

    ENGINE_COMPONENT_FIELDS(UI_Food, engine::MonoBehaviour, IsGrowup, BeginCutdown, TransStr, CurIndex,
                            mapType, inFarm, sprite, cutdown_txt)

private:
    void ShowIcon(bool ripe);
    std::string shownIcon;  ///< the icon path on the image, loaded only when it changes
    engine::Ref<engine::GameObject> redPoint;
};
