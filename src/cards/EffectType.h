// The card effect types: each member's name is the Chinese text template of its description
// (x, y, z, w are its placeholders), and the number is what the effect lists are keyed by.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "core/EnumExtension.h"

// clang-format off
enum class EffectType {
    x项目产出增加y倍 = 0,
    x项目消耗减少百分之y = 1,
    x项目每升y级产出增加z倍 = 2,
    x项目每升y级消耗减少百分之z = 3,
    x项目升级时有百分之y几率免消耗 = 4,
    总兵种上限增加x = 5,
    x兵种血量增加百分之y = 6,
    x兵种攻击增加百分之y = 7,
    x兵种攻击速度增加百分之y = 8,
    x兵种升级消耗减少百分之y = 9,
    x兵种升级时有百分之y的概率免消耗 = 10,
    x兵种升级时有百分之y的概率额外提升z级 = 11,
    变革收益增加百分之x = 12,
    变革重置次数增加x次 = 13,
    变革间隔时间减少x分钟 = 14,
    胡萝卜收获时间减少x分钟 = 15,
    胡萝卜收益增加x分钟 = 16,
    胡萝卜收获时有百分之x的概率额外获得y分钟收益 = 17,
    胡萝卜灌溉时有百分之x的概率免消耗 = 18,
    同时可以种植x颗胡萝卜 = 19,
    免广告几率提高百分之x = 20,
    概率性事件发生的概率提升百分之x = 21,
    双倍收益时间增加x分钟 = 22,
    双倍收益效果增加百分之x = 23,
    关卡结束奖励增加x = 24,
    竞技场门票恢复次数增加x = 25,
    竞技场初始门票增加x = 26,
    项目升级时有百分之x的概率额外获得y颗胡萝卜 = 27,
    每日任务完成时额外获取x颗钻石 = 28,
    x项目产出增加y倍作为x大臣时额外增加z倍 = 29,
    x兵种人数上限增加y = 30,
    x兵种技能冷却时间减少y秒 = 31,
    地图上获得的x增加百分之y = 32,
    x兵种的启动时间减少y秒 = 33,
    每日单抽次数增加x次 = 34,
    x兵种等级增加y可突破等级上限 = 35,
    早饭晚饭可以额外获得x颗钻石 = 36,
    可以额外种植x颗钻石胡萝卜 = 37,
    x兵种无视y地形效果 = 38,
    免广告券数量上限增加x = 39,
    超级变革额外获得x伟Tindel点 = 40,
    早晚饭奖励翻x倍 = 41,
    变革基础倍率增加x = 42,
    远征关卡获得远征币增加x = 43,
    远征关卡奖励增加百分之x = 44,
    海军x兵种血量增加百分之y = 45,
    海军x兵种攻击增加百分之y = 46,
    海军x兵种攻击速度增加百分之y = 47,
    海军x兵种人数上限增加y = 48,
    海军x兵种启动时间减少y秒 = 49,
    海军x兵种技能冷却时间减少y秒 = 50,
    海军x兵种等级增加y可突破等级上限 = 51,
    海军x兵种无视y地形效果 = 52,
    使用水桶浇灌普通胡萝卜减少收获时间增加x分钟 = 53,
    项目每升x级额外获得y个铁块 = 54,
    海军总人口上限增加x = 55,
    作为x大臣时增加y倍x项目每升z级产出乘w倍 = 56,
    变革冷却结束后每3小时可以额外累计变革重置次数上限x次 = 57,
    战斗开始前x秒内y兵种攻击增加百分之z = 58,
    战斗开始x秒后y兵种血量回复百分之z = 59,
    英雄解锁x技能 = 60,
    x项目等级上限增加y级 = 61,
    x兵种等级上限增加y级 = 62,
    x项目等级上限增加y级作为x大臣时额外增加z级 = 63,
    变革1次x项目产业增加y倍 = 64,
    x兵种血量增加百分之y攻击增加百分之z = 65,
    海军x兵种血量增加百分之y攻击增加百分之z = 66,
    变革1次x项目产业增加y倍作为x大臣时产出增加z倍 = 67,
    每消灭x敌人获得y伟Tindel点 = 68,
    所有项目的变革贡献增加x = 69,
    竞技场胜利获取的竞技场点数增加x = 70,
    钻石胡萝卜产量增加x = 71,
    每天可以额外增加x个考古派遣任务 = 72,
    完成考古派遣任务时额外获得x个文物 = 73,
    Max = 74,  ///< the count of types; no effect
};
// clang-format on
std::span<const EnumMember<EffectType>> EnumMembers(EffectType);

// The member of that name (a decimal number 0 to 73 also reads, as the enum parser allows);
// none for any other text.
std::optional<EffectType> EffectTypeFromName(std::string_view name);
