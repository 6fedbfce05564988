// The state record of one board gear: its table row, cell, energy, boost, timers and turning.
#pragma once

#include "minigames/cogmarch/CogmarchTables.h"
#include "minigames/cogmarch/board/CogmarchMapGrids.h"
#include "minigames/cogmarch/gears/AngleMoveTween.h"

namespace MiniGame::Cogmarch {

enum class GearType { Pointer = 0, Normal = 1 };
// How a gear came onto the board.
enum class GridBornState { LevelConfig = 0, Video = 1, Normal = 2 };
enum class MoveType { MoveToNewPos = 0, Merge = 1, BackToOrigin = 2 };

class CogmarchGameStu {
public:
    static constexpr float kQuarterTurn = 90;

    GearConfig cfg;
    int gridIndex = -1;
    GridBornState bornState = GridBornState::Normal;
    int gearType = 0;  ///< the table Type at creation; 0 pointer; a merge keeps it
    float energyValue = 0;
    float strongValue = 0;
    float coolTime = 0;
    float durationTime = 0;
    GearSkewState skewState = GearSkewState::None;
    AngleMoveTween angleMoveTween;
    int shopItemId = 0;
    RotationDir rotationDir = RotationDir::Clockwise;
    float angleColliderSpeed = 0;
    float gearAngleSpeedStep = 0;
    float angleSpeed = 0;
    float maxAngleSpeed = 0;
    float angleAcc = 0;
    float angle = 0;
    float rotationAngle = 0;  ///< a pointer gear's progress through its quarter turn
    bool isOutSoldierFull = false;
    bool isDragging = false;  ///< picked up by touch

    CogmarchGameStu() = default;
    explicit CogmarchGameStu(const GearConfig& config);

    bool IsPointer() const { return gearType == 0; }
    // Reads the five turning values from the pointer table.
    void LoadSpeeds();
    void ResetEnergy();
    void AddEnergy();
    float GetEnergyAdditionStep() const { return cfg.Energy * (strongValue + 1); }
    bool IsFullEnergy() const { return energyValue >= 1 && !isOutSoldierFull; }
    bool IsRotationCompleted() const;
    bool IsCanMove() const { return bornState == GridBornState::Normal && !IsPointer(); }
    bool IsCanMerge() const { return bornState == GridBornState::Normal; }
    void SetPointerColliderGear(bool enable);
    void UpdateAngle(float deltaTime, float speedMultiplier);
};

}  // namespace MiniGame::Cogmarch
