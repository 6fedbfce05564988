// The industry tables: the ten industry rows, one milestone list per industry (ascending by
// level), the all-industries milestones (ascending by level) and the epoch evolutions; and the
// editor's import of them, with the research and technology rows, from the design workbook.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/AllLevelUp.h"
#include "economy/ObjectCap.h"
#include "economy/ObjectLevelAdd.h"
#include "economy/ProjectEvolve.h"
#include "engine/base/Reflect.h"

struct DevelopConfig;

class ObjectConfig {
public:
    static constexpr const char* AssetPath = "Config/ObjectConfig";
    static constexpr int IndustryCount = 10;

    std::vector<ObjectCap> ObjectCaps;
    std::vector<ObjectLevelAdd> ObjectLevelAdd_1, ObjectLevelAdd_2, ObjectLevelAdd_3, ObjectLevelAdd_4,
        ObjectLevelAdd_5, ObjectLevelAdd_6, ObjectLevelAdd_7, ObjectLevelAdd_8, ObjectLevelAdd_9,
        ObjectLevelAdd_10;
    std::vector<AllLevelUp> AllLevelUps;
    std::vector<ProjectEvolve> Evolves;
    std::string ExcelName = "Config";  ///< the workbook the import reads

    // The milestone list of industry 1..10; null for any other id.
    std::vector<ObjectLevelAdd>* LevelAdds(int industry);
    const std::vector<ObjectLevelAdd>* LevelAdds(int industry) const;

    // The editor import from workbook ExcelName: sheets "objectCAP", "objectLevelAdd_1" … "_10",
    // "allLevelAdd" and "projectEvolve" into these tables, "intensify" and "technology" into
    // `develop`'s rows. Each sheet has two header rows. False, changing nothing, when a sheet is
    // missing, a cell does not read or a key repeats.
    bool ReadLocalConfig(DevelopConfig& develop);

    ENGINE_FIELDS(ObjectCaps, ObjectLevelAdd_1, ObjectLevelAdd_2, ObjectLevelAdd_3, ObjectLevelAdd_4,
                  ObjectLevelAdd_5, ObjectLevelAdd_6, ObjectLevelAdd_7, ObjectLevelAdd_8, ObjectLevelAdd_9,
                  ObjectLevelAdd_10, AllLevelUps, Evolves, ExcelName)
};
