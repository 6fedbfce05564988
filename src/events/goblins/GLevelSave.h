// The Goblins event's state of one level: its money, purchases, step and camera, the killed-enemy
// mask, and the statuses of the damaged enemies, the buildings and the player's armies.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/BitMask.h"
#include "engine/base/Json.h"
#include "engine/base/Reflect.h"

// An enemy that has lost health.
struct GEnemyStatus {
    int xy = -1;
    double hp = 0;       ///< health left
    double digging = 0;  ///< health lost per second when saved: the sum of its attackers' attack

    ENGINE_FIELDS(xy, hp, digging)
    ENGINE_JSON_KEEP_UNKNOWN
};

// One of the player's armies on the field.
struct GSelfStatus {
    int xy = -1;
    int lv = 0;
    std::string target = "-1,-1";  ///< "row,column" of the cell it attacks; "-1,-1": none

    ENGINE_FIELDS(xy, lv, target)
    ENGINE_JSON_KEEP_UNKNOWN
};

// One building of the level.
struct GbuildingStatus {
    int xy = -1;
    int lv = 0;
    double hp = 0;  ///< digging work left
    bool occupied = false;
    double digging = 0;  ///< work done per second when saved
    bool auto_ = false;  ///< automatic collection is on

    template <class V>
    void VisitFields(V&& v) {
        v("xy", xy);
        v("lv", lv);
        v("hp", hp);
        v("occupied", occupied);
        v("digging", digging);
        v("auto", auto_);
    }
    template <class V>
    void VisitFields(V&& v) const {
        v("xy", xy);
        v("lv", lv);
        v("hp", hp);
        v("occupied", occupied);
        v("digging", digging);
        v("auto", auto_);
    }
    ENGINE_JSON_KEEP_UNKNOWN
};

struct GLevelSave {
    std::string levelName;
    std::int64_t lastestOnline = 0;     ///< tick count of UnbiasedTime::Now() at the last online stamp
    std::string totalBenifits = "1e2";  ///< big-number text
    int buyArmyCount = 0;
    int curStepIdx = 0;
    std::string cameraPos = "NaN";  ///< "x,y,z"; "NaN": none stored
    std::string deadEnemies;        ///< killed-enemy mask in its text form
    std::vector<GEnemyStatus> enemyStatus;
    std::vector<GbuildingStatus> buildingStatus;
    std::vector<GSelfStatus> selfStatus;

    // Indices of the killed enemies, rising.
    std::vector<int> getDeadEnemies();
    // False past the stored words; never grows the mask.
    bool isEnemyDead(int xy);
    // Sets the bit and rewrites deadEnemies from the mask.
    void SetEnemyDead(int xy);

    bool Has_enemyStatus(int xy) const;
    bool Has_buildingStatus(int xy) const;
    bool Has_SelfStatus(int xy) const;
    // The first status of the cell; a new one (other fields at their defaults) is appended when
    // there is none. The reference holds until the list next grows.
    GEnemyStatus& Get_enemyStatus(int xy);
    GbuildingStatus& Get_buildingStatus(int xy);
    // The first status of the cell, or null; adds nothing.
    GSelfStatus* Find_selfStatus(int xy);
    void Remove_enemyStatus(int xy);

    ENGINE_FIELDS(levelName, lastestOnline, totalBenifits, buyArmyCount, curStepIdx, cameraPos, deadEnemies,
                  enemyStatus, buildingStatus, selfStatus)
    ENGINE_JSON_KEEP_UNKNOWN

private:
    BitMask& Mask();

    std::optional<BitMask> mask_;  ///< deadEnemies parsed on first use; never serialised
};
