/*
 * Places soldiers on a grid of cells around the group object, using the soldier list, the cells'
 * occupants and the placement records per id. Adding a soldier parents it, searches for a cell by
 * group type and camp, puts it in and records it; removal starts from an id's newest record and
 * works back through list and cell. Cell centres have to be computed before soldiers are placed,
 * since a new cell copies its centre from the cache. Saved text goes straight into the cells it
 * names, without that search.
 */
#include "battle/SoldierGroup.h"

#include <algorithm>
#include <cstdint>

#include "battle/BaseSoldier.h"
#include "battle/BattleFigure.h"
#include "battle/SoldierAssetType.h"
#include "battle/SoldierType.h"
#include "boot/AssetsManager.h"
#include "core/EnumExtension.h"
#include "core/LogMgr.h"
#include "data/ConfigManager.h"
#include "engine/base/NetFormat.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace {

// The array a cell of that group type lays its soldiers out in, at least one by one.
void GroupCellArray(SoldierGroupType type, int& cols, int& rows) {
    // Set before the lookup, so a missing manager or config leaves an array of one by one. The
    // clamps below matter too: arrayCol and arrayRow default to 0, and LayoutCell divides by both
    // results.
    cols = rows = 1;
    ConfigManager* configs = ConfigManager::Instance();
    const SoldierInCellCount* config = configs ? configs->GetSoldierInCellConfig(type) : nullptr;
    if (!config) return;
    cols = std::max(1, config->arrayCol);
    rows = std::max(1, config->arrayRow);
}

// Without a ConfigManager the capacity is 0, so AddOccupySoldiers refuses every soldier, even in a
// cell that canPlaceSoldierAt reports as free.
int GroupCellCapacity(SoldierGroupType type) {
    ConfigManager* configs = ConfigManager::Instance();
    return configs ? configs->GetSoldierInCellCount(type) : 0;
}

