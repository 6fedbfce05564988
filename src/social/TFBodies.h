// The replies of the friends-and-mentors game-server calls, with the server's JSON keys.
#pragma once

#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/base/Reflect.h"

struct FriendItemData {
    std::string friendId;
    std::string friendName;
    std::string friendAvatar;  ///< avatar asset path
    int isClaimReward = 0;     ///< 0 nothing to claim, 1 the friend's pours can be claimed, 2 claimed
    int isPour = 0;            ///< 1 the player poured for this friend already; else a pour is possible
    std::string campData;      ///< the friend's stored defence army as army JSON; empty for none
    std::string avatarFrame;   ///< empty for none
    ENGINE_FIELDS(friendId, friendName, friendAvatar, isClaimReward, isPour, campData, avatarFrame)
};

struct FriendListBody {
    int gainBucketAmont = 0;  ///< water buckets the player gained
    std::vector<FriendItemData> friendList;
    std::string userCampData;  ///< the player's own stored army; not read
    int pourCount = 0;         ///< pours the player made, as the server counts them
    int claimPourRewardCount = 0;
    ENGINE_FIELDS(gainBucketAmont, friendList, userCampData, pourCount, claimPourRewardCount)
};

// One claimable pour made to the player.
struct PourItemData {
    std::string pourId;
    std::string fid;       ///< the friend who poured
    std::string fname;     ///< not read
    std::string pourTime;  ///< not read
    ENGINE_FIELDS(pourId, fid, fname, pourTime)
};

// A pending application of another player to become the player's friend.
struct FriendApplyItemData {
    std::string friendId;
    std::string friendName;
    std::string friendAvatar;
    ENGINE_FIELDS(friendId, friendName, friendAvatar)
};

struct DiscipleItemData {
    std::string discipleId;
    std::string discipleName;
    std::string discipleAvatar;
    std::string avatarFrame;
    int discipleEpoch = 0;                                  ///< from 1
    engine::OrderedMap<std::string, bool> epochClaimState;  ///< epoch as decimal text → claimed

    // Whether the teacher claimed that epoch's reward; false for an epoch the server did not list.
    bool IsClaim(int epoch) const;

    ENGINE_FIELDS(discipleId, discipleName, discipleAvatar, avatarFrame, discipleEpoch, epochClaimState)
};

struct DiscipleListBody {
    std::string teacherId;  ///< the player's own teacher; empty for none
    std::vector<DiscipleItemData> discipleList;
    ENGINE_FIELDS(teacherId, discipleList)
};

// A pending request of a player who asks to become the player's disciple.
struct TeacherApplyItemData {
    std::string discipleId;
    std::string discipleName;
    std::string discipleAvatar;
    int discipleEpoch = 0;  ///< not displayed
    ENGINE_FIELDS(discipleId, discipleName, discipleAvatar, discipleEpoch)
};

// Declared beside the bodies; no call uses it.
struct DiscipleEpochClaimState {
    int epoch = 0;
    bool isClaim = false;
    ENGINE_FIELDS(epoch, isClaim)
};
