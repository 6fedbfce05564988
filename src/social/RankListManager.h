// The leaderboards, as far as the start-up chain, the cards, the expedition's win and the
// development screen ask them so far: their start, the card reports, the arena win's reports, the
// expedition reports and the development score's upload. The reports are recorded, not sent,
// until the leaderboard work uploads them.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/Singleton.h"

enum class UploadRankInfoType { ClearWarLevel = 1, WinCommonArena = 2, GiantCount = 3, GiantShowInfo = 7 };
enum class BattleRankType { ClearWarLevel = 1, WinCommonArena = 6 };

// A player's public profile as the leaderboard service answers it.
struct RankUserBody {
    int levelProgress = 0;  ///< campaign progress in percent
    int arenaWinNum = 0;
    int tindelNum = 0;
    int tindelHighStar = 0;
    int expeditionNum = 0;
    int difficultExpeditionNum = 0;
    int likeNum = 0;
    std::string showCards;  ///< the showcase's JSON text
};

class RankListManager : public Singleton<RankListManager> {
public:
    void Init() {}
    // A player's public profile; the callback hears only of a success, and until the leaderboard
    // work asks the service nothing answers.
    void GetRankPlayerInfo(const std::string& userId,
                           const std::function<void(const RankUserBody&)>& callback) {
        (void)userId;
        (void)callback;
    }
    // Re-sends the player's leaderboard entries with the new portrait and frame; counted until the
    // leaderboard work sends them.
    void UpdatePlayerAvatarAndFrame() { ++avatarUpdates; }
    int avatarUpdates = 0;
    // Recomputes the card score (giant score + god-card score) and records it when it grew.
    void TryReportTindelScoreToServer();
    void ReportBattleScoreToServer(BattleRankType type, int value) {
        battleScoreReports.emplace_back(type, value);
    }
    std::vector<std::pair<BattleRankType, int>> battleScoreReports;
    void ReportRankInfoToServer(UploadRankInfoType type, const std::string& typeValue) {
        rankInfoReports.emplace_back(type, typeValue);
    }

    int tindelScore = 0;                  ///< the last card score recorded
    std::vector<int> tindelScoreReports;  ///< every card score that grew, in order
    std::vector<std::pair<UploadRankInfoType, std::string>> rankInfoReports;
    void ReportExpeditionDataToServer() { ++expeditionReports; }
    void ReportRankInfoExpeditionDataToServer() { ++expeditionRankInfoReports; }
    int expeditionReports = 0;
    int expeditionRankInfoReports = 0;
    // Uploads the development score while the development list is open; none is open yet.
    void ReportDevelopScoreToServer() {}
    // The highest god-card star, recorded by the card's id.
    void ReportRankInfoGodHighStarToServer(const std::string& cardId) {
        godHighStarReports.push_back(cardId);
    }
    std::vector<std::string> godHighStarReports;
};
