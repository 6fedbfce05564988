/*
 * Reads and changes the held god cards in the card record, draws a weighted random one, and runs
 * paid level steps. Each change to the record is followed by SetDirty. An upgrade has two halves:
 * UpgradeSuperCard opens a claim carrying the target level, chips and points, and the handler
 * registered under the same claim name applies it when the payment's outcome is known. The handler
 * works from the claim's own values, so it needs nothing from the screen that asked.
 */
#include "cards/GodCardManager.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "cards/CardData.h"
#include "cards/CardManager.h"
#include "cards/CardUtils.h"
#include "core/LogMgr.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/RewardH.h"
#include "engine/base/Random.h"
#include "net/DrawActivity.h"
#include "platform/CounterHelper.h"
#include "shop/PurchaseData.h"
#include "social/RankListManager.h"

namespace {

constexpr const char* kSuperCardClaim = "superCardLevel";
constexpr const char* kSuperCardLabel = "消耗伟人点_升星";
constexpr const char* kSuperCardGift = "捣蛋鬼礼包";

// A level step the server paid: the card at the step's level less its chips (a card there
// already keeps them), the points off the mirror, then what the new level unlocks.
[[maybe_unused]] const bool kSuperCardRegistered =
    RewardH::RegisterClaim(kSuperCardClaim, [](const nlohmann::ordered_json& of, bool paid) {
        // An unpaid claim returns true without touching the record; false is left for a game root,
        // card record or player record that is absent.
        if (!paid) return true;
        GameManager* root = GameManager::Instance();
        if (!root || !root->CardData || !root->PlayerData) return false;
        CardData& data = *root->CardData;
        const std::string id = of.value("card", "");
        const int level = of.value("level", 0);
        auto held = data.SuperCardDict.find(id);
        // False for a card not held as well as for one at or above the target. The level is set,
        // not added to, so a claim for level 3 leaves a level 4 card at 4.
        const bool raised = held != data.SuperCardDict.end() && held->second.level < level;
        if (raised) {
            held->second.level = level;
            held->second.chipCount -= of.value("chips", 0);
        }
        data.giantPoint -= of.value("points", 0);
        data.SetDirty();
        // Everything below belongs to a real rise, so the event, unlocks, gift and ranking reports
        // are not repeated for a card already at the level.
        if (!raised) return true;
        CardManager::Instance()->CalcAllAddition();
        CounterHelper::Properties report;
        report["giant_name"] = id;
        report["giant_level"] = level;
        CounterHelper::Track("superCard_intensify", report);
        // Holds for every step from level 5 up, so the unlock is requested again at 6 and beyond.
        if (level > 4) root->PlayerData->UnlockAvatar(id);
        if (id == "8" && level == 1 && root->PurchaseData) {
            root->PurchaseData->AddUnlockGift(kSuperCardGift);
            root->PurchaseData->SetDirty();
        }
        RankListManager::Instance()->TryReportTindelScoreToServer();
        RankListManager::Instance()->ReportRankInfoGodHighStarToServer(id);
        return true;
    });

}  // namespace

std::optional<SCard_New> GodCardManager::GETSCard(const std::string& id) const {
    std::shared_ptr<CardData> data = CardData::Current();
    if (!data) return std::nullopt;
    auto it = data->SuperCardDict.find(id);
    if (it == data->SuperCardDict.end()) return std::nullopt;
    // The caller gets a copy; changes to it reach the record only through RefreshSuperCard.
    return it->second;
}

void GodCardManager::AddSuperCard(SCard_New card, const std::string& source) {
    std::shared_ptr<CardData> data = CardData::Current();
    const GodCard* row = CardUtils::Instance()->GetCardByID(card.Id, true);
    if (!data || !row) return;
    card.level = row->initLevel;
    if (auto held = data->SuperCardDict.find(card.Id); held != data->SuperCardDict.end()) {
        // A duplicate is converted by the row's initLevel, not by the level the held card has
        // reached, and that card's level and new mark stay as they are.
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
    // A missing card record ends in the same error as a card that is not held.
    if (!data || !data->SuperCardDict.contains(card.Id)) {
        Fennick::LogMgr::LogError("神卡不存在");
        return;
    }
    // Replaces the whole stored card, so pass a complete one, such as a changed copy from
    // GETSCard.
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
        // The multiplier is truncated first: 2.9 turns a weight of 10 into 20, while 0.5 or no
        // entry leaves it at 10.
        weights.push_back(row.weight * (k > 1 ? k : 1));
        total += weights.back();
    }
    const int r = engine::Random::Range(0, total);
    Fennick::LogMgr::Log("Total weight = " + std::to_string(total) + ", random = " + std::to_string(r));
    int t = 0;
    size_t i = 0;
    for (const auto& [id, row] : gods) {
        t += weights[i++];
        // With weights 10, 0 and 30, r from 0 to 9 gives the first card and 10 to 39 the third; a
        // zero weight does not raise t, so it cannot be hit. The loop must visit the cards in the
        // order the weights were stored.
        if (r < t) return id;
    }
    // Reached when no running sum exceeds r, as when all weights are 0; an empty table gives an
    // empty id.
    if (gods.empty()) return "";
    return (gods.begin() + engine::Random::Range(0, static_cast<int>(gods.size())))->first;
}

void GodCardManager::UpgradeSuperCard(const std::string& id, int level, int chips, int points,
                                      std::function<void(bool)> done) {
    // The claim handler reads these keys back by name and falls back to an empty id or 0, so a
    // renamed key must change in both places.
    nlohmann::ordered_json of = {{"card", id}, {"level", level}, {"chips", chips}, {"points", points}};
    if (RewardH::ClaimOpen(kSuperCardClaim, of)) {
        if (done) done(false);
        return;
    }
    // Only the points are listed as the payment; the chips travel in the claim and are taken off
    // the card by the handler.
    RewardH::ChangeClaim({{UserInfoType::GiantPoint, points, UpdateMode::Consume}}, kSuperCardLabel,
                         kSuperCardClaim, std::move(of), std::move(done));
}
