// The Goblins event's part of `tindels --check-data`: every level file under "Config/Goblins/"
// reads and keeps the level file rules.
#include <string>
#include <vector>

#include "data/DataCheck.h"
#include "events/goblins/GoblinsLevelJson.h"

namespace {

void GoblinsLevelCheckAll(std::vector<DataCheck::Table>& tables) {
    for (const std::string& path : DataCheck::Family(GoblinsLevelJson::Folder)) {
        // Problems left from earlier work are dropped first, so that those taken after Load belong
        // to this file alone.
        DataCheck::TakeProblems();
        DataCheck::Table t{path, 0, {}, {}};
        // Load puts Folder in front again, so it must be cut off here.
        const std::string name = path.substr(std::string(GoblinsLevelJson::Folder).size());
        std::optional<GoblinsLevelJson> level = GoblinsLevelJson::Load(name);
        t.problems = DataCheck::TakeProblems();
        if (level) {
            t.rows = static_cast<int>(level->cellDatas.size());
            for (std::string& problem : level->RuleProblems()) t.problems.push_back(std::move(problem));
        } else if (t.problems.empty()) {
            // A failed load that recorded no problem still has to show up as one.
            t.problems.push_back("does not load");
        }
        tables.push_back(std::move(t));
    }
}

// Initialising this constant registers the check at program start; the comma expression only
// supplies its value.
const bool kGoblinsLevelsChecked = (DataCheck::AddCheck(&GoblinsLevelCheckAll), true);

}  // namespace
