// GoblinsExtManager: the Tindel cards, their level data, the owned entries and the weighted draw.
#include <string>

#include "cards/CardUtils.h"
#include "cards/GodCard.h"
#include "core/LogMgr.h"
#include "data/BuildingTotal.h"
#include "data/GoblinsCard.h"
#include "data/LocalizationHelper.h"
#include "engine/base/Random.h"
#include "events/goblins/GoblinsConfigEx.h"
#include "events/goblins/GoblinsExtManager.h"
#include "events/goblins/GoblinsManager.h"
#include "events/goblins/GoblinsSaveData.h"

namespace {

// The copy that makes the card owned is held as level 1 and not in count, so count is only what
// can be spent on upgrades.
TindelSave CardsNewTindel(int id, int spare) {
    TindelSave entry;
    entry.id = id;
    entry.level = 1;
    entry.count = spare;
    return entry;
}

const GodCard* CardsGiantOf(int id) {
    return CardUtils::Instance()->GetCardByID(std::to_string(id), false);
}

}  // namespace

// The table row stores no player state: this and the getters below look the live values up by id
// on each call, so they follow a replaced event record.
int GoblinsTindelInfo::Level() const {
    return GoblinsExtManager::Instance()->GetTindelLevel(id);
}
int GoblinsTindelInfo::CardCount() const {
    return GoblinsExtManager::Instance()->GetTindelCardCount(id);
}
std::string GoblinsTindelInfo::CardName() const {
    const GodCard* giant = CardsGiantOf(id);
    return giant ? giant->GetCardName() : std::string();
}
std::string GoblinsTindelInfo::CardDesc() const {
    const GodCard* giant = CardsGiantOf(id);
    return giant ? giant->GetCardDes() : std::string();
}
std::string GoblinsTindelInfo::AdditionName() const {
    return GoblinsExtManager::Instance()->GetTindelAdditionName(id);
}
BigNumber GoblinsTindelInfo::AdditionValue() const {
    return GoblinsExtManager::Instance()->GetTindelAdditionValue(id, 0);
}
// For an unowned card this is the level 1 multiplier, while AdditionValue gives 1.
BigNumber GoblinsTindelInfo::NextAdditionValue() const {
    return GoblinsExtManager::Instance()->GetTindelAdditionValue(id, 1);
}
GoblinsTindelLevelUp GoblinsTindelInfo::LevelUpCondition() const {
    return GoblinsExtManager::Instance()->GetTindellevelUpCondition(id);
}

const GoblinsTindelInfo* GoblinsExtManager::GetTindelInfoById(int id) const {
    for (const GoblinsTindelInfo& row : tindelInfoList)
        if (row.id == id) return &row;
    Fennick::LogMgr::LogError("找不到伟Tindel信息" + std::to_string(id));
    return nullptr;
}

// The pointer goes straight into the live record, so writing through it changes the save data. Use
// it at once and look it up again after anything is added to tindelList or the record may have
// been replaced. With duplicate ids the first entry wins.
TindelSave* GoblinsExtManager::FindTindel(int tindelId) const {
    auto record = ActivityData();
    if (!record) return nullptr;
    for (TindelSave& entry : record->tindelList)
        if (entry.id == tindelId) return &entry;
    return nullptr;
}

// Without a running field, or when the field has no table, the manager's own cardTable_ serves, so
// levels can be read outside the game. The result is null when neither is there.
const GCardLvParam* GoblinsExtManager::LvParam(int tindelId, int lv) const {
    GoblinsManager* field = GoblinsManager::HeldInstance();
    GoblinsCard* table = field && field->goblinsCardCfg ? field->goblinsCardCfg.get() : cardTable_.get();
    return table ? GoblinsConfigEx::GetGCardLvParam(*table, tindelId, lv) : nullptr;
}

int GoblinsExtManager::GetTindelLevel(int tindelId) const {
    const TindelSave* entry = FindTindel(tindelId);
    return entry ? entry->level : 0;
}

int GoblinsExtManager::GetTindelCardCount(int tindelId) const {
    const TindelSave* entry = FindTindel(tindelId);
    return entry ? entry->count : 0;
}

BigNumber GoblinsExtManager::GetTindelAdditionValue(int tindelId, int addLevel) const {
    const int lv = GetTindelLevel(tindelId) + addLevel;
    // An unowned card has level 0, so with addLevel 0 it multiplies by 1 and changes nothing. A
    // level that LvParam can't find gives Zero instead, not this neutral value.
    if (lv < 1) return BigNumber::One();
    const GCardLvParam* param = LvParam(tindelId, lv);
    return param ? param->getParam(0) : BigNumber::Zero();
}

std::string GoblinsExtManager::GetTindelAdditionName(int tindelId) const {
    GoblinsManager* field = GoblinsManager::HeldInstance();
    if (!field || !field->bd_total) return {};
    const BuildingTotal& totals = *field->bd_total;
    for (size_t i = 0; i < totals.card_id.size(); ++i) {
        // card_id and buildingName are matched by index. The search ends at the first match, even
        // if that building has no name entry.
        if (totals.card_id[i] != tindelId) continue;
        return i < totals.buildingName.size() ? LocalizationHelper::GetWord(totals.buildingName[i])
                                              : std::string();
    }
    return {};
}

GoblinsTindelLevelUp GoblinsExtManager::GetTindellevelUpCondition(int tindelId) const {
    // The costs belong to the level being reached: a card at level 2 reads the data of level 3, an
    // unowned one that of level 1. Fractions are cut off by the casts.
    const GCardLvParam* next = LvParam(tindelId, GetTindelLevel(tindelId) + 1);
    if (!next) return {};
    return {static_cast<int>(next->getCost(0)), static_cast<int>(next->getCost(1))};
}

