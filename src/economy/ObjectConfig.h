// The industry tables: the ten industry rows, one milestone list per industry (ascending by
// level), the all-industries milestones (ascending by level) and the epoch evolutions.
#pragma once

#include <memory>
#include <vector>

#include "economy/AllLevelUp.h"
#include "economy/ObjectCap.h"
#include "economy/ObjectLevelAdd.h"
#include "economy/ProjectEvolve.h"
#include "engine/base/Reflect.h"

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

    // The milestone list of industry 1..10; null for any other id.
    std::vector<ObjectLevelAdd>* LevelAdds(int industry);
    const std::vector<ObjectLevelAdd>* LevelAdds(int industry) const;

    ENGINE_FIELDS(ObjectCaps, ObjectLevelAdd_1, ObjectLevelAdd_2, ObjectLevelAdd_3, ObjectLevelAdd_4,
                  ObjectLevelAdd_5, ObjectLevelAdd_6, ObjectLevelAdd_7, ObjectLevelAdd_8, ObjectLevelAdd_9,
                  ObjectLevelAdd_10, AllLevelUps, Evolves)
};