// A whole number that fits an int, as the grid text writes columns and rows.
bool GroupReadWhole(const std::string& text, int& out) {
    int64_t v = 0;
    // Parsed as 64 bits and then range-checked, so 3000000000 fails instead of changing value in
    // the cast; on failure out keeps its old value.
    if (!engine::NetFormat::TryParseInt(text, v) || v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

// Keeps empty parts: "a#b#" split at '#' gives "a", "b" and "", and an empty text gives one empty
// part. LoadSaveData relies on skipping these.
std::vector<std::string> GroupSplit(const std::string& text, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t at = text.find(sep, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return parts;
}

}  // namespace

void SoldierGroup::Awake() {
    CalCellCenters();
}

void SoldierGroup::CalCellCenters() {
    cell_center_position_cache.clear();
    const engine::Vector3 p = transform()->position();
    for (int c = 0; c < Columns(); ++c)
        for (int r = 0; r < Rows(); ++r) {
            // The grid is centred on the group, with column 0 at the lowest x and row 0 at the
            // highest z. Four columns of width 2 around x = 0 have their centres at -3, -1, 1 and
            // 3. The offsets run along the world axes, whatever the group's rotation.
            float x = p.x - CellCount.x * CellSize.x * 0.5f + (static_cast<float>(c) + 0.5f) * CellSize.x;
            float z = p.z + CellCount.y * CellSize.y * 0.5f - (static_cast<float>(r) + 0.5f) * CellSize.y;
            cell_center_position_cache[c][r] = {x, p.y, z};
        }
}

void SoldierGroup::SetCamp(BattleCamp camp, bool setforward) {
    // Reaches only soldiers parented from now on; those already in the group keep the camp that
    // Parent gave them.
    groupCamp = camp;
    if (!setforward) return;
    transform()->rotation(camp == BattleCamp::PC ? engine::Quaternion::identity()
                                                 : engine::Quaternion::Euler(0, 180, 0));
}

void SoldierGroup::Parent(BaseSoldier* soldier) {
    soldier->transform()->SetParent(transform());
    soldier->soldierCamp = groupCamp;
    BattleFigure::Face(*soldier);
}

void SoldierGroup::DirectAddSoldier(BaseSoldier* soldier) {
    if (!engine::IsAlive(soldier)) return;
    Parent(soldier);
    soldiers.emplace_back(soldier);
}

void SoldierGroup::SetSoldierParent(BaseSoldier* soldier) {
    if (!engine::IsAlive(soldier)) return;
    Parent(soldier);
}

void SoldierGroup::AddSoldier(BaseSoldier* soldier) {
    if (!engine::IsAlive(soldier)) return;
    Parent(soldier);
    if (PlaceOnGrid(soldier)) soldiers.emplace_back(soldier);
}

int SoldierGroup::ColumnAt(int i) const {
    const int w = Columns();
    // m is the middle column, or the left one of the middle two when w is even; odd i step to its
    // right and even i to its left. Five columns are tried as 2, 3, 1, 4, 0 and four as 1, 2, 0,
    // 3.
    const int m = w / 2 - (w % 2 == 0 ? 1 : 0);
    const int n = (i + 1) / 2;  // i / 2 rounded half up
    return i % 2 == 1 ? m + n : m - n;
}

bool SoldierGroup::PlaceOnGrid(BaseSoldier* soldier) {
    const bool melee = soldier->soldierGroupType == SoldierGroupType::Near ||
                       soldier->soldierGroupType == SoldierGroupType::Mount;
    // Melee and mounted units fill the rows nearest the enemy, the others the far rows.
    const bool fromFront = melee == (groupCamp == BattleCamp::PC);
    const int rows = Rows();
    for (int k = 0; k < rows; ++k) {
        // Row 0 has the highest z, which is the front of a PC group and the back of an AI one.
        // With three rows, PC melee tries 0, 1, 2 and AI melee 2, 1, 0; the other types go the
        // opposite way.
        const int row = fromFront ? k : rows - 1 - k;
        for (int i = 0; i < Columns(); ++i) {
            const int col = ColumnAt(i);
            if (!canPlaceSoldierAt(col, row, soldier)) continue;
            if (AddOccupySoldiers(col, row, soldier) < 0) continue;
            const std::string id = EnumExtension::GetName(soldier->soldierType);
            // The type name is the key because RemoveSoldier looks placements up by it and
            // LoadSaveData turns it back into a type.
            soldier_add_record[id].push_back({id, soldier->soldierGroupType, row, col, soldier});
            return true;
        }
    }
    return false;
}

void SoldierGroup::SetCellInfo(int col, int row, engine::Vector2 cellSize) {
    CellCount = {static_cast<float>(col), static_cast<float>(row)};
    CellSize = cellSize;
    CalCellCenters();
    // The old grid's cells and records go too, or every soldier would be counted twice.
    cell_occupy_data.clear();
    soldier_add_record.clear();
    // Taken out of the member first, because AddSoldier appends to soldiers while the loop below
    // runs. A soldier that the new grid has no room for drops off the list.
    std::vector<engine::Ref<BaseSoldier>> held = std::move(soldiers);
    soldiers.clear();
    for (const engine::Ref<BaseSoldier>& s : held)
        if (BaseSoldier* soldier = s.get()) AddSoldier(soldier);
}

bool SoldierGroup::CanPlaceSoldier(const BaseSoldier* soldier) const {
    for (int r = 0; r < Rows(); ++r)
        for (int c = 0; c < Columns(); ++c)
            if (canPlaceSoldierAt(c, r, soldier)) return true;
    return false;
}

bool SoldierGroup::canPlaceSoldierAt(int col, int row, const BaseSoldier* soldier) const {
    if (!isCellOccupied(col, row)) return true;
    const GroupCell& cell = *cell_occupy_data.at(col).at(row);
    return static_cast<int>(cell.soldierList.size()) < GroupCellCapacity(cell.soldierGroupType) && soldier &&
           cell.soldierGroupType == soldier->soldierGroupType;
}

bool SoldierGroup::isCellOccupied(int col, int row) const {
    auto c = cell_occupy_data.find(col);
    if (c == cell_occupy_data.end()) return false;
    auto r = c->second.find(row);
    return r != c->second.end() && r->second != nullptr;
}

engine::Vector3 SoldierGroup::GetCellCenterPosition(int col, int row) const {
    auto c = cell_center_position_cache.find(col);
    if (c == cell_center_position_cache.end()) return {};
    auto r = c->second.find(row);
    return r == c->second.end() ? engine::Vector3() : r->second;
}

engine::Vector3 SoldierGroup::GetCellCenterPosition(int col, int row, engine::Vector2 size) const {
    engine::Vector3 first = GetCellCenterPosition(col, row);
    engine::Vector3 last =
        GetCellCenterPosition(col + static_cast<int>(size.x) - 1, row + static_cast<int>(size.y) - 1);
    // Cells are evenly spaced, so the midpoint of the first and last centres is the block's
    // centre: centres at x -3 and -1 give -2. Both corner cells must be on the grid, since one
    // outside it counts as the zero point.
    return (first + last) * 0.5f;
}

int SoldierGroup::AddOccupySoldiers(int col, int row, BaseSoldier* soldier) {
    if (!engine::IsAlive(soldier)) return -1;
    // The lookup creates a null slot where there was none. The first soldier turns it into a real
    // cell and fixes its group type until RemoveSoldier empties it.
    std::shared_ptr<GroupCell>& slot = cell_occupy_data[col][row];
    if (!slot) {
        slot = std::make_shared<GroupCell>();
        slot->cellCenterPos = GetCellCenterPosition(col, row);
        slot->cellSize = CellSize;
        slot->soldierGroupType = soldier->soldierGroupType;
    }
    GroupCell& cell = *slot;
    if (cell.soldierGroupType != soldier->soldierGroupType) return -1;
    const int count = static_cast<int>(cell.soldierList.size());
    if (count >= GroupCellCapacity(cell.soldierGroupType)) {
        Fennick::LogMgr::LogError(
            "SoldierGroupError => \r\n" +
            engine::NetFormat::Format("{0}列{1}行 格子中士兵数量已满({2}),该格子士兵类型是 {3},组别类型是{4}",
                                      col, row, count, EnumExtension::GetName(soldier->soldierType),
                                      EnumExtension::GetName(cell.soldierGroupType)));
        return -1;
    }
    cell.soldierList.emplace_back(soldier);
    LayoutCell(cell);
    // The size from before the insertion is the new soldier's index: 0 for the first one in the
    // cell.
    return count;
}

void SoldierGroup::LayoutCell(const GroupCell& cell) {
    int cols = 1, rows = 1;
    GroupCellArray(cell.soldierGroupType, cols, rows);
    const float width = cell.cellSize.x, depth = cell.cellSize.y;
    const engine::Vector3 centre = cell.cellCenterPos;
    for (size_t i = 0; i < cell.soldierList.size(); ++i) {
        BaseSoldier* s = cell.soldierList[i].get();
        if (!s) continue;
        const int n = static_cast<int>(i);
        // Soldier n stands in column n % cols and row n / cols, in the middle of its share of the
        // cell. In a 4 by 4 cell with a 2 by 2 array, soldier 2 is in column 0, row 1, so 1 below
        // the centre in both x and z.
        float x =
            centre.x - width / 2 + (width / static_cast<float>(cols)) * (static_cast<float>(n % cols) + 0.5f);
        float z =
            centre.z + depth / 2 - (depth / static_cast<float>(rows)) * (static_cast<float>(n / cols) + 0.5f);
        s->transform()->position({x, centre.y, z});
    }
}

bool SoldierGroup::RemoveSoldier(const std::string& id) {
    auto record = soldier_add_record.find(id);
    if (record == soldier_add_record.end() || record->second.empty()) return false;
    // A copy, since pop_back destroys the record while its cell and soldier are still needed
    // below.
    SoldierAddCache placed = record->second.back();
    record->second.pop_back();
    BaseSoldier* soldier = placed.baseSoldier.get();
    soldiers.erase(std::remove_if(soldiers.begin(), soldiers.end(),
                                  [&](const engine::Ref<BaseSoldier>& s) { return s.get() == soldier; }),
                   soldiers.end());
    bool inCell = false;
    if (isCellOccupied(placed.cell_col, placed.cell_row)) {
        std::shared_ptr<GroupCell>& slot = cell_occupy_data[placed.cell_col][placed.cell_row];
        auto& list = slot->soldierList;
        auto it = std::find_if(list.begin(), list.end(),
                               [&](const engine::Ref<BaseSoldier>& s) { return s.get() == soldier; });
        if (it != list.end()) {
            inCell = true;
            list.erase(it);
        }
        if (soldier) AssetsManager::Instance()->RecyleSoldier(soldier);
        // Soldiers behind the removed one have moved down an index, so they get new spots. This
        // has to come before the reset, which frees the cell that slot and list refer to; the null
        // slot is then open to any group type.
        LayoutCell(*slot);
        if (list.empty()) slot.reset();
    }
    return inCell;
}

std::string SoldierGroup::ToSaveData() const {
    std::string text;
    for (const auto& [id, placements] : soldier_add_record)
        for (auto it = placements.rbegin(); it != placements.rend(); ++it)
            text += engine::NetFormat::Format("{0},{1},{2}#", it->cell_col, it->cell_row, id);
    return text;
}

void SoldierGroup::LoadSaveData(const std::string& text, SoldierGroup* /*group*/) {
    for (const std::string& item : GroupSplit(text, '#')) {
        if (item.empty()) continue;
        std::vector<std::string> parts = GroupSplit(item, ',');
        int col = 0, row = 0;
        // The count is checked first, so parts[0] and parts[1] are read only when they exist.
        if (parts.size() != 3 || !GroupReadWhole(parts[0], col) || !GroupReadWhole(parts[1], row)) {
            Fennick::LogMgr::LogError("SoldierGroup.LoadSaveData: the item '" + item +
                                      "' does not read; skipped");
            continue;
        }
        const std::string& id = parts[2];
        std::optional<SoldierType> type = EnumExtension::FromName<SoldierType>(id);
        // Only a known name other than Invalid is looked up; the rest end up null and share the
        // log line for a missing template.
        BaseSoldier* tpl = type && *type != SoldierType::Invalid
                               ? AssetsManager::Instance()->GetSoldierAsset(SoldierAssetType::Player, *type)
                               : nullptr;
        if (!tpl) {
            Fennick::LogMgr::LogError("SoldierGroup.LoadSaveData: no soldier '" + id + "'; the item '" +
                                      item + "' is skipped");
            continue;
        }
        engine::GameObject* copy = engine::Instantiate(tpl->gameObject(), transform());
        auto* soldier = copy ? copy->GetComponent<BaseSoldier>() : nullptr;
        if (!soldier) continue;
        // The saved column and row are used as they stand, and only a soldier that the cell
        // accepts gets a record for RemoveSoldier and ToSaveData to find.
        if (AddOccupySoldiers(col, row, soldier) >= 0)
            soldier_add_record[id].push_back({id, soldier->soldierGroupType, row, col, soldier});
        soldiers.emplace_back(soldier);
    }
}

GroupSerializeData SoldierGroup::SerializeData(bool limitCount) const {
    std::vector<BaseSoldier*> list;
    list.reserve(soldiers.size());
    // An entry whose soldier is gone goes in as null rather than being left out, so the others
    // keep their places.
    for (const engine::Ref<BaseSoldier>& s : soldiers) list.push_back(s.get());
    return GroupSerializeData::SerializeData(engine::SceneManager::GetActiveScene().name, list, limitCount);
}
