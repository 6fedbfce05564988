// The steps the map's tile pop-ups share: the main screen's dimming, the collecting step that
// locks the map and takes the object off its tile and out of the record, the reward flight to
// a bar of the main screen, and the closing step that unlocks the map once the icons landed.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "warmap/WarManager.h"

class UIBase;

class WarPopupSteps {
public:
    enum class Bar { Develop, Military };

    // The main screen's "Mask_img".
    static void ShowMainMask(bool shown);
    // A pop-up became active: its first child zooms in and the main screen dims.
    static void OnShown(UIBase* popup);
    // The map's scroll view and CanSelect together.
    static void LockMap(bool locked);
    // Locks the map, plays "Coin", destroys the tile's object (out of the manager's list of its
    // kind) and drops the tile from the record's table of the kind; answers the object's world
    // position, where the icons start. Saving is the caller's.
    static engine::Vector3 TakeObject(ObjectType kind, int row, int column);
    // Where the tile's object (or the tile) stands on the live map; the origin without a map.
    static engine::Vector3 ObjectPosition(ObjectType kind, int row, int column);
    // TakeObject's part without the screen: the object off the live map (when one is held) and
    // the tile out of the record's table of the kind, the record marked dirty.
    static void DropObject(ObjectType kind, int row, int column);
    // num icons of the template fly from start to the bar; landed runs when they arrive, at once
    // when nothing can fly (no main screen, camera or canvas).
    static void FlyIcons(engine::Vector3 start, Bar bar, const std::string& templatePath, int num,
                         std::function<void()> landed, bool hop = false);
    // The carrots' flight: num icons parented under `parent` fly for 0.7 s from start to the
    // development bar and block taps while flying; landed as above.
    static void FlyCarrotIcons(engine::Vector3 start, engine::Transform* parent,
                               const std::string& templatePath, int num, std::function<void()> landed);
    // Unlocks the map, undims, shows the arrows once no enemy is left, and checks the level clear.
    static void CloseStep();
    // Steps 3 and 4 of CloseStep alone.
    static void ArrowsAndPassCheck();
};
