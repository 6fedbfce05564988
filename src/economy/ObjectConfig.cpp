/*
 * Reads the industry design tables from a workbook and replaces this config and part of the
 * develop config with them. ReadLocalConfig opens the sheets and passes each to its importer,
 * which walks the data rows through an ImportRow and returns either the full table or nothing.
 * Results are gathered in locals and moved into place at the end, so a failed import leaves both
 * configs as they were. LevelAdds maps an industry number to its own milestone table, for reading
 * as well as for filling.
 */
#include "economy/ObjectConfig.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string_view>

#include "core/LogMgr.h"
#include "data/DevelopConfig.h"
#include "data/EnumNames.h"
#include "data/ExcelUtils.h"
#include "engine/base/JsonReflect.h"
#include "engine/base/NetFormat.h"
#include "engine/core/Resources.h"

ENGINE_REGISTER_ASSET(ObjectConfig);

// Reuses the const overload so that the switch exists once. Dropping const is allowed because this
// object was not const to begin with.
std::vector<ObjectLevelAdd>* ObjectConfig::LevelAdds(int industry) {
    return const_cast<std::vector<ObjectLevelAdd>*>(
        static_cast<const ObjectConfig*>(this)->LevelAdds(industry));
}

const std::vector<ObjectLevelAdd>* ObjectConfig::LevelAdds(int industry) const {
    switch (industry) {
        case 1:
            return &ObjectLevelAdd_1;
        case 2:
            return &ObjectLevelAdd_2;
        case 3:
            return &ObjectLevelAdd_3;
        case 4:
            return &ObjectLevelAdd_4;
        case 5:
            return &ObjectLevelAdd_5;
        case 6:
            return &ObjectLevelAdd_6;
        case 7:
            return &ObjectLevelAdd_7;
        case 8:
            return &ObjectLevelAdd_8;
        case 9:
            return &ObjectLevelAdd_9;
        case 10:
            return &ObjectLevelAdd_10;
        default:
            // Callers have to expect null for an industry outside 1 to 10.
            return nullptr;
    }
}

namespace {

constexpr int kImportFirstRow = 3;  // below the two header rows

// The rows holding data: from the first data row to the sheet's last row or the first row whose
// first cell is empty or 0.
int ImportLastRow(const ExcelWorksheet& sheet) {
    return sheet.LastDataRow(kImportFirstRow);
}

// Reads the cells of one row; the first cell that does not read fails the row with a log line.
class ImportRow {
public:
    // The sheet is held by reference and has to outlive this reader.
    ImportRow(const ExcelWorksheet& sheet, int row) : sheet_(sheet), row_(row) {}
    int Int(int col) {
        std::optional<int> v = sheet_.IntCell(row_, col);
        if (!v) Fail(col, "a whole number");
        // A cell that does not read yields 0 and reading goes on, so the row's values mean
        // something only after ok() has been checked.
        return v.value_or(0);
    }
    double Double(int col) {
        std::optional<double> v = sheet_.DoubleCell(row_, col);
        if (!v) Fail(col, "a number");
        return v.value_or(0);
    }
    // Text is taken as it stands and cannot fail the row by itself; a caller that finds it
    // malformed calls Fail.
    const std::string& Text(int col) const { return sheet_.Cell(row_, col); }
    bool ok() const { return ok_; }
    void Fail(int col, const std::string& what) {
        // Later failures in the same row stay silent, which keeps the log to one line per row.
        if (!ok_) return;
        ok_ = false;
        Fennick::LogMgr::LogError(sheet_.Name(), " row ", row_, " column ", col, ": '",
                                  sheet_.Cell(row_, col), "' is not ", what);
    }

private:
    const ExcelWorksheet& sheet_;
    int row_;
    bool ok_ = true;
};

std::string ImportEnumError(std::string_view name) {
    return "Requested value '" + std::string(name) + "' was not found.";
}

// "level-rate" pairs joined by commas.
bool ImportCostAdds(const std::string& text, std::vector<CostAdd>& out) {
    size_t start = 0;
    // "10-1.5,50-1.2" is cut at the comma and gives level 10 with rate 1.5, then level 50 with
    // rate 1.2. The pairs keep their written order, and ObjectCap::GetCostAdd needs them by rising
    // level. An empty text or a trailing comma leaves an empty pair, which fails.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        std::string_view pair(text.data() + start,
                              (comma == std::string::npos ? text.size() : comma) - start);
        // The search starts at the second character, so a minus sign in front of the level is not
        // taken for the separator.
        size_t dash = pair.find('-', 1);
        int64_t level = 0;
        double rate = 0;
        if (dash == std::string_view::npos || !engine::NetFormat::TryParseInt(pair.substr(0, dash), level) ||
            !engine::NetFormat::TryParseDouble(pair.substr(dash + 1), rate))
            return false;
        // Pairs read before a bad one stay in `out`, so a false result means the list has to be
        // dropped.
        out.push_back({static_cast<int>(level), static_cast<float>(rate)});
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return true;
}

