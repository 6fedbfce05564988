/*
 * Turns the effect entries held by CardManager into factors, counts and dice rolls for the
 * economy, arena and battle code. Several queries build their table or sum at the first call and
 * keep it until ResetAll, which CardManager::CalcAllAddition calls after it has rebuilt the
 * entries. Levels and the chance bonus are not part of the step and target tables, so these are
 * read at each call. The level-step grants work differently: they compare current levels with
 * marks stored in CardData, pay for whole steps and move the marks, so their progress survives a
 * cache reset.
 */
#include "cards/CardEffectManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "cards/CardData.h"
#include "cards/CardEffectHelper.h"
#include "cards/CardManager.h"
#include "cards/CardUtils.h"
#include "core/EnumExtension.h"
#include "core/LogMgr.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/ObjectCap.h"
#include "engine/base/Random.h"
#include "platform/SdkMgr.h"
#include "ui/TipsMgr.h"

namespace {

// Returns a list of its own, so callers may filter it or keep pointers into it for as long as they
// hold it.
std::vector<AdditionData> EffectsOf(EffectType type) {
    return CardManager::Instance()->GetAdditionList(type);
}

double SumCoe1(EffectType type) {
    double sum = 0;
    for (const AdditionData& e : CardManager::Instance()->GetAdditionList(type)) sum += e.coe1();
    return sum;
}

int TruncSumCoe1(EffectType type) {
    int sum = 0;
    for (const AdditionData& e : CardManager::Instance()->GetAdditionList(type))
        sum += static_cast<int>(std::trunc(e.coe1()));
    return sum;
}

// r in [0, 1] in single precision; it never succeeds at 0.
bool CardEffectRoll(double chance) {
    const float r = engine::Random::Range(0.0f, 1.0f);
    // Without the test for 0, a chance of 0 would win whenever the draw is exactly 0.
    return r != 0.0f && chance >= static_cast<double>(r);
}

PlayerData* CardEffectPlayer() {
    GameManager* root = GameManager::Instance();
    return root ? root->PlayerData.get() : nullptr;
}

// Ids start at 1, so id 1 reads objectLevel[0]. An id outside the list, or no player, counts as
// level 0.
int IndustryLevel(int id) {
    PlayerData* player = CardEffectPlayer();
    if (!player || id < 1 || id > static_cast<int>(player->objectLevel.size())) return 0;
    return player->objectLevel[static_cast<size_t>(id - 1)];
}

// The whole-number step of a level-step entry; below 1 it would divide by zero, so the entry is
// skipped with a warning naming its card.
std::optional<int> CardEffectStep(const AdditionData& e, double coe, const char* query) {
    // A fraction is cut off: 2.9 becomes a step of 2, while 0.5 becomes 0 and is refused.
    const int step = static_cast<int>(std::trunc(coe));
    if (step >= 1) return step;
    Fennick::LogMgr::LogWaring(std::string(query) + ": 卡牌效果的等级步长小于1, 已跳过: " +
                               (e.giantId.empty() ? e.groupId : e.giantId));
    return std::nullopt;
}

// Target → (step → value) of the level-step types 2 and 3.
std::map<int, std::map<int, double>> BuildStepCache(EffectType type, bool product, const char* query) {
    // Entries with the same target and the same truncated step merge into one value. With product
    // set, 0.1 and 0.2 become the remaining cost 0.9 * 0.8 = 0.72; without it they add up to 0.3.
    // Entries with a zero coefficient or no target are passed over without a warning.
    std::map<int, std::map<int, double>> cache;
    for (const AdditionData& e : EffectsOf(type)) {
        if (!e.haveFixedCoe() || e.coe1() == 0 || e.coe2() == 0) continue;
        const std::optional<int> step = CardEffectStep(e, e.coe1(), query);
        if (!step) continue;
        for (int t : e.fixedCoe) {
            // The start value is the neutral one for the operation, 1 for products and 0 for sums.
            // An existing value is left alone by try_emplace, so later entries build on it.
            auto [it, fresh] = cache[t].try_emplace(*step, product ? 1.0 : 0.0);
            if (product)
                it->second *= 1 - e.coe2();
            else
                it->second += e.coe2();
        }
    }
    return cache;
}

}  // namespace

double CardEffectManager::getCardAddition(int id) const {
    return CardManager::Instance()->GetIndustryAddition(id);
}

