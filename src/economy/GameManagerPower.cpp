// The game root's power economy: the balance, the income sum over the industries, the multiplier
// stores with their neutral values, double income, revolution timing, research intake and the
// rebuild of the stores from the player record.
#include <algorithm>
#include <cmath>
#include <exception>

#include "cards/CardEffectManager.h"
#include "core/LogMgr.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "economy/ObjectCap.h"
#include "engine/base/NetFormat.h"
#include "net/UnbiasedTime.h"

namespace {

// Compared with the type names that getIntensify passes on, which are also the outer keys of
// intensifyAddition, so the spelling has to match them exactly.
constexpr const char* kLevelUpReduce = "levelUpReduce";
constexpr const char* kRevolutionAdditon = "revolutionAdditon";

// Never null: without a loaded table the defaults of Config apply.
std::shared_ptr<Config> PowerSettings() {
    std::shared_ptr<Config> config = ConfigManager::GetConfig();
    return config ? config : std::make_shared<Config>();
}

std::map<std::string, BigNumber> PowerParseTexts(const std::map<std::string, std::string>& texts) {
    std::map<std::string, BigNumber> values;
    for (const auto& [key, text] : texts) values[key] = BigNumber::Parse(text);
    return values;
}

// The stored factor of a key, or 1 when the store or the key is missing.
BigNumber PowerStoredOrOne(const std::optional<std::map<std::string, BigNumber>>& store,
                           const std::string& key) {
    if (!store) return BigNumber::One();
    auto it = store->find(key);
    return it == store->end() ? BigNumber::One() : it->second;
}

// Industry 7 becomes "O7". The revolution store uses these keys, unlike the "project_7" form of
// the other stores.
std::string RevKey(int industryId) {
    return engine::NetFormat::Format("O{0}", industryId);
}

}  // namespace

// The common key form of the unlock, research and card stores; changing it would orphan the
// factors already in the record.
std::string GameManager::parseKey(int id) {
    return "project_" + std::to_string(id);
}

// ---- the balance ----

void GameManager::ReadPowerFromRecord() {
    if (!PlayerData) return;
    curPower = BigNumber::Parse(PlayerData->_power);
    totalPower = BigNumber::Parse(PlayerData->_totalPower);
    // Cost entries worked out before the balance was read are dropped.
    if (industryCost) industryCost->clear();
    // Set last, because it permits SyncPowerToPlayer to write the running values back over the
    // stored ones.
    powerRead_ = true;
}

// Adds to both the balance and the lifetime total. The callback runs once both are raised but
// before the listeners hear of it and before the record is updated.
void GameManager::GetPower(const BigNumber& power, const std::function<void()>& doSomeThing,
                           const std::string& /*method*/) {
    curPower += power;
    totalPower += power;
    if (doSomeThing) doSomeThing();
    OnPowerChangeCb.Invoke(curPower.ToString());
    SyncPowerToPlayer();
}

// Returns false with nothing changed when the balance is short; a price equal to the balance is
// accepted. The total is left alone, since it counts what was gained rather than what is held.
bool GameManager::CostPower(const BigNumber& power, const std::function<void()>& doSomeThing,
                            const std::string& /*method*/) {
    if (curPower < power) return false;
    curPower -= power;
    if (doSomeThing) doSomeThing();
    // Comes after the callback, so whatever the purchase changed there is part of the new income
    // before the listeners are told.
    ReCalculatePower();
    // A listener that throws a standard exception is logged and passed over; otherwise the power
    // would be gone from the balance while the save below was skipped.
    try {
        OnPowerChangeCb.Invoke(curPower.ToString());
    } catch (const std::exception& e) {
        Fennick::LogMgr::LogError(e.what());
    }
    Save(true);
    return true;
}

void GameManager::AddSecondPower(double second, const std::string& method) {
    // The seconds pass through float, so counts above 16777216 may be rounded; six hours, 21600,
    // stays exact.
    GetPower(powerPerSec * static_cast<double>(static_cast<float>(second)), nullptr, method);
}

void GameManager::SyncPowerToPlayer() {
    GameManager* root = Instance();
    // Before the start has read the balance, the running values are still zero: writing them
    // would wipe the stored balance.
    if (!root || !root->PlayerData || !root->powerRead_) return;
    ::PlayerData& player = *root->PlayerData;
    // Keeps the record from being marked dirty when neither text has changed.
    bool changed = false;
    // Spends are written too, so a purchase followed by a quit keeps its cost.
    if (std::string text = root->curPower.ToString(); text != player._power) {
        player._power = std::move(text);
        changed = true;
    }
    // The stored total only moves upward here, and it is compared as a number. The balance above
    // may fall, so any difference in its text is written.
    if (root->totalPower > BigNumber::Parse(player._totalPower)) {
        player._totalPower = root->totalPower.ToString();
        changed = true;
    }
    if (changed) player.SetDirty();
}

