#include "devserver/GrantCaps.h"

#include <array>

namespace devserver {
namespace {

struct CapRow {
    std::string_view label;
    int type;  ///< an entry type (LedgerApi's), or GrantCaps::kAnyType
    std::int64_t perDay;
};

// Entry types: 1 diamonds, 2 expedition points, 3 arena points, 4 giant points, 5 diamond bags,
// 6 research, 7 revolutions, 8 daily-mission claims, 9 expedition wins, 10 ad tickets, 11 single
// draws, 12 sign-ins, 13/14 buckets, 18 iron blocks by ad, 20-24 prop and draw tickets, 25 relics.
constexpr std::array<CapRow, 29> kCapRows{{
    {GrantCaps::kDefaultLabel, GrantCaps::kAnyType, 10000},
    {GrantCaps::kDefaultLabel, 1, 5000},
    {GrantCaps::kDefaultLabel, 12, 1},  // one sign-in a day
    {GrantCaps::kDefaultLabel, 18, 0},  // the day's iron-block allowance is the server's own
    {"签到", 12, 1},
    {"签到", GrantCaps::kAnyType, 5000},
    {"钻石获取_每日任务获取", 8, 20},
    {"钻石获取_每日任务获取", 1, 2000},
    {"钻石获取_钻石袋获取", 1, 10000},
    {"单抽卡", 11, 200},
    {"单抽卡", 4, 20000},
    {"研究", 6, 100000},
    {"普通变革", 7, 1000},
    {"超级变革", 7, 1000},
    {"超级变革", 4, 100000},
    {"获取远征点_远征胜利", 9, 200},
    {"获取远征点_远征胜利", 2, 100000},
    {"获得钻石袋", 5, 100},
    // The giant points that surplus super cards turn into (its own path, no label).
    {"SuperCard/ConvertGiantPoint", 4, 100000},
    {"SuperCard/ConvertGiantPoint", GrantCaps::kAnyType, 0},
    {"看广告获取不足的铁块", GrantCaps::kAnyType, 0},  // a spend only
    // The host rewards: the club's join award once, its daily award, the invitation steps.
    {"GameClub_Join", 1, 80},
    {"GameClub_Join", GrantCaps::kAnyType, 0},
    {"GameClub_DZPL", 1, 20},
    {"GameClub_DZPL", GrantCaps::kAnyType, 0},
    {"InviteFriend", 1, 3300},
    {"InviteFriend", GrantCaps::kAnyType, 0},
    // The sidebar's awards (once and daily) and the shortcut's, which is granted under this label.
    {"Sidebar", 1, 200},
    {"Sidebar", GrantCaps::kAnyType, 0},
}};

const CapRow* FindRow(std::string_view label, int type) {
    for (const CapRow& row : kCapRows)
        if (row.label == label && row.type == type) return &row;
    return nullptr;
}

}  // namespace

std::string_view GrantCaps::Bucket(std::string_view label) {
    for (const CapRow& row : kCapRows)
        if (row.label == label) return row.label;
    return kDefaultLabel;
}

std::int64_t GrantCaps::Cap(std::string_view bucket, int type) {
    for (std::string_view label : {bucket, kDefaultLabel})
        for (int t : {type, kAnyType})
            if (const CapRow* row = FindRow(label, t)) return row->perDay;
    return 0;
}

}  // namespace devserver
