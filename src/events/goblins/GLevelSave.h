// The Goblins event's state of one level. Enemy, building and army lists are kept as stored
// until the event declares them.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Json.h"
#include "engine/base/Reflect.h"

struct GLevelSave {
    std::string levelName;
    std::int64_t lastestOnline = 0;
    std::string totalBenifits = "1e2";  ///< big-number text
    int buyArmyCount = 0;
    int curStepIdx = 0;
    std::string cameraPos = "NaN";  ///< "x,y,z"; "NaN": none stored
    std::string deadEnemies;        ///< killed-enemy mask in its text form

    ENGINE_FIELDS(levelName, lastestOnline, totalBenifits, buyArmyCount, curStepIdx, cameraPos, deadEnemies)
    ENGINE_JSON_KEEP_UNKNOWN
};
