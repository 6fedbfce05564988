// The check of the authored design data behind `tindels --check-data`: loads and indexes every
// design table of the assets root as the game does, and fails on any table that is missing,
// does not read, or logs a warning or error while loading (a broken invariant among them).
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

class DataCheck {
public:
    struct Table {
        std::string asset;  ///< its path under the assets root, without extension
        int rows = 0;
        std::vector<std::string> problems;  ///< the warnings and errors logged for it
    };

    // Checks every table; needs a current runtime and creates a ConfigManager in its world.
    static std::vector<Table> Run();
    // Runs the check and prints one line per table with its row count and the problems of the
    // failing ones; 0 when every table passed, else 1.
    static int Print(std::ostream& out);
};
