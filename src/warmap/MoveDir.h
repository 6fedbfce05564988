// The facing of a step of the map marker.
#pragma once

enum class MoveDir { Invalid = 0, Up = 1, Down = 2, Right = 3, Left = 4 };
