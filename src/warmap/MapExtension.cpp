/*
 * Registers the "MapEditor" scene, keeps one tool object reachable for the other tool classes, and
 * turns the stored map type into tile paths. Loading the scene creates the tool object and then
 * the screen template. Awake reads the preferences into MapType, and TilePath and ListTiles build
 * their folder from it, so they follow the current value. Quitting deletes both preference keys,
 * so the next start falls back to map type 1 and handle type 0.
 */
#include "warmap/MapExtension.h"

#include <algorithm>
#include <climits>
#include <filesystem>

#include "core/FileUtils.h"
#include "core/LogMgr.h"
#include "core/PlayerPrefsExtend.h"
#include "data/Config.h"
#include "data/DataCheck.h"
#include "engine/base/AssetPath.h"
#include "engine/base/NetFormat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PrefabLoader.h"
#include "engine/ui/TemplateFields.h"
#include "engine/ui/UiRoot.h"
#include "warmap/UI_AreaChoose.h"
#include "warmap/UI_MapArea.h"
#include "warmap/UI_MapExtension.h"
#include "warmap/WarConfig.h"

namespace {

constexpr const char* kMapTypeKey = "mapType";
constexpr const char* kHandleTypeKey = "handleType";

engine::Ref<MapExtension> mapExtensionHeld;

void MapExtensionRegisterComponents() {
    static bool done = false;
    // RegisterScene and the template check can both get here; the flag keeps the components from
    // being registered twice.
    if (done) return;
    done = true;
    engine::PrefabLoader::RegisterComponent<UI_MapExtension>();
    engine::PrefabLoader::RegisterComponent<UI_MapArea>();
    engine::PrefabLoader::RegisterComponent<UI_AreaChoose>();
}

// The check of the templates knows the tool's components too.
const bool kMapExtensionComponentsChecked = (DataCheck::AddComponents(&MapExtensionRegisterComponents), true);

}  // namespace

MapExtension* MapExtension::Instance() {
    if (!mapExtensionHeld) mapExtensionHeld = engine::FindObjectOfType<MapExtension>(true);
    return mapExtensionHeld.get();
}

void MapExtension::ResetForTests() {
    mapExtensionHeld = nullptr;
}

void MapExtension::RegisterScene() {
    MapExtensionRegisterComponents();
    engine::SceneManager::RegisterScene(kSceneName, [] {
        engine::GameObject* canvas = engine::GameObject::Find("Canvas");
        if (!canvas) canvas = engine::UiRoot::Create().canvas->gameObject();
        // The tool object comes before the screen template, so the template's components can find
        // it through Instance.
        engine::GameObject::Create("MapExtension")->AddComponent<MapExtension>();
        engine::PrefabLoader::Instantiate(kScreenTemplate, canvas->transform());
    });
}

void MapExtension::Awake() {
    mapExtensionHeld = this;
    warConfig = engine::Resources::Load<WarConfig>(WarConfig::AssetPath);
    config = engine::Resources::Load<Config>(Config::AssetPath);
    // An int read with two defaults tells a stored number from a value of another type, which
    // counts only when its text is a whole number.
    MapType = PlayerPrefsExtend::GetInt(kMapTypeKey, 1);
    // Text "3" yields the defaults 1 and then 2, so it is parsed and gives 3. A stored number 1
    // yields 1 both times and is left alone.
    if (PlayerPrefsExtend::HasKey(kMapTypeKey) && MapType == 1 &&
        PlayerPrefsExtend::GetInt(kMapTypeKey, 2) == 2)
        MapType = MapTypeFrom(PlayerPrefsExtend::GetString(kMapTypeKey));
    HandleType = PlayerPrefsExtend::GetInt(kHandleTypeKey, 0);
    CurFoodCount = 0;
}

void MapExtension::OnApplicationQuit() {
    PlayerPrefsExtend::DeleteKey(kMapTypeKey);
    PlayerPrefsExtend::DeleteKey(kHandleTypeKey);
    PlayerPrefsExtend::Save();
}

int MapExtension::MapTypeFrom(const std::string& text) {
    int64_t value = 0;
    // The range is checked before the narrowing cast: 3000000000 fits int64_t but not int, so it
    // gives 1.
    if (!engine::NetFormat::TryParseInt(text, value) || value < INT_MIN || value > INT_MAX) {
        Fennick::LogMgr::LogError("MapExtension: map type \"" + text +
                                  "\" is not a whole number; map type 1");
        return 1;
    }
    return static_cast<int>(value);
}

std::string MapExtension::TilePath(const std::string& id) const {
    return kTileFolder + std::to_string(MapType) + "/" + id;
}

std::vector<std::string> MapExtension::ListTiles() const {
    std::vector<std::string> names;
    if (!engine::Runtime::HasCurrent()) return names;
    // The folder is built from a number only, and confined to the assets root all the same.
    const std::string folder = kTileFolder + std::to_string(MapType);
    auto dir = engine::AssetPath::Confine(engine::Runtime::Current().AssetsRoot(), folder);
    if (!dir) return names;
    for (const std::string& file :
         Fennick::FileUtils::FileSysImpl().LoadFilesNameListTopDir(dir->generic_string())) {
        // Lower case serves the comparison only: "A.PNG" is listed as "A".
        if (!engine::AssetPath::Lower(file).ends_with(".png")) continue;
        names.push_back(file.substr(0, file.find('.')));
    }
    // Text order, not number order: "10" comes before "2".
    std::sort(names.begin(), names.end());
    return names;
}
