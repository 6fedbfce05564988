/*
 * Loads the card tables from the workbook's sheets, checks their rows and answers lookups on them.
 * ReadConfig opens each sheet and passes it to its own reader; the readers share the row loop and
 * the cell parser, and report a bad row by returning nothing. The new tables replace the old ones
 * only after every sheet present has been read. CheckRows is a separate pass over the loaded rows
 * that gathers rule breaks as text, and ReadConfig does not call it. Upgrade lookups link two
 * tables: a god card's costType is the index of its list in CardUpgrades.
 */
#include "cards/SuperCardConfig.h"

#include <optional>

#include "boot/AssetsLoaderMgr.h"
#include "core/EnumExtension.h"
#include "core/LogMgr.h"
#include "data/ConfigManager.h"
#include "data/EnumNames.h"
#include "data/ExcelUtils.h"
#include "engine/base/JsonReflect.h"
#include "engine/base/NetFormat.h"
#include "engine/core/Resources.h"
#include "engine/ui/Texture2D.h"

ENGINE_REGISTER_ASSET(SuperCardConfig);

namespace {

constexpr int kSuperCardFirstRow = 3;  // below the two header rows

// Reads cells of one row; the first bad number marks the row failed.
class SuperCardRow {
public:
    // Keeps a reference to the sheet, so the sheet must outlive this reader.
    SuperCardRow(const ExcelWorksheet& sheet, int row) : sheet_(sheet), row_(row) {}
    const std::string& Text(int col) const { return sheet_.Cell(row_, col); }
    // A text cell parsed as an int.
    int ParsedInt(int col) {
        int64_t v = 0;
        // Parsing goes through 64 bits so that a number outside the int range fails instead of
        // being cut down to a wrong value.
        if (!engine::NetFormat::TryParseInt(Text(col), v) || v < INT32_MIN || v > INT32_MAX) return Fail(col);
        return static_cast<int>(v);
    }
    // A numeric cell; empty reads 0.
    int Number(int col) {
        if (Text(col).empty()) return 0;
        std::optional<int> v = sheet_.IntCell(row_, col);
        return v ? *v : Fail(col);
    }
    bool ok() const { return ok_; }

private:
    int Fail(int col) {
        // Logs only the first bad cell of the row. The 0 returned lets the caller finish filling
        // its fields, so it must test ok() before using them.
        if (ok_)
            Fennick::LogMgr::LogError(sheet_.Name() + ": row " + std::to_string(row_) + " column " +
                                      std::to_string(col) + " is no number");
        ok_ = false;
        return 0;
    }
    const ExcelWorksheet& sheet_;
    int row_;
    bool ok_ = true;
};

std::vector<std::string> SuperCardSplit(std::string text) {
    const std::string wide = "，";
    // The full-width comma takes several bytes and its replacement one, so the search goes on one
    // byte further. "1，2,3" becomes "1,2,3" and splits into three parts.
    for (size_t at = text.find(wide); at != std::string::npos; at = text.find(wide, at + 1))
        text.replace(at, wide.size(), ",");
    std::vector<std::string> parts;
    // Empty text gives no parts, whereas "1,,2" keeps its empty middle part and "1," ends with an
    // empty one.
    if (text.empty()) return parts;
    size_t from = 0;
    for (size_t comma; (comma = text.find(',', from)) != std::string::npos; from = comma + 1)
        parts.push_back(text.substr(from, comma - from));
    parts.push_back(text.substr(from));
    return parts;
}

// Rows from the first data row to the sheet's last, stopping where stop says.
template <class Stop, class Read>
bool SuperCardRows(const ExcelWorksheet& sheet, Stop stop, Read read) {
    for (int r = kSuperCardFirstRow; r <= sheet.LastRow(); ++r) {
        // A stop ends the table normally and keeps the rows read so far; a failed read below
        // rejects the whole table.
        if (stop(r)) break;
        if (!read(r)) return false;
    }
    return true;
}

std::optional<std::vector<GodCard>> ReadSuperCardRows(const ExcelWorksheet& sheet, bool isGod) {
    std::vector<GodCard> cards;
    // The first row with an empty id cell ends the list, so rows beneath a gap are not read.
    bool ok = SuperCardRows(
        sheet, [&](int r) { return !sheet.HasValue(r, 1); },
        [&](int r) {
            SuperCardRow cells(sheet, r);
            GodCard card;
            card.id = cells.Text(1);
            card.name = cells.Text(2);
            card.avatar = cells.Text(3);
            card.funcType = cells.ParsedInt(4);
            card.impactType = cells.Number(5);
            card.costType = cells.ParsedInt(6);
            card.initLevel = cells.Number(7);
            card.maxLevel = cells.Number(8);
            card.maxAwakeLevel = cells.Number(9);
            card.giantProp = SuperCardSplit(cells.Text(10));
            card.weight = cells.Number(11);
            // An empty cell leaves GainWay at the default of GodCard; a filled one must match an
            // enum name or the table fails.
            if (!cells.Text(12).empty()) {
                std::optional<GainWay> way = EnumFromName<GainWay>(cells.Text(12));
                if (!way) {
                    Fennick::LogMgr::LogError(sheet.Name() + ": row " + std::to_string(r) + " GainWay " +
                                              cells.Text(12));
                    return false;
                }
                card.GainWay = *way;
            }
            card.isGod = isGod;
            // Checked before the skills, since a bad level cell reads as 0 and could make TopLevel
            // ask for the wrong number of them.
            if (!cells.ok()) return false;
            // Each star takes three columns from 13 on: star 1 uses 13 to 15, star 3 uses 19 to
            // 21. One skill that fails to parse rejects the table.
            for (int i = 0; i < card.TopLevel(); ++i) {
                std::optional<CardSkill> skill =
                    CardSkill::Parse(cells.Text(13 + 3 * i), cells.Text(14 + 3 * i), cells.Text(15 + 3 * i));
                if (!skill) return false;
                card.Skills.push_back(std::move(*skill));
            }
            cards.push_back(std::move(card));
            return true;
        });
    if (!ok) return std::nullopt;
    return cards;
}

std::optional<std::vector<CardGroup>> ReadSuperCardGroups(const ExcelWorksheet& sheet) {
    std::vector<CardGroup> groups;
    bool ok = SuperCardRows(
        sheet, [&](int r) { return !sheet.HasValue(r, 1); },
        [&](int r) {
            // Columns 1 to 3 fill the group and its Skills start empty; the single skill comes
            // from columns 4 to 6.
            CardGroup group{sheet.Cell(r, 1), sheet.Cell(r, 2), SuperCardSplit(sheet.Cell(r, 3)), {}};
            std::optional<CardSkill> skill =
                CardSkill::Parse(sheet.Cell(r, 4), sheet.Cell(r, 5), sheet.Cell(r, 6));
            if (!skill) return false;
            group.Skills.push_back(std::move(*skill));
            groups.push_back(std::move(group));
            return true;
        });
    if (!ok) return std::nullopt;
    return groups;
}

std::optional<std::vector<SuperCardUpgrade>> ReadSuperCardUpgrades(const ExcelWorksheet& sheet) {
    std::vector<SuperCardUpgrade> lists;
    // Each upgrade list is a pair of columns, and lists continue while row 1 has a value in the
    // pair's first column. The order matters because costType indexes it: costType 0 reads columns
    // 2 and 3, costType 1 reads 4 and 5.
    for (int c = 2; sheet.HasValue(1, c); c += 2) {
        SuperCardUpgrade list;
        // Lists may differ in length, as each ends at the first empty cell of its own column. The
        // star in column 1 is shared by them all.
        for (int r = kSuperCardFirstRow; sheet.HasValue(r, c); ++r) {
            SuperCardRow cells(sheet, r);
            SuperCardUpgradeItem item{cells.ParsedInt(1), cells.ParsedInt(c), cells.ParsedInt(c + 1)};
            if (!cells.ok()) return std::nullopt;
            list.itemList.push_back(item);
        }
        lists.push_back(std::move(list));
    }
    return lists;
}

// Stops at a first cell reading 0 (an empty cell reads 0).
bool SuperCardZeroStop(const ExcelWorksheet& sheet, int r) {
    // A first cell that is no number also ends the table, without an error.
    std::optional<int> v = sheet.IntCell(r, 1);
    return !v || *v == 0;
}

std::optional<GodCardScoreData> ReadGodCardScores(const ExcelWorksheet& sheet) {
    GodCardScoreData data;
    bool ok = SuperCardRows(
        sheet, [&](int r) { return SuperCardZeroStop(sheet, r); },
        [&](int r) {
            SuperCardRow cells(sheet, r);
            GodCardStarScoreData row{cells.Number(1), cells.Number(2)};
            // Added before the check, which does no harm: a failed row makes the function drop the
            // whole table.
            data.starScoreData.push_back(row);
            return cells.ok();
        });
    if (!ok) return std::nullopt;
    return data;
}

std::optional<GiantScoreData> ReadGiantScores(const ExcelWorksheet& sheet) {
    GiantScoreData data;
    bool ok = SuperCardRows(
        sheet, [&](int r) { return !sheet.HasValue(r, 1); },
        [&](int r) {
            SuperCardRow cells(sheet, r);
            // The first field is counted from the sheet row, so row 3 gives 1 and row 6 gives 4.
            // Column 1 only decides where the table ends; its value is not used.
            CardRarityData row{r - 2, cells.Number(2), cells.Number(3), cells.Number(4), cells.Number(5)};
            data.CardRarityDatas.push_back(row);
            return cells.ok();
        });
    if (!ok) return std::nullopt;
    return data;
}

std::optional<std::vector<SuperCardConvert>> ReadSuperCardConverts(const ExcelWorksheet& sheet) {
    std::vector<SuperCardConvert> rows;
    bool ok = SuperCardRows(
        sheet, [&](int r) { return SuperCardZeroStop(sheet, r); },
        [&](int r) {
            SuperCardRow cells(sheet, r);
            rows.push_back({cells.Number(1), cells.Number(2), cells.Number(3)});
            return cells.ok();
        });
    if (!ok) return std::nullopt;
    return rows;
}

void CheckSuperCardSkill(const CardSkill& skill, const std::string& where,
                         std::vector<std::string>& problems) {
    std::optional<EffectType> type = EffectTypeFromName(skill.SkillType);
    if (!type) {
        problems.push_back(where + ": unknown SkillType " + skill.SkillType);
        return;
    }
    // The least number of coefficients each kind needs. It matches what SlotUtils reads: index 1
    // for the first three kinds, index 0 for the last. Other kinds have no minimum here.
    size_t need = 0;
    if (*type == EffectType::x项目产出增加y倍作为x大臣时额外增加z倍 ||
        *type == EffectType::x项目等级上限增加y级作为x大臣时额外增加z级 ||
        *type == EffectType::变革1次x项目产业增加y倍作为x大臣时产出增加z倍)
        need = 2;
    else if (*type == EffectType::作为x大臣时增加y倍x项目每升z级产出乘w倍)
        need = 1;
    if (skill.skillParam.size() < need)
        problems.push_back(where + ": " + skill.SkillType + " needs " + std::to_string(need) +
                           " coefficients");
}

void CheckSuperCardRows(const std::vector<GodCard>& rows, const std::string& list,
                        std::vector<std::string>& problems) {
    for (size_t i = 0; i < rows.size(); ++i) {
        const GodCard& row = rows[i];
        const std::string where = list + "[" + std::to_string(i) + "] id " + row.id;
        // An id must equal its position plus one, so the third row must be "3"; a gap, a duplicate
        // or a swapped pair is reported.
        if (row.id != std::to_string(i + 1)) problems.push_back(where + ": ids must run 1, 2, 3, … in order");
        if (row.Skills.size() < static_cast<size_t>(row.TopLevel()))
            problems.push_back(where + ": fewer Skills than its top star " + std::to_string(row.TopLevel()));
        // Goes over the skills actually present, so a row that is short of skills still has the
        // others checked.
        for (size_t s = 0; s < row.Skills.size(); ++s)
            CheckSuperCardSkill(row.Skills[s], where + " star " + std::to_string(s + 1), problems);
    }
}

}  // namespace

