// One entry of the mini-game table and its run-time join with the extra record's remaining plays
// and reached level.
#pragma once

#include <string>

#include "data/NetExtraData.h"
#include "engine/base/Reflect.h"

struct MiniGameCfg {
    int Id = 0;
    std::string Name;
    std::string Desc;
    std::string Scene;
    int InitCount = 0;
    int MaxCount = 0;
    int Sort = 0;
    int MaxLevel = 50;  ///< kept when the table leaves it out
    ENGINE_FIELDS(Id, Name, Desc, Scene, InitCount, MaxCount, Sort, MaxLevel)
};

class MiniGameData {
public:
    int Index = 0;
    MiniGameCfg Cfg;
    ::MiniGameNetData MiniGameNetData;  ///< this game's own copy, made at the rebuild

    // The extra record's remaining plays under the id; 0 when missing or no record is held.
    int RemainCount() const;
    void RemainCount(int value);
    // The stored progress under the id; 1 when missing.
    int CurrentLevel() const;
    // Sets the own progress record and stores it under the id.
    void CurrentLevel(int value);
    bool GetCanStart() const { return RemainCount() > 0; }

    std::string Key() const { return std::to_string(Cfg.Id); }
};
