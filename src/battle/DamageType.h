// The kind of a hit: it decides how the victim's bases treat it and who picks the death state.
#pragma once

enum class DamageType {
    Invaild = 0,
    Near = 1,
    Remote = 2,
    Dash = 3,
    Explosion = 4,
    Dot = 5,
    Through = 6,
    Real = 7
};
