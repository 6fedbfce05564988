#include "minigames/cogmarch/GameCardData.h"

#include <algorithm>

#include "core/LogMgr.h"
#include "minigames/cogmarch/CogmarchEvents.h"
#include "minigames/cogmarch/DataMgr.h"

namespace MiniGame::Cogmarch {

namespace {

// Adds one copy of id to a list kept sorted by id.
template <class Info>
void GameCardDataAddTo(std::vector<Info>& list, int id) {
    auto it = std::find_if(list.begin(), list.end(), [&](const Info& i) { return i.id == id; });
    if (it != list.end()) {
        ++it->has;
        ++it->hasSum;
        return;
    }
    Info info;
    info.id = id;
    info.has = 1;
    info.level = 1;
    info.hasSum = 1;
    list.push_back(info);
    std::stable_sort(list.begin(), list.end(), [](const Info& a, const Info& b) { return a.id < b.id; });
}

template <class Info>
Info* GameCardDataFind(std::vector<Info>& list, int id) {
    auto it = std::find_if(list.begin(), list.end(), [&](const Info& i) { return i.id == id; });
    return it == list.end() ? nullptr : &*it;
}

}  // namespace

GameCardData::InternalData::InternalData() : equipSkill(CogmarchParameter::SkillMaxNum, 0) {}

void GameCardData::InitData() {
    if (!data) data = std::make_shared<InternalData>();
    if (data->equipSkill.size() < static_cast<size_t>(CogmarchParameter::SkillMaxNum))
        data->equipSkill.resize(CogmarchParameter::SkillMaxNum, 0);
    SaveData();
}

void GameCardData::CleanData() {
    data = std::make_shared<InternalData>();
    SaveData();
}

void GameCardData::SaveData() const {
    Fennick::LogMgr::LogNormal("SaveData");
}

GameCardData::BattleSlot* GameCardData::GetBattleSlot(int slotId) {
    return GameCardDataFind(data->battle, slotId);
}

bool GameCardData::IsInBattle(int cardId) const {
    return std::any_of(data->battle.begin(), data->battle.end(),
                       [&](const BattleSlot& s) { return s.cardId == cardId; });
}

void GameCardData::GoBattle(int slotId, int cardId) {
    if (BattleSlot* slot = GetBattleSlot(slotId)) {
        slot->cardId = cardId;
        SaveData();
    }
}

std::vector<int> GameCardData::GetBattleCards() const {
    std::vector<int> out;
    for (const BattleSlot& s : data->battle)
        if (s.cardId != 0) out.push_back(s.cardId);
    return out;
}

void GameCardData::UnloadBattle(int slotId) {
    if (BattleSlot* slot = GetBattleSlot(slotId)) slot->cardId = 0;
}

void GameCardData::UnloadBattleByCardId(int cardId) {
    for (BattleSlot& s : data->battle) {
        if (s.cardId != cardId) continue;
        s.cardId = 0;
        SaveData();
        return;
    }
}

void GameCardData::UnlockBattle(int slotId) {
    if (BattleSlot* slot = GetBattleSlot(slotId))
        slot->isUnlocked = true;
    else
        data->battle.push_back(BattleSlot{slotId, 0, true, 0});
    SaveData();
}

bool GameCardData::AddBattleVideoNum(int slotId, int needed) {
    BattleSlot* slot = GetBattleSlot(slotId);
    if (slot) {
        ++slot->videoNum;
    } else {
        data->battle.push_back(BattleSlot{slotId, 0, false, 1});
        slot = &data->battle.back();
    }
    if (slot->videoNum < needed) {
        SaveData();
        return false;
    }
    UnlockBattle(slotId);
    return true;
}

int GameCardData::GetUnlockBattleNum() const {
    return static_cast<int>(std::count_if(data->battle.begin(), data->battle.end(),
                                          [](const BattleSlot& s) { return s.isUnlocked; }));
}

int GameCardData::GetEmptyBattleId() const {
    for (const BattleSlot& s : data->battle)
        if (s.isUnlocked && s.cardId == 0) return s.id;
    return 0;
}

GameCardData::CardInfo* GameCardData::GetCard(int id) {
    return GameCardDataFind(data->cardList, id);
}

void GameCardData::AddCard(int id) {
    GameCardDataAddTo(data->cardList, id);
    SaveData();
}

bool GameCardData::UpCard(int id) {
    CardInfo* card = GetCard(id);
    if (!card) return false;
    DataMgr* tables = DataMgr::Instance();
    const int consume = tables->GetCardConsumption(card->id, card->level);
    const int price = tables->GetCardLevelUpPrice(card->id, consume);
    if (card->has < price) return false;
    card->has -= price;
    ++card->level;
    SaveData();
    return true;
}

bool GameCardData::CanGetCard() const {
    (void)DataMgr::Instance()->GetCardsCfgList();
    return true;
}

bool GameCardData::AddCardLevelEx(int amount) {
    data->cardLevelEx += amount;
    (void)DataMgr::Instance()->GetSummonLevel(data->cardLevel);
    SaveData();
    return true;
}

GameCardData::SkillInfo* GameCardData::GetSkill(int id) {
    return GameCardDataFind(data->skillList, id);
}

void GameCardData::AddSkill(int id) {
    GameCardDataAddTo(data->skillList, id);
    SaveData();
}

bool GameCardData::UpSkill(int id) {
    (void)GetSkill(id);
    return false;
}

bool GameCardData::CanGetSkill() const {
    DataMgr* tables = DataMgr::Instance();
    (void)tables->GetSkillMaxConsumption(data->cardLevel);
    (void)tables->GetSkillCfgList();
    return false;
}

int GameCardData::GetEquipSkill(int slot) const {
    if (slot < 0 || static_cast<size_t>(slot) >= data->equipSkill.size()) return 0;
    return data->equipSkill[static_cast<size_t>(slot)];
}

void GameCardData::SetEquipSkill(int skillId, int slot) {
    if (slot < 0 || static_cast<size_t>(slot) >= data->equipSkill.size()) {
        Fennick::LogMgr::LogError("SetEquipSkill: no equip slot " + std::to_string(slot));
        return;
    }
    data->equipSkill[static_cast<size_t>(slot)] = skillId;
    SaveData();
}

bool GameCardData::HasEquipSkill(int skillId) const {
    return std::find(data->equipSkill.begin(), data->equipSkill.end(), skillId) != data->equipSkill.end();
}

bool GameCardData::RemoveEquipSkill(int skillId) {
    auto it = std::find(data->equipSkill.begin(), data->equipSkill.end(), skillId);
    if (it == data->equipSkill.end()) return false;
    *it = 0;
    SaveData();
    return true;
}

}  // namespace MiniGame::Cogmarch