double CardEffectManager::getCardLevelAddition(int id) {
    if (!CardIndustryLevelAddition) {
        // With no such entries the cache stays unset and the factor is neutral.
        if (EffectsOf(EffectType::x项目每升y级产出增加z倍).empty()) return 1;
        CardIndustryLevelAddition =
            BuildStepCache(EffectType::x项目每升y级产出增加z倍, false, "getCardLevelAddition");
    }
    auto it = CardIndustryLevelAddition->find(id);
    if (it == CardIndustryLevelAddition->end()) return 1;
    // Only the step table is cached. The level is read now, so an upgrade shows without a reset.
    const int level = IndustryLevel(id);
    double sum = 0;
    // Integer division counts the completed steps. At level 25, a step of 10 worth 2 gives 4 and a
    // step of 20 worth 3 gives 3, so the factor is 7.
    for (const auto& [step, z] : it->second) sum += z * (level / step);
    // Below the first step the sum is 0, which as a factor would wipe out the output, so 1 is
    // returned.
    return sum > 0 ? sum : 1;
}

double CardEffectManager::getCardReduce(int id) {
    if (!CardIndustryReduce) {
        const std::vector<AdditionData> list = EffectsOf(EffectType::x项目消耗减少百分之y);
        if (list.empty()) return 1;
        CardIndustryReduce.emplace();
        for (const AdditionData& e : list)
            for (int t : e.fixedCoe) {
                // Reductions on one target multiply: 0.2 and 0.1 leave 0.8 * 0.9 = 0.72 of the
                // cost.
                auto [it, fresh] = CardIndustryReduce->try_emplace(t, 1.0);
                it->second *= 1 - e.coe1();
            }
    }
    // Target 0 stands for every industry here; its factor is combined with the industry's own.
    auto all = CardIndustryReduce->find(0);
    double result = all == CardIndustryReduce->end() ? 1.0 : all->second;
    if (auto own = CardIndustryReduce->find(id); own != CardIndustryReduce->end()) result *= own->second;
    // A reduction of 100 % would make upgrades free; it is ignored.
    return result == 0 ? 1 : result;
}

BigNumber CardEffectManager::getCardLevelReduce(int id, int level) {
    if (!CardIndustryLevelReduce) {
        if (EffectsOf(EffectType::x项目每升y级消耗减少百分之z).empty()) return BigNumber::One();
        CardIndustryLevelReduce.emplace();
        for (const auto& [target, steps] :
             BuildStepCache(EffectType::x项目每升y级消耗减少百分之z, true, "getCardLevelReduce")) {
            std::vector<ReduceStep>& held = (*CardIndustryLevelReduce)[target];
            for (const auto& [step, factor] : steps)
                held.push_back({step, BigNumber(factor), -1, BigNumber::One()});
        }
    }
    BigNumber product = BigNumber::One();
    // Looks up the id alone. Unlike in getCardReduce, a target of 0 is not applied to the other
    // industries.
    if (auto it = CardIndustryLevelReduce->find(id); it != CardIndustryLevelReduce->end())
        for (ReduceStep& s : it->second) {
            // The level comes from the caller, so costs of levels not yet bought can be asked for.
            // With factor 0.9 and step 10, level 25 gives exponent 2 and a power of 0.81.
            const int exponent = level / s.step;
            // The stored exponent starts at -1, which no level from 0 up can produce, so the first
            // query always computes the power, even for exponent 0.
            if (exponent != s.exponent) {
                s.power = BigNumber::Pow(s.factor, exponent);
                s.exponent = exponent;
            }
            product *= s.power;
        }
    // A product of zero falls back to 1, the same rule as in getCardReduce.
    return product == BigNumber::Zero() ? BigNumber::One() : product;
}

bool CardEffectManager::getCardUpgradeRandom(int id) {
    if (!CardUpgradeRandom) {
        CardUpgradeRandom.emplace();
        for (const AdditionData& e : EffectsOf(EffectType::x项目升级时有百分之y几率免消耗)) {
            if (!e.haveFixedCoe() || e.coe1() == 0) continue;
            for (int t : e.fixedCoe) (*CardUpgradeRandom)[t] += e.coe1();
        }
    }
    auto all = CardUpgradeRandom->find(0);
    double chance = all == CardUpgradeRandom->end() ? 0 : all->second;
    // The general chance bonus joins in only when the industry has an entry of its own; a target-0
    // entry alone rolls without it. With 0.05 for all, 0.1 for this industry and a bonus of 0.02,
    // the chance is 0.17.
    if (auto own = CardUpgradeRandom->find(id); own != CardUpgradeRandom->end())
        chance += own->second + CardUtils::Instance()->GetAdditionProbCoe();
    return chance != 0 && CardEffectRoll(chance);
}

