// A Goblins level file ("Config/Goblins/" + name): the grid's size, the camera's depth range,
// the first row of each step, one entry per cell in row order and the decorations around the
// grid; and the exporting side that level authoring builds such a file with from a live grid.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Reflect.h"
#include "engine/core/Math.h"

class EnvGenerator;
class GoblinsCell;

namespace engine {
class Transform;
}

// One cell of a level file.
struct GoblinsCellDataJson {
    std::string cell_model = "default";  ///< ground model under "Goblins/CellModels/"
    int x = -1;                          ///< row
    int y = -1;                          ///< column
    int cell_content = 0;                ///< 0 nothing, 1 an enemy, 2 a building's main cell
    int obj_lv = 0;
    bool cell_locked = false;
    // Of a building: id, health id, occupied ("True"/"False"), the model's local Euler angles "x,y,z".
    std::vector<std::string> other_params;

    // The entry of a live cell: its ground model's name, coordinate, lock and content.
    static GoblinsCellDataJson Cell2Json(const GoblinsCell* cell);

    bool operator==(const GoblinsCellDataJson&) const = default;
    ENGINE_FIELDS(cell_model, x, y, cell_content, obj_lv, cell_locked, other_params)
};

// A decoration placed around the grid.
struct SceneSetInfo {
    std::string prefabName;  ///< under "Goblins/SceneSet/"
    std::array<float, 3> position{0, 0, 0};
    std::array<float, 4> rotation{0, 0, 0, 1};  ///< quaternion x, y, z, w
    std::array<float, 3> scale{1, 1, 1};

    engine::Vector3 Position() const { return {position[0], position[1], position[2]}; }
    engine::Quaternion Rotation() const { return {rotation[0], rotation[1], rotation[2], rotation[3]}; }
    engine::Vector3 Scale() const { return {scale[0], scale[1], scale[2]}; }
    // A decoration's name, world position, rotation and local scale.
    static SceneSetInfo FromTransform(const engine::Transform* transform);

    bool operator==(const SceneSetInfo&) const = default;
    ENGINE_FIELDS(prefabName, position, rotation, scale)
};

struct GoblinsLevelJson {
    static constexpr const char* Folder = "Config/Goblins/";

    int row = 0;
    int col = 0;
    float cameraZMax = 100;  ///< how far the camera may travel in depth beyond its nearest position
    std::vector<int> stepRows;
    std::vector<GoblinsCellDataJson> cellDatas;  ///< (row, column) at column + row × col
    std::vector<SceneSetInfo> sceneSets;

    // None when the text is not a level file (logged).
    static std::optional<GoblinsLevelJson> FromJson(std::string_view text, std::string_view source = {});
    // The level file of that name under Folder; none when missing or unreadable (logged).
    static std::optional<GoblinsLevelJson> Load(const std::string& levelName);
    // The entry of (x, y) = (row, column); null with a logged error past the list.
    const GoblinsCellDataJson* GetCellData(int x, int y) const;

    // A file of a live grid: one entry per cell in row order.
    static GoblinsLevelJson ToGoblinsLevelJson(const EnvGenerator* env,
                                               const std::vector<SceneSetInfo>& sceneSets, float cameraZMax,
                                               const std::vector<int>& stepRows);
    std::string ToString() const;

    // What breaks the rules a level file keeps: row × col entries in row order, rising step
    // rows, each building's 3 × 3 block inside the grid and free. Empty when it keeps them.
    std::vector<std::string> RuleProblems() const;

    bool operator==(const GoblinsLevelJson&) const = default;
    ENGINE_FIELDS(row, col, cameraZMax, stepRows, cellDatas, sceneSets)
};
