#include "shop/ShopUtils.h"

#include <charconv>

#include "cards/CardManager.h"
#include "cards/GodCardManager.h"
#include "core/LogMgr.h"
#include "data/ConfigManager.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "social/ArenaData.h"

namespace {

constexpr double kSecondsPerMinute = 60;

// The multiplier of a "coins" or "frozen" row: 1 without one, and for a text that is no whole
// number (logged).
int Multiplier(const std::string& param) {
    if (param.empty() || param == "0") return 1;
    int value = 0;
    auto [end, ec] = std::from_chars(param.data(), param.data() + param.size(), value);
    if (ec != std::errc() || end != param.data() + param.size()) {
        Fennick::LogMgr::LogWaring("ShopUtils: the multiplier is no number, counted as 1: " + param);
        return 1;
    }
    return value;
}

}  // namespace

void ShopUtils::getReward(const BagInfo& row, int quantity, const std::string& reason) {
    GameManager* root = GameManager::Instance();
    if (!root) return;
    const auto [key, param] = BagInfoEx::SplitKey(row.key);
    const int n = quantity * row.count;
    if (key == "coins") {
        root->AddSecondPower(static_cast<double>(n) * Multiplier(param) * kSecondsPerMinute, reason);
    } else if (key == "frozen") {
        if (root->PlayerData) root->PlayerData->GainBudget(n * Multiplier(param), reason);
    } else if (key == "giant") {
        for (int i = 0; i < n; ++i) CardManager::Instance()->GainCard(param, reason);
    } else if (key == "superCard") {
        for (int i = 0; i < n; ++i) GodCardManager::Instance()->AddSuperCard(SCard_New(param), reason);
    } else if (key == "arenaTicket") {
        if (root->ArenaData) {
            root->ArenaData->shopArenaTicket += n;
            root->ArenaData->SetDirty();
        }
    } else if (key == "AvatarFrame") {
        ConfigManager* configs = ConfigManager::Instance();
        if (!configs || !configs->AvatarFrameConfig || !root->PlayerData) return;
        for (const AvatarFrame& frame : configs->AvatarFrameConfig->AvatarFrames) {
            if (frame.name != param) continue;
            root->PlayerData->GainAvatarFrame(frame.id);
            return;
        }
    }
}
