/*
 * Serves decoration records from one table asset through two caches that fill independently:
 * lookups by id fill a map one record at a time, and the full list is built in a single pass. Both
 * use the same row builder.
 */
#include "hub/DecorateManager.h"

#include "boot/AssetsLoaderMgr.h"

void DecorateManager::Awake() {
    MonoSingleton<DecorateManager>::Awake();
    DecorateConfig =
        AssetsLoaderMgr::Instance()->LoadAssetFromResources<::DecorateConfig>(::DecorateConfig::AssetPath);
    infoDict.clear();
}

DecorateInfo DecorateManager::Row(int index) const {
    // A column shorter than the index gives an empty string, so a row without an icon ends up with
    // the bare folder as its iconPath. The id below has no such fallback: index must lie within
    // the id column.
    const auto at = [index](const std::vector<std::string>& column) {
        return index < static_cast<int>(column.size()) ? column[static_cast<size_t>(index)] : std::string();
    };
    DecorateInfo info;
    info.id = DecorateConfig->id[static_cast<size_t>(index)];
    info.name = at(DecorateConfig->name);
    info.iconPath = DecorateInfo::kIconFolder + at(DecorateConfig->iconPath);
    info.gainWay = at(DecorateConfig->gainWay);
    return info;
}

std::optional<DecorateInfo> DecorateManager::GetDecorateInfo(int id) {
    if (auto it = infoDict.find(id); it != infoDict.end()) return it->second;
    if (!DecorateConfig) return std::nullopt;
    for (int i = 0; i < DecorateConfig->RowCount(); ++i) {
        if (DecorateConfig->id[static_cast<size_t>(i)] != id) continue;
        // The first row with the id wins; a duplicate further down shows up only in
        // GetAllDecorate.
        DecorateInfo info = Row(i);
        infoDict[id] = info;
        return info;
    }
    return std::nullopt;
}

const std::vector<DecorateInfo>& DecorateManager::GetAllDecorate() {
    if (!DecorateInfos.empty() || !DecorateConfig) return DecorateInfos;
    for (int i = 0; i < DecorateConfig->RowCount(); ++i) DecorateInfos.push_back(Row(i));
    return DecorateInfos;
}