// ---- income ----

void GameManager::ReCalculatePower() {
    // Outside double income the factor is 1. While it runs, the factor is 2 plus the card
    // addition, so an addition of 0.5 gives 2.5.
    doubleBenefitEffect = 1;
    if (GetDoubleBenefitRestTime() > 0)
        doubleBenefitEffect = 2 + CardEffectManager::Instance()->getDoubleBenefitAddition();
    // The new sums are built in locals and assigned after the loop, so powerPerSec and
    // powerObjectSec keep their former values while the industries are asked. Without tables both
    // end up empty or zero.
    std::map<int, BigNumber> incomes;
    BigNumber sum;
    ConfigManager* tables = ConfigManager::Instance();
    if (tables && tables->ObjectCaps) {
        for (const ObjectCap& cap : *tables->ObjectCaps) {
            BigNumber income = cap.getPowerPerSec();
            incomes[cap.id] = income;
            sum += income;
            cap.getUpgradePower_New(0);
        }
    }
    powerPerSec = sum;
    powerObjectSec = std::move(incomes);
}

BigNumber GameManager::getPowerObjectAdd(int id) const {
    return PowerStoredOrOne(industryUnlockAddition, parseKey(id));
}

// Factors compound: a first 2 is stored as 2, since a missing key counts as 1, and a following 3
// makes it 6.
void GameManager::powerObjectAddMultiply(int id, const BigNumber& num) {
    const std::string key = parseKey(id);
    const BigNumber current = PowerStoredOrOne(industryUnlockAddition, key);
    if (!industryUnlockAddition) industryUnlockAddition.emplace();
    (*industryUnlockAddition)[key] = current * num;
}

BigNumber GameManager::getIntensifyAdd(const std::string& type, int id) const {
    // The revolution kind is a sum and so starts from 0; the other kinds are factors and start
    // from 1.
    const BigNumber neutral = type == kRevolutionAdditon ? BigNumber::Zero() : BigNumber::One();
    if (!intensifyAddition) return neutral;
    auto kind = intensifyAddition->find(type);
    if (kind == intensifyAddition->end()) return neutral;
    auto it = kind->second.find(parseKey(id));
    return it == kind->second.end() ? neutral : it->second;
}

// Folds one research effect into the store by the rule of its type. Two reductions of 0.1 leave
// 0.9 and then 0.81, two revolution additions of 0.1 make 0.2, and any other type multiplies, so 2
// and 3 make 6.
void GameManager::intensifyAddMultiply(const std::string& type, int id, const BigNumber& num) {
    if (!intensifyAddition) intensifyAddition.emplace();
    std::map<std::string, BigNumber>& targets = (*intensifyAddition)[type];
    const std::string key = parseKey(id);
    auto it = targets.find(key);
    if (it == targets.end()) {
        // The first entry has to equal what the neutral value would give under the same rule, so a
        // reduction is stored as its remaining share, not as the reduction itself.
        targets[key] = type == kLevelUpReduce ? BigNumber::One() - num : num;
    } else if (type == kLevelUpReduce) {
        it->second *= BigNumber::One() - num;
    } else if (type == kRevolutionAdditon) {
        it->second += num;
    } else {
        it->second *= num;
    }
}

BigNumber GameManager::getCardMoreAdditionEffect(int id) const {
    return PowerStoredOrOne(CacheCardEffectAddition, parseKey(id));
}

// Compounds the card factor of a project. The first addition is stored as it is, which equals
// multiplying the neutral 1.
void GameManager::addCardMoreAdditionEffect(int id, const BigNumber& addition) {
    if (!CacheCardEffectAddition) CacheCardEffectAddition.emplace();
    const std::string key = parseKey(id);
    auto it = CacheCardEffectAddition->find(key);
    if (it == CacheCardEffectAddition->end())
        (*CacheCardEffectAddition)[key] = addition;
    else
        it->second *= addition;
    // The record is brought up to date at once, before it is marked dirty. Without a record only
    // the running store changes.
    if (PlayerData) {
        PlayerData->doBeforeSave();
        PlayerData->SetDirty();
    }
}

std::map<std::string, BigNumber>& GameManager::RevIndustryAdditions() {
    // Built from the record on first use.
    if (!_revIndustryAddition)
        _revIndustryAddition = PlayerData ? PowerParseTexts(PlayerData->revIndustryAddition)
                                          : std::map<std::string, BigNumber>{};
    // Later calls return the same map without looking at the record again, so changes belong in
    // AddRevIndustryAddition, which updates both.
    return *_revIndustryAddition;
}