double CardEffectManager::getRevolutionAddition() {
    // Zero doubles as "not summed yet", so adding onto the member is right here, and a sum of 0 is
    // simply worked out again at the next call.
    if (CardRevolutionAddition == 0)
        for (const AdditionData& e : EffectsOf(EffectType::变革收益增加百分之x))
            if (e.coe1() != 0) CardRevolutionAddition += e.coe1();
    return CardRevolutionAddition;
}

int CardEffectManager::getRevolutionCDTime() {
    if (CardRevolutionCDTime == 0) CardRevolutionCDTime = TruncSumCoe1(EffectType::变革重置次数增加x次);
    return CardRevolutionCDTime;
}

double CardEffectManager::getRevolutionReduce() {
    // Any value not above 0 counts as not computed and is summed afresh.
    if (CardRevolutionReduce <= 0) CardRevolutionReduce = SumCoe1(EffectType::变革间隔时间减少x分钟);
    return CardRevolutionReduce;
}

double CardEffectManager::getDoubleBenefitTime() {
    if (CardDoubleBenefitTime <= 0) CardDoubleBenefitTime = SumCoe1(EffectType::双倍收益时间增加x分钟);
    return CardDoubleBenefitTime;
}

double CardEffectManager::getDoubleBenefitAddition() {
    if (CardDoubleBenefitAddition == 0)
        CardDoubleBenefitAddition = SumCoe1(EffectType::双倍收益效果增加百分之x);
    return CardDoubleBenefitAddition;
}

// Without entries no roll takes place, so the chance bonus alone can never skip an ad.
bool CardEffectManager::getADRandom() {
    if (CardADRandomJumpOver == 0) {
        const std::vector<AdditionData> list = EffectsOf(EffectType::免广告几率提高百分之x);
        if (list.empty()) return false;
        double sum = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            sum += list[i].coe1();
            // The bonus is added once, not per entry: 0.1 and 0.2 with a bonus of 0.05 make 0.35.
            if (i == 0) sum += CardUtils::Instance()->GetAdditionProbCoe();
        }
        // The remap runs before the value is stored, so rolls up to the next reset use the
        // remapped chance, unless it is 0 and gets computed again.
        GetCardADRandomJumpOverByRemote(sum);
        CardADRandomJumpOver = sum;
    }
    return CardEffectRoll(CardADRandomJumpOver);
}

void CardEffectManager::GetCardADRandomJumpOverByRemote(double& chance) {
    const Fennick::RemotePublishCfg& remote = Fennick::SdkMgr::Instance()->RemoteCfg();
    if (!remote.gameCfg) return;
    for (const auto& [key, value] : remote.gameCfg->cardAdRandomDict) {
        int k = 0;
        const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), k);
        // The whole key must be consumed, so "12a" is refused although it begins with a number.
        if (ec != std::errc() || end != key.data() + key.size()) {
            Fennick::LogMgr::Log("cardAdRandomDict 的键不是整数, 已跳过: " + key);
            continue;
        }
        const float threshold = static_cast<float>(k) * 0.01f;
        // With chance 0.15, key 10 does not match; key 20 with value 30 does and sets the chance
        // to 0.3. The return stops later keys from remapping the new value. If no key lies above
        // the chance, it stays unchanged.
        if (chance < static_cast<double>(threshold)) {
            chance = static_cast<double>(static_cast<float>(value) * 0.01f);
            return;
        }
    }
}

// Sums the entries directly and leaves out the remote remap, so the figure can differ from the
// chance getADRandom rolls with.
float CardEffectManager::GetTotalAdRandom() const {
    return static_cast<float>(SumCoe1(EffectType::免广告几率提高百分之x) +
                              CardUtils::Instance()->GetAdditionProbCoe());
}

int CardEffectManager::getArenaMoreTicket() {
    if (CardArenaTicket == 0) CardArenaTicket = TruncSumCoe1(EffectType::竞技场初始门票增加x);
    return CardArenaTicket;
}

int CardEffectManager::getArenaResetCD() {
    if (CardArenaResetCD == 0) CardArenaResetCD = TruncSumCoe1(EffectType::竞技场门票恢复次数增加x);
    return CardArenaResetCD;
}

bool CardEffectManager::getMoreIron() const {
    int a = 0;
    // Works in whole percent. Rounding matters because 0.29 * 100 comes out just below 29 in
    // floating point, and truncation would lose a point.
    for (const AdditionData& e : EffectsOf(EffectType::项目升级时有百分之x的概率额外获得y颗胡萝卜))
        a += static_cast<int>(std::nearbyint(e.coe1() * 100));
    // The bonus only raises a chance some card already gives.
    if (a > 0) a += static_cast<int>(std::trunc(CardUtils::Instance()->GetAdditionProbCoe() * 100));
    return engine::Random::Range(0, 100) < a;
}

