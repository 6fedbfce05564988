/*
 * Converts a Goblins grid to and from level text and checks the result. For reading, Load fetches
 * the asset and hands its text to FromJson, which accepts whatever parses; the layout rules are
 * tested only by a separate call to RuleProblems. For export, ToGoblinsLevelJson walks the live
 * grid through Cell2Json, and ToString writes the text. Both directions depend on one layout, the
 * cell of row x and column y at index y + x × col, which GetCellData uses for lookups.
 */
#include "events/goblins/GoblinsLevelJson.h"

#include <set>

#include "boot/AssetsLoaderMgr.h"
#include "core/LogMgr.h"
#include "core/Utils.h"
#include "engine/base/JsonReflect.h"
#include "engine/core/TextAsset.h"
#include "engine/core/Transform.h"
#include "events/goblins/EnvGenerator.h"
#include "events/goblins/GoblinsArmy.h"
#include "events/goblins/GoblinsBuilding.h"
#include "events/goblins/GoblinsCell.h"

namespace {

constexpr int kContentEnemy = 1;
constexpr int kContentBuilding = 2;
constexpr size_t kBuildingParams = 4;

}  // namespace

GoblinsCellDataJson GoblinsCellDataJson::Cell2Json(const GoblinsCell* cell) {
    GoblinsCellDataJson data;
    // A missing cell still yields an entry, with the coordinate (-1,-1) that RuleProblems will
    // report.
    if (!cell) return data;
    if (const engine::GameObject* model = cell->Model()) data.cell_model = model->name();
    data.x = static_cast<int>(cell->coord.x);
    data.y = static_cast<int>(cell->coord.y);
    data.cell_locked = cell->Locked();
    // An army takes precedence over a building. A building is written from its main cell only; its
    // other cells keep content 0, as RuleProblems demands of the block around it.
    if (const GoblinsArmy* army = cell->gArmy.get()) {
        data.cell_content = kContentEnemy;
        data.obj_lv = army->lv;
    } else if (const GoblinsBuilding* building = cell->gBuilding.get(); building && cell->isBuildMainCell) {
        data.cell_content = kContentBuilding;
        data.obj_lv = building->lv;
        const engine::Vector3 angles =
            building->model ? building->model->transform()->localEulerAngles() : engine::Vector3{0, 0, 0};
        // The order is part of the file format and the number of entries must match
        // kBuildingParams. A building without a model writes zero angles.
        data.other_params = {std::to_string(building->buildingId), std::to_string(building->building_hpId),
                             building->occupied ? "True" : "False", UtilsEx::V3ToString(angles)};
    }
    return data;
}

SceneSetInfo SceneSetInfo::FromTransform(const engine::Transform* transform) {
    SceneSetInfo info;
    if (!transform) return info;
    info.prefabName = transform->gameObject()->name();
    const engine::Vector3 p = transform->position();
    const engine::Quaternion q = transform->rotation();
    const engine::Vector3 s = transform->localScale();
    info.position = {p.x, p.y, p.z};
    info.rotation = {q.x, q.y, q.z, q.w};
    info.scale = {s.x, s.y, s.z};
    return info;
}

std::optional<GoblinsLevelJson> GoblinsLevelJson::FromJson(std::string_view text, std::string_view source) {
    GoblinsLevelJson level;
    if (engine::JsonResult r = engine::FromJson(text, level, source); !r) {
        // The partly filled level is discarded on an error, so callers never see half a file.
        Fennick::LogMgr::LogError("GoblinsLevelJson " + std::string(source) + ": " + r.error);
        return std::nullopt;
    }
    return level;
}

std::optional<GoblinsLevelJson> GoblinsLevelJson::Load(const std::string& levelName) {
    const std::string path = Folder + levelName;
    auto text = AssetsLoaderMgr::Instance()->LoadAssetFromResources<engine::TextAsset>(path);
    if (!text) {
        Fennick::LogMgr::LogError("GoblinsLevelJson: no level file " + path);
        return std::nullopt;
    }
    return FromJson(text->text(), path);
}

const GoblinsCellDataJson* GoblinsLevelJson::GetCellData(int x, int y) const {
    // With col 10, (2,3) is entry 23. The sum is widened before multiplying so that large
    // coordinates can't overflow int. Only the index is checked against the list, so y must
    // already lie within 0 to col - 1 to name a cell of row x.
    const long long idx = static_cast<long long>(y) + static_cast<long long>(x) * col;
    if (idx < 0 || idx >= static_cast<long long>(cellDatas.size())) {
        Fennick::LogMgr::LogError("找不到格子数据(" + std::to_string(x) + "," + std::to_string(y) +
                                  ",idx=" + std::to_string(idx) + ")");
        return nullptr;
    }
    return &cellDatas[static_cast<size_t>(idx)];
}

