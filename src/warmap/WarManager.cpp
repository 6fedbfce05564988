#include "warmap/WarManager.h"

#include <string>
#include <vector>

#include "boot/AssetsLoaderMgr.h"
#include "core/LogMgr.h"
#include "economy/GameManager.h"
#include "engine/core/TextAsset.h"
#include "warmap/WarData.h"

namespace {

std::vector<std::string> WarManagerSplit(const std::string& text, char by) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at; (at = text.find(by, start)) != std::string::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

}  // namespace

void WarManager::Init(bool /*forceInit*/) {
    GameManager* root = GameManager::Instance();
    std::shared_ptr<WarData> record = root ? root->getWarData() : nullptr;
    if (!record || record->isCompletedInit) return;
    const std::string path = kLevelPath + std::to_string(record->curWarLevel);
    auto file = AssetsLoaderMgr::Instance()->LoadAssetFromResources<engine::TextAsset>(path);
    if (!file) {
        Fennick::LogMgr::LogError("WarManager: no level file " + path);
        return;
    }
    const std::vector<std::string> lines = WarManagerSplit(std::string(file->text()), '\n');
    int enemies = 0;
    for (size_t i = 2; i < lines.size(); ++i) {
        std::string line = lines[i];
        std::erase(line, '\r');
        if (line.empty()) continue;
        const std::vector<std::string> f = WarManagerSplit(line, ',');
        if (f.size() < 6 || f[4] != "enemy") continue;
        const std::string key = f[1] + "-" + f[2];
        const std::string scene = f.size() > 7 && !f[7].empty() ? f[7] : "grass";
        std::string value = f[5] + "-" + (f.size() > 6 ? f[6] : "1") + "-" + scene;
        if (f.size() > 9) value += "-" + f[9];
        ++enemies;
        auto occupied = record->areaOccupyDict.find(key);
        if (occupied == record->areaOccupyDict.end() || !occupied->second)
            record->enemyTransDict[key] = value;
    }
    record->enemyCount = enemies;
    record->isCompletedInit = true;
    record->SetDirty();
}

int WarManager::GetRemainEnemyCount() const {
    GameManager* root = GameManager::Instance();
    std::shared_ptr<WarData> record = root ? root->getWarData() : nullptr;
    return record ? static_cast<int>(record->enemyTransDict.size()) : 0;
}
