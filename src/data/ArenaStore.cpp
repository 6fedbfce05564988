/*
 * Turns worksheet rows into arena shop offers. makeFromWorkSheet reads the cells and hands them to
 * Make, which resolves the reward type; a failure in either step costs that one row, not the
 * sheet.
 */
#include "data/ArenaStore.h"

#include "data/EnumNames.h"
#include "engine/base/Debug.h"

std::optional<ArenaStore> ArenaStore::Make(int id, std::string_view rewardTypeName, std::string rewardCoe,
                                           int rewardNumber, int cost, int requireEpoch) {
    // The type is stored as an enum value, so an unknown name has to be refused here instead of
    // falling back to the default Coin.
    std::optional<GameRewardType> type = EnumFromName<GameRewardType>(rewardTypeName);
    if (!type) return std::nullopt;
    return ArenaStore{id, *type, std::move(rewardCoe), rewardNumber, cost, requireEpoch};
}

std::vector<ArenaStore> ArenaStore::makeFromWorkSheet(const ExcelWorksheet& sheet) {
    std::vector<ArenaStore> rows;
    for (int r = 3; r <= sheet.LastRow(); ++r) {
        if (!sheet.HasValue(r, 2)) continue;
        auto id = sheet.IntCell(r, 1), number = sheet.IntCell(r, 4), cost = sheet.IntCell(r, 5),
             epoch = sheet.IntCell(r, 6);
        std::optional<ArenaStore> row;
        // All four number cells must read before any is dereferenced. The row stays empty
        // otherwise, just as when Make refuses it, so one log line below covers both cases.
        if (id && number && cost && epoch)
            row = Make(*id, sheet.Cell(r, 2), sheet.Cell(r, 3), *number, *cost, *epoch);
        if (!row) {
            engine::Debug::LogError(sheet.Name() + ": row " + std::to_string(r) +
                                    " is not an arena store row");
            continue;
        }
        rows.push_back(std::move(*row));
    }
    return rows;
}
