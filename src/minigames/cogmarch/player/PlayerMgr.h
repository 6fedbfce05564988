// The Cogmarch player, so far only the record fields and the role-id rule that the tables and
// the soldier kinds read; the full player model comes with the player data.
#pragma once

#include "core/Singleton.h"

namespace MiniGame::Cogmarch {

struct GameUserData {
    // The record, in memory only for the life of the process.
    struct UserData {
        int level = 1;
        int levelMax = 10;
        int ageNum = 1;
        int timeLineNum = 1;
    };
};

class PlayerMgr : public Singleton<PlayerMgr> {
public:
    GameUserData::UserData& UserData() { return _userData; }
    GameUserData::UserData& GetUserData() { return _userData; }

    // The soldier table id of kind roleId in an age; age 0 reads the current age.
    int GetRealRoleId(int roleId, int age = 0) const {
        if (age == 0) age = _userData.ageNum;
        return roleId + 3 * age - 3;
    }

private:
    GameUserData::UserData _userData;
};

}  // namespace MiniGame::Cogmarch
