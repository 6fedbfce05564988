/*
 * Indexes the card tables on first use and answers questions about those cards and the player's
 * holdings: star limits, upgrade costs, scores, slot hints and effect sources. The table getters
 * go through Build, which fills the maps once and runs again only after UseConfigForTests lowers
 * its flag. Holdings are read anew from CardData::Current on each call, and without that record
 * the answer is false, zero or empty. Active effects come from CardManager and active god cards
 * from GodCardManager.
 */
#include "cards/CardUtils.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "cards/CardConfig.h"
#include "cards/CardData.h"
#include "cards/CardManager.h"
#include "cards/GodCardManager.h"
#include "cards/SlotUtils.h"
#include "cards/SuperCardConfig.h"
#include "core/LogMgr.h"
#include "data/DataInvariant.h"
#include "data/LocalizationHelper.h"
#include "engine/base/Random.h"
#include "engine/core/StateDump.h"
#include "engine/ui/Texture2D.h"

namespace {

// Fills the map and its index in table order; a repeated id keeps its first row.
void IndexCardRows(const std::vector<GodCard>& rows, const char* list, CardUtils::CardMap& map,
                   std::unordered_map<std::string, CardUtils::IndexedRow>& index) {
    for (size_t i = 0; i < rows.size(); ++i) {
        if (map.contains(rows[i].id)) {
            DataInvariant::Broken(SuperCardConfig::AssetPath, static_cast<int>(i),
                                  std::string(list) + " repeats the id " + rows[i].id);
            continue;
        }
        map.insert_or_assign(rows[i].id, rows[i]);
    }
    int pos = 0;
    // Row pointers are taken in a second pass, after the last insertion, so no insertion can move
    // a row the index already points at. Positions count kept rows only: for the ids a, a, b, a
    // gets 0 and b gets 1.
    for (const auto& [id, row] : map) index.emplace(id, CardUtils::IndexedRow{&row, pos++});
}

}  // namespace

const SuperCardConfig& CardUtils::Tables() {
    if (!tables_) tables_ = SuperCardConfig::Current();
    // With no current config an empty one is kept instead, so callers get a valid reference and
    // lookups simply find nothing. Whichever is stored first stays until UseConfigForTests
    // replaces it.
    if (!tables_) tables_ = std::make_shared<SuperCardConfig>();
    return *tables_;
}

CardConfig& CardUtils::Settings() {
    if (!settings_) settings_ = CardConfig::Current();
    if (!settings_) settings_ = std::make_shared<CardConfig>();
    return *settings_;
}

void CardUtils::UseConfigForTests(std::shared_ptr<SuperCardConfig> tables,
                                  std::shared_ptr<CardConfig> settings) {
    // A null argument leaves the config already held in place.
    if (tables) tables_ = std::move(tables);
    if (settings) {
        settings->Init();
        settings_ = std::move(settings);
    }
    // The next getter rebuilds the maps from the new tables, which ends the life of row pointers
    // handed out earlier. Slot rates are dropped too, since they are keyed by giant and star and
    // would not notice a config change.
    built_ = false;
    slotRates_.clear();
}

void CardUtils::Build() {
    if (built_) return;
    built_ = true;
    _giantCards.clear();
    _godCards.clear();
    _cardGroups.clear();
    _godCardLevelScoreData.clear();
    giantIndex_.clear();
    godIndex_.clear();
    const SuperCardConfig& tables = Tables();
    IndexCardRows(tables.GiantCards, "GiantCards", _giantCards, giantIndex_);
    IndexCardRows(tables.GodCards, "GodCards", _godCards, godIndex_);
    // Weights go into one list, giants first and then gods, in the same map order that gave the
    // rows their positions. A giant's position is therefore its place in the list, and a god's is
    // offset by the number of giants: with 3 giants, the god at position 1 has the weight at index
    // 4. The two sums let the halves be weighed apart.
    drawWeights_.clear();
    giantWeightSum_ = godWeightSum_ = 0;
    for (const auto& [id, row] : _giantCards) {
        drawWeights_.push_back(row.weight);
        giantWeightSum_ += row.weight;
    }
    for (const auto& [id, row] : _godCards) {
        drawWeights_.push_back(row.weight);
        godWeightSum_ += row.weight;
    }
    for (size_t i = 0; i < tables.CardGroups.size(); ++i) {
        const CardGroup& g = tables.CardGroups[i];
        if (_cardGroups.contains(g.groupId))
            DataInvariant::Broken(SuperCardConfig::AssetPath, static_cast<int>(i),
                                  "CardGroups repeats " + g.groupId);
        else
            _cardGroups.insert_or_assign(g.groupId, g);
    }
    for (const GodCardStarScoreData& row : tables.GodCardScoreData.starScoreData)
        if (!_godCardLevelScoreData.contains(row.starLevel))
            _godCardLevelScoreData.insert_or_assign(row.starLevel, row);
}

