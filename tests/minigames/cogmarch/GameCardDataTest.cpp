// The Cogmarch card record: sorted adds, levelling at the fixed price, battle slots unlocked by
// videos and the equip slots.
#include <gtest/gtest.h>

#include <vector>

#include "CogmarchFixture.h"
#include "engine/base/Debug.h"
#include "minigames/cogmarch/GameCardData.h"

namespace cogmarch_game_card_data_test {

using Record = MiniGame::Cogmarch::GameCardData;

class GameCardData : public cogmarchtest::CogmarchTest {
protected:
    Record cards;
};

// Ids are added out of order and one of them twice, so a plain append would fail both the order
// and the size checks.
TEST_F(GameCardData, AddsKeepTheListsSortedAndCountCopies) {
    for (int id : {5, 3, 5}) cards.AddCard(id);
    const auto& list = cards.GetCardList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].id, 3);
    EXPECT_EQ(list[0].has, 1);
    EXPECT_EQ(list[0].level, 1);
    // The second 5 finds the row of the first and raises has and hasSum to 2, so three adds leave
    // two rows.
    EXPECT_EQ(list[1].id, 5);
    EXPECT_EQ(list[1].has, 2);
    EXPECT_EQ(list[1].hasSum, 2);
    EXPECT_TRUE(engine::Debug::CaptureContains("SaveData"));

    for (int id : {9, 2, 9}) cards.AddSkill(id);
    ASSERT_EQ(cards.GetSkillList().size(), 2u);
    EXPECT_EQ(cards.GetSkillList()[0].id, 2);
    EXPECT_EQ(cards.GetSkill(9)->hasSum, 2);
    // An id that was never added gives an empty result, so a caller has to test it before reading
    // through it.
    EXPECT_FALSE(cards.GetSkill(4));
    EXPECT_FALSE(cards.UpSkill(9));
    EXPECT_FALSE(cards.CanGetSkill());
    EXPECT_TRUE(cards.CanGetCard());
}

TEST_F(GameCardData, LevellingSpendsThePriceOnlyWhenItIsHeld) {
    EXPECT_FALSE(cards.UpCard(7)) << "not held";
    cards.AddCard(7);
    // One copy is the price of the first step: AddCard leaves has at 1, and UpCard takes it to 0
    // while level goes from 1 to 2. hasSum stays at 1 because it counts copies received, not
    // copies held.
    EXPECT_TRUE(cards.UpCard(7)) << "has equal to the price";
    EXPECT_EQ(cards.GetCard(7)->has, 0);
    EXPECT_EQ(cards.GetCard(7)->level, 2);
    EXPECT_EQ(cards.GetCard(7)->hasSum, 1);
    EXPECT_FALSE(cards.UpCard(7));
    EXPECT_EQ(cards.GetCard(7)->level, 2);

    EXPECT_TRUE(cards.AddCardLevelEx(3));
    // The extra amount is a counter of its own: adding 3 to it leaves GetCardLevel at 1.
    EXPECT_EQ(cards.GetCardLevelEx(), 3);
    EXPECT_EQ(cards.GetCardLevel(), 1);
}

TEST_F(GameCardData, SlotsUnlockAfterEnoughVideos) {
    EXPECT_FALSE(cards.AddBattleVideoNum(2, 3));
    EXPECT_FALSE(cards.GetBattleSlot(2)->isUnlocked);
    EXPECT_FALSE(cards.AddBattleVideoNum(2, 3));
    // The slot keeps the running count and the caller passes the target with each call. Counts 1
    // and 2 answer false, and the third video reaches 3 and unlocks.
    EXPECT_TRUE(cards.AddBattleVideoNum(2, 3));
    EXPECT_TRUE(cards.GetBattleSlot(2)->isUnlocked);
    EXPECT_EQ(cards.GetBattleSlot(2)->videoNum, 3);

    EXPECT_TRUE(cards.AddBattleVideoNum(4, 1)) << "one video is enough";
    EXPECT_TRUE(cards.GetBattleSlot(4)->isUnlocked);
    EXPECT_EQ(cards.GetUnlockBattleNum(), 2);
}

TEST_F(GameCardData, BattleSlotsHoldCardsInSlotOrder) {
    // 0 stands for no free slot, so it cannot also serve as the id of a slot.
    EXPECT_EQ(cards.GetEmptyBattleId(), 0) << "no slots";
    cards.UnlockBattle(3);
    cards.UnlockBattle(1);
    cards.AddBattleVideoNum(5, 2);  // locked, so never the empty one
    // Slots are searched in the order they were unlocked, so 3 comes before 1. Slot 5 has one
    // video of two and is passed over.
    EXPECT_EQ(cards.GetEmptyBattleId(), 3);
    cards.GoBattle(3, 30);
    cards.GoBattle(9, 90);  // no such slot
    EXPECT_EQ(cards.GetEmptyBattleId(), 1);
    cards.GoBattle(1, 10);
    EXPECT_EQ(cards.GetEmptyBattleId(), 0) << "every unlocked slot is full";
    EXPECT_EQ(cards.GetBattleCards(), (std::vector<int>{30, 10}));
    EXPECT_TRUE(cards.IsInBattle(10));
    EXPECT_FALSE(cards.IsInBattle(90));

    // A card can leave by its own id, as here, or by the id of its slot, as with slot 1 below.
    cards.UnloadBattleByCardId(30);
    EXPECT_EQ(cards.GetEmptyBattleId(), 3);
    cards.UnloadBattle(1);
    EXPECT_EQ(cards.GetBattleCards(), std::vector<int>{});
}

TEST_F(GameCardData, AFreshRecordHasFourEquipSlots) {
    for (int slot = 0; slot < 4; ++slot) cards.SetEquipSkill(10 + slot, slot);
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(cards.GetEquipSkill(slot), 10 + slot);
    // Reading past the last slot gives 0, the same answer as an empty slot.
    EXPECT_EQ(cards.GetEquipSkill(4), 0);
    cards.SetEquipSkill(99, 4);
    EXPECT_FALSE(cards.HasEquipSkill(99)) << "no fifth slot";
    EXPECT_TRUE(cards.HasEquipSkill(12));
    EXPECT_TRUE(cards.RemoveEquipSkill(12));
    EXPECT_EQ(cards.GetEquipSkill(2), 0);
    EXPECT_FALSE(cards.RemoveEquipSkill(12));

    cards.AddCard(1);
    cards.CleanData();
    EXPECT_TRUE(cards.GetCardList().empty());
    EXPECT_EQ(cards.data->equipSkill, (std::vector<int>{0, 0, 0, 0}));
}

}  // namespace cogmarch_game_card_data_test
