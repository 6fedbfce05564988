/*
 * Gathers the word keys and sound clips the game asks for and reports the missing ones. The asks
 * come from two sides: a text scan of the C++ sources, and a walk over templates, design tables
 * and names built from a numeric range. Both yield Ask lists, which WordProblems and ClipProblems
 * then filter by kind, so a caller may pass them the same mixed list. Input that is missing or
 * does not parse adds no asks here, with no report of its own. The asset side and both checks need
 * a current runtime or its loaders; the scan needs only a folder.
 */
#include "data/DataCheckNames.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

#include "boot/AssetsLoaderMgr.h"
#include "boot/UI_LoadScene.h"
#include "data/ConfigManager.h"
#include "data/LocalizedConfig.h"
#include "data/SpriteInventory.h"
#include "engine/assets/Bundles.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/AssetPath.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/TextAsset.h"
#include "events/im/IMTindelConfig.h"
#include "military/MilitaryManager.h"
#include "minigames/cogmarch/CogmarchDataManager.h"
#include "minigames/hub/MiniGameManager.h"
#include "ui/SoundMgr.h"

namespace {

namespace fs = std::filesystem;
using Asks = std::vector<DataCheckNames::Ask>;
using Kind = DataCheckNames::Kind;

// An unreadable file gives an empty string, which the template parser then discards and the source
// scan reads as no lines.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream buf;
    buf << in.rdbuf();
    return std::move(buf).str();
}

// The sound folder of the Cogmarch mini-game, whose AudioMgr puts its clip names in it.
constexpr const char* kCogmarchSources = "minigames/cogmarch/";

// A literal argument ends the call's first argument; one followed by "+" is a prefix the code
// completes. A choice of two literals ("win ? \"Win\" : \"Lose\"") asks for both.
const std::regex& LiteralArgument() {
    // The closing comma or parenthesis is part of the match, so "Tips" followed by + is refused
    // here rather than taken as a whole key. Escaped quotes stay inside the literal.
    static const std::regex r(R"lit(^\s*"((?:[^"\\]|\\.)*)"\s*([,)]))lit");
    return r;
}
const std::regex& ChoiceArgument() {
    // The condition before the question mark may hold no quote, parenthesis or semicolon, which
    // keeps the match from running into a later call or statement on the line.
    static const std::regex r(R"lit(^[^"();]*\?\s*"((?:[^"\\]|\\.)*)"\s*:\s*"((?:[^"\\]|\\.)*)"\s*[,)])lit");
    return r;
}

// The literals of the calls to `callee` (a name ending in "(") in one line, after any comment
// is cut off.
std::vector<std::string> CallLiterals(const std::string& line, const std::regex& callee,
                                      std::vector<std::string>* callers = nullptr) {
    std::vector<std::string> out;
    // Calls that stand in a trailing comment must not count as asks. Without a comment, find gives
    // npos and substr keeps the whole line.
    const std::string code = line.substr(0, line.find("//"));
    // The search resumes right after each opening parenthesis, so a call nested in another's
    // arguments is found too.
    for (std::sregex_iterator it(code.begin(), code.end(), callee), end; it != end; ++it) {
        const std::string rest = code.substr(static_cast<size_t>(it->position() + it->length()));
        std::smatch m;
        const size_t before = out.size();
        // The plain literal is tried first; both expressions are anchored at the start of the
        // rest, so only the first argument is looked at.
        if (std::regex_search(rest, m, LiteralArgument())) {
            out.push_back(m[1]);
        } else if (std::regex_search(rest, m, ChoiceArgument())) {
            out.push_back(m[1]);
            out.push_back(m[2]);
        }
        // One caller is added per literal, not per call, so callers[i] belongs to out[i] even
        // after a choice: PlaySound(win ? "A" : "B") adds two literals and the same caller twice.
        if (callers)
            for (size_t i = before; i < out.size(); ++i) callers->push_back(it->str());
    }
    return out;
}

// Empty keys are dropped here, so callers can pass table cells and template values unchecked.
void AddWord(Asks& out, std::string key, std::string who) {
    if (!key.empty()) out.push_back({Kind::Word, std::move(key), std::move(who)});
}

// The root path helper works on a copy and the ask keeps its result, so a short name and its full
// path can meet as one clip in ClipProblems.
void AddClip(Asks& out, const std::string& name, std::string who) {
    std::string path = name;
    SoundMgr::CheckAAddRootPath(path);
    out.push_back({Kind::Clip, std::move(path), std::move(who)});
}

