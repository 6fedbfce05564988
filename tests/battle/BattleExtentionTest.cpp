/*
 * Pins down what the battle code derives from a unit type: its markers, its group and, for scenes,
 * the display text. The first two tests walk a table of types and name the current row with
 * SCOPED_TRACE, so a failure tells which type broke. A new or renamed type may need a row here,
 * since the group is read from the name.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/BattleExtention.h"
#include "battle/BattleHelper.h"
#include "battle/BattleSceneType.h"
#include "core/EnumExtension.h"

namespace battle_extention_test {

// One type with the answer expected from each marker query. isHeroOrBoss has no column, as it must
// equal hero || boss.
struct MarkerCase {
    SoldierType type;
    bool hero, boss, worldBoss, hpBar, countable;
};

TEST(BattleExtention, MarkersOfTheUnitTypes) {
    // The markers are independent of each other. Z1_1 is a boss that is countable, BossBomb a boss
    // that is not, and a world boss does not count as a boss, so isHeroOrBoss is false for it.
    const MarkerCase cases[] = {
        // type                        hero   boss   world  hpBar  countable
        {SoldierType::_VizoreRod, true, false, false, true, false},
        {SoldierType::_VizoreRod_Sea, true, false, false, true, false},  // read back without "_Sea"
        {SoldierType::WorldBoss1, false, false, true, false, false},
        {SoldierType::WorldBoss2, false, false, true, false, false},
        {SoldierType::G71_f, false, false, false, false, false},
        {SoldierType::Z6_b, false, false, false, false, false},
        {SoldierType::C11, false, false, false, true, true},
        {SoldierType::G82, false, false, false, true, true},
        {SoldierType::BossBomb, false, true, false, true, false},
        {SoldierType::RobotBomb, false, true, false, true, false},
        {SoldierType::Z1_1, false, true, false, true, true},
        {SoldierType::Z6_1, false, true, false, true, true},
        {SoldierType::StoneMan, false, false, false, true, false},
        {SoldierType::Varkel2, false, false, false, true, false},
        {SoldierType::Invalid, false, false, false, true, false},
        {SoldierType::MaxCount, false, false, false, true, false},
    };
    for (const MarkerCase& c : cases) {
        SCOPED_TRACE(EnumExtension::GetName(c.type));
        EXPECT_EQ(BattleExtention::isHero(c.type), c.hero);
        EXPECT_EQ(BattleExtention::isBoss(c.type), c.boss);
        EXPECT_EQ(BattleExtention::isHeroOrBoss(c.type), c.hero || c.boss);
        EXPECT_EQ(BattleExtention::isWorldBoss(c.type), c.worldBoss);
        EXPECT_EQ(BattleExtention::HaveHpBar(c.type), c.hpBar);
        EXPECT_EQ(BattleExtention::isCountable(c.type), c.countable);
    }
    // A value outside the enumeration carries nothing.
    EXPECT_FALSE(BattleExtention::isCountable(static_cast<SoldierType>(500)));
}

// In these cases the letter and the digit right after it decide: D42 is Machine like B4, whatever
// its last digit, and the suffix of G71_f changes nothing. The letter matters too, as Z1_1 has no
// group although C11 and A1 are Near.
TEST(BattleHelper, GroupTypeFromTheName) {
    const std::pair<SoldierType, SoldierGroupType> cases[] = {
        {SoldierType::A1, SoldierGroupType::Near},         {SoldierType::B4, SoldierGroupType::Machine},
        {SoldierType::C11, SoldierGroupType::Near},        {SoldierType::D42, SoldierGroupType::Machine},
        {SoldierType::G71_f, SoldierGroupType::Mount},     {SoldierType::G62, SoldierGroupType::Remote},
        {SoldierType::G51, SoldierGroupType::Near},        {SoldierType::Z1_1, SoldierGroupType::None},
        {SoldierType::WorldBoss2, SoldierGroupType::None}, {SoldierType::StoneMan, SoldierGroupType::None},
        {SoldierType::RobotBomb, SoldierGroupType::None},  {SoldierType::Varkel, SoldierGroupType::None},
        {SoldierType::_VizoreRod, SoldierGroupType::None}, {SoldierType::BossBomb, SoldierGroupType::None},
        {SoldierType::Invalid, SoldierGroupType::None},    {SoldierType::MaxCount, SoldierGroupType::None},
    };
    for (const auto& [type, group] : cases) {
        std::string name = EnumExtension::GetName(type);
        SCOPED_TRACE(name);
        EXPECT_EQ(BattleHelper::SoldierType2GroupType(type), group);
        // The overloads for the enum value and for its name must agree.
        EXPECT_EQ(BattleHelper::SoldierType2GroupType(name), group);
    }
    // Names that fit no group give None instead of failing. The empty and one-character ones have
    // no digit to read, and "a1" shows that case matters, since A1 is Near.
    for (const char* odd : {"", "A", "N9", "O1", "a1", "C0"})
        EXPECT_EQ(BattleHelper::SoldierType2GroupType(odd), SoldierGroupType::None) << odd;
}

// The texts are compared exactly, so rewording one means changing it here as well.
TEST(BattleSceneType, DescriptionsAreTheDisplayTexts) {
    EXPECT_EQ(EnumExtension::ToDescription(BattleSceneType::PLAIN), "平坦");
    EXPECT_EQ(EnumExtension::ToDescription(BattleSceneType::NARROW), "狭窄路口");
    EXPECT_EQ(EnumExtension::ToDescription(BattleSceneType::FOREST), "森林");
    EXPECT_EQ(EnumExtension::ToDescription(BattleSceneType::RIVER), "河流");
}

}  // namespace battle_extention_test
