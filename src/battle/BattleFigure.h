// How a unit shows on the field: its model's renderer carries the unit's portrait as a figure,
// turned to its camp's side over a disc of its camp's colour, and the boxes of the model's other
// renderers (its parts) are not drawn. Only the picture changes: no body, collider or state does.
#pragma once

#include <string>

#include "battle/BattleCamp.h"
#include "battle/SoldierType.h"
#include "engine/core/Math.h"

class BaseSoldier;

class BattleFigure {
public:
    // Portraits look to the right; the enemy's figures are mirrored to look back at the player's.
    static constexpr engine::Color kPCBase{0.24f, 0.50f, 0.92f, 0.8f};
    static constexpr engine::Color kAIBase{0.90f, 0.30f, 0.24f, 0.8f};

    // The portrait's path: the soldier table's icon of the type, else "Sprites/Soldier/" + its id.
    static std::string PortraitPath(SoldierType type);
    // Gives the model's own renderer its figure (one the template names is kept) and hides the
    // model's other mesh renderers; then faces it. A unit whose model has no renderer of its own
    // keeps its boxes.
    static void Dress(BaseSoldier& soldier);
    // Turns the figure to its camp's side and colours its disc; called wherever the camp is set.
    static void Face(BaseSoldier& soldier);
};
