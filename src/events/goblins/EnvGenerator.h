// The Goblins field's grid generator: builds one cell object per (row, column) from the cell
// template, gives each its ground model, and answers cells by coordinate.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "events/goblins/GoblinsCell.h"

class EnvGenerator : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "EnvGenerator";
    static constexpr const char* kRootName = "Cell Root";
    static constexpr const char* kCellTemplate = "Prefabs/Goblins/Cell";
    static constexpr const char* kCellModelFolder = "Prefabs/Goblins/CellModels/";
    static constexpr const char* kDefaultModel = "default";

    engine::Ref<engine::Transform> selectedMark;      ///< marks the selected cell
    engine::Ref<engine::Transform> root;              ///< parent of every cell
    std::shared_ptr<engine::GameObject> cell_prefab;  ///< loaded from kCellTemplate when not set
    engine::Vector2 cell_size{1, 1};  ///< x: width of a column, y: depth of a row, world units
    int row = 0;
    int col = 0;
    std::vector<int> step_rows;
    std::vector<std::vector<engine::Ref<GoblinsCell>>> cells;  ///< by row, then column
    std::map<std::string, std::shared_ptr<engine::GameObject>> cellModel_Map;

    // Builds the grid of row × col cells; the model of cell xy is cell_models[xy], "default"
    // where the list has none. A grid built before is destroyed first.
    void GenerateCell(const std::vector<std::string>& cell_models = {});
    // The ground model template of that name, cached; null when there is none.
    std::shared_ptr<engine::GameObject> GetCellModel(const std::string& model_path);
    // Null outside the grid.
    GoblinsCell* FindCell(int r, int c) const;
    // The coordinates truncated toward zero.
    GoblinsCell* FindCell(float r, float c) const;

    void OnDestroy() override { cellModel_Map.clear(); }

    ENGINE_COMPONENT_FIELDS(EnvGenerator, engine::MonoBehaviour, selectedMark, root, cell_size, row, col,
                            step_rows)
};
