/*
 * Checks the Chinese texts that describe card effects, from a single skill up to the merged
 * summary of all bonuses. A skill's type picks the template, its targets and coefficients fill the
 * placeholders, and numbers can be marked red. The small formatting helpers are tested separately,
 * so a failure in a full text can be traced to a step. The summary reads the card manager's bonus
 * tables, which its test fills directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/CardManager.h"
#include "cards/CardUtils.h"
#include "cards/CardsFixture.h"
#include "engine/base/Debug.h"

namespace card_texts_test {

using cardstest::Skill;
using E = EffectType;

class CardUtils : public cardstest::CardsTest {};

// The first field is printed when a case fails, so it should name the rule under test. The god
// flag matters for four army targets, where the wording changes from the whole army to all.
struct EffectCase {
    const char* what;
    CardSkill skill;
    bool isGod;
    std::string expected;
};

TEST_F(CardUtils, EffectTextsFillTargetsAndCoefficients) {
    // Scaling goes by the position of a coefficient, not by its size: in {10, 0.05} the 10 stays
    // as seconds and 0.05 becomes 5%. Population is divided before it is shown, 8 / 2 / 4 = 1. A
    // single target may fill two places, as with the minister, and targets that cover a whole
    // group collapse into one line instead of one each.
    const std::vector<EffectCase> cases = {
        {"one line per target, percent x100", Skill(E::x兵种攻击增加百分之y, {1, 3}, {0.15}), false,
         "步兵攻击增加15%\n骑兵攻击增加15%"},
        {"four army targets: the whole army", Skill(E::x兵种攻击增加百分之y, {1, 2, 3, 4}, {0.15}), false,
         "全体陆军攻击增加15%"},
        {"four army targets on a god card: all", Skill(E::x兵种攻击增加百分之y, {1, 2, 3, 4}, {0.15}), true,
         "全体攻击增加15%"},
        {"population halved and quartered", Skill(E::x兵种人数上限增加y, {3, 4}, {8}), false,
         "骑兵人数上限增加1\n炮兵人数上限增加1"},
        {"population of the whole army", Skill(E::x兵种人数上限增加y, {1, 2, 3, 4}, {8}), false,
         "全体陆军人数上限增加1"},
        {"ten industries", Skill(E::x项目产出增加y倍, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1.5}), false,
         "全体项目产出增加1.5倍"},
        {"no target: coefficients from {0}", Skill(E::总兵种上限增加x, {}, {2}), false, "总兵种上限增加2"},
        {"the minister twin names one industry twice",
         Skill(E::作为x大臣时增加y倍x项目每升z级产出乘w倍, {8}, {1.1, 100, 1.1}), false,
         "作为娱乐大臣时增加1.1倍，娱乐项目每升100级产出乘1.1倍"},
        {"terrain by the first coefficient", Skill(E::x兵种无视y地形效果, {1}, {1}), false,
         "步兵无视树林地形效果"},
        {"navy terrain", Skill(E::海军x兵种无视y地形效果, {2}, {2}), false, "中型舰无视海沟地形效果"},
        {"target in {1}, seconds then percent",
         Skill(E::战斗开始前x秒内y兵种攻击增加百分之z, {1, 2, 3, 4}, {10, 0.05}), false,
         "战斗开始前10秒内全体攻击增加5%"},
        {"the whole navy", Skill(E::海军x兵种血量增加百分之y, {1, 2, 3, 4}, {0.02}), false,
         "全体海军血量增加2%"},
        {"map resources", Skill(E::地图上获得的x增加百分之y, {2}, {0.1}), false, "地图上获得的铁块增加10%"},
        {"hero skills by name", Skill(E::英雄解锁x技能, {94}, {1, 2}), true,
         "上阵后英雄解锁技能：雷霆一击,战吼"},
    };
    for (const EffectCase& c : cases)
        EXPECT_EQ(::CardUtils::GetEffectDes({c.skill}, false, c.isGod), c.expected) << c.what;

    // Two skills are two lines; red numbers carry a blank on each side.
    EXPECT_EQ(
        ::CardUtils::GetEffectDes(
            {Skill(E::总兵种上限增加x, {}, {2}), Skill(E::双倍收益时间增加x分钟, {}, {30})}, true, false),
        "总兵种上限增加 <color=red>2</color> \n双倍收益时间增加 <color=red>30</color> 分钟");
}

TEST_F(CardUtils, MissingHeroSkillIsLeftOutAndTheTextStillBuilt) {
    // Skill 9 doesn't exist. Its name is dropped together with the comma, an error is logged, and
    // the skill on the next line is still described.
    const std::string text = ::CardUtils::GetEffectDes(
        {Skill(E::英雄解锁x技能, {94}, {1, 9}), Skill(E::总兵种上限增加x, {}, {2})}, false, true);
    EXPECT_EQ(text, "上阵后英雄解锁技能：雷霆一击\n总兵种上限增加2");
    EXPECT_TRUE(engine::Debug::CaptureContains("没有技能 9", engine::LogType::Error));
}

TEST_F(CardUtils, PlaceholdersAreRenumberedAndFilled) {
    struct Case {
        std::string in, out;
    };
    // Numbers are reassigned from 0 without gaps, and a repeated one keeps its new value: in
    // "{1}-{3}-{1}", 1 becomes 0 and 3 becomes 1. "{6}" is left as it is.
    for (const Case& c : std::vector<Case>{{"{0} and {2}", "{0} and {1}"},
                                           {"{1}-{3}-{1}", "{0}-{1}-{0}"},
                                           {"{6} stays", "{6} stays"},
                                           {"none", "none"}}) {
        std::string s = c.in;
        ::CardUtils::CleanFormatStr(s);
        EXPECT_EQ(s, c.out) << c.in;
    }
    // Values show at most one decimal, with halves rounded up: 12.25 gives 12.3, where printf
    // would typically give 12.2. Whole numbers get no decimal, and a placeholder without a value
    // stays in the text.
    EXPECT_EQ(::CardUtils::CFormat("a{0}b{1}c{2}", {12.25, 3}, false), "a12.3b3c{2}");
    EXPECT_EQ(::CardUtils::CFormat("a{0}b", {12.25}, true), "a <color=red>12.3</color> b");
    EXPECT_EQ(::CardUtils::GetProbCoeIndex(65), (std::vector<int>{0, 1}));
    // A type without such a coefficient returns a list holding -1, not an empty list, so a caller
    // must check before using it as an index.
    EXPECT_EQ(::CardUtils::GetProbCoeIndex(5), (std::vector<int>{-1}));
    EXPECT_EQ(::CardUtils::GetFixedCoeStr(32, 1), "钻石");
    // An unmatched type or target number gives an empty string.
    EXPECT_EQ(::CardUtils::GetFixedCoeStr(5, 1), "");
    EXPECT_EQ(::CardUtils::GetSoliderTypeStr(4, true), "大型舰");
    EXPECT_EQ(::CardUtils::GetSoliderTypeStr(5, false), "");
}

TEST_F(CardUtils, RedNumbersAreMarkedOnceEachByPosition) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Replacing by text would wrap the first "12%" twice and break into it when marking the single
    // "2". The minus belongs to the number only when a digit follows. The blanks are part of the
    // mark, which is why existing spaces appear doubled.
    for (const Case& c : std::vector<Case>{
             {"12% and 12%", " <color=red>12%</color>  and  <color=red>12%</color> "},
             // The held match "2" inside "12%" stays untouched.
             {"12%, 2", " <color=red>12%</color> ,  <color=red>2</color> "},
             {"x-3.5倍", "x <color=red>-3.5</color> 倍"},
             // One character between the digits, counted as a code point.
             {"1，5点", " <color=red>1，5</color> 点"},
             {"- 无数字", "- 无数字"},
         })
        EXPECT_EQ(::CardUtils::GetRedFontStr(c.in), c.out) << c.in;
}

TEST_F(CardUtils, MiracleTextReplacesEveryPlaceholder) {
    // The same string goes into every placeholder, target and amount alike, while the percent sign
    // comes from the template.
    EXPECT_EQ(::CardUtils::GetEffectDescByMiracle(7, "X"), "X攻击增加X%");
    EXPECT_EQ(::CardUtils::GetEffectDescByMiracle(5, "?"), "总兵种上限增加?");
}

// Targets and coefficients are taken by value and moved, so the brace lists in the tests are not
// copied a second time.
AdditionData Entry(EffectType type, std::vector<int> targets, std::vector<double> coes) {
    AdditionData d;
    d.type = type;
    d.fixedCoe = std::move(targets);
    d.coe = std::move(coes);
    return d;
}

TEST_F(CardUtils, SummaryMergesLinesAndAddsTheChanceBonusToGiantsOnly) {
    Use();
    CardManager* manager = CardManager::Instance();
    // The two health entries for one target have to merge into a single line, 0.1 + 0.2 = 30%.
    manager->addition["4"] = {Entry(E::x项目升级时有百分之y几率免消耗, {1}, {0.05})};
    manager->addition["6"] = {Entry(E::x兵种血量增加百分之y, {1}, {0.1}),
                              Entry(E::x兵种血量增加百分之y, {1}, {0.2})};
    manager->addition_super["4"] = {Entry(E::x项目升级时有百分之y几率免消耗, {1}, {0.05})};
    manager->industryAddition = {{2, 2.5}};
    manager->industryLevelLimit = {{3, 5}};
    // The position is the troop and the value is the terrain: the first troop ignores terrain 2,
    // the river, and the second ignores terrain 1, the forest.
    manager->ignoreTerrainAddition_army = {2, 1};
    manager->militaryLevelLimit = {{3, 4}};
    // The whole text is compared, so the order of the sections is fixed too, and every line ends
    // with a line break, including the last.
    EXPECT_EQ(::CardUtils::Instance()->GetAllEffectCombineDes(false),
              "农业项目产出增加2.5倍\n"
              "工业项目等级上限增加5级\n"
              "人口项目升级时有5%几率免消耗\n"
              "步兵血量增加30%\n"
              "步兵无视河流地形效果\n"
              "远程无视树林地形效果\n"
              "骑兵等级上限增加4级\n");

    // The general chance bonus raises every percentage of the giants' summary, before the x100.
    manager->addition["21"] = {Entry(E::概率性事件发生的概率提升百分之x, {}, {0.02})};
    // The bonus is added once to the merged total and not to each entry: 0.3 + 0.02 gives 32%,
    // where adding it twice would give 34%. The chance line goes from 0.05 to 0.07.
    const std::string giants = ::CardUtils::Instance()->GetAllEffectCombineDes(false);
    EXPECT_NE(giants.find("人口项目升级时有7%几率免消耗\n"), std::string::npos) << giants;
    EXPECT_NE(giants.find("步兵血量增加32%\n"), std::string::npos) << giants;
    EXPECT_EQ(::CardUtils::Instance()->GetAllEffectCombineDes(true), "人口项目升级时有5%几率免消耗\n");
    // The industry, terrain and troop level bonuses are still set, so the empty result shows that
    // they belong to the giants' summary alone.
    manager->addition_super.clear();
    EXPECT_EQ(::CardUtils::Instance()->GetAllEffectCombineDes(true), "");
}

TEST_F(CardUtils, CardEffectTextReadsTheActiveSkillsOfTheLevel) {
    // The first two skills share a type and a target. At level 2 the text shows 20%, neither both
    // lines nor a sum of 30%, so the later skill takes the place of the earlier one. The third
    // skill appears only from level 3.
    tables->GiantCards = {
        cardstest::Card("1", 3,
                        {Skill(E::x兵种攻击增加百分之y, {1}, {0.1}),
                         Skill(E::x兵种攻击增加百分之y, {1}, {0.2}), Skill(E::总兵种上限增加x, {}, {3})})};
    Use();
    EXPECT_EQ(::CardUtils::Instance()->GetCardEffectDes("1", 2, false, false), "步兵攻击增加20%");
    EXPECT_EQ(::CardUtils::Instance()->GetCardEffectDes("1", 3, false, false),
              "步兵攻击增加20%\n总兵种上限增加3");
}

}  // namespace card_texts_test
