/*
 * Builds the field as a grid of cell objects under one root and answers cells by coordinate.
 * GenerateCell clears the previous grid, then fills cells row by row, so cells[r][c] matches the
 * coord stored in the cell. Ground models come through GetCellModel, which keeps loaded templates
 * by name for later cells and later builds.
 */
#include "events/goblins/EnvGenerator.h"

#include "boot/AssetsLoaderMgr.h"
#include "core/LogMgr.h"
#include "engine/physics/BoxCollider.h"

void EnvGenerator::GenerateCell(const std::vector<std::string>& cell_models) {
    if (root) engine::Object::DestroyImmediate(root->gameObject());
    // Cleared before the template is checked, so a failed load leaves an empty grid in which
    // FindCell returns null.
    cells.clear();
    if (!cell_prefab)
        cell_prefab = AssetsLoaderMgr::Instance()->LoadAssetFromResources<engine::GameObject>(kCellTemplate);
    if (!cell_prefab) {
        Fennick::LogMgr::LogError(std::string("EnvGenerator: no cell template ") + kCellTemplate);
        return;
    }

    engine::GameObject* rootObject = engine::GameObject::Create(kRootName);
    root = rootObject->transform();
    root->position({0, 0, 0});
    if (selectedMark) selectedMark->localScale({cell_size.x * 0.1f, 1, cell_size.y * 0.1f});

    for (int r = 0; r < row; ++r) {
        for (int c = 0; c < col; ++c) {
            const int xy = r * col + c;
            engine::GameObject* object = engine::Instantiate(cell_prefab.get(), root.get());
            auto* cell = object->GetComponent<GoblinsCell>();
            if (!cell) cell = object->AddComponent<GoblinsCell>();
            cell->env = this;
            cell->coord = {static_cast<float>(r), static_cast<float>(c)};

            // Cells past the end of the list use the default model. With col 5, row 2 and column 3
            // give xy 13, which needs a list of at least 14 names.
            const std::string& model = static_cast<size_t>(xy) < cell_models.size()
                                           ? cell_models[static_cast<size_t>(xy)]
                                           : kDefaultModel;
            std::shared_ptr<engine::GameObject> modelTemplate = GetCellModel(model);
            if (modelTemplate) cell->SetModel(modelTemplate.get());

            object->name("cell(" + std::to_string(r) + "," + std::to_string(c) + "(xy=" + std::to_string(xy) +
                         "))");
            // x is the middle of the column, z the row's start line: with cell_size {2, 3}, row 1
            // and column 2 land at x 5, z 3.
            object->transform()->position(
                {(static_cast<float>(c) + 0.5f) * cell_size.x, 0, static_cast<float>(r) * cell_size.y});

            // s keeps the model's own scale from before the stretch, so the collider below applies
            // cell_size once, not twice. Without a model it stays 1.
            engine::Vector3 s{1, 1, 1};
            if (engine::GameObject* ground = cell->Model()) {
                s = ground->transform()->localScale();
                ground->transform()->localScale({s.x * cell_size.x, s.y, s.z * cell_size.y});
            }
            if (auto* box = object->GetComponent<engine::BoxCollider>())
                box->size({s.x * cell_size.x, 0.2f, s.z * cell_size.y});

            if (cells.size() <= static_cast<size_t>(r)) cells.emplace_back();
            cells[static_cast<size_t>(r)].emplace_back(cell);
        }
    }
}

std::shared_ptr<engine::GameObject> EnvGenerator::GetCellModel(const std::string& model_path) {
    if (auto it = cellModel_Map.find(model_path); it != cellModel_Map.end()) return it->second;
    auto model = AssetsLoaderMgr::Instance()->LoadAssetFromResources<engine::GameObject>(kCellModelFolder +
                                                                                         model_path);
    // A failed load is not cached, so each further request for that name tries and logs again.
    if (!model) {
        Fennick::LogMgr::LogError("EnvGenerator: no ground model " + std::string(kCellModelFolder) +
                                  model_path);
        return nullptr;
    }
    cellModel_Map.emplace(model_path, model);
    return model;
}

GoblinsCell* EnvGenerator::FindCell(int r, int c) const {
    if (r < 0 || static_cast<size_t>(r) >= cells.size()) return nullptr;
    const auto& line = cells[static_cast<size_t>(r)];
    if (c < 0 || static_cast<size_t>(c) >= line.size()) return nullptr;
    return line[static_cast<size_t>(c)].get();
}

// Truncation makes -0.5 row 0, while -1 stays negative and gives null.
GoblinsCell* EnvGenerator::FindCell(float r, float c) const {
    return FindCell(static_cast<int>(r), static_cast<int>(c));
}
