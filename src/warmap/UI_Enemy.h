// The enemy-group object on a map tile; the manager fills its picture and power text.
#pragma once

#include <string>
#include <utility>

#include "engine/core/MonoBehaviour.h"

class UI_Enemy : public engine::MonoBehaviour {
public:
    std::pair<int, int> Position{0, 0};  ///< the tile: row, column

    const std::string& EnemyGroup() const { return enemyGroup; }
    void EnemyGroup(std::string group) { enemyGroup = std::move(group); }

    ENGINE_COMPONENT_FIELDS(UI_Enemy, engine::MonoBehaviour)

private:
    std::string enemyGroup;
};
