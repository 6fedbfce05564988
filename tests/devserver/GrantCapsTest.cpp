// The grant caps' table against the client: every label the client sends has rows of its own,
// and the README's daily maximum is the table's.
#include "devserver/GrantCaps.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "devserver/LedgerApi.h"

namespace grant_caps_test {

namespace fs = std::filesystem;
using devserver::GrantCaps;

fs::path RepoRoot() {
    return fs::path(TINDELS_SOURCE_ASSETS).parent_path();
}

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The client's calls that carry a ledger label, and which argument holds it (-1: the last).
// The reward helpers and claims that pass their label on to the ledger, the card grant
// (a card owned already becomes giant points under the caller's label) and the club's claim.
struct EntryPoint {
    const char* name;
    int labelArg;
};
constexpr EntryPoint kEntryPoints[] = {
    {"GainReward", 2}, {"Send", 1},  {"Gain", 1},      {"GainMulti", 1},
    {"GainCard", 1},   {"Claim", 2}, {"GainClaim", 1}, {"ChangeClaim", 1},
};

// Labels the client builds at run time, by the expression that builds them.
const std::map<std::string, std::vector<std::string>>& BuiltLabels() {
    static const std::map<std::string, std::vector<std::string>> built = {
        {R"("战斗胜利 " + EnumExtension::GetName(mgr->CurBattleMode))",
         {"战斗胜利 PVE", "战斗胜利 PVP", "战斗胜利 WORLDBOSS", "战斗胜利 CRUSADE", "战斗胜利 LINKAGE",
          "战斗胜利 FRIENDBATTLE", "战斗胜利 PLACRSOLDIER"}},
        {R"("获取伟人_" + getType)",
         {"获取伟人_帝国时代活动结算奖励", "获取伟人_哥布林活动结算基金奖励", "获取伟人_发展活动结算奖励",
          "获取伟人_发展活动结算基金奖励"}},
    };
    return built;
}

// The top-level arguments of the call whose "(" ends at `open`.
std::vector<std::string> Arguments(const std::string& text, size_t open) {
    std::vector<std::string> args;
    std::string current;
    int depth = 0;
    for (size_t i = open; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"' || c == '\'') {
            const size_t start = i;
            for (++i; i < text.size() && text[i] != c; ++i)
                if (text[i] == '\\') ++i;
            current += text.substr(start, i - start + 1);
            continue;
        }
        if (c == '(' || c == '[' || c == '{') ++depth;
        if (c == ')' || c == ']' || c == '}') {
            if (depth == 0) {
                args.push_back(current);
                return args;
            }
            --depth;
        }
        if (c == ',' && depth == 0) {
            args.push_back(current);
            current.clear();
            continue;
        }
        current += c;
    }
    return {};
}

std::string Trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r\n");
    const size_t b = s.find_last_not_of(" \t\r\n");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

struct Walk {
    std::map<std::string, std::string> labels;  ///< label -> where it was found
    std::vector<std::string> unresolved;        ///< argument texts the walk could not read
};