std::optional<std::vector<ObjectCap>> ImportObjectCaps(const ExcelWorksheet& sheet) {
    std::vector<ObjectCap> rows;
    for (int r = kImportFirstRow, last = ImportLastRow(sheet); r <= last; ++r) {
        ImportRow cells(sheet, r);
        ObjectCap cap;
        cap.id = cells.Int(1);
        cap.name = cells.Text(2);
        cap.costBase = cells.Double(3);
        if (!ImportCostAdds(cells.Text(4), cap.costAdds)) cells.Fail(4, "level-rate pairs");
        cap.productBase = cells.Double(5);
        cap.levelLimit = cells.Int(6);
        // One bad row rejects the whole sheet, so a table with gaps is not passed on.
        if (!cells.ok()) return std::nullopt;
        rows.push_back(std::move(cap));
    }
    return rows;
}

std::optional<std::vector<ObjectLevelAdd>> ImportLevelAdds(const ExcelWorksheet& sheet) {
    std::vector<ObjectLevelAdd> rows;
    std::set<int> levels;
    for (int r = kImportFirstRow, last = ImportLastRow(sheet); r <= last; ++r) {
        ImportRow cells(sheet, r);
        ObjectLevelAdd row;
        row.proLevel = cells.Int(1);
        // An unknown label is only logged; the row is kept with the label it has by default.
        if (std::optional<AddLable> label = EnumFromName<AddLable>(cells.Text(2)))
            row.proAddLable = *label;
        else
            Fennick::LogMgr::LogError(engine::NetFormat::Format(
                "{0}  Enum AddLable  转换失败:  {1}", row.proLevel, ImportEnumError(cells.Text(2))));
        row.proAddType = cells.Int(3);
        row.proAddNum = cells.Text(4);
        if (!cells.ok()) return std::nullopt;
        // A level may hold one milestone only, so a repeat rejects the sheet. The check follows
        // ok(), as a failed level cell would otherwise count as level 0.
        if (!levels.insert(row.proLevel).second) {
            Fennick::LogMgr::LogError(sheet.Name(), ": proLevel ", row.proLevel, " repeats");
            return std::nullopt;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::optional<std::vector<AllLevelUp>> ImportAllLevelUps(const ExcelWorksheet& sheet) {
    std::vector<AllLevelUp> rows;
    for (int r = kImportFirstRow, last = ImportLastRow(sheet); r <= last; ++r) {
        ImportRow cells(sheet, r);
        // Braces evaluate their items from left to right, so the logged failure is the leftmost
        // bad cell. The cast is needed because braces refuse to narrow a double to a float.
        AllLevelUp row{cells.Int(1), cells.Int(2), static_cast<float>(cells.Double(3))};
        if (!cells.ok()) return std::nullopt;
        rows.push_back(row);
    }
    return rows;
}

std::optional<std::vector<ProjectEvolve>> ImportEvolves(const ExcelWorksheet& sheet) {
    std::vector<ProjectEvolve> rows;
    // Rows with an empty first cell are skipped; the table runs to the sheet's last row.
    for (int r = kImportFirstRow; r <= sheet.LastRow(); ++r) {
        // A gap does not end this table as it does in the others: with rows 3 and 5 filled and row
        // 4 empty, both filled rows are read.
        if (!sheet.HasValue(r, 1)) continue;
        ImportRow cells(sheet, r);
        ProjectEvolve row{cells.Int(1), cells.Double(2), cells.Int(3)};
        if (!cells.ok()) return std::nullopt;
        rows.push_back(row);
    }
    return rows;
}

std::optional<std::vector<Intensify>> ImportIntensifies(const ExcelWorksheet& sheet) {
    std::vector<Intensify> rows;
    std::set<int> ids;
    for (int r = kImportFirstRow, last = ImportLastRow(sheet); r <= last; ++r) {
        ImportRow cells(sheet, r);
        Intensify row;
        row.id = cells.Int(1);
        row.intensifyObject = cells.Int(2);
        std::optional<IntensifyType> kind = EnumFromName<IntensifyType>(cells.Text(3));
        row.intensifyNum = cells.Text(4);
        row.intensifyCost = cells.Double(5);
        row.square = cells.Int(6);
        if (!cells.ok()) return std::nullopt;
        // Tested after ok(), so an unknown kind drops only its own row, while an unreadable number
        // rejects the sheet.
        if (!kind) {
            Fennick::LogMgr::LogError("Enum IntensifyType  转换失败:  ", ImportEnumError(cells.Text(3)));
            continue;
        }
        // Rows of kind None are left out without a log line. Like rows of an unknown kind, they
        // are gone before the id check, so their ids may appear again further down.
        if (*kind == IntensifyType::None) continue;
        row.intensifyType = *kind;
        if (!ids.insert(row.id).second) {
            Fennick::LogMgr::LogError(sheet.Name(), ": id ", row.id, " repeats");
            return std::nullopt;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::optional<std::vector<Technology>> ImportTechnologies(const ExcelWorksheet& sheet) {
    std::vector<Technology> rows;
    for (int r = kImportFirstRow, last = ImportLastRow(sheet); r <= last; ++r) {
        ImportRow cells(sheet, r);
        Technology row;
        row.id = cells.Int(1);
        row.scienceDemand = cells.Double(2);
        row.square = cells.Int(3);
        // The three cells have to be numbers; a single one that does not read discards the table.
        if (!cells.ok()) return std::nullopt;
        rows.push_back(row);
    }
    return rows;
}

}  // namespace

// Returns false after logging if a sheet is missing or an importer rejects its rows. Neither this
// config nor `develop` is written before the last table has been read.
bool ObjectConfig::ReadLocalConfig(DevelopConfig& develop) {
    ExcelUtils* excel = ExcelUtils::Instance();
    auto sheet = [&](const std::string& name) {
        std::shared_ptr<ExcelWorksheet> found = excel->LoadWorksheet(ExcelName, name);
        if (!found) Fennick::LogMgr::LogError(ExcelName, ": no sheet ", name);
        return found;
    };
    ObjectConfig read;
    auto caps = sheet("objectCAP");
    auto all = sheet("allLevelAdd");
    auto evolves = sheet("projectEvolve");
    auto intensify = sheet("intensify");
    auto technology = sheet("technology");
    // The sheets are opened before this test, so one run logs each missing name among them. The
    // importers below are likewise all run before their results are tested.
    if (!caps || !all || !evolves || !intensify || !technology) return false;
    std::optional<std::vector<ObjectCap>> capRows = ImportObjectCaps(*caps);
    std::optional<std::vector<AllLevelUp>> allRows = ImportAllLevelUps(*all);
    std::optional<std::vector<ProjectEvolve>> evolveRows = ImportEvolves(*evolves);
    std::optional<std::vector<Intensify>> intensifyRows = ImportIntensifies(*intensify);
    std::optional<std::vector<Technology>> technologyRows = ImportTechnologies(*technology);
    if (!capRows || !allRows || !evolveRows || !intensifyRows || !technologyRows) return false;
    read.ObjectCaps = std::move(*capRows);
    read.AllLevelUps = std::move(*allRows);
    read.Evolves = std::move(*evolveRows);
    // IndustryCount has to stay within the numbers LevelAdds knows, since its pointer is used
    // directly to store the rows.
    for (int n = 1; n <= IndustryCount; ++n) {
        auto levels = sheet("objectLevelAdd_" + std::to_string(n));
        if (!levels) return false;
        std::optional<std::vector<ObjectLevelAdd>> rows = ImportLevelAdds(*levels);
        if (!rows) return false;
        *read.LevelAdds(n) = std::move(*rows);
    }
    // The assignment below replaces the whole object, so the workbook name has to be carried over
    // first or it would be lost.
    read.ExcelName = ExcelName;
    *this = std::move(read);
    // The intensify and technology tables come from the same workbook but live in the develop
    // config, so both configs change together.
    develop.Intensifies = std::move(*intensifyRows);
    develop.Technologies = std::move(*technologyRows);
    return true;
}
