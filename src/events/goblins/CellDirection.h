// The four directions on the Goblins field, with their coordinate steps, facings and opposites.
#pragma once

#include "engine/core/Math.h"

enum class CellDirection { None = -1, Up = 0, Down = 1, Left = 2, Right = 3 };

class CellDirectionEx {
public:
    // The Euler angles an object faces in (Up (0, 0, 0), Down (0, 180, 0), Left (0, -90, 0),
    // Right (0, 90, 0); None (0, 0, 0)).
    static engine::Vector3 ToEulerAngles(CellDirection direction);
    // The (row, column) step: Up is row + 1, Right column + 1; None (0, 0).
    static engine::Vector2 ToCoordOffset(CellDirection direction);
    static CellDirection Opposite(CellDirection direction);
};
