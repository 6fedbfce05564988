// The daily mission kinds; each has one counter in the daily-mission record. The value names are
// the keys of the mission states in that record; each description is the localization key of the
// mission's progress text, with {0} for its target.
#pragma once

#include <span>

#include "core/EnumExtension.h"

enum class DailyMissonType {
    InVaild = 0,
    完成n次强化 = 1,
    升级n次人口 = 2,
    升级n次农业 = 3,
    升级n次工业 = 4,
    升级n次交通 = 5,
    升级n次能源 = 6,
    升级n次政治 = 7,
    升级n次医疗 = 8,
    升级n次娱乐 = 9,
    升级n次文化 = 10,
    升级n次科研 = 11,
    完成n次进阶 = 12,
    完成n次闭关 = 13,
    完成n次升级 = 14,
    打败n个敌人 = 15,
    收获n次胡萝卜 = 16,
    进行n次竞技场战斗 = 17,
    进行任意n次抽卡 = 18,
    进行n次考古派遣 = 19,
};

std::span<const EnumMember<DailyMissonType>> EnumMembers(DailyMissonType);
