#include "social/RankListManager.h"

#include "cards/CardUtils.h"

void RankListManager::TryReportTindelScoreToServer() {
    CardUtils* cards = CardUtils::Instance();
    const int score = cards->CalculateGiantCardScore() + cards->CalculateGodCardScore();
    if (score <= tindelScore) return;
    tindelScore = score;
    tindelScoreReports.push_back(score);
}
