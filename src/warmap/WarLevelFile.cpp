/*
 * Turns the text of a campaign level into checked tile lines and answers questions about them.
 * Parse is the centre: it splits the text into lines and fields, drops a line that later readers
 * could not use and keeps a message for it, while Load only adds fetching the asset. The counting
 * and size methods work on the lines that were kept, so a dropped line counts nowhere.
 * RuleProblems adds whole-level checks on top of the messages Parse gathered.
 */
#include "warmap/WarLevelFile.h"

#include <algorithm>
#include <climits>
#include <set>

#include "boot/AssetsLoaderMgr.h"
#include "core/LogMgr.h"
#include "engine/base/NetFormat.h"
#include "engine/core/TextAsset.h"

namespace {

// Empty pieces are kept so that field numbers stay fixed: "a,,b" gives "a", "" and "b". A text
// without the separator, even an empty one, gives one piece, so the result is never empty.
std::vector<std::string> WarLevelSplit(const std::string& text, char by) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at; (at = text.find(by, start)) != std::string::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

// The range test runs on the 64-bit value before the cast, so 3000000000 gives none instead of a
// wrapped int.
std::optional<int> WarLevelInt(const std::string& text) {
    int64_t value = 0;
    if (text.empty() || !engine::NetFormat::TryParseInt(text, value) || value < INT_MIN || value > INT_MAX)
        return std::nullopt;
    return static_cast<int>(value);
}

// Tags whose field 5 is a count the readers parse.
bool WarLevelCountTag(const std::string& tag) {
    return tag == "foodTime" || tag == "diamond" || tag == "iron";
}

}  // namespace

std::optional<std::string> WarLevelFile::LoadText(int level) {
    const std::string path = Path(level);
    auto file = AssetsLoaderMgr::Instance()->LoadAssetFromResources<engine::TextAsset>(path, true);
    if (!file) {
        Fennick::LogMgr::LogError("WarLevelFile: no level file " + path);
        return std::nullopt;
    }
    return std::string(file->text());
}

std::optional<WarLevelFile> WarLevelFile::Load(int level) {
    std::optional<std::string> text = LoadText(level);
    if (!text) return std::nullopt;
    return Parse(*text, Path(level));
}

WarLevelFile WarLevelFile::Parse(const std::string& text, const std::string& name) {
    WarLevelFile file;
    file.name = name;
    file.text = text;
    const std::vector<std::string> raw = WarLevelSplit(text, '\n');
    file.lineCount = static_cast<int>(raw.size());
    auto skip = [&file](size_t index, const std::string& why) {
        std::string line = file.name + " line " + std::to_string(index + 1) + ": " + why;
        Fennick::LogMgr::LogError("WarLevelFile: " + line);
        file.problems.push_back(std::move(line));
    };
    for (size_t i = 2; i < raw.size(); ++i) {
        std::string line = raw[i];
        if (line.empty()) continue;
        std::erase(line, '\r');
        if (line.empty()) continue;
        WarLevelLine tile;
        tile.lineIndex = static_cast<int>(i);
        tile.fields = WarLevelSplit(line, ',');
        // The map type is read before the guards below, so it survives even if this tile line is
        // then dropped. When index 2 is an empty line, no later line stands in for it and the type
        // stays 0.
        if (i == 2 && tile.fields.size() > 8) {
            file.mapTypeText = tile.fields[8];
            file.mapType = WarLevelInt(file.mapTypeText).value_or(0);
        }
        if (tile.fields.size() < 5) {
            skip(i, "fewer than five fields");
            continue;
        }
        std::optional<int> row = WarLevelInt(tile.fields[1]);
        std::optional<int> column = WarLevelInt(tile.fields[2]);
        if (!row || !column || *row < 1 || *column < 1) {
            skip(i, "the row or column is not a number from 1");
            continue;
        }
        tile.row = *row;
        tile.column = *column;
        const std::string& tag = tile.tag();
        // WarManager::GenerateSimple reads this count with atoi, which would quietly turn bad text
        // into 0, so such a line must not get through.
        if (WarLevelCountTag(tag) && !WarLevelInt(tile.Field(5))) {
            skip(i, "the count of " + tag + " is not a number");
            continue;
        }
        if (tag == "enemy" && (tile.Field(5).empty() || !WarLevelInt(tile.Field(6)))) {
            skip(i, "an enemy without a group or a numeric level");
            continue;
        }
        if (tag.find("miracle") != std::string::npos && !MiracleId(tag)) {
            skip(i, "the miracle id is not a number");
            continue;
        }
        file.lines.push_back(std::move(tile));
    }
    return file;
}