// Every LocalizationtText key below `node` of a template.
void TemplateKeys(const nlohmann::json& node, const std::string& file, Asks& out) {
    // Two shapes carry a key: a member named LocalizationtText whose object holds "key", and a
    // node whose "component" is LocalizationtText with "key" beside it. A key that is not a string
    // is passed over in both.
    if (node.is_object()) {
        for (const auto& [name, value] : node.items()) {
            if (name == "LocalizationtText" && value.is_object() && value.contains("key") &&
                value["key"].is_string())
                AddWord(out, value["key"].get<std::string>(), file + ": a LocalizationtText key");
            else if (name == "component" && value == "LocalizationtText" && node.contains("key") &&
                     node["key"].is_string())
                AddWord(out, node["key"].get<std::string>(), file + ": a LocalizationtText key");
            // The descent goes on below matched nodes as well, since children with keys of their
            // own may hang there. Plain values end it.
            TemplateKeys(value, file, out);
        }
    } else if (node.is_array()) {
        for (const auto& child : node) TemplateKeys(child, file, out);
    }
}

// Reads the .json templates below both prefab folders at any depth and hands each parsed tree to
// TemplateKeys, with its path relative to the assets root as the asker.
void FromTemplates(Asks& out) {
    const fs::path root = engine::Runtime::Current().AssetsRoot();
    for (const char* folder : {"Prefabs", "newPrefabs"}) {
        std::error_code ec;
        std::vector<fs::path> files;
        // With the error code overloads a missing folder ends the loop instead of throwing, and
        // the other folder is still read.
        for (fs::recursive_directory_iterator it(root / folder, ec), end; !ec && it != end; it.increment(ec))
            if (it->path().extension() == ".json") files.push_back(it->path());
        // Directory order is unspecified. Sorting keeps the asks, and so the first asker named in
        // a problem line, the same from run to run.
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            // Parsing runs with exceptions off: a malformed file gives a discarded value and is
            // skipped.
            auto tree = nlohmann::json::parse(ReadAll(file), nullptr, false);
            if (!tree.is_discarded()) TemplateKeys(tree, file.lexically_relative(root).generic_string(), out);
        }
    }
}

// The cells of one named column of a CSV table whose first line names the columns and whose
// second labels them.
std::vector<std::string> CsvColumn(const std::string& table, const std::string& column) {
    std::vector<std::string> out;
    auto text = engine::Resources::Load<engine::TextAsset>(table);
    if (!text) return out;
    std::istringstream lines{std::string(text->text())};
    std::string line;
    auto cells = [](const std::string& l) {
        std::vector<std::string> c;
        std::string cell;
        std::istringstream in(l);
        while (std::getline(in, cell, ',')) {
            // Lines are split at the newline only, so in a file with Windows line ends the last
            // cell keeps a carriage return. Left there, it would stop the last column's name from
            // matching.
            if (!cell.empty() && cell.back() == '\r') cell.pop_back();
            c.push_back(cell);
        }
        return c;
    };
    if (!std::getline(lines, line)) return out;
    const std::vector<std::string> header = cells(line);
    const auto at = std::find(header.begin(), header.end(), column);
    if (at == header.end()) return out;
    // With the header "id,name,hp" the column "name" has index 1, so the row "7,Archer,40" gives
    // "Archer" and the short row "8" gives nothing.
    const size_t index = static_cast<size_t>(at - header.begin());
    std::getline(lines, line);  // the labels
    while (std::getline(lines, line)) {
        const std::vector<std::string> row = cells(line);
        if (index < row.size() && !row[index].empty()) out.push_back(row[index]);
    }
    return out;
}

// The texts of `field` in the rows of a JSON list table, or of its list `list`.
std::vector<std::string> JsonColumn(const std::string& table, const char* field, const char* list = nullptr) {
    std::vector<std::string> out;
    auto text = engine::Resources::Load<engine::TextAsset>(table);
    if (!text) return out;
    // A table that does not parse becomes a discarded value, which is not an array and so ends at
    // the check below with an empty result.
    auto tree = nlohmann::json::parse(text->text(), nullptr, false);
    const nlohmann::json* rows = &tree;
    // When a list is named but absent, the null pointer stands for no rows, so the lookup never
    // adds a member to the tree.
    if (list) rows = tree.is_object() && tree.contains(list) ? &tree[list] : nullptr;
    if (!rows || !rows->is_array()) return out;
    for (const auto& row : *rows)
        if (row.is_object() && row.contains(field) && row[field].is_string())
            out.push_back(row[field].get<std::string>());
    return out;
}

