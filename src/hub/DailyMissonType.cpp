/*
 * Lists the daily mission types with their names and description texts, and hands the table out as
 * a read-only view. The names also serve as keys of missionStateDict in the saved record, so a
 * renamed entry would no longer find claims stored under the old name. GetProgressStr supplies the
 * mission's target for the {0} of a description: a target of 3 makes "升级{0}次人口" read "升级3次人口".
 */
#include "hub/DailyMissonType.h"

#include <vector>

// The parameter has no name because its value is not used; its type alone selects this overload.
std::span<const EnumMember<DailyMissonType>> EnumMembers(DailyMissonType) {
    // Static because the returned span owns nothing and needs a table that outlives the call. Name
    // and description can differ, as in 完成n次闭关, which is shown as 变革, so one cannot stand in for
    // the other.
    static const std::vector<EnumMember<DailyMissonType>> table = {
        {DailyMissonType::InVaild, "InVaild", {}},
        {DailyMissonType::完成n次强化, "完成n次强化", {EnumMarker<DescriptionAttribute>("完成{0}次研究")}},
        {DailyMissonType::升级n次人口, "升级n次人口", {EnumMarker<DescriptionAttribute>("升级{0}次人口")}},
        {DailyMissonType::升级n次农业, "升级n次农业", {EnumMarker<DescriptionAttribute>("升级{0}次农业")}},
        {DailyMissonType::升级n次工业, "升级n次工业", {EnumMarker<DescriptionAttribute>("升级{0}次工业")}},
        {DailyMissonType::升级n次交通, "升级n次交通", {EnumMarker<DescriptionAttribute>("升级{0}次交通")}},
        {DailyMissonType::升级n次能源, "升级n次能源", {EnumMarker<DescriptionAttribute>("升级{0}次能源")}},
        {DailyMissonType::升级n次政治, "升级n次政治", {EnumMarker<DescriptionAttribute>("升级{0}次政治")}},
        {DailyMissonType::升级n次医疗, "升级n次医疗", {EnumMarker<DescriptionAttribute>("升级{0}次医疗")}},
        {DailyMissonType::升级n次娱乐, "升级n次娱乐", {EnumMarker<DescriptionAttribute>("升级{0}次娱乐")}},
        {DailyMissonType::升级n次文化, "升级n次文化", {EnumMarker<DescriptionAttribute>("升级{0}次文化")}},
        {DailyMissonType::升级n次科研, "升级n次科研", {EnumMarker<DescriptionAttribute>("升级{0}次科研")}},
        {DailyMissonType::完成n次进阶, "完成n次进阶", {EnumMarker<DescriptionAttribute>("完成{0}次进阶")}},
        {DailyMissonType::完成n次闭关, "完成n次闭关", {EnumMarker<DescriptionAttribute>("完成{0}次变革")}},
        {DailyMissonType::完成n次升级, "完成n次升级", {EnumMarker<DescriptionAttribute>("完成{0}次升级")}},
        {DailyMissonType::打败n个敌人, "打败n个敌人", {EnumMarker<DescriptionAttribute>("打败{0}个敌人")}},
        {DailyMissonType::收获n次胡萝卜,
         "收获n次胡萝卜",
         {EnumMarker<DescriptionAttribute>("收获{0}次胡萝卜")}},
        {DailyMissonType::进行n次竞技场战斗,
         "进行n次竞技场战斗",
         {EnumMarker<DescriptionAttribute>("进行{0}次竞技场战斗")}},
        {DailyMissonType::进行任意n次抽卡,
         "进行任意n次抽卡",
         {EnumMarker<DescriptionAttribute>("进行任意{0}次抽卡")}},
        {DailyMissonType::进行n次考古派遣,
         "进行n次考古派遣",
         {EnumMarker<DescriptionAttribute>("进行{0}次考古派遣")}},
    };
    return table;
}