BigNumber GameManager::GetRevIndustryAddition(int industryId) {
    std::map<std::string, BigNumber>& stored = RevIndustryAdditions();
    auto it = stored.find(RevKey(industryId));
    // A stored factor of 1 or less reads as 1, so a revolution can't lower the income of an
    // industry.
    return it != stored.end() && it->second > BigNumber::One() ? it->second : BigNumber::One();
}

void GameManager::AddRevIndustryAddition(int industryId, const BigNumber& addition) {
    std::map<std::string, BigNumber>& stored = RevIndustryAdditions();
    const std::string key = RevKey(industryId);
    auto it = stored.find(key);
    if (it == stored.end())
        stored[key] = addition;
    else
        it->second *= addition;
    if (!PlayerData) return;
    // The texts are written afresh from the running map, so the record mirrors it key for key.
    PlayerData->revIndustryAddition.clear();
    for (const auto& [k, value] : stored) PlayerData->revIndustryAddition[k] = value.ToString();
    PlayerData->SetDirty();
}

BigNumber GameManager::GetRevolutionBonus() {
    // A running bonus below 1 means it has not been read yet. If the stored one is below 1 too,
    // the answer is 1.
    if (_RevolutionBonus < BigNumber::One() && PlayerData)
        _RevolutionBonus = BigNumber::Parse(PlayerData->RevolutionBonus);
    return _RevolutionBonus < BigNumber::One() ? BigNumber::One() : _RevolutionBonus;
}

// Factors below 1 are ignored. Going through GetRevolutionBonus loads the stored bonus first, so a
// stored 2 and a new 1.5 make 3 instead of starting over.
void GameManager::AddRevolutionBonus(const BigNumber& number) {
    if (number < BigNumber::One()) return;
    _RevolutionBonus = GetRevolutionBonus() * number;
    if (!PlayerData) return;
    PlayerData->RevolutionBonus = _RevolutionBonus.ToString();
    PlayerData->SetDirty();
}

// ---- double income and revolution timing ----

float GameManager::GetDoubleBenefitRestTime() const {
    if (!PlayerData) return 0;
    // The longer of the configured window and the one collected in the record counts. With 7200
    // seconds begun 1800 seconds ago, 5400 remain.
    const double length = std::max(PowerSettings()->DoubleBenefitTime, PlayerData->cacheBenefitTime);
    const double elapsed =
        (UnbiasedTime::Now() - ::PlayerData::DecodeStamp(PlayerData->lastDoubleBenefitTime)).TotalSeconds();
    return static_cast<float>(std::clamp(length - elapsed, 0.0, std::max(length, 0.0)));
}

void GameManager::SyncDoubleBenefitTime() {
    if (!PlayerData) return;
    const int window = PowerSettings()->DoubleBenefitTime;
    // While double income runs, the start stamp stays and the length grows; once it is over, both
    // start anew. With a window of 3600, a cached length of 3600 and 2600 seconds elapsed, the
    // length becomes 7200 and 4600 seconds remain, before any card time.
    if (GetDoubleBenefitRestTime() > 0) {
        PlayerData->cacheBenefitTime += window;
    } else {
        PlayerData->lastDoubleBenefitTime = ::PlayerData::Stamp(UnbiasedTime::Now());
        PlayerData->cacheBenefitTime = window;
    }
    // Card time is in minutes and is added in both cases: 1.5 adds 90 seconds. Fractions of a
    // second are cut off.
    PlayerData->cacheBenefitTime +=
        static_cast<int>(std::trunc(CardEffectManager::Instance()->getDoubleBenefitTime() * 60.0f));
    Save(true);
}

void GameManager::SyncTechnologyTime() {
    if (!PlayerData) return;
    PlayerData->unlockTechnology += 1;
    revolutionPower = BigNumber::Zero();
    PlayerData->lastTechnologyTime = ::PlayerData::Stamp(UnbiasedTime::Now());
    // The duration is fixed in the record at this moment. A reset time of 28800 and a card
    // reduction of 10.5 minutes give 28800 - 630 = 28170 seconds.
    PlayerData->cacheTechnologyDuration =
        PowerSettings()->TechnologyResetTime -
        static_cast<int>(std::trunc(CardEffectManager::Instance()->getRevolutionReduce() * 60.0f));
    ReCalculatePower();
    Save(true);
}

// ---- research intake ----

