/*
 * Checks the Cogmarch event names against the shared event bus, and the starting values of the
 * bullet record. Handlers run inside DispatchEvent, so the tests register first, dispatch, and
 * read the result at once. Two classes hold event names, and where both have the same one it must
 * reach the same handlers. The bus is emptied around every test because the handlers capture test
 * locals by reference.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/CoreErrors.h"
#include "core/EventManager.h"
#include "minigames/cogmarch/CogmarchEvents.h"
#include "minigames/cogmarch/battle/BulletData.h"

namespace cogmarch_event_test {

using MiniGame::Cogmarch::CogmarchEventName;
using MiniGame::Cogmarch::CogmarchGameStage;

// Builds on the plain gtest class, as the bus needs no running engine here. The suite name hides
// the game's own CogmarchEvent, which is why the tests bring that in as Board.
class CogmarchEvent : public ::testing::Test {
protected:
    void SetUp() override { Fennick::EventManager::ResetForTests(); }
    // The captured locals are already destroyed at this point, so the handlers must go before
    // anything else dispatches.
    void TearDown() override { Fennick::EventManager::ResetForTests(); }
    Fennick::EventManager* bus() { return Fennick::EventManager::Instance(); }
};

TEST_F(CogmarchEvent, GameStateToggleIsOneEventWhicheverClassNamesIt) {
    using Board = MiniGame::Cogmarch::CogmarchEvent;
    std::vector<CogmarchGameStage> seen;
    // Registered through one class and then dispatched through both. Seeing both stages, in order,
    // proves that the bus treats the two constants as one event.
    bus()->RegisterEvent(Board::GameStateToggle, [&](CogmarchGameStage s) { seen.push_back(s); });
    bus()->DispatchEvent(CogmarchEventName::GameStateToggle, CogmarchGameStage::Suspend);
    bus()->DispatchEvent(Board::GameStateToggle, CogmarchGameStage::Start);
    EXPECT_EQ(seen, (std::vector<CogmarchGameStage>{CogmarchGameStage::Suspend, CogmarchGameStage::Start}));
    EXPECT_EQ(CogmarchEventName::UseSkill, Board::UseSkill);
    EXPECT_EQ(std::string(CogmarchEventName::SendSoldierOut), Board::SendSoldierOut);
}

TEST_F(CogmarchEvent, ArgumentTypesAreCheckedByTheBus) {
    using Board = MiniGame::Cogmarch::CogmarchEvent;
    int sold = 0;
    bus()->RegisterEvent(Board::SellGear, [&](int price) { sold += price; });
    bus()->DispatchEvent(Board::SellGear, 12);
    EXPECT_EQ(sold, 12);
    // The handler takes an int, and the bus does not convert: 1.5f throws instead of arriving as
    // 1.
    EXPECT_THROW(bus()->DispatchEvent(Board::SellGear, 1.5f), EventHandlerMismatchError);
    // The handler body is empty because only its parameter type matters. A plain 1 is refused
    // where the enum is expected.
    bus()->RegisterEvent(Board::GameStateChange, [](CogmarchGameStage) {});
    EXPECT_THROW(bus()->DispatchEvent(Board::GameStateChange, 1), EventHandlerMismatchError);
}

TEST_F(CogmarchEvent, NamesAreDistinctWithinEachClass) {
    using Board = MiniGame::Cogmarch::CogmarchEvent;
    // A set of strings compares text and drops duplicates, so its size equals the number of
    // entries only if all differ. changeSpeed and ChangeSpeed are separate events and need
    // different text. The two classes get separate sets because they share some names on purpose.
    const std::set<std::string> scene{CogmarchEventName::GameStart,
                                      CogmarchEventName::GameEnd,
                                      CogmarchEventName::DungeonsStart,
                                      CogmarchEventName::DungeonsEnd,
                                      CogmarchEventName::DailyDungeonsStart,
                                      CogmarchEventName::DailyDungeonsEnd,
                                      CogmarchEventName::BossStart,
                                      CogmarchEventName::BossEnd,
                                      CogmarchEventName::UpLevelView,
                                      CogmarchEventName::UpOtherView,
                                      CogmarchEventName::pausedGame,
                                      CogmarchEventName::Guide,
                                      CogmarchEventName::CleanData,
                                      CogmarchEventName::changeSpeed,
                                      CogmarchEventName::UpAge,
                                      CogmarchEventName::TaskFinish,
                                      CogmarchEventName::SendSoldierOut,
                                      CogmarchEventName::ChangeSpeed,
                                      CogmarchEventName::RefreshGold,
                                      CogmarchEventName::RefreshDiamond,
                                      CogmarchEventName::GameStateToggle,
                                      CogmarchEventName::UseSkill,
                                      CogmarchEventName::ShowPause};
    // Goes up by one with each name added to the list above; a smaller size means two constants
    // have the same text.
    EXPECT_EQ(scene.size(), 23u);
    const std::set<std::string> board{Board::UpdateGearMuscle,  Board::UpdateExp,
                                      Board::CheckGearFull,     Board::CogmarchGameStageStart,
                                      Board::ShowSellInfo,      Board::PointerRotationFinished,
                                      Board::SendSoldierOut,    Board::UseSkill,
                                      Board::UpdateStrongValue, Board::AddGear,
                                      Board::GameStateChange,   Board::GameStateToggle,
                                      Board::AddVideoGear,      Board::SellGear};
    EXPECT_EQ(board.size(), 14u);
}

TEST_F(CogmarchEvent, CampsOfTheBulletRecordStartAtNone) {
    MiniGame::Cogmarch::BulletData bullet;
    EXPECT_EQ(bullet.campType, MiniGame::Cogmarch::CogmarchCampType::None);
    // Pins the number behind the enumerator, so putting a new camp in front of it fails here.
    EXPECT_EQ(static_cast<int>(MiniGame::Cogmarch::CogmarchCampType::Enemy), 2);
    EXPECT_FALSE(bullet.target);
}

}  // namespace cogmarch_event_test