int CardEffectManager::getMoreIronBlock(int /*id*/) {
    std::shared_ptr<CardData> data = CardData::Current();
    PlayerData* player = CardEffectPlayer();
    if (!data) return 0;
    // Steps are counted over the levels of all industries together, which is why the id plays no
    // part.
    long long s = 0;
    if (player)
        for (int level : player->objectLevel) s += level;
    const std::vector<AdditionData> list = EffectsOf(EffectType::项目每升x级额外获得y个铁块);
    // Dropping the marks means a card gained later starts at the total of that time and is not
    // paid for older levels.
    if (list.empty()) {
        data->moreIronAdditionLevels.clear();
        data->SetDirty();
        return 0;
    }
    int result = 0;
    for (const AdditionData& e : list) {
        // The flag keeps separate marks for a giant and a god card with the same id.
        const std::string key = e.giantId + ":" + (e.isGod ? "True" : "False");
        // A card seen for the first time is marked at the present total, so nothing is due yet.
        if (!data->moreIronAdditionLevels.contains(key))
            data->moreIronAdditionLevels.insert_or_assign(key, static_cast<int>(s));
        int& mark = data->moreIronAdditionLevels[key];
        if (e.coe1() > static_cast<double>(s - mark)) continue;
        const std::optional<int> step = CardEffectStep(e, e.coe1(), "getMoreIronBlock");
        if (!step) continue;
        const long long n = (s - mark) / *step;
        // The mark moves by whole steps only, so leftover levels carry over. With c1 10, c2 3,
        // mark 100 and a total of 125, n is 2, the mark becomes 120, 6 blocks are due and 5 levels
        // wait for the next step.
        mark += static_cast<int>(*step * n);
        result += static_cast<int>(std::trunc(e.coe2() * static_cast<double>(n)));
    }
    data->SetDirty();
    return result;
}

void CardEffectManager::CheckCardMoreAddition(int id) {
    std::shared_ptr<CardData> data = CardData::Current();
    PlayerData* player = CardEffectPlayer();
    if (!data || !player || id < 1) return;
    std::vector<int>& marks = data->moreAdditionLevel;
    if (marks.size() > 10) {
        marks.resize(10);
        data->SetDirty();
    }
    const std::vector<AdditionData> list = EffectsOf(EffectType::作为x大臣时增加y倍x项目每升z级产出乘w倍);
    // While no card has this effect the marks follow the current levels, so a card gained later
    // pays only for levels reached after that.
    if (list.empty()) {
        marks = player->objectLevel;
        data->SetDirty();
        return;
    }
    if (marks.empty()) {
        marks = player->objectLevel;
        data->SetDirty();
    }
    const size_t index = static_cast<size_t>(id - 1);
    if (index >= marks.size()) marks.resize(index + 1, 0);
    const int level = IndustryLevel(id);
    // Points into the local list, which must therefore outlive the last use of entry below.
    const AdditionData* entry = nullptr;
    for (const AdditionData& e : list) {
        // An entry without targets names no industry.
        if (!e.haveFixedCoe()) {
            Fennick::LogMgr::LogWaring("CheckCardMoreAddition: 卡牌效果没有目标, 已跳过: " + e.giantId);
            continue;
        }
        // Only the first target is compared, and the first matching entry wins; further entries
        // for the same industry are not applied.
        if (e.fixedCoe[0] == id) {
            entry = &e;
            break;
        }
    }
    // No card serves this industry at present, so its mark keeps up with its level.
    if (!entry) {
        marks[index] = level;
        data->SetDirty();
        return;
    }
    const std::optional<int> step = CardEffectStep(*entry, entry->coe2(), "CheckCardMoreAddition");
    if (!step) return;
    const int gained = level - marks[index];
    if (gained < *step) return;
    // With step 25, c3 2, mark 50 and level 110, 60 levels were gained: n is 2, the mark becomes
    // 100 and the output factor is 2^2 = 4. The other 10 levels stay for the next call.
    const int n = gained / *step;
    marks[index] += n * *step;
    data->SetDirty();
    const BigNumber factor = BigNumber::Pow(BigNumber(entry->coe3()), n);
    if (GameManager* root = GameManager::Instance()) root->addCardMoreAdditionEffect(id, factor);
    TipsMgr::ShowLuckyTips(
        LocalizationHelper::GetWord("x加成翻y倍", ObjectCap::GetIndustryName(id), std::pow(entry->coe3(), n)),
        CardCache{entry->giantId, entry->isGod});
}

