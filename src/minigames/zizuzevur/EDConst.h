// ZizUzevur's constants and level tables, built once and never changed.
#pragma once

#include <array>
#include <vector>

#include "core/Singleton.h"

// One row of the enemy level table: from which head level it applies, and the level offsets
// (infoList[0]) with their weights (infoList[1]).
struct EDEnemyInfo {
    int level = 0;
    std::array<std::vector<int>, 2> infoList;
};

class EDConst : public Singleton<EDConst> {
public:
    static constexpr int MAX_LEVEL = 90;  ///< higher levels show picture 90
    static constexpr float PIXELS_PER_UNIT = 100;
    static constexpr int LAYER_PLAYER = 27;
    static constexpr int LAYER_ENEMY = 28;
    static constexpr float DESIGN_SCREEN_WIDTH = 750;
    static constexpr float DESIGN_SCREEN_HEIGHT = 1667;
    static constexpr float DESIGN_BG_WIDTH = 750;
    static constexpr float DESIGN_BG_HEIGHT = 1334;
    static constexpr float UNDERLINE_POS_SPACE_Y = 4.5f;  ///< row spacing at entity scale 1, units
    static constexpr float SIZE_CAMERA_INITIAL = 8.33f;   ///< camera half-height at camera scale 1
    static constexpr float SPEED_CAMERA_SIZE = 0.2f;      ///< per frame, times the head's entity scale
    static constexpr float SPEED_ENTITY_INITIAL = 8;      ///< units per second at entity scale 1
    static constexpr float SPEED_SCALE_ENEMY = 0.5f;
    static constexpr float SPEED_ROTATION = 500;      ///< degrees per second
    static constexpr float UNDERLINE_POS_SPEED = 15;  ///< units per second at entity scale 1
    static constexpr int MAX_ENEMY_NUM = 20;
    static constexpr float NEW_ENEMY_CD = 0.5f;  ///< seconds of game time
    static constexpr float ENEMY_MOVE_MIN_TIME = 2.3f;
    static constexpr float ENEMY_MOVE_MAX_TIME = 3.7f;

    // Rows of [fromLevel, base, stepLevels, factor].
    std::vector<std::array<float, 4>> SCALE_ENTITY_LIST;
    std::vector<std::array<float, 4>> SCALE_MAP_LIST;
    std::vector<std::array<float, 4>> SCALE_CAMERA_LIST;
    std::vector<int> FRAME_LEVEL_INFO;  ///< ascending threshold levels of the frame pictures
    std::vector<int> DI_LEVEL_INFO;     ///< ascending threshold levels of the pedestal pictures
    std::vector<EDEnemyInfo> ENEMY_INFO_LIST;

    EDConst();
};