// Gathers every problem instead of stopping at the first, so one run shows all that needs
// correcting. An empty result means the rows passed these checks.
std::vector<std::string> SuperCardConfig::CheckRows() const {
    std::vector<std::string> problems;
    CheckSuperCardRows(GiantCards, "GiantCards", problems);
    CheckSuperCardRows(GodCards, "GodCards", problems);
    for (size_t i = 0; i < CardGroups.size(); ++i) {
        const CardGroup& group = CardGroups[i];
        const std::string where = "CardGroups[" + std::to_string(i) + "] id " + group.groupId;
        if (group.groupId != std::to_string(i + 1))
            problems.push_back(where + ": ids must run 1, 2, 3, … in order");
        if (group.Skills.size() != 1) problems.push_back(where + ": a group has exactly one skill");
        for (const CardSkill& skill : group.Skills) CheckSuperCardSkill(skill, where, problems);
    }
    return problems;
}

std::shared_ptr<SuperCardConfig> SuperCardConfig::Current() {
    // The config held by the live ConfigManager wins; the asset from Resources serves when there
    // is no manager or it holds none.
    if (ConfigManager* live = ConfigManager::Instance())
        if (live->SuperCardConfig) return live->SuperCardConfig;
    return engine::Resources::Load<SuperCardConfig>(AssetPath);
}

