// A campaign level file ("Config/War/war<n>"): the one parser every reader goes through. Lines at
// "\n", the two header lines skipped, empty lines skipped, "\r" removed, fields at ",". Nothing is
// cached: each reader loads and parses the file again.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct WarLevelLine {
    int lineIndex = 0;  ///< index in the file, headers counted (the first tile line is 2)
    int row = 0;
    int column = 0;
    std::vector<std::string> fields;  ///< every field of the line, empty ones kept

    const std::string& tileId() const { return fields[3]; }
    const std::string& tag() const { return fields[4]; }
    std::string Field(size_t i) const { return i < fields.size() ? fields[i] : std::string(); }
    std::string Key() const { return std::to_string(row) + "-" + std::to_string(column); }
};

class WarLevelFile {
public:
    static constexpr const char* kPathPrefix = "Config/War/war";

    std::string name;                   ///< the asset path, for log lines
    std::string text;                   ///< the whole text as loaded
    int lineCount = 0;                  ///< lines of the file, headers and empty lines included
    std::string mapTypeText;            ///< field 8 of line 2, "\r" removed
    int mapType = 0;                    ///< the same as a number; 0 when it is not one
    std::vector<WarLevelLine> lines;    ///< the tile lines that passed the guards, in file order
    std::vector<std::string> problems;  ///< one text per skipped line or broken rule, as logged

    static std::string Path(int level) { return kPathPrefix + std::to_string(level); }
    // The text of level n's file; none (logged) when the file is missing.
    static std::optional<std::string> LoadText(int level);
    // Parses a text. A line with too few fields or a non-number where a number belongs is
    // logged with the file and line and skipped.
    static WarLevelFile Parse(const std::string& text, const std::string& name);
    // Loads and parses level n; none when its file is missing.
    static std::optional<WarLevelFile> Load(int level);

    int TotalRow() const;
    int TotalColumn() const;
    int CountTag(const std::string& tag) const;
    int CountTagContaining(const std::string& part) const;

    // The stored enemy value: group, level, scene ("grass" when empty) and rate ("1" without a
    // field 9), joined by "-".
    static std::string EnemyValue(const WarLevelLine& line);
    // The carrot number of "food1".."food3": the piece after the "d".
    static int FoodNumber(const std::string& tag);
    // The miracle id of a miracle tag: the part after the first "_"; none when it is no number.
    static std::optional<int> MiracleId(const std::string& tag);
    // The unreachable-tile rule on a tile's sprite path and its place in the grid.
    static bool IsHill(const std::string& spritePath, int row, int column, int totalRow, int totalColumn);
    // The problems of the shipped-file rules: three carrots, unique tiles, a map type 1 to 5.
    std::vector<std::string> RuleProblems() const;
};
