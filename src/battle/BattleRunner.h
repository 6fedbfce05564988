// The headless battle driver of the developer tools: one battle of a player's army file against a
// campaign army or another army file, on the manual clock, until it ends or its time runs out.
// It enters through the mode's entry, places the army on the formation screen and presses its
// start; a battle that ended runs on until the HUD's per-mode result step has run.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "battle/BattleMode.h"
#include "battle/GroupSerializeData.h"
#include "core/BigNumber.h"

namespace engine {
class Runtime;
}

class BattleRunner {
public:
    // "PVE:NAME[:LEVEL:RATE]", "PVP:FILE2", "FRIENDBATTLE:FILE2" or "WORLDBOSS:TYPE" (a world
    // boss's soldier type name: its record's boss alone against the army).
    struct Choice {
        BattleMode mode = BattleMode::PVE;
        std::string arg;  ///< the campaign army's name, the enemy's army file or the boss's type
        int level = 1;
        BigNumber rate = BigNumber::One();
    };
    struct Options {
        std::string battle;  ///< MODE:ARG
        std::string armyFile;
        // Armies given as lists, in place of the files (and of their reader's cap on soldiers):
        // the player's instead of armyFile, the enemy's instead of the choice's file.
        std::optional<GroupSerializeData> army;
        std::optional<GroupSerializeData> enemyArmy;
        std::optional<int> seed;
        // The army's levels (each kind's first entry) become the profile's military record, which
        // the player's spawn reads; for a temporary profile only, never a player's own.
        bool levelsFromArmy = false;
        double seconds = 300;            ///< the most battle time, game seconds
        double frameDelta = 1.0 / 30.0;  ///< the battle's frame rate
        std::function<void()> onPlaced;  ///< once both armies stand, before the start is pressed
        // Before each frame of the running battle, with the game seconds since its begin.
        std::function<void(double seconds)> onFrame;
    };
    struct Result {
        std::string mode;
        std::string winner = "none";  ///< "PC", "AI" or "none"
        double battleSeconds = 0;     ///< game time from the battle's begin
        long frames = 0;              ///< frames run up to the battle's end
        int pcAlive = 0;
        int aiAlive = 0;
        int kills = 0;
        int exitCode = 1;  ///< 0 with a winner, 1 without or when a side has no soldier, 2 bad flags
    };

    // None for a choice that does not read.
    static std::optional<Choice> ParseChoice(std::string_view battle);
    // Runs the battle in the runtime, which must run on the manual clock.
    static Result Run(engine::Runtime& runtime, const Options& options);
    // The "battle" object of the state dump.
    static std::string ToJson(const Result& result);
};