// The pointer returned points into CardUpgrades, so it must not be kept past a successful
// ReadConfig, which replaces that table.
const SuperCardUpgradeItem* SuperCardConfig::GETSuperCardUpgrade(const std::string& cardId, int level) const {
    for (const GodCard& row : GodCards) {
        if (row.id != cardId) continue;
        // costType comes straight from the sheet and is not covered by CheckRows, so its range is
        // tested before it is used as an index.
        if (row.costType < 0 || static_cast<size_t>(row.costType) >= CardUpgrades.size()) {
            Fennick::LogMgr::LogError("神卡 " + cardId +
                                      " 的升级消耗列不存在: " + std::to_string(row.costType));
            return nullptr;
        }
        // Matches the star exactly. A level without an entry gives null with no log line, unlike
        // an unknown card or a bad costType.
        for (const SuperCardUpgradeItem& item : CardUpgrades[row.costType].itemList)
            if (item.star == level) return &item;
        return nullptr;
    }
    Fennick::LogMgr::LogError("未找到对应神卡 " + cardId + " 配置");
    return nullptr;
}

std::shared_ptr<engine::Texture2D> SuperCardConfig::getStarSprite(int star) {
    return AssetsLoaderMgr::Instance()->LoadAssetFromResources<engine::Texture2D>("Sprites/SuperCard/Star/" +
                                                                                  std::to_string(star));
}

