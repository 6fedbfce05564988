// The mission tracker's types: player actions counted by features all over the game, and counts
// read from other records. The names are the game's own.
#pragma once

#include <span>

#include "core/EnumExtension.h"

enum class MissionType {
    InVaild = 0,
    今日收获x次胡萝卜 = 1001,
    今日参与x次竞技场战斗 = 1002,
    今日远征胜利x次 = 1003,
    今日变革x次 = 1004,
    今日祭地x次 = 1005,
    激活x个奇迹 = 1006,
    累计变革x次 = 1007,
    累计收获x次胡萝卜 = 1008,
    进化x次时代 = 1009,
    累计祭地x次 = 1010,
    累计祭天x次 = 1011,
    拥有x个伟人 = 1012,
    拥有x个ssr伟人 = 1013,
    拥有x个sssr伟人 = 1014,
    拥有x个4星伟人 = 1015,
    拥有x个5星伟人 = 1016,
    拥有x个6星伟人 = 1017,
    装备x个大臣 = 1018,
    竞技场结算达到x名 = 1019,
    累计普通远征胜利x次 = 1020,
    累计困难远征胜利x次 = 1021,
    累计参与x次神兽白虎 = 1022,
    累计参与x次神兽玄武 = 1023,
    今日通关时代困难远征 = 10001,
    今日祭祀次数 = 10002,
    今日项目升级 = 10003,
    领取所有每日任务宝箱 = 10004,
    观看广告 = 10005,
    跳过广告 = 10006,
};

std::span<const EnumMember<MissionType>> EnumMembers(MissionType);