GoblinsLevelJson GoblinsLevelJson::ToGoblinsLevelJson(const EnvGenerator* env,
                                                      const std::vector<SceneSetInfo>& sceneSets,
                                                      float cameraZMax, const std::vector<int>& stepRows) {
    GoblinsLevelJson level;
    level.cameraZMax = cameraZMax;
    level.stepRows = stepRows;
    level.sceneSets = sceneSets;
    // Without a grid the result keeps the given settings but has 0 rows, 0 columns and no cells.
    if (!env) return level;
    level.row = env->row;
    level.col = env->col;
    for (const auto& line : env->cells)
        for (const engine::Ref<GoblinsCell>& cell : line)
            level.cellDatas.push_back(GoblinsCellDataJson::Cell2Json(cell.get()));
    return level;
}

std::string GoblinsLevelJson::ToString() const {
    return engine::ToJson(*this, engine::JsonWriteOptions{true, false});
}

std::vector<std::string> GoblinsLevelJson::RuleProblems() const {
    std::vector<std::string> problems;
    if (row <= 0 || col <= 0) problems.push_back("row and col must be positive");
    // Clamping at 0 keeps a negative size from turning into a huge unsigned count. The checks
    // carry on after a problem, so one run lists faults of several kinds.
    if (cellDatas.size() != static_cast<size_t>(std::max(row, 0)) * static_cast<size_t>(std::max(col, 0)))
        problems.push_back("cellDatas holds " + std::to_string(cellDatas.size()) +
                           " entries, not row × col = " + std::to_string(row * col));
    // The col test guards the division below. With col 4, entry 6 must be (1,2).
    for (size_t i = 0; i < cellDatas.size() && col > 0; ++i) {
        const GoblinsCellDataJson& cell = cellDatas[i];
        const int r = static_cast<int>(i) / col;
        const int c = static_cast<int>(i) % col;
        if (cell.x != r || cell.y != c)
            problems.push_back("entry " + std::to_string(i) + " is (" + std::to_string(cell.x) + "," +
                               std::to_string(cell.y) + "), not (" + std::to_string(r) + "," +
                               std::to_string(c) + ")");
    }
    for (size_t i = 0; i < stepRows.size(); ++i) {
        if (stepRows[i] < 0 || stepRows[i] >= row)
            problems.push_back("step row " + std::to_string(stepRows[i]) + " is outside the grid");
        // Equal neighbours count as a problem too: the rows must strictly rise.
        if (i > 0 && stepRows[i] <= stepRows[i - 1])
            problems.push_back("stepRows do not rise at entry " + std::to_string(i));
    }

    std::set<int> covered;  // cells inside some building's block
    for (const GoblinsCellDataJson& cell : cellDatas) {
        if (cell.cell_content != kContentBuilding) continue;
        const std::string at = "building at (" + std::to_string(cell.x) + "," + std::to_string(cell.y) + ")";
        if (cell.other_params.size() != kBuildingParams)
            problems.push_back(at + " has " + std::to_string(cell.other_params.size()) +
                               " other_params, not 4");
        bool leaves = false;
        for (int dr = -1; dr <= 1; ++dr) {
            for (int dc = -1; dc <= 1; ++dc) {
                // The block is laid around the coordinate the entry states, not around its index,
                // so a misplaced entry can cause further reports here.
                const int r = cell.x + dr;
                const int c = cell.y + dc;
                if (r < 0 || r >= row || c < 0 || c >= col) {
                    // A building in the corner (0,0) has 5 of its 9 cells outside, yet this is
                    // reported once.
                    if (!leaves) problems.push_back(at + ": its block leaves the grid");
                    leaves = true;
                    continue;
                }
                // The range test has to come first: with col 10, (1,10) would give 20, the index
                // of (2,0).
                const int xy = r * col + c;
                // The set is shared by all buildings, so a failed insert means an earlier block
                // holds this cell. Each shared cell is reported on its own, against the later
                // building.
                if (!covered.insert(xy).second)
                    problems.push_back(at + ": its block overlaps another at (" + std::to_string(r) + "," +
                                       std::to_string(c) + ")");
                // The centre is skipped because it holds the building itself. The size test is
                // needed since the list may be shorter than the grid, which was reported above but
                // didn't stop the check.
                if ((dr != 0 || dc != 0) && static_cast<size_t>(xy) < cellDatas.size() &&
                    cellDatas[static_cast<size_t>(xy)].cell_content != 0)
                    problems.push_back(at + ": its block holds content at (" + std::to_string(r) + "," +
                                       std::to_string(c) + ")");
            }
        }
    }
    return problems;
}
