// The check of the authored design data behind `tindels --check-data`: loads and indexes every
// design table of the assets root as the game does, and fails on any table that is missing,
// does not read, or logs a warning or error while loading (a broken invariant among them); and,
// last, on any template that names a component nobody registered ("Templates") and on any
// picture path the templates, tables or code name without a picture ("Pictures").
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

class DataCheck {
public:
    struct Table {
        std::string asset;  ///< its path under the assets root, without extension
        int rows = 0;
        std::vector<std::string> problems;  ///< the warnings and errors logged for it
        std::string summary{};              ///< printed instead of the row count when set
    };
    // A check of assets that another subsystem owns, appending its tables.
    using Checker = std::function<void(std::vector<Table>&)>;

    // Adds a check that every later Run performs after the tables of this file.
    static void AddCheck(Checker check);
    // Adds what registers a scene's own components by name: the game does it only as it loads
    // that scene, the check before it reads the templates.
    static void AddComponents(std::function<void()> registerComponents);
    // The asset paths of the .json files in one folder of the assets root, sorted.
    static std::vector<std::string> Family(const std::string& folder, const std::string& prefix = {});
    // The warnings and errors logged since the capture was last cleared; the capture is cleared.
    static std::vector<std::string> TakeProblems();

    // Whether the pictures are checked after the tables.
    enum class Scope { Everything, TablesOnly };

    // Checks every table; needs a current runtime and creates a ConfigManager in its world.
    static std::vector<Table> Run(Scope scope = Scope::Everything);
    // Runs the check and prints one line per table with its row count and the problems of the
    // failing ones; 0 when every table passed, else 1.
    static int Print(std::ostream& out, Scope scope = Scope::Everything);
};
