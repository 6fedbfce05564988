// One save-data migration: the version that introduced the change and the repair it makes on
// the game root's freshly loaded records.
#pragma once

#include <functional>
#include <string>
#include <vector>

class GameManager;

struct SaveMigrationStep {
    std::string version;
    std::function<void(GameManager&)> run;
};

// The game's migrations, in version order.
const std::vector<SaveMigrationStep>& SaveMigrationSteps();
