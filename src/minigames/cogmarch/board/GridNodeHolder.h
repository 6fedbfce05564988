// Marks a board cell object for the drags' hit tests; the cell's index is its object's name.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"

namespace MiniGame::Cogmarch {

class GridNodeHolder : public engine::MonoBehaviour {
public:
    int Index = -1;
    bool HasItem = false;

    void Awake() override {
        const std::string& name = gameObject()->name();
        try {
            Index = std::stoi(name);
        } catch (const std::exception&) {
            Index = -1;
        }
    }

    ENGINE_COMPONENT(GridNodeHolder, engine::MonoBehaviour)
};

}  // namespace MiniGame::Cogmarch