const CardUtils::CardMap& CardUtils::GetGiantCards() {
    Build();
    return _giantCards;
}

const CardUtils::CardMap& CardUtils::GetGodCards() {
    Build();
    return _godCards;
}

const engine::OrderedMap<std::string, CardGroup>& CardUtils::GetCardGroups() {
    Build();
    return _cardGroups;
}

const engine::OrderedMap<int, GodCardStarScoreData>& CardUtils::GetGodCardStarScoreData() {
    Build();
    return _godCardLevelScoreData;
}

// The pointer leads into the maps built here, so it must not be kept across a rebuild. An unknown
// id gives null and an error line, so callers have to test the result.
const GodCard* CardUtils::GetCardByID(const std::string& cardID, bool isGod) {
    Build();
    const auto& index = isGod ? godIndex_ : giantIndex_;
    if (auto it = index.find(cardID); it != index.end()) return it->second.row;
    Fennick::LogMgr::LogError(std::string(isGod ? "未找到对应神卡 " : "未找到对应伟Tindel ") + cardID +
                              " 配置");
    return nullptr;
}

const CardGroup* CardUtils::GetCardGroupByID(const std::string& groupID) {
    Build();
    if (auto it = _cardGroups.find(groupID); it != _cardGroups.end()) return &it->second;
    Fennick::LogMgr::LogError("未找到对应卡牌组 " + groupID + " 配置");
    return nullptr;
}

// Owning means having an entry in giantStar, whatever its star; the card tables are not consulted.
bool CardUtils::OwnGiant(const std::string& id) {
    std::shared_ptr<CardData> data = CardData::Current();
    return data && data->giantStar.contains(id);
}

bool CardUtils::ReachMaxStar(const std::string& id) {
    std::shared_ptr<CardData> data = CardData::Current();
    if (!data) return false;
    auto star = data->giantStar.find(id);
    // An unowned giant leaves before the table lookup, so asking about one logs nothing even when
    // the table lacks its id.
    if (star == data->giantStar.end()) return false;
    const GodCard* row = GetCardByID(id, false);
    return row && star->second >= row->maxLevel;
}

bool CardUtils::ReachMaxAwakeStar(const std::string& id) {
    const GodCard* row = GetCardByID(id, false);
    std::shared_ptr<CardData> data = CardData::Current();
    if (!row || !data) return false;
    auto star = data->giantStar.find(id);
    return star != data->giantStar.end() && star->second >= row->maxAwakeLevel;
}

bool CardUtils::IsAwakeGiant(const std::string& id) {
    const GodCard* row = GetCardByID(id, false);
    std::shared_ptr<CardData> data = CardData::Current();
    if (!row || !data) return false;
    auto star = data->giantStar.find(id);
    // Reaching maxLevel is enough, provided the card has awakening levels at all. With maxLevel 5
    // and maxAwakeLevel 10, star 5 already counts; with both at 5, no star does.
    return star != data->giantStar.end() && star->second >= row->maxLevel &&
           row->maxLevel < row->maxAwakeLevel;
}

// The result is negative for an owned giant below its maxLevel: star 3 of 5 gives -2. Zero can
// mean exactly at maxLevel, not owned or not in the table, so it does not tell these apart.
int CardUtils::GetGiantAwakeLevel(const std::string& id) {
    const GodCard* row = GetCardByID(id, false);
    std::shared_ptr<CardData> data = CardData::Current();
    if (!row || !data) return 0;
    auto star = data->giantStar.find(id);
    return star == data->giantStar.end() ? 0 : star->second - row->maxLevel;
}

bool CardUtils::GiantPointEnough(const std::string& id) {
    std::shared_ptr<CardData> data = CardData::Current();
    if (!data) return false;
    auto star = data->giantStar.find(id);
    if (star == data->giantStar.end()) return false;
    const auto& costs = Settings().upgradeGiantPoint;
    // The cost is looked up under the star the giant holds now, not the one it would reach. A star
    // without a cost entry counts as not affordable and is logged.
    auto cost = costs.find(star->second);
    if (cost == costs.end()) {
        Fennick::LogMgr::LogError("升星消耗配置中找不到此星级：" + std::to_string(star->second));
        return false;
    }
    return data->giantPoint >= cost->second;
}

bool CardUtils::CompleteGroupGiant(const std::string& groupId) {
    const CardGroup* group = GetCardGroupByID(groupId);
    if (!group) return false;
    // A group that lists no giants counts as complete, because all_of is true for an empty range.
    return std::all_of(group->giantGroupId.begin(), group->giantGroupId.end(),
                       [this](const std::string& id) { return OwnGiant(id); });
}

