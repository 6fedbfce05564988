// The level-layout tool's settings singleton: the map type and start mode read from the
// preference store, the war-map geometry, and the carrot fields placed since the tool started.
// The tool runs in a scene of its own ("MapEditor") that the game never loads.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

class Config;
class UI_MapExtension;
class WarConfig;

// The kind of an edit on a cell.
enum class SelectType {
    Area = 0,
    Enemy = 1,
    Food = 2,
    FoodDouble = 3,
    FoodTime = 4,
    Diamond = 5,
    Iron = 6,
    Miracle = 7
};

class MapExtension : public engine::MonoBehaviour {
public:
    static constexpr const char* kSceneName = "MapEditor";
    static constexpr const char* kScreenTemplate = "Prefabs/UI/UI_MapExtension";
    static constexpr const char* kAreaTemplate = "Prefabs/UI/UI_MapArea";
    static constexpr const char* kTileFolder = "Sprites/War/";
    static constexpr int kMaxFoodCount = 3;  ///< carrot fields a level holds

    std::shared_ptr<WarConfig> warConfig;
    std::shared_ptr<Config> config;
    engine::Ref<UI_MapExtension> ui;
    int MapType = 1;
    int HandleType = 0;  ///< 0: a new empty grid; anything else: load "mapStr"
    int CurFoodCount = 0;

    // The scene's tool, found on first use and then kept.
    static MapExtension* Instance();
    // Registers the "MapEditor" scene: the canvas, this object and the tool screen.
    static void RegisterScene();

    // Reads "mapType" (1 unless it holds a whole number) and "handleType".
    void Awake() override;
    // Forgets the map type and start mode; the grid size and level text stay.
    void OnApplicationQuit() override;

    // A map type text as a number; 1 (logged) when it is not a whole number.
    static int MapTypeFrom(const std::string& text);
    // "Sprites/War/<MapType>/<id>".
    std::string TilePath(const std::string& id) const;
    // The ".png" pictures of the map type's tile folder under the assets root, each named up to
    // its first ".", sorted.
    std::vector<std::string> ListTiles() const;

    static void ResetForTests();
};