int WarLevelFile::TotalRow() const {
    int most = 0;
    for (const WarLevelLine& l : lines) most = std::max(most, l.row);
    return most;
}

int WarLevelFile::TotalColumn() const {
    int most = 0;
    for (const WarLevelLine& l : lines) most = std::max(most, l.column);
    return most;
}

int WarLevelFile::CountTag(const std::string& tag) const {
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const WarLevelLine& l) { return l.tag() == tag; }));
}

int WarLevelFile::CountTagContaining(const std::string& part) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const WarLevelLine& l) {
        return l.tag().find(part) != std::string::npos;
    }));
}

// Fields 5 to 9 of "g7,12,,x,2.5" give "g7-12-grass-2.5"; WarManager::ParseEnemyValue takes the
// text apart again.
std::string WarLevelFile::EnemyValue(const WarLevelLine& line) {
    const std::string scene = line.Field(7).empty() ? "grass" : line.Field(7);
    const std::string rate = line.fields.size() > 9 ? line.fields[9] : "1";
    return line.Field(5) + "-" + line.Field(6) + "-" + scene + "-" + rate;
}

// "food2" splits at "d" into "foo" and "2", giving 2, while "foodTime" gives "foo" and "Time",
// which is no number, so 0.
int WarLevelFile::FoodNumber(const std::string& tag) {
    const std::vector<std::string> pieces = WarLevelSplit(tag, 'd');
    return pieces.size() > 1 ? WarLevelInt(pieces[1]).value_or(0) : 0;
}

std::optional<int> WarLevelFile::MiracleId(const std::string& tag) {
    const size_t at = tag.find('_');
    if (at == std::string::npos) return std::nullopt;
    return WarLevelInt(tag.substr(at + 1));
}

// In a grid of 10 rows and 6 columns the rule takes in rows 9 and 10 whole, and columns 1 and 6 of
// the odd rows; a path naming a hill or lake counts anywhere.
bool WarLevelFile::IsHill(const std::string& spritePath, int row, int column, int totalRow, int totalColumn) {
    if (spritePath.find("hill") != std::string::npos || spritePath.find("lake") != std::string::npos)
        return true;
    const bool odd = row % 2 == 1;
    if (odd && (column == 1 || column == totalColumn)) return true;
    return row > totalRow - 2;
}

std::vector<std::string> WarLevelFile::RuleProblems() const {
    std::vector<std::string> out = problems;
    if (mapType < 1 || mapType > 5) out.push_back(name + ": map type \"" + mapTypeText + "\" is not 1 to 5");
    std::set<int> foods;
    std::set<std::string> keys;
    for (const WarLevelLine& l : lines) {
        if (l.tag().starts_with("food") && l.tag().size() == 5) {
            const int n = FoodNumber(l.tag());
            // A number outside 1 to 3 ends the test before the insert, so the set can only hold 1,
            // 2 and 3, and a size of 3 below means that each was found.
            if (n < 1 || n > 3 || !foods.insert(n).second)
                out.push_back(name + ": a second or bad " + l.tag());
        }
        if (!keys.insert(l.Key()).second) out.push_back(name + ": tile " + l.Key() + " named twice");
    }
    if (foods.size() != 3) out.push_back(name + ": not exactly food1, food2 and food3");
    return out;
}