Walk WalkClientLabels() {
    std::map<fs::path, std::string> sources;
    for (const auto& entry : fs::recursive_directory_iterator(RepoRoot() / "src")) {
        const std::string ext = entry.path().extension().string();
        if (ext == ".cpp" || ext == ".h") sources[entry.path()] = ReadText(entry.path());
    }
    // Text constants: `kName = "..."` and `Name = "..."`, wherever they are defined.
    std::map<std::string, std::set<std::string>> constants;
    const std::regex constant(R"re(\b([A-Za-z_]\w*)\s*(?:\[\])?\s*=\s*"([^"\\]*)")re");
    for (const auto& [path, text] : sources)
        for (std::sregex_iterator it(text.begin(), text.end(), constant), end; it != end; ++it)
            constants[(*it)[1]].insert((*it)[2]);

    std::string names;
    for (const EntryPoint& e : kEntryPoints) names += (names.empty() ? "" : "|") + std::string(e.name);
    const std::regex call("\\b(" + names + ")\\s*\\(");
    const std::regex literal(R"re(^"([^"\\]*)"$)re");
    const std::regex constantName(R"(^(?:\w+::)*(k[A-Z]\w*)$|^GetRewardType::(\w+)$)");
    Walk walk;
    for (const auto& [path, text] : sources) {
        const std::string file = fs::relative(path, RepoRoot()).string();
        for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) {
            const std::string name = (*it)[1];
            int index = 0;
            for (const EntryPoint& e : kEntryPoints)
                if (name == e.name) index = e.labelArg;
            const std::vector<std::string> args = Arguments(text, it->position() + it->length());
            if (index < 0) index = static_cast<int>(args.size()) - 1;
            if (index < 0 || index >= static_cast<int>(args.size())) continue;
            const std::string arg = Trim(args[index]);
            const std::string where = file + " " + name;
            std::smatch m;
            if (std::regex_match(arg, m, literal)) {
                walk.labels.emplace(m[1], where);
            } else if (std::regex_match(arg, m, constantName)) {
                const std::string id = m[1].matched ? m[1].str() : m[2].str();
                auto found = constants.find(id);
                if (found == constants.end())
                    walk.unresolved.push_back(where + ": " + arg);
                else
                    for (const std::string& value : found->second) walk.labels.emplace(value, where);
            } else if (arg.find('"') != std::string::npos) {
                // Built from pieces at run time: its labels are listed above.
                auto built = BuiltLabels().find(arg);
                if (built == BuiltLabels().end())
                    walk.unresolved.push_back(where + ": " + arg);
                else
                    for (const std::string& label : built->second) walk.labels.emplace(label, where);
            }
            // Anything else is a parameter or a number: the label comes from a caller, or the
            // call is another function of the same name.
        }
    }
    return walk;
}

TEST(GrantCaps, EveryLabelTheClientSendsHasRowsOfItsOwn) {
    const Walk walk = WalkClientLabels();
    EXPECT_TRUE(walk.unresolved.empty()) << "labels the walk cannot read; list them in BuiltLabels:\n"
                                         << [&] {
                                                std::string all;
                                                for (const std::string& u : walk.unresolved) all += u + "\n";
                                                return all;
                                            }();
    // The walk must see the labels of each kind of call site, or it has gone blind.
    for (const char* known : {"钻石获取_关卡", "Sidebar", "考古任务奖励", "战斗胜利 PVE",
                              "获取远征点_远征胜利", "消耗伟人点_升星"})
        EXPECT_EQ(walk.labels.count(known), 1u) << known;
    for (const auto& [label, where] : walk.labels)
        EXPECT_NE(GrantCaps::Bucket(label), GrantCaps::kDefaultLabel)
            << "no cap rows for \"" << label << "\" (" << where << ")";
}

TEST(GrantCaps, ALabelGrantsOnlyItsTypesWithinItsSum) {
    struct Case {
        const char* label;
        int type;
        std::int64_t cap;
    };
    const Case cases[] = {
        {"GameClub_Join", devserver::EntryType::Diamond, 80},
        {"GameClub_Join", devserver::EntryType::GiantPoint, 0},  // no default for a listed label
        {"签到", devserver::EntryType::Signin, 1},
        {"看广告获取不足的铁块", devserver::EntryType::IronBlockCount, 0},
        {"无此标签", devserver::EntryType::Diamond, 5000},  // counted under the default's rows
        {"无此标签", devserver::EntryType::Signin, 0},
        // An arena win's extra arena points travel with its giant points under the battle's label.
        {"战斗胜利 PVP", devserver::EntryType::ArenaPoint, 1000},
        {"战斗胜利 PVE", devserver::EntryType::ArenaPoint, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GrantCaps::Cap(GrantCaps::Bucket(c.label), c.type), c.cap) << c.label << " " << c.type;
    EXPECT_EQ(GrantCaps::TotalCap(GrantCaps::kDefaultLabel), 6000);
    EXPECT_EQ(GrantCaps::TotalCap("看广告获取不足的铁块"), 0);
    EXPECT_EQ(GrantCaps::TotalCap("单抽卡"), std::nullopt);
}

TEST(GrantCaps, TheReadmeStatesTheDailyMaximum) {
    const std::string readme = ReadText(RepoRoot() / "devserver" / "README.md");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(readme, m, std::regex(R"(at most \*\*([0-9,]+) diamonds\*\* a day)")));
    std::string digits = m[1];
    std::erase(digits, ',');
    EXPECT_EQ(std::stoll(digits), 48690) << "the labels' part and the server's own grants (HostileClient)";
    EXPECT_NE(readme.find("most 44,830 diamonds a day"), std::string::npos) << "the labels' part";
    EXPECT_EQ(GrantCaps::DailyMaximum(devserver::EntryType::Diamond), 44830);
}

}  // namespace grant_caps_test
