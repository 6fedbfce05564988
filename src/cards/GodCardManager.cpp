#include "cards/GodCardManager.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "cards/CardData.h"
#include "cards/CardUtils.h"
#include "core/LogMgr.h"
#include "engine/base/Random.h"
#include "net/DrawActivity.h"
#include "platform/CounterHelper.h"
#include "social/RankListManager.h"

std::optional<SCard_New> GodCardManager::GETSCard(const std::string& id) const {
    std::shared_ptr<CardData> data = CardData::Current();
    if (!data) return std::nullopt;
    auto it = data->SuperCardDict.find(id);
    if (it == data->SuperCardDict.end()) return std::nullopt;
    return it->second;
}

void GodCardManager::AddSuperCard(SCard_New card, const std::string& source) {
    std::shared_ptr<CardData> data = CardData::Current();
    const GodCard* row = CardUtils::Instance()->GetCardByID(card.Id, true);
    if (!data || !row) return;
    card.level = row->initLevel;
    if (auto held = data->SuperCardDict.find(card.Id); held != data->SuperCardDict.end()) {
        held->second.chipCount += CardUtils::Instance()->GetGodCardConvertResult(card.level).first;
    } else {
        card.isNew = true;
        data->SuperCardDict.insert_or_assign(card.Id, card);
    }
    data->SetDirty();
    CounterHelper::Track("superCard_get",
                         CounterHelper::Properties{{"source", source}, {"giant_name", row->name}});
    RankListManager::Instance()->TryReportTindelScoreToServer();
}

void GodCardManager::RefreshSuperCard(const SCard_New& card) {
    std::shared_ptr<CardData> data = CardData::Current();
    if (!data || !data->SuperCardDict.contains(card.Id)) {
        Fennick::LogMgr::LogError("神卡不存在");
        return;
    }
    data->SuperCardDict.insert_or_assign(card.Id, card);
    data->SetDirty();
}

bool GodCardManager::isNewSuperCard(const std::string& id) const {
    return !GETSCard(id);
}

std::vector<SCard_New> GodCardManager::getActiveSuperCard() const {
    std::vector<SCard_New> cards;
    std::shared_ptr<CardData> data = CardData::Current();
    if (!data) return cards;
    for (const auto& [id, card] : data->SuperCardDict) cards.push_back(card);
    return cards;
}

std::string GodCardManager::getRandomSuperCard(const DrawActivity* info) const {
    CardUtils* cards = CardUtils::Instance();
    const std::map<std::string, double> coes = CardUtils::getActivityGiantMap(info, true);
    const CardUtils::CardMap& gods = cards->GetGodCards();
    std::vector<int> weights;
    weights.reserve(gods.size());
    int total = 0;
    for (const auto& [id, row] : gods) {
        auto coe = coes.find(id + "_super");
        const int k = coe == coes.end() ? 0 : static_cast<int>(std::trunc(coe->second));
        weights.push_back(row.weight * (k > 1 ? k : 1));
        total += weights.back();
    }
    const int r = engine::Random::Range(0, total);
    Fennick::LogMgr::Log("Total weight = " + std::to_string(total) + ", random = " + std::to_string(r));
    int t = 0;
    size_t i = 0;
    for (const auto& [id, row] : gods) {
        t += weights[i++];
        if (r < t) return id;
    }
    if (gods.empty()) return "";
    return (gods.begin() + engine::Random::Range(0, static_cast<int>(gods.size())))->first;
}
