// The card manager: the rarity pools, giant grants with their groups, clue and side effects, the
// draw countdown, and the effect rebuild with its containers and worked multipliers.
#include <gtest/gtest.h>

#include "CardsFixture.h"
#include "cards/CardEffectHelper.h"
#include "data/PlayerData.h"
#include "engine/base/Debug.h"
#include "engine/core/Time.h"
#include "hub/ClueData.h"
#include "hub/ClueManager.h"
#include "warmap/WarData.h"

namespace card_manager_test {

using cardstest::Card;
using cardstest::Skill;

// This effect is kept as one number per industry and read with GetIndustryAddition, not from the
// effect lists.
constexpr EffectType kOutput = EffectType::x项目产出增加y倍;

class CardManager : public cardstest::CardsTest {
protected:
    ::CardManager& manager() { return *::CardManager::Instance(); }
    // Writes ownership straight into the card data. No group is completed, no side effect runs and
    // no effect is rebuilt, so tests that need the effects call CalcAllAddition afterwards.
    void Own(const std::string& id, int star = 1) { cards().giantStar.insert_or_assign(id, star); }
    // The default skill makes a group visible: once it counts, one entry of that type appears in
    // the effect list.
    static CardGroup Group(const std::string& id, std::vector<std::string> members,
                           std::vector<CardSkill> skills = {Skill(EffectType::总兵种上限增加x)}) {
        CardGroup group;
        group.groupId = id;
        group.giantGroupId = std::move(members);
        group.Skills = std::move(skills);
        return group;
    }
};

// The maximum level picks the pool: 3 for R, 4 for SR, 5 for SSR and 6 for SSSR. The row with 7
// belongs to none of them, and the SR row with weight 0 is left out while the other one stays.
TEST_F(CardManager, PoolsHoldTheDrawableGiantsByMaxLevelInTableOrder) {
    std::vector<GodCard> rows;
    for (auto [id, maxLevel, weight] : std::vector<std::tuple<std::string, int, int>>{
             {"a", 3, 1}, {"b", 5, 2}, {"c", 4, 0}, {"d", 6, 1}, {"e", 3, 1}, {"f", 7, 1}, {"g", 4, 3}}) {
        rows.push_back(Card(id, maxLevel, {}));
        rows.back().weight = weight;
    }
    tables->GiantCards = rows;
    Use();
    EXPECT_EQ(manager().giantR, (std::vector<std::string>{"a", "e"}));
    EXPECT_EQ(manager().giantSR, (std::vector<std::string>{"g"})) << "weight 0 is never drawn";
    EXPECT_EQ(manager().giantSSR, (std::vector<std::string>{"b"}));
    EXPECT_EQ(manager().giantSSSR, (std::vector<std::string>{"d"}));
}

// Worked for industry 3: the giants add up to 2 + 3 = 5, and the SR minister in its slot makes
// that 7.5. A miracle of 1 is added after the slot rate, giving 8.5, and the god card then doubles
// the whole to 17.
TEST_F(CardManager, IndustryMultiplierAddsGiantsThenMultipliesBySlotsThenAddsMiraclesTimesGodCards) {
    tables->GiantCards = {Card("g1", 3, {Skill(kOutput, {3}, {2})}),
                          Card("g2", 3, {Skill(kOutput, {3}, {3})}),
                          Card("s", 4, {Skill(EffectType::总兵种上限增加x)}),
                          Card("r", 3, {Skill(EffectType::总兵种上限增加x)})};
    tables->GodCards = {Card("god", 3, {Skill(kOutput, {3}, {2})}, 1, 0, true)};
    // The rate is found by the minister's rarity and star: the SR giant brings 1.5, the R giant 1.
    cardConfig->rateConfig = {{CardRarity::SR, 1, 1.5f}, {CardRarity::R, 1, 1.0f}};
    Use();
    for (const char* id : {"g1", "g2", "s", "r"}) Own(id);
    cards().slotDict.insert_or_assign("3", "s");
    cards().slotDict.insert_or_assign("4", "r");  // a rate of exactly 1
    // Own and the slot writes change the stored data only; the multipliers follow with this
    // rebuild.
    manager().CalcAllAddition();
    EXPECT_DOUBLE_EQ(manager().GetIndustryAddition(3), 7.5);
    EXPECT_FALSE(manager().industryAddition.contains(4)) << "a rate of 1 makes no entry";
    EXPECT_EQ(manager().GetIndustryAddition(4), 1);
    EXPECT_EQ(CardEffectManager::Instance()->getCardAddition(3), 7.5);

    const std::vector<CardSkill> miracle = {Skill(kOutput, {3}, {1})};
    // Adds one more source on top of the finished rebuild; the id 1001 marks it as a miracle and
    // not a giant or group.
    manager().CalculateAddition(miracle, "", false, "null", 1001);
    EXPECT_DOUBLE_EQ(manager().GetIndustryAddition(3), 8.5);

    cards().SuperCardDict.insert_or_assign("god", SCard_New("god", 1));
    manager().CalcAllAddition();
    // The rebuild above started from nothing and dropped the miracle, so it is added again.
    // Without this line the result would be 7.5 * 2 = 15.
    manager().CalculateAddition(miracle, "", false, "null", 1001);
    EXPECT_DOUBLE_EQ(manager().GetIndustryAddition(3), 17);
    EXPECT_TRUE(manager().GetAdditionList(kOutput).empty()) << "type 0 is never listed";
}

// A composite skill never appears under its own type. It is split into a health entry with the
// first coefficient and an attack entry with the second, both with the same targets and giant.
// Level limits and ignored terrain go into containers of their own, not into these lists.
TEST_F(CardManager, CompositeTypesExpandAndDedicatedTypesRoute) {
    const EffectType both = EffectType::x兵种血量增加百分之y攻击增加百分之z;
    tables->GiantCards = {
        Card(
            "a", 5,
            {Skill(both, {2}, {0.1, 0.2}),
             Skill(EffectType::海军x兵种血量增加百分之y攻击增加百分之z, {1}, {0.3}),
             Skill(EffectType::x项目等级上限增加y级, {4}, {20.9}), Skill(EffectType::x兵种无视y地形效果, {1}),
             Skill(EffectType::x兵种等级上限增加y级, {2, 2}, {3})}),
    };
    // The god card's 2 levels are held apart from the giants' 20: industryLevelLimit shows 20, and
    // the query adds both to 22.
    tables->GodCards = {Card("god", 3, {Skill(EffectType::x项目等级上限增加y级, {4}, {2})}, 1, 0, true)};
    Use();
    Own("a", 5);  // one skill per star, all in force at the top star
    cards().SuperCardDict.insert_or_assign("god", SCard_New("god", 1));
    manager().CalcAllAddition();
    const auto health = manager().GetAdditionList(EffectType::x兵种血量增加百分之y);
    const auto attack = manager().GetAdditionList(EffectType::x兵种攻击增加百分之y);
    ASSERT_EQ(health.size(), 1u);
    ASSERT_EQ(attack.size(), 1u);
    EXPECT_EQ(health[0].fixedCoe, std::vector<int>{2});
    EXPECT_EQ(health[0].coe, std::vector<double>{0.1});
    EXPECT_EQ(attack[0].coe, std::vector<double>{0.2});
    EXPECT_EQ(health[0].giantId, "a");
    EXPECT_EQ(health[0].groupId, "null");
    EXPECT_TRUE(manager().GetAdditionList(both).empty());
    // A navy skill with one coefficient is skipped with an error, the rest still builds.
    EXPECT_TRUE(manager().GetAdditionList(EffectType::海军x兵种血量增加百分之y).empty());
    EXPECT_TRUE(engine::Debug::CaptureContains("技能参数不足两个", engine::LogType::Error));
    EXPECT_EQ(manager().industryLevelLimit.at(4), 20) << "20.9 truncates";
    EXPECT_EQ(CardEffectManager::Instance()->GetIndustryLevelLimit(4), 22) << "plus the god card's";
    // Each naming of target 2 adds the 3 levels, so 3 + 3 = 6.
    EXPECT_EQ(CardEffectManager::Instance()->GetSoldierLevelLimit(2), 6)
        << "a target named twice counts twice";
    EXPECT_TRUE(manager().IgnoreTerrain(false, SoldierGroupType::Near));
    EXPECT_FALSE(manager().IgnoreTerrain(true, SoldierGroupType::Near))
        << "Near stands only in the army list";
    // The helper starts from a soldier type and reaches the same rule: target 1 covers G11 but not
    // G21.
    EXPECT_TRUE(CardEffectHelper::IgnoreTerrain(SoldierType::G11));
    EXPECT_FALSE(CardEffectHelper::IgnoreTerrain(SoldierType::G21));
}

// The two containers are filled by hand, without a rebuild, so the order seen is that of the
// getter: plain entries first, god card entries after them. Clearing the returned vector leaves
// the manager's lists whole, and a type without a key gives an empty list.
TEST_F(CardManager, AdditionListIsPlainThenSuperAndACopy) {
    AdditionData plain{{}, {0.1}};
    AdditionData god{{}, {0.2}};
    god.isGod = true;
    manager().addition["20"] = {plain};
    manager().addition_super["20"] = {god};
    std::vector<AdditionData> list = manager().GetAdditionList(EffectType::免广告几率提高百分之x);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_FALSE(list[0].isGod);
    EXPECT_TRUE(list[1].isGod);
    list.clear();
    EXPECT_EQ(manager().GetAdditionList(20).size(), 2u);
    EXPECT_TRUE(manager().GetAdditionList(5).empty());
}

TEST_F(CardManager, NewGiantCompletesGroupsInTableOrderLockedAndCountsOnceUnlocked) {
    tables->GiantCards = {Card("a", 3, {}), Card("b", 3, {})};
    // Gaining b completes G2 and G1. G3 also contains a but still lacks x. The ids are out of
    // alphabetical order so that table order can be told from sorted order.
    tables->CardGroups = {Group("G2", {"a", "b"}), Group("G1", {"b"}), Group("G3", {"a", "x"})};
    Use();
    Own("a");
    // The last argument asks for a rebuild after the grant, so the empty list below is due to the
    // locks and not to stale effects.
    manager().GainNewCard("b", "test", true);
    EXPECT_EQ(cards().group, (std::vector<std::string>{"G2", "G1"}));
    EXPECT_EQ(cards().lockedGroup, (std::vector<std::string>{"G2", "G1"}));
    EXPECT_TRUE(cards().unlockNewGiant);
    EXPECT_TRUE(manager().GetAdditionList(EffectType::总兵种上限增加x).empty())
        << "locked groups do not count";
    // Unlocking is followed by a rebuild before the effect is read. G2 remains locked, which
    // leaves one entry.
    cards().UnlockGroup("G1");
    manager().CalcAllAddition();
    const auto pop = manager().GetAdditionList(EffectType::总兵种上限增加x);
    ASSERT_EQ(pop.size(), 1u);
    EXPECT_EQ(pop[0].groupId, "G1");
    // A group's entry carries the group id and an empty giant id; a giant's entry carries its own
    // id and the text null as group.
    EXPECT_EQ(pop[0].giantId, "");
}

// A second grant of an owned giant keeps its star at 2 instead of resetting it, and an id missing
// from the table is not stored. Neither marks the data as changed.
TEST_F(CardManager, OwnedOrUnknownGiantsChangeNothing) {
    tables->GiantCards = {Card("a", 3, {})};
    Use();
    Own("a", 2);
    // Cleared after the setup, so a mark found at the end can only come from the two grants.
    cards().ResetDirty();
    manager().GainNewCard("a", "test", true);
    manager().GainNewCard("nope", "test", true);
    EXPECT_EQ(cards().giantStar.size(), 1u);
    EXPECT_EQ(cards().giantStar["a"], 2);
    EXPECT_FALSE(cards().unlockNewGiant);
    EXPECT_FALSE(cards().IsDitty());
}

TEST_F(CardManager, SideEffectsOfTheAdAndCarrotGiantsAndTheTenthGiantClue) {
    std::vector<GodCard> rows;
    for (int i = 1; i <= 10; ++i) rows.push_back(Card(std::to_string(i + 40), 3, {}));
    rows.push_back(Card("12", 3, {}));
    tables->GiantCards = rows;
    Use();
    // The grants below write into the war and clue data, so both must exist before the first one.
    root->WarData = std::make_shared<::WarData>();
    root->ClueData = std::make_shared<::ClueData>();
    ClueManager::Instance()->InitClueState();  // as the main screen's view adds the goals
    manager().GainNewCard("12", "test", false);
    EXPECT_TRUE(root->PlayerData->isAdFree) << "also without a rebuild";
    manager().GainNewCard("46", "test", false);
    EXPECT_EQ(root->WarData->diamondCarrot_state.size(), 3u) << "the first plot comes with its two seeds";
    manager().GainNewCard("46", "test", false);
    EXPECT_EQ(root->WarData->diamondCarrot_state.size(), 3u) << "once, with ownership";
    // 12 and 46 are already owned and this loop meets 46 again, so it adds seven giants and stops
    // at nine, one short of the clue.
    for (int i = 41; i <= 48; ++i) manager().GainNewCard(std::to_string(i), "test", false);
    ASSERT_EQ(cards().giantStar.size(), 9u);
    EXPECT_FALSE(ClueManager::Instance()->IsReached(ClueType::OwnTenGiant));
    manager().GainNewCard("49", "test", false);
    EXPECT_TRUE(ClueManager::Instance()->IsReached(ClueType::OwnTenGiant));
}

TEST_F(CardManager, ActivityCountdownStopsAtZero) {
    // Called for its effect alone: the manager has to exist before frames can count its timer
    // down.
    manager();
    // The frame below lasts 0.7 seconds; a lower cap on the frame time could shorten it and leave
    // the countdown above zero.
    engine::Time::maximumDeltaTime(1);
    ::CardManager::activityCutdown = 0.5;
    // 0.5 less 0.7 would be -0.2; the countdown is held at 0.
    Frames(1, 0.7);
    EXPECT_EQ(::CardManager::activityCutdown, 0);
}

}  // namespace card_manager_test
