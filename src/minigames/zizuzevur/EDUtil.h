// ZizUzevur's level lookups: sizes, map and camera scales, picture numbers and enemy levels.
#pragma once

#include <string>
#include <vector>

#include "core/Singleton.h"

class EDUtil : public Singleton<EDUtil> {
public:
    // A creature's size factor; it also multiplies every speed of the game.
    float GetEntityScaleByLevel(int level) const;
    float GetMapScaleByLevel(int level) const;
    float GetCameraScaleByLevel(int level) const;
    // A random level for a new enemy met by a head of that level.
    int GetEnemyLevelByLevel(int playerLevel) const;

    // How many thresholds are at most the level (0 when none is).
    static int PictureIndex(const std::vector<int>& thresholds, int level);
    static int FrameIndex(int level);
    static int DiIndex(int level);
    // The picture paths under the game's sprite folder.
    static std::string EntityPath(int level);
    static std::string FramePath(int level);
    static std::string DiPath(int level);
};
