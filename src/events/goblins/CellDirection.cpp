/*
 * Maps each direction to a facing, a grid step and its reverse through plain switches. None, like
 * a value outside the enum, falls through to the neutral result after the switch.
 */
#include "events/goblins/CellDirection.h"

engine::Vector3 CellDirectionEx::ToEulerAngles(CellDirection direction) {
    switch (direction) {
        case CellDirection::Down:
            return {0, 180, 0};
        case CellDirection::Left:
            return {0, -90, 0};
        case CellDirection::Right:
            return {0, 90, 0};
        // Up and None share the zero rotation, so a facing alone cannot tell them apart.
        case CellDirection::Up:
        case CellDirection::None:
            break;
    }
    return {0, 0, 0};
}

// x is the row and y the column: from (2, 3), Up leads to (3, 3) and Right to (2, 4).
engine::Vector2 CellDirectionEx::ToCoordOffset(CellDirection direction) {
    switch (direction) {
        case CellDirection::Up:
            return {1, 0};
        case CellDirection::Down:
            return {-1, 0};
        case CellDirection::Left:
            return {0, -1};
        case CellDirection::Right:
            return {0, 1};
        case CellDirection::None:
            break;
    }
    return {0, 0};
}

CellDirection CellDirectionEx::Opposite(CellDirection direction) {
    switch (direction) {
        case CellDirection::Up:
            return CellDirection::Down;
        case CellDirection::Down:
            return CellDirection::Up;
        case CellDirection::Left:
            return CellDirection::Right;
        case CellDirection::Right:
            return CellDirection::Left;
        case CellDirection::None:
            break;
    }
    return CellDirection::None;
}