int CardUtils::GetTransGiantPoint(const std::string& id) {
    const GodCard* row = GetCardByID(id, false);
    if (!row) return 0;
    const auto& points = Settings().transGiantPoint;
    // The points depend on rarity alone, through maxLevel, so two giants with the same maxLevel
    // are worth the same whatever their stars.
    auto it = points.find(row->maxLevel);
    if (it == points.end()) {
        Fennick::LogMgr::LogError("分解配置中找不到此稀有度：" + std::to_string(row->maxLevel));
        return 0;
    }
    return it->second;
}

int CardUtils::GetTransGiantPointByCount(const std::string& id, int count) {
    return count * GetTransGiantPoint(id);
}

std::string CardUtils::GetRanGainGiantId() {
    std::shared_ptr<CardData> data = CardData::Current();
    if (!data || data->giantStar.empty()) return "";
    const std::vector<std::string> owned = data->giants();
    return owned[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(owned.size())))];
}

bool CardUtils::ProbEvent(double p) {
    // The comparison is strict, so a p of 0 or less never succeeds.
    return static_cast<double>(engine::Random::Range(0.0f, 1.0f)) < p;
}

double CardUtils::GetAdditionProbCoe() const {
    double sum = 0;
    for (const AdditionData& e :
         CardManager::Instance()->GetAdditionList(EffectType::概率性事件发生的概率提升百分之x))
        sum += e.coe1();
    return sum;
}

// Picks a random card among the sources of an effect, taking giants only when no god card supplies
// it. A card with several entries of the effect is listed once for each, which raises its chance:
// from A, A, B, card A is drawn two times in three. Effects that name no card are skipped, and if
// nothing remains the result is nullopt.
std::optional<CardCache> CardUtils::GetEffectGiantId(int effectType) const {
    std::vector<std::string> gods;
    std::vector<std::string> giants;
    for (const AdditionData& e : CardManager::Instance()->GetAdditionList(effectType)) {
        if (e.giantId.empty() || e.giantId == "null") continue;
        (e.isGod ? gods : giants).push_back(e.giantId);
    }
    const bool god = !gods.empty();
    const std::vector<std::string>& from = god ? gods : giants;
    if (from.empty()) return std::nullopt;
    const size_t pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(from.size())));
    return CardCache{from[pick], god};
}

double CardUtils::CachedSlotRate(const std::string& giantId, int star, int industryIndex) {
    // Indexes outside 1 to SlotCount bypass the cache, because they have no place in the
    // byIndustry array.
    if (industryIndex < 1 || industryIndex > CardConfig::SlotCount)
        return SlotUtils::GetSlotRate(giantId, industryIndex);
    auto kept = slotRates_.find(giantId);
    // An entry holds only for the star it was computed at. When the star differs, the rates of
    // every slot are computed again and replace the old entry, so a giant has at most one entry.
    if (kept == slotRates_.end() || kept->second.star != star) {
        KeptSlotRates rates{star, {}};
        for (int i = 1; i <= CardConfig::SlotCount; ++i)
            rates.byIndustry[i - 1] = SlotUtils::GetSlotRate(giantId, i);
        kept = slotRates_.insert_or_assign(giantId, rates).first;
    }
    return kept->second.byIndustry[industryIndex - 1];
}

// A hint shows when a candidate giant would improve the slot. For an empty slot one giant in state
// -1 is enough; for a filled one its rate must be strictly higher than the seated giant's. Against
// a seated rate of 0.2, another 0.2 shows nothing and 0.3 does.
bool CardUtils::ShowRedPoint_AdditionCardSlot(int industryIndex) {
    std::shared_ptr<CardData> data = CardData::Current();
    if (!data) return false;
    std::string seated;
    double seatedRate = 0;
    if (!SlotUtils::IsEmpty(industryIndex)) {
        seated = data->GetSlotGiantId(std::to_string(industryIndex));
        seatedRate = CachedSlotRate(seated, data->giantStar.find(seated)->second, industryIndex);
    }
    for (const auto& [giant, star] : data->giantStar) {
        // The state test comes before the rate, so rates are computed only for giants that can
        // count.
        if (SlotUtils::GetSlotGiantState(industryIndex, giant) != -1) continue;
        if (seated.empty() || CachedSlotRate(giant, star, industryIndex) > seatedRate) return true;
    }
    return false;
}

bool CardUtils::ShowRedPoint_AdditionCardPage() {
    for (int i = 1; i <= CardConfig::SlotCount; ++i)
        if (ShowRedPoint_AdditionCardSlot(i)) return true;
    return false;
}

int CardUtils::CalculateGiantCardScore() {
    std::shared_ptr<CardData> data = CardData::Current();
    if (!data) return 0;
    const GiantScoreData& scores = Tables().GiantCardScoreData;
    int sum = 0;
    // Owned ids that the giant table lacks add nothing to the score, though the lookup logs each
    // of them.
    for (const auto& [id, star] : data->giantStar)
        if (const GodCard* row = GetCardByID(id, false)) sum += scores.GetScore(star, row->maxLevel);
    return sum;
}