bool GoblinsExtManager::CheckTindelCanLevelup(int tindelId) const {
    const GoblinsTindelInfo* info = GetTindelInfoById(tindelId);
    // The cap is tested before the costs because past the last level GetTindellevelUpCondition may
    // hand back a default condition, which says nothing about a price. Holding exactly the needed
    // cards and experience is enough.
    if (!info || GetTindelLevel(tindelId) >= info->maxLevel) return false;
    const GoblinsTindelLevelUp need = GetTindellevelUpCondition(tindelId);
    if (GetTindelCardCount(tindelId) < need.cardCount) return false;
    auto record = ActivityData();
    return record && record->expPointCount >= need.expPoint;
}

bool GoblinsExtManager::CheckAnyTindelCanLevelUp() const {
    auto record = ActivityData();
    if (!record) return false;
    // Only owned cards are tried, and the check merely reads the record, so the list can't change
    // under this loop.
    for (const TindelSave& entry : record->tindelList)
        if (CheckTindelCanLevelup(entry.id)) return true;
    return false;
}

void GoblinsExtManager::CostTindelCount(int tindelId, int costCount, std::function<void(bool)> callback) {
    TindelSave* entry = FindTindel(tindelId);
    if (!entry) {
        Fennick::LogMgr::LogError("伟Tindel不存在" + std::to_string(tindelId));
        return;
    }
    // A refusal changes and saves nothing. Spending the last spares is allowed: 5 held and 5 asked
    // leaves 0.
    if (entry->count < costCount) {
        if (callback) callback(false);
        return;
    }
    entry->count -= costCount;
    // The callback runs before the save, so whatever it changes in the record, such as a level or
    // experience, is written together with the spent cards. The entry isn't touched afterwards,
    // since the callback may have altered the list.
    if (callback) callback(true);
    SaveData();
}

void GoblinsExtManager::AddTindelCard(int tindelId, int count) {
    auto record = ActivityData();
    if (!record) return;
    if (TindelSave* entry = FindTindel(tindelId)) {
        // The card is already owned, so the whole count becomes spares. Its level, and with it the
        // multiplier, stays the same, and the buildings aren't refreshed.
        entry->count += count;
        SaveData();
        return;
    }
    // One copy is used up as the card itself: a count of 3 gives level 1 with 2 spares. The count
    // must therefore be at least 1.
    record->tindelList.push_back(CardsNewTindel(tindelId, count - 1));
    SaveData();
    if (GoblinsManager* field = GoblinsManager::HeldInstance()) field->RefreshBuildingsGainHeap();
}

void GoblinsExtManager::AddTindelCard(const std::vector<int>& tindelIdList) {
    auto record = ActivityData();
    if (!record) return;
    for (int id : tindelIdList) {
        // The lookup is repeated for every id because an earlier pass may have added the card: an
        // unowned 7 in {7, 7} ends at level 1 with 1 spare. The save and the refresh wait until
        // the whole list is in.
        if (TindelSave* entry = FindTindel(id))
            entry->count += 1;
        else
            record->tindelList.push_back(CardsNewTindel(id, 0));
    }
    SaveData();
    if (GoblinsManager* field = GoblinsManager::HeldInstance()) field->RefreshBuildingsGainHeap();
}

void GoblinsExtManager::LevelUpTindel(int tindelId, int addLevel) {
    TindelSave* entry = FindTindel(tindelId);
    if (!entry) {
        Fennick::LogMgr::LogError("未获得Id" + std::to_string(tindelId) + "的伟Tindel");
        return;
    }
    // The level is raised first so that the counter reports the level reached. maxLevel isn't
    // enforced here; CheckTindelCanLevelup does that for the callers.
    entry->level += addLevel;
    const GodCard* giant = CardsGiantOf(tindelId);
    SendGoblinsCounter("伟Tindel升级-" + (giant ? giant->name : std::string()), std::to_string(entry->level),
                       0);
    SaveData();
}

int GoblinsExtManager::CardPoolTotal(const std::vector<const GoblinsTindelInfo*>& pool) {
    if (pool.empty()) return 1;
    // The extra 1 makes the draw run from 0 up to and including the sum of the weights. Weights 2
    // and 3 give a total of 6, so r lies in 0 to 5.
    int total = 1;
    for (const GoblinsTindelInfo* card : pool) total += card->weight;
    return total;
}

int GoblinsExtManager::PickCard(const std::vector<const GoblinsTindelInfo*>& pool, int r) {
    int sum = 0;
    for (const GoblinsTindelInfo* card : pool) {
        sum += card->weight;
        // With weights 2 and 3, r of 0, 1 or 2 takes the first card and 3, 4 or 5 the second. The
        // pool's order therefore matters: the draw of 0 goes to the first card.
        if (sum >= r) return card->id;
    }
    return -1;
}

std::vector<int> GoblinsExtManager::GetCardsRandom(int cardCount) const {
    std::vector<const GoblinsTindelInfo*> pool;
    if (GoblinsManager* field = GoblinsManager::HeldInstance())
        for (int id : field->GetOccupiedBuildingTindelIds())
            if (const GoblinsTindelInfo* info = GetTindelInfoById(id)) pool.push_back(info);
    std::vector<int> taken;
    if (pool.empty()) return taken;
    const int total = CardPoolTotal(pool);
    for (int i = 0; i < cardCount; ++i) {
        // Cards are drawn with replacement from an unchanged pool, so an id can come up
        // repeatedly; a pool of one card yields it on every draw.
        const int id = PickCard(pool, engine::Random::Range(0, total));
        if (id >= 0) taken.push_back(id);
    }
    return taken;
}
