// The asset-load table ("AssetLoadCfg.json": which paths are built-in resources first, which
// screen templates load asynchronously) and the fixed scene table.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "engine/base/Reflect.h"

// The one source kind of an asynchronous template.
enum class AssetsFromType { UI = 0 };

struct JsonAssetsLoadConfig {
    std::vector<std::string> uiPathList;   ///< suffixes of screen template paths that load asynchronously
    std::vector<std::string> resPathList;  ///< suffixes of paths looked up in the built-in resources first
    ENGINE_FIELDS(uiPathList, resPathList)
};

class AssetsLoadConfig : public Fennick::Singleton<AssetsLoadConfig> {
public:
    static constexpr const char* kTypeName = "AssetsLoadConfig";
    static constexpr const char* AssetLoadCfgPath = "Assets/Bundles/NewConfig/AssetLoad/AssetLoadCfg.json";
    static constexpr const char* SceneExtension = ".scene";

    // The parsed table; null before the first successful load. Never cleared.
    static inline std::shared_ptr<const JsonAssetsLoadConfig> jsonCfg;

    // Scene name -> scene asset path; fixed: "StartScene", "Main", the 20 battle maps
    // "Scene_" + terrain + "_" + layout, "Goblins", "zizuzevur", "cogmarch".
    std::map<std::string, std::string> scenePathDict;

    AssetsLoadConfig();

    // Loads the table by its full address. On arrival it replaces jsonCfg and calls cb(true); a
    // table that is missing or does not read keeps jsonCfg, logs an error and calls cb(false).
    static void LoadJsonCfg(std::function<void(bool)> cb = {});
    // True without a table; else whether an entry of resPathList ends uiPath (ASCII case ignored).
    static bool GetIsRes(std::string_view uiPath);
    // False without a table or for another source; else whether an entry of uiPathList ends uiPath.
    static bool GetIsAsync(std::string_view uiPath, AssetsFromType from = AssetsFromType::UI);

    static void ResetForTests() {
        jsonCfg.reset();
        Fennick::Singleton<AssetsLoadConfig>::ResetForTests();
    }
};
