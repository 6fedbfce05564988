// The Cogmarch player's cards, skills, equipped skills and battle slots. It lives in memory for
// the life of the process: saving only writes a log line.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace MiniGame::Cogmarch {

class GameCardData {
public:
    struct CardInfo {
        int id = 0;
        int has = 0;  ///< copies held now
        int level = 1;
        int hasSum = 0;  ///< copies ever received
    };
    struct SkillInfo {
        int id = 0;
        int has = 0;
        int level = 1;
        int hasSum = 0;
    };
    struct BattleSlot {
        int id = 0;
        int cardId = 0;  ///< 0: empty
        bool isUnlocked = false;
        int videoNum = 0;  ///< rewarded videos watched towards unlocking
    };
    struct InternalData {
        std::vector<CardInfo> cardList;  ///< sorted by id
        int cardLevel = 1;
        int cardLevelEx = 0;
        std::vector<SkillInfo> skillList;  ///< sorted by id
        std::vector<int> equipSkill;       ///< one skill id per equip slot, 0 = empty
        std::vector<BattleSlot> battle;

        InternalData();
    };

    bool ecrypt = false;
    std::string gameKey = "GameCardData";
    bool isNewUser = false;
    // The contents exist from creation: the player data equips skills before anything clears
    // the record.
    std::shared_ptr<InternalData> data = std::make_shared<InternalData>();

    void InitData();
    void CleanData();
    void SaveData() const;
    void GetData() {}

    BattleSlot* GetBattleSlot(int slotId);
    bool IsInBattle(int cardId) const;
    void GoBattle(int slotId, int cardId);
    std::vector<int> GetBattleCards() const;
    void UnloadBattle(int slotId);
    void UnloadBattleByCardId(int cardId);
    void UnlockBattle(int slotId);
    // Counts one video towards the slot; true once enough were watched and the slot unlocked.
    bool AddBattleVideoNum(int slotId, int needed);
    int GetUnlockBattleNum() const;
    int GetEmptyBattleId() const;

    const std::vector<CardInfo>& GetCardList() const { return data->cardList; }
    CardInfo* GetCard(int id);
    void AddCard(int id);
    bool UpCard(int id);
    bool CanGetCard() const;
    int GetCardLevel() const { return data->cardLevel; }
    int GetCardLevelEx() const { return data->cardLevelEx; }
    bool AddCardLevelEx(int amount);

    const std::vector<SkillInfo>& GetSkillList() const { return data->skillList; }
    SkillInfo* GetSkill(int id);
    void AddSkill(int id);
    bool UpSkill(int id);
    bool CanGetSkill() const;
    int GetEquipSkill(int slot) const;  ///< 0 for an empty slot or one that does not exist
    void SetEquipSkill(int skillId, int slot);
    bool HasEquipSkill(int skillId) const;
    bool RemoveEquipSkill(int skillId);
};

}  // namespace MiniGame::Cogmarch
