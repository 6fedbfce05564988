/*
 * Reads the sign-in table into config, a day-to-row map, and decides whether it may be used. Init
 * loads the asset while config is empty and hands its text to ReadSigninTable, which logs each bad
 * row, keeps the good ones and sets usable_ last. Row can therefore find a day even in a table
 * that Usable rejects. A registered data check runs the same reading on a manager of its own.
 */
#include "hub/SigninManager.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "boot/AssetsLoaderMgr.h"
#include "core/EnumExtension.h"
#include "data/CSVUtils.h"
#include "data/DataCheck.h"
#include "data/DataInvariant.h"
#include "engine/base/NetFormat.h"
#include "engine/core/TextAsset.h"

void SigninManager::Init() {
    if (config.empty()) ReadSigninConifg();
}

void SigninManager::ReadSigninConifg() {
    auto text = AssetsLoaderMgr::Instance()->LoadAssetFromResources<engine::TextAsset>(SIGNIN_PATH);
    if (!text) {
        DataInvariant::Broken(SIGNIN_PATH, "the sign-in table is missing");
        usable_ = false;
        return;
    }
    ReadSigninTable(text->text());
}

// Adds to config without clearing it, so it expects an empty map: a day already held is reported
// as repeated.
void SigninManager::ReadSigninTable(std::string_view text) {
    bool ok = true;
    const auto rows = CSVUtils::ParseText(text, 2);
    for (size_t r = 0; r < rows.size(); ++r) {
        const std::vector<std::string>& f = rows[r];
        const int row = static_cast<int>(r);
        if (f.size() == 1 && f[0].empty()) continue;  // a line of only a carriage return
        int64_t day = 0;
        if (f.size() < 3 || !engine::NetFormat::TryParseInt(f[0], day)) {
            DataInvariant::Broken(SIGNIN_PATH, row, "not day, rewardType, coe");
            ok = false;
            continue;
        }
        std::optional<GameRewardType> type = EnumExtension::FromName<GameRewardType>(f[1]);
        if (!type) {
            DataInvariant::Broken(SIGNIN_PATH, row, "the reward type " + f[1] + " is unknown");
            ok = false;
            continue;
        }
        const int d = static_cast<int>(day);
        if (config.contains(d)) {
            DataInvariant::Broken(SIGNIN_PATH, row, "the day " + f[0] + " is repeated");
            ok = false;
            continue;
        }
        config[d] = SigninConfig{d, *type, f[2]};
    }
    // The screen finds a day's tile by its position, so the days must be 1 to 7 in order.
    int expected = 1;
    bool ordered = config.size() == kDays;
    // The && stops expected from advancing after the first mismatch. Days 1, 2, 4, 3, 5, 6, 7 have
    // the right count but fail at 4, where 3 was expected.
    for (const auto& [day, row] : config) ordered = ordered && day == expected++;
    if (!ordered) {
        DataInvariant::Broken(SIGNIN_PATH, "the days are not 1 to 7 once each in order");
        ok = false;
    }
    usable_ = ok;
}

const SigninConfig* SigninManager::Row(int day) const {
    auto it = config.find(day);
    return it == config.end() ? nullptr : &it->second;
}

namespace {

void SigninTableCheck(std::vector<DataCheck::Table>& tables) {
    // Drops problems left by earlier work, so the list taken below belongs to this table alone.
    DataCheck::TakeProblems();
    SigninManager table;
    table.ReadSigninConifg();
    DataCheck::Table t{
        SigninManager::SIGNIN_PATH, static_cast<int>(table.config.size()), DataCheck::TakeProblems(), {}};
    if (!table.Usable() && t.problems.empty()) t.problems.push_back("not days 1 to 7 once each");
    tables.push_back(std::move(t));
}

// The comma expression registers the check during static initialisation; the bool only gives it a
// place to run.
const bool kSigninTableChecked = (DataCheck::AddCheck(&SigninTableCheck), true);

}  // namespace
