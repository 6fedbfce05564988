/*
 * Pairs the GuideType values with their names and description texts, in enum order. The names
 * matter beyond display: GuideManager opens a guide's screen by name, so Guide8_1 leads to
 * "Guide/UI_Guide8_1" and a renamed entry would ask for another screen.
 */
#include "tutorial/GuideType.h"

#include <vector>

std::span<const EnumMember<GuideType>> EnumMembers(GuideType) {
    // Static, so the table is built once and outlives the call; the returned span points into it
    // and would dangle over a plain local.
    static const std::vector<EnumMember<GuideType>> table = {
        {GuideType::Guide1, "Guide1", {EnumMarker<DescriptionAttribute>("产业升级引导")}},
        {GuideType::Guide2, "Guide2", {EnumMarker<DescriptionAttribute>("研究引导")}},
        {GuideType::Guide3, "Guide3", {EnumMarker<DescriptionAttribute>("战役引导")}},
        {GuideType::Guide4, "Guide4", {EnumMarker<DescriptionAttribute>("军事等级引导")}},
        {GuideType::Guide5, "Guide5", {EnumMarker<DescriptionAttribute>("升级数量引导")}},
        {GuideType::Guide6, "Guide6", {EnumMarker<DescriptionAttribute>("每日任务引导")}},
        {GuideType::Guide7, "Guide7", {EnumMarker<DescriptionAttribute>("时代任务引导")}},
        {GuideType::Guide8, "Guide8", {EnumMarker<DescriptionAttribute>("双倍收益引导")}},
        {GuideType::Guide8_1, "Guide8_1", {EnumMarker<DescriptionAttribute>("伟人卡引导")}},
        {GuideType::Guide9, "Guide9", {EnumMarker<DescriptionAttribute>("革命引导")}},
        {GuideType::Guide10, "Guide10", {EnumMarker<DescriptionAttribute>("竞技场引导")}},
        {GuideType::Max, "Max", {EnumMarker<DescriptionAttribute>("引导结束")}},
    };
    return table;
}