void SuperCardConfig::CleanZeroCoe(std::vector<double>& coes) {
    // Runs from the back so that an erase shifts only elements already visited. The order stays:
    // {2, 0, 0, 1.5} becomes {2, 1.5}. The test before the decrement also ends the loop at once
    // for an empty list.
    for (size_t i = coes.size(); i-- > 0;)
        if (coes[i] == 0) coes.erase(coes.begin() + static_cast<std::ptrdiff_t>(i));
}

bool SuperCardConfig::ReadConfig() {
    ExcelUtils* excel = ExcelUtils::Instance();
    auto sheet = [&](const char* name) { return excel->LoadWorksheet(WorkbookName, name); };
    // All reading goes into a copy that is moved back at the end. A failure in any sheet returns
    // false with this object unchanged, even if earlier sheets were read well.
    SuperCardConfig read = *this;
    // A sheet that cannot be loaded is skipped rather than treated as a failure, so its table
    // keeps the rows it had. The same holds for each sheet below.
    if (auto s = sheet("GodCard")) {
        auto rows = ReadSuperCardRows(*s, true);
        if (!rows) return false;
        read.GodCards = std::move(*rows);
    }
    if (auto s = sheet("Giant")) {
        auto rows = ReadSuperCardRows(*s, false);
        if (!rows) return false;
        read.GiantCards = std::move(*rows);
    }
    if (auto s = sheet("Group")) {
        auto rows = ReadSuperCardGroups(*s);
        if (!rows) return false;
        read.CardGroups = std::move(*rows);
    }
    if (auto s = sheet("SuperCardUpgrade")) {
        auto rows = ReadSuperCardUpgrades(*s);
        if (!rows) return false;
        read.CardUpgrades = std::move(*rows);
    }
    if (auto s = sheet("GodCardStarScore")) {
        auto rows = ReadGodCardScores(*s);
        if (!rows) return false;
        read.GodCardScoreData = std::move(*rows);
    }
    if (auto s = sheet("GiantCardRarityData")) {
        auto rows = ReadGiantScores(*s);
        if (!rows) return false;
        read.GiantCardScoreData = std::move(*rows);
    }
    if (auto s = sheet("SuperCardConvert")) {
        auto rows = ReadSuperCardConverts(*s);
        if (!rows) return false;
        read.CardConverts = std::move(*rows);
    }
    *this = std::move(read);
    return true;
}