void GameManager::getIntensify(int id, bool forceRecalculate) {
    // Records the research as gained and applies its effect. The effect is applied on both
    // branches below, so each call must stand for one research really gained.
    if (!PlayerData) return;
    std::vector<int>& open = PlayerData->lockIntensifyCache;
    const int max = PlayerData->maxIntensifyID;
    // With a maximum of 5, gaining 8 leaves 6 and 7 open and raises the maximum to 8; gaining 6
    // later only takes it off the open list.
    if (id > max) {
        // Research passed over stays open.
        for (int skipped = max + 1; skipped < id; ++skipped)
            if (std::find(open.begin(), open.end(), skipped) == open.end()) open.push_back(skipped);
        PlayerData->maxIntensifyID = id;
    } else {
        open.erase(std::remove(open.begin(), open.end(), id), open.end());
    }
    // An id without a table row still counts as progress but brings no effect.
    if (ConfigManager* tables = ConfigManager::Instance())
        if (std::shared_ptr<Intensify> row = tables->getIntensifyById(id))
            intensifyAddMultiply(EnumExtension::GetName(row->intensifyType), row->intensifyObject,
                                 row->GetIntensifyNum());
    if (forceRecalculate) ReCalculatePower();
    PruneCacheIntensifies();
    PlayerData->doBeforeSave();
    PlayerData->SetDirty();
}

// Skips the income sum for the single ids and runs it once at the end, as each run walks over all
// industries.
void GameManager::getIntensify(const std::vector<int>& ids) {
    if (ids.empty()) return;
    for (int id : ids) getIntensify(id, false);
    ReCalculatePower();
}

// Drops cached entries at least 11 below the highest research unless they are still open. With a
// maximum of 30, ids up to 19 go, but an open 12 stays. The loop stops at the first id above the
// limit, which relies on ascending order.
void GameManager::PruneCacheIntensifies() {
    if (!CacheIntensifies || !PlayerData) return;
    const int limit = PlayerData->maxIntensifyID - 11;
    const std::vector<int>& open = PlayerData->lockIntensifyCache;
    for (auto it = CacheIntensifies->begin(); it != CacheIntensifies->end() && it->first <= limit;) {
        // erase hands back the next entry; advancing an erased iterator would be undefined.
        if (std::find(open.begin(), open.end(), it->first) == open.end())
            it = CacheIntensifies->erase(it);
        else
            ++it;
    }
}

int GameManager::GetEpochLevelLimit() {
    // The sum is kept from the first call that finds one above 0, so a change of epoch shows only
    // after epochLimit has been set below 1.
    if (epochLimit >= 1) return epochLimit;
    ConfigManager* tables = ConfigManager::Instance();
    if (!tables || !tables->ObjectConfig || !PlayerData) return 0;
    const std::vector<ProjectEvolve>& evolves = tables->ObjectConfig->Evolves;
    int sum = 0;
    // Sums as many evolve rows as the epoch says: limits of 10, 20 and 30 at epoch 2 give 30. A
    // negative epoch counts as 0, and one past the table takes every row.
    const size_t epochs = static_cast<size_t>(std::max(PlayerData->epoch, 0));
    for (size_t i = 0; i < evolves.size() && i < epochs; ++i) sum += evolves[i].levelLimit;
    epochLimit = sum;
    return epochLimit;
}

// ---- the rebuild from the record ----

void GameManager::RebuildEconomy() {
    if (!PlayerData) return;
    // First: the steps below may save, which writes the root's multiplier into the record.
    powerPerMult = BigNumber::Parse(PlayerData->powerPerMult_BigNumber);
    // Replaces the whole store, so it has to come before any step that multiplies into it.
    industryUnlockAddition = PowerParseTexts(PlayerData->industryUnlockAddition_new);
    CatchUpAllLevelUps();
    // Emptied before refilling, so a second rebuild starts from the record and doesn't compound
    // onto the running factors.
    intensifyAddition.emplace();
    for (const auto& [kind, targets] : PlayerData->intensifyAddition_new)
        (*intensifyAddition)[kind] = PowerParseTexts(targets);
    CacheIntensifies.emplace();
    for (const std::string& text : PlayerData->CacheIntensifiesConfig)
        if (std::shared_ptr<Intensify> entry = Intensify::FromJson(text))
            (*CacheIntensifies)[entry->id] = entry;
        else
            Fennick::LogMgr::LogError("CacheIntensifiesConfig: not a research entry, skipped: ", text);
    // Needs both the refilled cache and the record's open list, so it follows the loop.
    PruneCacheIntensifies();
    CacheCardEffectAddition = PowerParseTexts(PlayerData->CacheCardEffectAddition);
}
