/*
 * Supplies the step titles and bar weights that LoadingSceneCtrl reads.
 */
#include "boot/LoadingType.h"

#include <vector>

std::span<const EnumMember<LoadingType>> EnumMembers(LoadingType) {
    using Title = Fennick::CustomDescriptionAttribute;
    // Static, because the returned span only points into the table. The function's parameter is
    // unnamed: it just selects this overload by type.
    static const std::vector<EnumMember<LoadingType>> table = {
        {LoadingType::LoadingBundle, "LoadingBundle", {EnumMarker<Title>("加载资源")}},
        {LoadingType::LoadingScene, "LoadingScene", {EnumMarker<Title>("加载场景")}},
        {LoadingType::LoadingCfg, "LoadingCfg", {EnumMarker<Title>("加载配置")}},
        {LoadingType::PullCloudData, "PullCloudData", {EnumMarker<Title>("拉取数据")}},
    };
    return table;
}

int LoadingWeight(LoadingType type) {
    switch (type) {
        case LoadingType::LoadingBundle:
            return 200;
        case LoadingType::LoadingScene:
            return 15;
        case LoadingType::LoadingCfg:
            return 50;
        case LoadingType::PullCloudData:
            return 15;
    }
    // Reached only by a value outside the enumeration, which adds nothing to the bar.
    return 0;
}