std::vector<int> CardEffectManager::GetSoldierSkills(SoldierType type) const {
    std::vector<int> ids;
    for (const AdditionData& e : EffectsOf(EffectType::英雄解锁x技能)) {
        // The first target is the hero type, and the coefficients are the skill ids, cut to whole
        // numbers.
        if (!e.haveFixedCoe() || e.fixedCoe[0] != static_cast<int>(type)) continue;
        for (double c : e.coe) {
            const int skill = static_cast<int>(std::trunc(c));
            if (std::find(ids.begin(), ids.end(), skill) == ids.end()) ids.push_back(skill);
        }
    }
    return ids;
}

namespace {

// Plain and god limits add up, and an id missing from a map counts as 0.
int CardEffectLimit(const std::map<int, int>& plain, const std::map<int, int>& god, int id) {
    auto a = plain.find(id);
    auto b = god.find(id);
    return (a == plain.end() ? 0 : a->second) + (b == god.end() ? 0 : b->second);
}

}  // namespace

int CardEffectManager::GetSoldierLevelLimit(int id) const {
    const CardManager* cards = CardManager::Instance();
    return CardEffectLimit(cards->militaryLevelLimit, cards->militaryLevelLimit_Super, id);
}

int CardEffectManager::GetIndustryLevelLimit(int id) const {
    const CardManager* cards = CardManager::Instance();
    return CardEffectLimit(cards->industryLevelLimit, cards->industryLevelLimit_Super, id);
}

// Starts from 1 and adds both kinds of bonus: own entries of 0.5 and 1 with a general 0.25 give
// 2.75.
BigNumber CardEffectManager::GetRevIndustryAddition(int id) const {
    BigNumber sum = BigNumber::One();
    for (const AdditionData& e : GetRevIndustryAddList(id)) sum += BigNumber(e.coe1());
    return sum + GetAllRevAddition();
}

BigNumber CardEffectManager::GetAllRevAddition() const {
    return BigNumber(SumCoe1(EffectType::所有项目的变革贡献增加x));
}

// Keeps the entries that name the id among their targets, so an entry without targets drops out.
std::vector<AdditionData> CardEffectManager::GetRevIndustryAddList(int id) const {
    std::vector<AdditionData> list = EffectsOf(EffectType::变革1次x项目产业增加y倍);
    std::erase_if(list, [id](const AdditionData& e) {
        return std::find(e.fixedCoe.begin(), e.fixedCoe.end(), id) == e.fixedCoe.end();
    });
    return list;
}

int CardEffectManager::GetBattleGiantPoint(int enemyCount) const {
    int sum = 0;
    for (const AdditionData& e : EffectsOf(EffectType::每消灭x敌人获得y伟Tindel点)) {
        if (e.coe1() == 0) {
            Fennick::LogMgr::LogWaring("GetBattleGiantPoint: 卡牌效果的敌人数为0, 已跳过: " + e.giantId);
            continue;
        }
        // A begun group of enemies counts in full: 25 enemies with c1 10 and c2 3 give 3 groups
        // and 9 points. No enemies give 0.
        sum += static_cast<int>(std::trunc(e.coe2())) *
               static_cast<int>(std::trunc(std::ceil(static_cast<double>(enemyCount) / e.coe1())));
    }
    return sum;
}

int CardEffectManager::GetArenaWinPointAdd() const {
    return TruncSumCoe1(EffectType::竞技场胜利获取的竞技场点数增加x);
}

int CardEffectManager::GetDiamondCarrotAdd() const {
    return TruncSumCoe1(EffectType::钻石胡萝卜产量增加x);
}

int CardEffectManager::GetExtraArchaeologyTaskAdd() const {
    return TruncSumCoe1(EffectType::每天可以额外增加x个考古派遣任务);
}

int CardEffectManager::GetExtraArchaeologyRelicAdd() const {
    return TruncSumCoe1(EffectType::完成考古派遣任务时额外获得x个文物);
}

// Must run after the entry lists are rebuilt, since a query in between would fill the caches from
// the old lists. The marks in CardData are progress, not cache, and stay untouched. Any new cached
// member has to be cleared here as well.
void CardEffectManager::ResetAll() {
    CardIndustryLevelAddition.reset();
    CardIndustryReduce.reset();
    CardIndustryLevelReduce.reset();
    CardUpgradeRandom.reset();
    CardRevolutionAddition = 0;
    CardRevolutionCDTime = 0;
    CardRevolutionReduce = 0;
    CardDoubleBenefitTime = 0;
    CardDoubleBenefitAddition = 0;
    CardADRandomJumpOver = 0;
    CardArenaTicket = 0;
    CardArenaResetCD = 0;
}
