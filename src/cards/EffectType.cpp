/*
 * Holds the name table of the effect types and turns a text into a type that really is an effect.
 * EnumMembers lists the members in the order of their numbers, with the closing Max as the last
 * row. EffectTypeFromName parses through the generic enum reader and then narrows the result,
 * because that reader also accepts Max and plain numbers. Callers that key effect lists by type
 * should go through it, so that no out-of-range number reaches them.
 */
#include "cards/EffectType.h"

#include <vector>

#include "data/EnumNames.h"

// The unnamed argument only selects the overload for this enum; its value is not read. The span
// returned looks into the static vector, which is built once and never changed, so it stays valid
// for the rest of the run. Each name must repeat its enumerator exactly, since a text is matched
// against this string and not against the identifier. A new effect type needs a row here and its
// number below Max: added as 74 with Max left at 74, it would be turned away by
// EffectTypeFromName.
std::span<const EnumMember<EffectType>> EnumMembers(EffectType) {
    // clang-format off
    static const std::vector<EnumMember<EffectType>> table = {
        {EffectType::x项目产出增加y倍, "x项目产出增加y倍", {}},
        {EffectType::x项目消耗减少百分之y, "x项目消耗减少百分之y", {}},
        {EffectType::x项目每升y级产出增加z倍, "x项目每升y级产出增加z倍", {}},
        {EffectType::x项目每升y级消耗减少百分之z, "x项目每升y级消耗减少百分之z", {}},
        {EffectType::x项目升级时有百分之y几率免消耗, "x项目升级时有百分之y几率免消耗", {}},
        {EffectType::总兵种上限增加x, "总兵种上限增加x", {}},
        {EffectType::x兵种血量增加百分之y, "x兵种血量增加百分之y", {}},
        {EffectType::x兵种攻击增加百分之y, "x兵种攻击增加百分之y", {}},
        {EffectType::x兵种攻击速度增加百分之y, "x兵种攻击速度增加百分之y", {}},
        {EffectType::x兵种升级消耗减少百分之y, "x兵种升级消耗减少百分之y", {}},
        {EffectType::x兵种升级时有百分之y的概率免消耗, "x兵种升级时有百分之y的概率免消耗", {}},
        {EffectType::x兵种升级时有百分之y的概率额外提升z级, "x兵种升级时有百分之y的概率额外提升z级", {}},
        {EffectType::变革收益增加百分之x, "变革收益增加百分之x", {}},
        {EffectType::变革重置次数增加x次, "变革重置次数增加x次", {}},
        {EffectType::变革间隔时间减少x分钟, "变革间隔时间减少x分钟", {}},
        {EffectType::胡萝卜收获时间减少x分钟, "胡萝卜收获时间减少x分钟", {}},
        {EffectType::胡萝卜收益增加x分钟, "胡萝卜收益增加x分钟", {}},
        {EffectType::胡萝卜收获时有百分之x的概率额外获得y分钟收益, "胡萝卜收获时有百分之x的概率额外获得y分钟收益", {}},
        {EffectType::胡萝卜灌溉时有百分之x的概率免消耗, "胡萝卜灌溉时有百分之x的概率免消耗", {}},
        {EffectType::同时可以种植x颗胡萝卜, "同时可以种植x颗胡萝卜", {}},
        {EffectType::免广告几率提高百分之x, "免广告几率提高百分之x", {}},
        {EffectType::概率性事件发生的概率提升百分之x, "概率性事件发生的概率提升百分之x", {}},
        {EffectType::双倍收益时间增加x分钟, "双倍收益时间增加x分钟", {}},
        {EffectType::双倍收益效果增加百分之x, "双倍收益效果增加百分之x", {}},
        {EffectType::关卡结束奖励增加x, "关卡结束奖励增加x", {}},
        {EffectType::竞技场门票恢复次数增加x, "竞技场门票恢复次数增加x", {}},
        {EffectType::竞技场初始门票增加x, "竞技场初始门票增加x", {}},
        {EffectType::项目升级时有百分之x的概率额外获得y颗胡萝卜, "项目升级时有百分之x的概率额外获得y颗胡萝卜", {}},
        {EffectType::每日任务完成时额外获取x颗钻石, "每日任务完成时额外获取x颗钻石", {}},
        {EffectType::x项目产出增加y倍作为x大臣时额外增加z倍, "x项目产出增加y倍作为x大臣时额外增加z倍", {}},
        {EffectType::x兵种人数上限增加y, "x兵种人数上限增加y", {}},
        {EffectType::x兵种技能冷却时间减少y秒, "x兵种技能冷却时间减少y秒", {}},
        {EffectType::地图上获得的x增加百分之y, "地图上获得的x增加百分之y", {}},
        {EffectType::x兵种的启动时间减少y秒, "x兵种的启动时间减少y秒", {}},
        {EffectType::每日单抽次数增加x次, "每日单抽次数增加x次", {}},
        {EffectType::x兵种等级增加y可突破等级上限, "x兵种等级增加y可突破等级上限", {}},
        {EffectType::早饭晚饭可以额外获得x颗钻石, "早饭晚饭可以额外获得x颗钻石", {}},
        {EffectType::可以额外种植x颗钻石胡萝卜, "可以额外种植x颗钻石胡萝卜", {}},
        {EffectType::x兵种无视y地形效果, "x兵种无视y地形效果", {}},
        {EffectType::免广告券数量上限增加x, "免广告券数量上限增加x", {}},
        {EffectType::超级变革额外获得x伟Tindel点, "超级变革额外获得x伟Tindel点", {}},
        {EffectType::早晚饭奖励翻x倍, "早晚饭奖励翻x倍", {}},
        {EffectType::变革基础倍率增加x, "变革基础倍率增加x", {}},
        {EffectType::远征关卡获得远征币增加x, "远征关卡获得远征币增加x", {}},
        {EffectType::远征关卡奖励增加百分之x, "远征关卡奖励增加百分之x", {}},
        {EffectType::海军x兵种血量增加百分之y, "海军x兵种血量增加百分之y", {}},
        {EffectType::海军x兵种攻击增加百分之y, "海军x兵种攻击增加百分之y", {}},
        {EffectType::海军x兵种攻击速度增加百分之y, "海军x兵种攻击速度增加百分之y", {}},
        {EffectType::海军x兵种人数上限增加y, "海军x兵种人数上限增加y", {}},
        {EffectType::海军x兵种启动时间减少y秒, "海军x兵种启动时间减少y秒", {}},
        {EffectType::海军x兵种技能冷却时间减少y秒, "海军x兵种技能冷却时间减少y秒", {}},
        {EffectType::海军x兵种等级增加y可突破等级上限, "海军x兵种等级增加y可突破等级上限", {}},
        {EffectType::海军x兵种无视y地形效果, "海军x兵种无视y地形效果", {}},
        {EffectType::使用水桶浇灌普通胡萝卜减少收获时间增加x分钟, "使用水桶浇灌普通胡萝卜减少收获时间增加x分钟", {}},
        {EffectType::项目每升x级额外获得y个铁块, "项目每升x级额外获得y个铁块", {}},
        {EffectType::海军总人口上限增加x, "海军总人口上限增加x", {}},
        {EffectType::作为x大臣时增加y倍x项目每升z级产出乘w倍, "作为x大臣时增加y倍x项目每升z级产出乘w倍", {}},
        {EffectType::变革冷却结束后每3小时可以额外累计变革重置次数上限x次, "变革冷却结束后每3小时可以额外累计变革重置次数上限x次", {}},
        {EffectType::战斗开始前x秒内y兵种攻击增加百分之z, "战斗开始前x秒内y兵种攻击增加百分之z", {}},
        {EffectType::战斗开始x秒后y兵种血量回复百分之z, "战斗开始x秒后y兵种血量回复百分之z", {}},
        {EffectType::英雄解锁x技能, "英雄解锁x技能", {}},
        {EffectType::x项目等级上限增加y级, "x项目等级上限增加y级", {}},
        {EffectType::x兵种等级上限增加y级, "x兵种等级上限增加y级", {}},
        {EffectType::x项目等级上限增加y级作为x大臣时额外增加z级, "x项目等级上限增加y级作为x大臣时额外增加z级", {}},
        {EffectType::变革1次x项目产业增加y倍, "变革1次x项目产业增加y倍", {}},
        {EffectType::x兵种血量增加百分之y攻击增加百分之z, "x兵种血量增加百分之y攻击增加百分之z", {}},
        {EffectType::海军x兵种血量增加百分之y攻击增加百分之z, "海军x兵种血量增加百分之y攻击增加百分之z", {}},
        {EffectType::变革1次x项目产业增加y倍作为x大臣时产出增加z倍, "变革1次x项目产业增加y倍作为x大臣时产出增加z倍", {}},
        {EffectType::每消灭x敌人获得y伟Tindel点, "每消灭x敌人获得y伟Tindel点", {}},
        {EffectType::所有项目的变革贡献增加x, "所有项目的变革贡献增加x", {}},
        {EffectType::竞技场胜利获取的竞技场点数增加x, "竞技场胜利获取的竞技场点数增加x", {}},
        {EffectType::钻石胡萝卜产量增加x, "钻石胡萝卜产量增加x", {}},
        {EffectType::每天可以额外增加x个考古派遣任务, "每天可以额外增加x个考古派遣任务", {}},
        {EffectType::完成考古派遣任务时额外获得x个文物, "完成考古派遣任务时额外获得x个文物", {}},
        {EffectType::Max, "Max", {}},
    };
    // clang-format on
    return table;
}

// Gives an empty result, not an error or a default type, so the caller decides what an unknown
// name means. For example, "x项目消耗减少百分之y" and "1" both give type 1, while "74" and "Max" give
// nothing.
std::optional<EffectType> EffectTypeFromName(std::string_view name) {
    std::optional<EffectType> type = EnumFromName<EffectType>(name);
    // The emptiness test has to come first, since reading an empty optional is undefined. The two
    // range tests then cut off what the parser lets through beyond the effects: negative numbers,
    // Max itself and anything above it. Type 73 is the highest that passes.
    if (!type || static_cast<int>(*type) < 0 || *type >= EffectType::Max) return std::nullopt;
    return type;
}