int CardUtils::CalculateGodCardScore() {
    const auto& scores = GetGodCardStarScoreData();
    int sum = 0;
    // A card whose level has no row in the score table adds nothing.
    for (const SCard_New& card : GodCardManager::Instance()->getActiveSuperCard())
        if (auto it = scores.find(card.level); it != scores.end()) sum += it->second.starLevelScore;
    return sum;
}

const SuperCardUpgradeItem* CardUtils::GETSuperCardUpgrade(const std::string& id, int level) {
    return Tables().GETSuperCardUpgrade(id, level);
}

bool CardUtils::SuperGiantCanLevelUp(const std::string& id) {
    std::shared_ptr<CardData> data = CardData::Current();
    if (!data) return false;
    auto held = data->SuperCardDict.find(id);
    if (held == data->SuperCardDict.end()) return false;
    // The step is looked up by the level held now. Without such a row the card cannot rise;
    // otherwise both the giant points and the card's own chips must cover it, and meeting the cost
    // exactly is enough.
    const SuperCardUpgradeItem* step = GETSuperCardUpgrade(id, held->second.level);
    return step && data->giantPoint >= step->pointNum && held->second.chipCount >= step->cardNum;
}

int CardUtils::GetSuperCardHighStar() {
    int high = 0;
    for (const SCard_New& card : GodCardManager::Instance()->getActiveSuperCard())
        high = std::max(high, card.level);
    return high;
}

std::pair<int, int> CardUtils::GetGodCardConvertResult(int level) {
    // The first row for the star wins, and a star that is not listed converts to nothing, as {0,
    // 0}.
    for (const SuperCardConvert& row : Tables().CardConverts)
        if (row.star == level) return {row.cardNum, row.pointNum};
    return {0, 0};
}

double CardUtils::GetSkillParam(const std::string& id, bool isGod, int star, int index) {
    const GodCard* row = GetCardByID(id, isGod);
    // Stars count from 1 and index from 0, so star 3 with index 0 reads the first coefficient of
    // Skills[2]. The sign tests matter because a negative value would turn into a huge one in the
    // size_t casts. Anything out of range gives 0, which a caller cannot tell from a real zero
    // coefficient.
    if (!row || star < 1 || static_cast<size_t>(star) > row->Skills.size() || index < 0) return 0;
    const std::vector<double>& params = row->Skills[star - 1].skillParam;
    return static_cast<size_t>(index) < params.size() ? params[index] : 0;
}

void CardUtils::RegisterStateDump() {
    // The lambda looks everything up when it runs, so a dump shows the state of that moment and
    // not that of registration.
    engine::StateDump::Register("cards", [] {
        CardUtils* cards = Instance();
        nlohmann::ordered_json out = {{"giants", cards->GetGiantCards().size()},
                                      {"gods", cards->GetGodCards().size()},
                                      {"groups", cards->GetCardGroups().size()}};
        std::shared_ptr<CardData> data = CardData::Current();
        nlohmann::ordered_json slots = nlohmann::ordered_json::array();
        nlohmann::ordered_json held = nlohmann::ordered_json::array();
        if (data) {
            for (const auto& [slot, giant] : data->slotDict) slots.push_back(slot);
            for (const auto& [id, card] : data->SuperCardDict) held.push_back(id);
        }
        out["owned"] = data ? data->giantStar.size() : 0;
        out["slotKeys"] = slots;
        out["addGaintPointSuccess"] = data && data->addGaintPointSuccess;
        out["score"] = cards->CalculateGiantCardScore() + cards->CalculateGodCardScore();
        out["superCards"] = held;
        // The card manager lives once the game root has built the effects.
        if (const CardManager* manager = CardManager::HeldInstance()) {
            out["pools"] = {manager->giantR.size(), manager->giantSR.size(), manager->giantSSR.size(),
                            manager->giantSSSR.size()};
            // Counts single effects, not effect types, over the plain and the god-card maps
            // together.
            size_t entries = 0;
            for (const auto* side : {&manager->addition, &manager->addition_super})
                for (const auto& [type, list] : *side) entries += list.size();
            out["entries"] = entries;
            nlohmann::ordered_json industry = nlohmann::ordered_json::object();
            for (const auto& [id, multiplier] : manager->industryAddition)
                industry[std::to_string(id)] = manager->GetIndustryAddition(id);
            // Adds the industries that only god cards raise. One present in both maps is written
            // twice with the same value, because GetIndustryAddition already combines the two
            // sides.
            for (const auto& [id, multiplier] : manager->industryAddition_super)
                industry[std::to_string(id)] = manager->GetIndustryAddition(id);
            out["industryAddition"] = industry;
        }
        return out.dump();
    });
}