// Turns name columns of the design tables into word asks. The asker text starts with the table's
// path, so a missing word can be traced to the data that needs it.
void FromTables(Asks& out) {
    for (const std::string& name : CsvColumn(MilitaryManager::SoldierTablePath, "name"))
        AddWord(out, name, std::string(MilitaryManager::SoldierTablePath) + ": a soldier's name");
    for (const std::string& name : CsvColumn(ConfigManager::EpochPath, "name"))
        AddWord(out, name, std::string(ConfigManager::EpochPath) + ": an epoch's name");
    if (auto cards = engine::Resources::Load<IMTindelConfig>(IMTindelConfig::AssetPath))
        for (const IMTindelItem& row : cards->itemList)
            AddWord(out, row.skillName, std::string(IMTindelConfig::AssetPath) + ": a card effect's name");
    std::string games = SpriteInventory::Normalize(MiniGameManager::kCfgAddress);
    // The address is cut at its last dot because the resource loader takes paths without
    // extension. The gear table's path below is built without one and needs no cut.
    games = games.substr(0, games.rfind('.'));
    for (const char* field : {"Name", "Desc"})
        for (const std::string& key : JsonColumn(games, field))
            AddWord(out, key, games + ": a mini-game's " + (field[0] == 'N' ? "name" : "description"));
    const std::string gears =
        SpriteInventory::Normalize(std::string(MiniGame::Cogmarch::CogmarchDataManager::kFolder) + "GearCfg");
    for (const std::string& name : JsonColumn(gears, "Name"))
        AddWord(out, name, gears + ": a Cogmarch gear's name in the shop");
}

// The names the helpers build: the loading tips "Tips1"… and the clips a random pick completes.
void FromHelpers(Asks& out) {
    for (int i = 1; i <= UI_LoadScene::kTipCount; ++i)
        AddWord(out, "Tips" + std::to_string(i),
                "UI_LoadScene: a loading tip, \"Tips\" + 1…" + std::to_string(UI_LoadScene::kTipCount));
    for (int i = 1; i <= 3; ++i)
        AddClip(out, "EXPLODE" + std::to_string(i), "an explosion's sound, \"EXPLODE\" + 1…3");
}

// The separator goes before each part but the first: "en" and "ja" with ", " give "en, ja".
std::string Join(const std::vector<std::string>& parts, const char* sep) {
    std::string out;
    for (const std::string& p : parts) out += (out.empty() ? "" : sep) + p;
    return out;
}

}  // namespace

// Collects the source files, sorts them and reads them line by line, so a call is seen only where
// its name and literal share a line. A folder that cannot be opened gives an empty list.
std::vector<DataCheckNames::Ask> DataCheckNames::ScanSources(const fs::path& srcRoot) {
    // The word boundary and the closing parenthesis make these whole names: "GetWordCount(" does
    // not match. A loader name added to either expression must also pass the quick text filter in
    // the loop below.
    static const std::regex kWordCall(R"(\b(?:GetWord|GetWords|GetWordList|GetWordsList|SetKey)\()");
    static const std::regex kSoundCall(
        R"(\b(?:SoundMgr::|SoundMgr::Instance\(\)->)?(?:PlaySound|PlaySoundSingleTrack|PlayBGM|PlayMusic|PlayEffect)\()");
    Asks out;
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(srcRoot, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string ext = it->path().extension().string();
        if (it->is_regular_file() && (ext == ".cpp" || ext == ".h")) files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        // The path is relative with forward slashes on every platform, which the mini-game prefix
        // test relies on.
        const std::string rel = file.lexically_relative(srcRoot).generic_string();
        const bool cogmarch = rel.starts_with(kCogmarchSources);
        std::istringstream lines(ReadAll(file));
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            // Counted before the filter, so skipped lines still advance the number reported in the
            // asker.
            ++number;
            // Most lines call neither loader; the expressions below are costly.
            if (line.find("GetWord") == std::string::npos && line.find("SetKey") == std::string::npos &&
                line.find("Play") == std::string::npos)
                continue;
            const std::string who = rel + ":" + std::to_string(number);
            for (std::string& key : CallLiterals(line, kWordCall)) AddWord(out, std::move(key), who);
            std::vector<std::string> callers;
            const std::vector<std::string> clips = CallLiterals(line, kSoundCall, &callers);
            for (size_t i = 0; i < clips.size(); ++i) {
                // The mini-game's own AudioMgr reads its sound effects and music from its folders.
                const std::string& caller = callers[i];
                // A call through SoundMgr keeps its name as written even inside the mini-game.
                // Others there get a folder and extension: PlayMusic("March") asks for
                // "Cogmarch/BGM/March.mp3", PlayEffect("Hit") for "Cogmarch/SE/Hit.mp3".
                if (cogmarch && !caller.starts_with("SoundMgr")) {
                    const bool music = caller.starts_with("PlayMusic");
                    AddClip(out, std::string(music ? "Cogmarch/BGM/" : "Cogmarch/SE/") + clips[i] + ".mp3",
                            who);
                } else if (!caller.starts_with("PlayMusic") && !caller.starts_with("PlayEffect")) {
                    // Outside the mini-game, PlayMusic and PlayEffect count only when called
                    // through SoundMgr, since the matched text then starts with that name.
                    AddClip(out, clips[i], who);
                }
            }
        }
    }
    return out;
}

