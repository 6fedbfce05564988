// The map marker: its looping frame animation, the player's military power under it, its
// facing, and the one-step move to a tile that the tutorial uses.
#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "ui/NewGIFPlay.h"
#include "warmap/MoveDir.h"

class UI_Player : public engine::MonoBehaviour {
public:
    engine::Ref<NewGIFPlay> player;          ///< the frame player on this object
    engine::Ref<engine::Transform> CurArea;  ///< the tile the marker stands on; the manager sets it
    engine::Ref<engine::Text> curLv_txt;     ///< the player's military power

    void Awake() override;
    // Each activation shows the current military power.
    void OnEnable() override;

    void PlayGIF(const std::string& gifpath, bool unloadLast);
    // Faces the step (Left mirrors, Invalid changes nothing) and plays the walk.
    void SetPlayerGIF(MoveDir dir);
    void SetPlayerGIFToIdle();
    // One step to a tile on the manager's move time, then that tile's object handled.
    void MoveToSelectArea(int row, int column);

    ENGINE_COMPONENT_FIELDS(UI_Player, engine::MonoBehaviour, curLv_txt)

private:
    void SetPath(const std::string& path);
    void OnOneStepArrived(int row, int column);
};
