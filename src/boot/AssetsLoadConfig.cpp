/*
 * Builds the fixed scene table and answers, from a JSON table loaded later, how a path is to be
 * loaded. The queries match path endings, and each has its own default until LoadJsonCfg has
 * succeeded.
 */
#include "boot/AssetsLoadConfig.h"

#include "boot/AssetsLoaderMgr.h"
#include "core/LogMgr.h"
#include "engine/base/JsonReflect.h"
#include "engine/core/TextAsset.h"

namespace {

// Whether `text` ends with `suffix`, ordinally, ASCII letters compared without case.
bool LoadCfgEndsWith(std::string_view text, std::string_view suffix) {
    // Also keeps the start pointer below inside the text. An empty suffix matches every path.
    if (suffix.size() > text.size()) return false;
    const char* a = text.data() + (text.size() - suffix.size());
    for (size_t i = 0; i < suffix.size(); ++i) {
        char x = a[i], y = suffix[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

bool LoadCfgAnyEnds(const std::vector<std::string>& list, std::string_view path) {
    for (const std::string& entry : list)
        if (LoadCfgEndsWith(path, entry)) return true;
    return false;
}

}  // namespace

AssetsLoadConfig::AssetsLoadConfig() {
    auto add = [this](const std::string& name, const std::string& path) {
        scenePathDict[name] = path + SceneExtension;
    };
    add("StartScene", "Assets/Scenes/StartScene");
    add("Main", "Assets/Scenes/Main");
    for (const char* terrain : {"grass", "waste", "snow", "city", "ocean"})
        for (const char* layout : {"plain", "narrow", "forest", "river"}) {
            // "grass" and "plain" give the key "Scene_grass_plain" and the path
            // "Assets/Scenes/BattleMap/Scene_grass_plain.scene".
            std::string name = std::string("Scene_") + terrain + "_" + layout;
            add(name, "Assets/Scenes/BattleMap/" + name);
        }
    add("Goblins", "Assets/Scenes/Goblins");
    // The key is all lower case while the file name is not, so look it up by the key's spelling.
    add("zizuzevur", "Assets/Scenes/ZizUzevur");
    add("cogmarch", "Assets/Scenes/Cogmarch");
}

void AssetsLoadConfig::LoadJsonCfg(std::function<void(bool)> cb) {
    AssetsLoaderMgr::Instance()->LoadAssetAsync<engine::TextAsset>(
        AssetLoadCfgPath, [cb = std::move(cb)](std::shared_ptr<engine::TextAsset> text) {
            std::shared_ptr<JsonAssetsLoadConfig> cfg;
            // A missing asset and unreadable JSON both leave cfg null and share the failure
            // branch.
            if (text) cfg = engine::ParseJsonAsset<JsonAssetsLoadConfig>(text->text(), AssetLoadCfgPath);
            if (!cfg) {
                Fennick::LogMgr::LogError("LoadJsonCfg: the asset-load table cannot be read: ",
                                          AssetLoadCfgPath);
                if (cb) cb(false);
                return;
            }
            // Swapped in only after a full parse, so queries never see a half-read table.
            jsonCfg = std::move(cfg);
            if (cb) cb(true);
        });
}

bool AssetsLoadConfig::GetIsRes(std::string_view uiPath) {
    // Without a table each path is tried in the built-in resources first.
    if (!jsonCfg) return true;
    return LoadCfgAnyEnds(jsonCfg->resPathList, uiPath);
}

bool AssetsLoadConfig::GetIsAsync(std::string_view uiPath, AssetsFromType from) {
    if (from != AssetsFromType::UI || !jsonCfg) return false;
    return LoadCfgAnyEnds(jsonCfg->uiPathList, uiPath);
}