// The order decides who is named for a shared key: the checks report the first asker, so a
// template comes before a table.
std::vector<DataCheckNames::Ask> DataCheckNames::FromAssets() {
    Asks out;
    FromTemplates(out);
    FromTables(out);
    FromHelpers(out);
    return out;
}

// For assets in "/work/game/assets" this gives "/work/game/src", provided that folder has a "data"
// subfolder, which tells the game's sources from some other "src".
fs::path DataCheckNames::SourcesBesideAssets() {
    const fs::path assets = engine::Runtime::Current().AssetsRoot();
    if (assets.empty()) return {};
    std::error_code ec;
    // The path is made canonical first because a relative root such as "assets" has an empty
    // parent.
    const fs::path src = fs::weakly_canonical(assets, ec).parent_path() / "src";
    return fs::is_directory(src / "data", ec) ? src : fs::path();
}

std::vector<std::string> DataCheckNames::WordProblems(const std::vector<Ask>& asks) {
    auto table = engine::Resources::Load<LocalizedConfig>(LocalizedConfig::AssetPath);
    // One set of ids per language, in the order of kLanguages, as the loop below pairs them by
    // index. If the table does not load, the four sets stay empty and each asked key is reported
    // as lacking everywhere.
    std::vector<std::set<std::string>> present;
    for (const std::vector<LocalizationConfig>* list :
         {table ? &table->config_zh_cn : nullptr, table ? &table->config_en : nullptr,
          table ? &table->config_korean : nullptr, table ? &table->config_ja : nullptr}) {
        std::set<std::string>& words = present.emplace_back();
        if (list)
            for (const LocalizationConfig& row : *list)
                if (!row.word.empty()) words.insert(row.id);
    }
    std::vector<std::string> out;
    std::set<std::string> seen;
    for (const Ask& ask : asks) {
        // The kind is tested before the insert, so a clip's name cannot mark a word of the same
        // name as seen.
        if (ask.kind != Kind::Word || !seen.insert(ask.name).second) continue;
        std::vector<std::string> lacking;
        for (size_t i = 0; i < present.size(); ++i)
            if (!present[i].contains(ask.name)) lacking.push_back(kLanguages[i]);
        if (!lacking.empty())
            out.push_back("no word in " + Join(lacking, ", ") + ": " + ask.name + " (" + ask.who + ")");
    }
    return out;
}

std::vector<std::string> DataCheckNames::ClipProblems(const std::vector<Ask>& asks) {
    engine::AudioClip::RegisterKind();
    std::vector<std::string> out;
    std::set<std::string> seen;
    for (const Ask& ask : asks) {
        // Clips are compared in lower case, so spellings that differ only in case give one line,
        // with the first spelling and asker.
        if (ask.kind != Kind::Clip || !seen.insert(engine::AssetPath::Lower(ask.name)).second) continue;
        // The address SoundMgr hands the loader.
        if (engine::Bundles::Locate(AssetsLoaderMgr::GetLoadPath(ask.name),
                                    engine::Resources::TypeOf<engine::AudioClip>())
                .empty())
            out.push_back("no clip: " + ask.name + " (" + ask.who + ")");
    }
    return out;
}
