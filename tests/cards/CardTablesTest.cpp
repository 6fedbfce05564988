// The card tables: effect types and entries, skills and their reader, the active skills of a
// card at a star, the settings' maps, the workbook import and the rules of the authored rows.
#include <gtest/gtest.h>

#include <set>

#include "CardsFixture.h"
#include "battle/SkillConfig.h"
#include "cards/AdditionData.h"
#include "cards/EffectType.h"
#include "data/ExcelUtils.h"
#include "data/LocalizationHelper.h"
#include "data/MiracleConfig.h"
#include "data/utils/XlsxWriter.h"
#include "engine/base/Debug.h"
#include "engine/core/Resources.h"
#include "military/SoldierConfig_AssetItem.h"
#include "support/WorkbookFolder.h"

namespace card_tables_test {

using cardstest::Card;
using cardstest::Skill;

// Flattens each skill to its active key, an @ and its first coefficient, so a whole list compares
// in one check and a failure prints readable rows. std::to_string writes six decimals, which is
// why a coefficient of 2 reads 2.000000 in the expected strings. at(0) throws on a skill without
// coefficients, so each skill passed here needs at least one.
std::vector<std::string> Types(const std::vector<CardSkill>& skills) {
    std::vector<std::string> out;
    for (const CardSkill& s : skills) out.push_back(s.ActiveKey() + "@" + std::to_string(s.skillParam.at(0)));
    return out;
}

TEST(EffectType, MembersAreTheTemplatesByNumber) {
    struct Case {
        int number;
        const char* name;
    };
    // The numbers are spot checks from the first member to the last, so a member added or dropped
    // in between shifts a later number away from its name.
    for (Case c : {Case{0, "x项目产出增加y倍"}, Case{20, "免广告几率提高百分之x"},
                   Case{29, "x项目产出增加y倍作为x大臣时额外增加z倍"}, Case{64, "变革1次x项目产业增加y倍"},
                   Case{73, "完成考古派遣任务时额外获得x个文物"}, Case{74, "Max"}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EnumExtension::GetName(static_cast<EffectType>(c.number)), c.name);
        // Max is a member with a name but the lookup refuses it, so only the numbers below 74 make
        // the way back from name to member.
        if (c.number < 74) {
            EXPECT_EQ(EffectTypeFromName(c.name), static_cast<EffectType>(c.number));
        }
    }
    // The effects 0 to 73 are 74 members, and Max makes 75.
    EXPECT_EQ(EnumMembers(EffectType{}).size(), 75u);
    EXPECT_FALSE(EffectTypeFromName("Max")) << "the count is no effect";
    // The lookup takes whole names only: one missing its last character fails, and so does a
    // number written as text.
    EXPECT_FALSE(EffectTypeFromName("x项目产出增加y"));
    EXPECT_FALSE(EffectTypeFromName("74"));
}

TEST(AdditionData, CoefficientsPastTheEndReadZero) {
    AdditionData empty;
    EXPECT_EQ(empty.coe1(), 0);
    EXPECT_FALSE(empty.haveFixedCoe());
    EXPECT_EQ(empty.groupId, "null");
    // The first list holds the targets and the second the coefficients, so coe1 reads 0.5 and
    // coe2, past the single entry, reads 0.
    AdditionData one{{3}, {0.5}};
    EXPECT_TRUE(one.haveFixedCoe());
    EXPECT_EQ(one.coe1(), 0.5);
    EXPECT_EQ(one.coe2(), 0);
    AdditionData four{{}, {1, 2, 3, 4}};
    EXPECT_EQ(four.coe3() + four.coe4(), 7);
}

TEST(CardSkill, ParseSplitsAtEitherCommaAndFailsOnABadPart) {
    struct Case {
        const char* targets;
        std::optional<std::vector<int>> expected;
    };
    // An empty text is a valid empty list, but a trailing comma leaves an empty last part, which
    // fails the whole parse. A fraction fails too, because targets are whole numbers.
    for (const Case& c : {Case{"1，2", std::vector<int>{1, 2}}, Case{"", std::vector<int>{}},
                          Case{"3", std::vector<int>{3}}, Case{"1,2,10", std::vector<int>{1, 2, 10}},
                          Case{"1,", std::nullopt}, Case{"a", std::nullopt}, Case{"1.5", std::nullopt}}) {
        SCOPED_TRACE(c.targets);
        // The coefficients are split at the wide comma in each row, whichever comma the row's
        // targets use, so both kinds meet in one parse.
        std::optional<CardSkill> skill = CardSkill::Parse("x项目产出增加y倍", c.targets, "0.5，2");
        ASSERT_EQ(skill.has_value(), c.expected.has_value());
        // A row that is meant to fail has no skill to look into; the check above has already
        // compared the outcome.
        if (!skill) continue;
        EXPECT_EQ(skill->fixCode, *c.expected);
        EXPECT_EQ(skill->skillParam, (std::vector<double>{0.5, 2}));
        EXPECT_EQ(skill->haveFixedCoe(), !c.expected->empty());
    }
    EXPECT_FALSE(CardSkill::Parse("x", "", "1,x"));
}

TEST(CardSkill, TypeIdAndActiveKey) {
    CardSkill rev = Skill(EffectType::变革1次x项目产业增加y倍, {1, 3});
    // The id is the effect's number as text. The key adds the targets in brackets, and a skill
    // without targets has the bare type name as its key.
    EXPECT_EQ(rev.GetSkillID(), "64");
    EXPECT_EQ(rev.ActiveKey(), "变革1次x项目产业增加y倍_[1,3]");
    EXPECT_EQ(Skill(EffectType::总兵种上限增加x).ActiveKey(), "总兵种上限增加x");

    engine::Debug::ClearCapture();
    CardSkill unknown;
    unknown.SkillType = "不存在";
    // An unknown type gives an empty optional here and an empty string from GetSkillID. The
    // argument does not help the lookup; it is the id that the log message names.
    EXPECT_FALSE(unknown.GetSkillType("17"));
    EXPECT_EQ(unknown.GetSkillID("17"), "");
    EXPECT_TRUE(engine::Debug::CaptureContains("未知的技能类型 不存在, 当前错误ID: 17"));
}

// The fixture takes the name of the card class and hides it inside this namespace, so the tests
// must write ::GodCard when they mean the class.
class GodCard : public cardstest::CardsTest {};

TEST_F(GodCard, ActiveSkillsKeepTheHighestStarOfEachTypeAndTargets) {
    // a2 and a3 share one key, since type and targets are equal, and differ only in the
    // coefficient. The coefficient equals the star that holds the skill, so the expected text
    // shows which star won.
    const CardSkill a2 = Skill(EffectType::x项目产出增加y倍, {1}, {2});
    const CardSkill a3 = Skill(EffectType::x项目产出增加y倍, {1}, {3});
    const CardSkill b4 = Skill(EffectType::总兵种上限增加x, {}, {4});
    ::GodCard card = Card("9", 4, {Skill(EffectType::总兵种上限增加x, {}, {1}), a2, a3, b4}, 2);
    struct Case {
        int star;
        std::vector<std::string> expected;
    };
    // The card starts at star 2, so star 1 gives nothing and its skill stays out at star 2 as
    // well. At star 3 a3 replaces a2 under the same key, and at star 4 b4 joins as a second key.
    for (const Case& c :
         {Case{1, {}}, Case{2, {"x项目产出增加y倍_[1]@2.000000"}}, Case{3, {"x项目产出增加y倍_[1]@3.000000"}},
          Case{4, {"x项目产出增加y倍_[1]@3.000000", "总兵种上限增加x@4.000000"}}}) {
        SCOPED_TRACE(c.star);
        EXPECT_EQ(Types(card.GetActiveCardSkills(c.star)), c.expected);
    }

    // Other targets of one type count apart; a later star replaces in place.
    ::GodCard targets =
        Card("10", 4,
             {Skill(EffectType::总兵种上限增加x, {}, {1}), Skill(EffectType::x项目产出增加y倍, {1}, {2}),
              Skill(EffectType::x项目产出增加y倍, {2}, {3}), Skill(EffectType::总兵种上限增加x, {}, {4})});
    // The first key keeps its front place although its value now comes from star 4. Appending the
    // later skill instead would move it to the end.
    EXPECT_EQ(Types(targets.GetActiveCardSkills(4)),
              (std::vector<std::string>{"总兵种上限增加x@4.000000", "x项目产出增加y倍_[1]@2.000000",
                                        "x项目产出增加y倍_[2]@3.000000"}));

    // A star past the top counts as the top, awakened stars included.
    ::GodCard awake = Card("11", 3, {}, 1, 5);
    // The card's top star is 3 and its awakened top is 5. Each star holds the same key with the
    // star as coefficient, so 99 must read 5, and 4 must read 4 rather than stop at 3.
    for (int s = 1; s <= 5; ++s) awake.Skills.push_back(Skill(EffectType::总兵种上限增加x, {}, {double(s)}));
    EXPECT_EQ(Types(awake.GetActiveCardSkills(99)), (std::vector<std::string>{"总兵种上限增加x@5.000000"}));
    EXPECT_EQ(Types(awake.GetActiveCardSkills(4)), (std::vector<std::string>{"总兵种上限增加x@4.000000"}));
}

TEST_F(GodCard, HeroSkillsAreListedAtTheLowestStarNamingThem) {
    const EffectType hero = EffectType::英雄解锁x技能;
    ::GodCard card = Card("3", 4,
                          {Skill(EffectType::总兵种上限增加x), Skill(hero, {94}, {7.9}),
                           Skill(hero, {94}, {7, 2}), Skill(hero, {94}, {7, 2, 3})},
                          1, 0, true);
    // The coefficients name skill ids, and 7.9 is cut to 7. Star 2 names 7, star 3 adds 2 and star
    // 4 adds 3, so each id keeps the star that named it first. The target 94 becomes the
    // heroSoldier of each entry.
    engine::OrderedMap<int, HeroSkill> skills = card.GetHeroSkill2Level();
    ASSERT_EQ(skills.size(), 3u);
    std::vector<std::pair<int, int>> levels;
    for (const auto& [id, skill] : skills) {
        levels.emplace_back(id, skill.level);
        EXPECT_EQ(skill.heroSoldier, 94);
        EXPECT_EQ(skill.skillID, id);
    }
    // The pairs come in the order in which the ids were first named, 7, 2, 3, not sorted by id.
    EXPECT_EQ(levels, (std::vector<std::pair<int, int>>{{7, 2}, {2, 3}, {3, 4}}));
}

TEST_F(GodCard, RarityAndPicturePaths) {
    ::GodCard giant = Card("5", 5, {});
    // The rarity follows from the top star, here 5.
    EXPECT_EQ(giant.GetCardRarity(), ::GodCard::CardRarity::紫);
    // The avatar is Portrait_5 in both cases. The path of an ordinary card puts one more Portrait_
    // before it, while a god card uses the avatar as it is in another folder.
    EXPECT_EQ(giant.GetAvatarName(), "Sprites/Portrait/Portrait_Portrait_5");
    giant.isGod = true;
    EXPECT_EQ(giant.GetAvatarName(), "Sprites/SuperCard/Avatar/Portrait_5");
    EXPECT_TRUE(giant.ReachMaxLevel(5));
    EXPECT_FALSE(giant.ReachMaxLevel(4));
}

class CardConfig : public cardstest::CardsTest {};

TEST_F(CardConfig, InitBuildsTheMapsOnceAndTheFirstRateRowWins) {
    // The last row repeats rarity R at star 1 with another rate. The message counts rows from 0,
    // so it is row 3, and the rate must stay 1.1 and not become 9.
    cardConfig->rateConfig = {{CardRarity::R, 1, 1.1f},
                              {CardRarity::R, 2, 1.2f},
                              {CardRarity::SR, 1, 1.5f},
                              {CardRarity::R, 1, 9.0f}};
    engine::Debug::ClearCapture();
    cardConfig->Init();
    EXPECT_TRUE(engine::Debug::CaptureContains(
        "Config/Giant/CardConfig: row 3: rateConfig repeats this rarity and star"));
    // The upgrade points are keyed from 1, so the sixth entry, 320, sits at 6. The transfer points
    // are keyed from 3, so their four entries fill 3 to 6.
    EXPECT_EQ(cardConfig->upgradeGiantPoint.at(6), 320);
    EXPECT_EQ(cardConfig->transGiantPoint.at(3), 5);
    EXPECT_EQ(cardConfig->transGiantPoint.at(6), 40);
    // The outer key is the rarity's number, 1 for R and 2 for SR, and the inner key is the star.
    EXPECT_FLOAT_EQ(cardConfig->rateDict.at(1).at(1), 1.1f);
    EXPECT_FLOAT_EQ(cardConfig->rateDict.at(2).at(1), 1.5f);

    // The lists change after the maps were built. A second Init that rebuilt them would give 1
    // instead of 10 and lose the two R stars.
    cardConfig->upgradePoint = {1, 1, 1, 1, 1, 1};
    cardConfig->rateConfig.clear();
    cardConfig->Init();
    EXPECT_EQ(cardConfig->upgradeGiantPoint.at(1), 10) << "a second call changes nothing";
    EXPECT_EQ(cardConfig->rateDict.at(1).size(), 2u);
    // The fixture never fills slotConfig, and CheckRows wants 10 entries in it.
    EXPECT_EQ(cardConfig->CheckRows(), (std::vector<std::string>{"slotConfig has 0 entries, not 10"}));
}

TEST_F(CardConfig, TheAuthoredSettingsFitTheSlotsAndTheDrawPage) {
    // This loads the authored asset, not the small settings that the fixture keeps in cardConfig.
    auto asset = engine::Resources::Load<::CardConfig>(::CardConfig::AssetPath);
    ASSERT_TRUE(asset);
    EXPECT_TRUE(asset->CheckRows().empty());
    std::set<std::pair<int, int>> cells;
    for (const RateConfig& row : asset->rateConfig) {
        cells.emplace(static_cast<int>(row.rarity), row.star);
        EXPECT_GE(row.rate, 1.0f) << "a rate below 1 would shrink the industry";
    }
    std::set<std::pair<int, int>> expected;
    for (int rarity = 1; rarity <= 4; ++rarity)
        for (int star = 1; star <= 6; ++star) expected.emplace(rarity, star);
    EXPECT_EQ(cells, expected);
    // The set above hides repeated rows. Four rarities times six stars make 24 cells, so a row
    // count of 24 shows that each cell is written exactly once.
    EXPECT_EQ(asset->rateConfig.size(), 24u);
    EXPECT_LE(asset->reDrawCount_Single, 1);
    EXPECT_LE(asset->reDrawCount_Mult, 1);
    EXPECT_EQ(asset->cardFrames.size(), 4u);
}

class SuperCardConfig : public cardstest::CardsTest {};

TEST_F(SuperCardConfig, CheckRowsNamesEveryBrokenRule) {
    // The first card has two skills for three stars. The second and third have the ids 3 and 4
    // where 2 and 3 belong, and the second has no skills at all. The third gives one coefficient
    // where two are needed, then none where one is needed, while its last skill is in order.
    tables->GiantCards = {
        Card("1", 3, {Skill(EffectType::总兵种上限增加x), Skill(EffectType::总兵种上限增加x)}),
        Card("3", 4, {}, 1, 0),
        Card("4", 3,
             {Skill(EffectType::x项目产出增加y倍作为x大臣时额外增加z倍, {1}, {1}),
              Skill(EffectType::作为x大臣时增加y倍x项目每升z级产出乘w倍, {1}, {}),
              Skill(EffectType::总兵种上限增加x)})};
    // Skill() takes its name from an enum member, so an unknown name can only be written in
    // afterwards.
    tables->GiantCards[0].Skills[1].SkillType = "未知";
    tables->CardGroups = {CardGroup{"1", "组", {"1"}, {}}};
    // The order of the messages is part of the check: cards by index, within a card the id, then
    // the number of skills, then star by star, and the groups last. Indexes count from 0 and stars
    // from 1.
    EXPECT_EQ(tables->CheckRows(),
              (std::vector<std::string>{
                  "GiantCards[0] id 1: fewer Skills than its top star 3",
                  "GiantCards[0] id 1 star 2: unknown SkillType 未知",
                  "GiantCards[1] id 3: ids must run 1, 2, 3, … in order",
                  "GiantCards[1] id 3: fewer Skills than its top star 4",
                  "GiantCards[2] id 4: ids must run 1, 2, 3, … in order",
                  "GiantCards[2] id 4 star 1: x项目产出增加y倍作为x大臣时额外增加z倍 needs 2 coefficients",
                  "GiantCards[2] id 4 star 2: 作为x大臣时增加y倍x项目每升z级产出乘w倍 needs 1 coefficients",
                  "CardGroups[0] id 1: a group has exactly one skill"}));
}

TEST_F(SuperCardConfig, TheAuthoredTablesReachEveryFeature) {
    auto asset = engine::Resources::Load<::SuperCardConfig>(::SuperCardConfig::AssetPath);
    ASSERT_TRUE(asset);
    EXPECT_TRUE(asset->CheckRows().empty());
    // The count is exact, so adding or removing a giant in the table means changing this number,
    // and the 80 in the text test below as well.
    ASSERT_EQ(asset->GiantCards.size(), 80u);
    std::set<int> rarities, types;
    bool awakening = false, zeroWeight = false;
    for (const ::GodCard& g : asset->GiantCards) {
        rarities.insert(g.maxLevel);
        zeroWeight = zeroWeight || g.weight == 0;
        // Only a maxAwakeLevel above maxLevel means that a giant awakens. Such a giant needs a top
        // star of at least 4 and a list of props to pay with.
        if (g.maxAwakeLevel > g.maxLevel) {
            awakening = true;
            EXPECT_GE(g.maxLevel, 4) << g.id;
            EXPECT_FALSE(g.giantProp.empty()) << g.id;
        }
    }
    EXPECT_EQ(rarities, (std::set<int>{3, 4, 5, 6}));
    EXPECT_TRUE(awakening && zeroWeight);
    auto has = [](const ::GodCard& card, EffectType type) {
        // EffectTypeFromName gives an optional; an empty one never equals a type, so an unknown
        // name counts as no match.
        for (const CardSkill& s : card.Skills)
            if (EffectTypeFromName(s.SkillType) == type) return true;
        return false;
    };
    // Ids run from 1 in order, so index 11 is the giant with id 12 and index 45 the one with id
    // 46.
    EXPECT_TRUE(has(asset->GiantCards[11], EffectType::免广告几率提高百分之x));
    EXPECT_TRUE(has(asset->GiantCards[45], EffectType::钻石胡萝卜产量增加x));
    ASSERT_EQ(asset->GodCards.size(), 10u);
    bool hero = false;
    for (const ::GodCard& god : asset->GodCards) {
        EXPECT_TRUE(god.isGod);
        auto skills = god.GetHeroSkill2Level();
        // One god card must have both hero skills 1 and 2, with 94 as the soldier of skill 1. The
        // contains calls come first so that find cannot return the end.
        if (skills.contains(1) && skills.contains(2) && skills.find(1)->second.heroSoldier == 94) hero = true;
    }
    EXPECT_TRUE(hero);
    ASSERT_EQ(asset->CardGroups.size(), 12u);
    std::set<size_t> sizes;
    for (const CardGroup& g : asset->CardGroups) sizes.insert(g.giantGroupId.size());
    EXPECT_EQ(sizes, (std::set<size_t>{2, 3, 4}));
    EXPECT_EQ(asset->CardUpgrades.size(), 2u);
    std::set<int> convertStars;
    for (const SuperCardConvert& c : asset->CardConverts) convertStars.insert(c.star);
    EXPECT_EQ(convertStars, (std::set<int>{1, 2, 3, 4, 5, 6}));
    // The types are gathered from giants, gods and, in the loop after this one, groups, because an
    // effect may occur in only one of these tables.
    for (const auto* list : {&asset->GiantCards, &asset->GodCards})
        for (const ::GodCard& card : *list)
            for (const CardSkill& s : card.Skills)
                types.insert(static_cast<int>(*EffectTypeFromName(s.SkillType)));
    for (const CardGroup& g : asset->CardGroups)
        for (const CardSkill& s : g.Skills) types.insert(static_cast<int>(*EffectTypeFromName(s.SkillType)));
    // 74 is the number of enum members without Max, so a new effect type needs a skill that uses
    // it as well as a new count here.
    EXPECT_EQ(types.size(), 74u) << "every effect type occurs in some skill";
}

// What a player reads is a real text in every language the table fills (simplified Chinese,
// English, Korean, Japanese): never the design key echoed ("伦琪塔技能名", "A1被动") nor a word
// that still carries a placeholder's marker.
void ExpectWrittenInEveryLanguage(const std::vector<std::string>& keys) {
    const char* markers[] = {"技能名", "描述", "说明", "被动", "待定", "占位", "TODO"};
    for (const std::string& key : keys) {
        const std::array<std::string, 5> words = LocalizationHelper::GetWords(key);
        // GetWords gives five entries, and index 1 is passed over because it is not one of the
        // four languages that the table fills.
        for (size_t language : {0u, 2u, 3u, 4u}) {
            EXPECT_FALSE(words[language].empty()) << key << " in language " << language;
            // The key is searched for inside the text, so a key with other words around it fails
            // too. An empty key is found at position 0 and therefore also fails.
            EXPECT_EQ(words[language].find(key), std::string::npos)
                << "a design key shown as text, language " << language;
            for (const char* marker : markers)
                EXPECT_EQ(words[language].find(marker), std::string::npos)
                    << key << " reads a placeholder in language " << language << ": " << words[language];
        }
    }
}

// The editor import reads "Documents/Card/SuperCard.xlsx" under the working folder.
TEST_F(SuperCardConfig, EveryCardAndSoldierSkillReadsAWrittenTextInEveryLanguage) {
    auto cards = engine::Resources::Load<::SuperCardConfig>(::SuperCardConfig::AssetPath);
    auto skills = engine::Resources::Load<::SkillConfig>(::SkillConfig::AssetPath);
    ASSERT_TRUE(cards && skills);
    std::vector<std::string> keys;
    for (const auto* list : {&cards->GodCards, &cards->GiantCards})
        for (const ::GodCard& card : *list) {
            // A card has no text keys of its own; its two keys are its name with a fixed ending.
            // The soldier skills below store their keys directly.
            keys.push_back(card.name + "技能名");
            keys.push_back(card.name + "描述");
        }
    for (const SoldierSkillConfig& skill : skills->soldierSkillConfigs) {
        keys.push_back(skill.SkillName);
        keys.push_back(skill.SkillDes);
    }
    // Each of the 10 gods, 80 giants and soldier skills gives two keys. Without this count a list
    // that loaded empty would pass, as there would be nothing to look up.
    ASSERT_EQ(keys.size(), 2u * (10 + 80 + skills->soldierSkillConfigs.size()));
    ExpectWrittenInEveryLanguage(keys);
}

// The military screen's passive line of every soldier kind.
class SoldierConfig_AssetItem : public cardstest::CardsTest {};

TEST_F(SoldierConfig_AssetItem, EveryPassiveReadsAWrittenTextInEveryLanguage) {
    auto soldiers = engine::Resources::Load<::SoldierConfig_AssetItem>(::SoldierConfig_AssetItem::AssetPath);
    ASSERT_TRUE(soldiers);
    std::vector<std::string> keys;
    for (const EachSoldierConfig_AssetItem& item : soldiers->soldierConfig_AssetItem)
        keys.push_back(item.passivityDes);
    // The count comes before the texts so that an empty or shortened table cannot pass by checking
    // fewer lines.
    ASSERT_EQ(keys.size(), 55u);
    ExpectWrittenInEveryLanguage(keys);
}

// The miracle screen's description of every miracle.
class MiracleConfig : public cardstest::CardsTest {};

TEST_F(MiracleConfig, EveryDescriptionReadsAWrittenTextInEveryLanguage) {
    auto miracles = engine::Resources::Load<::MiracleConfig>(::MiracleConfig::AssetPath);
    ASSERT_TRUE(miracles);
    ASSERT_EQ(miracles->desc.size(), 5u);
    ExpectWrittenInEveryLanguage(miracles->desc);
}

// Each test writes a small workbook with Write and reads it back through ReadConfig. The workbook
// holds one sheet per table, and several sheets carry a row past a gap, so the tests also show
// where reading a sheet stops.
class SuperCardConfigImport : public testsupport::WorkbookFolder {
protected:
    void Write(bool badNumber = false) {
        std::filesystem::create_directories("Documents/Card");
        XlsxWriter w("Documents/Card/SuperCard.xlsx");
        auto card = [&](int row, const char* id, int maxLevel, int awake, const char* way) {
            // Columns 4 and 6 hold numbers written as text and column 5 a true number cell, so the
            // reader has to accept both forms.
            w.Text(row, 1, id).Text(row, 2, std::string("名") + id).Text(row, 3, "pic").Text(row, 4, "2");
            w.Number(row, 5, 3).Text(row, 6, "1").Number(row, 7, 1).Number(row, 8, maxLevel);
            // The prop list in column 10 is filled only for a card that awakens, here card 2 with
            // 6 above 4.
            w.Number(row, 9, awake).Text(row, 10, awake > maxLevel ? "1,2" : "").Number(row, 11, 50);
            w.Text(row, 12, way);
            // Each star takes three columns from 13 on: type, targets, coefficients. The number of
            // stars is the larger of the two tops, so card 2 with 4 and 6 fills six groups,
            // columns 13 to 30.
            for (int i = 0; i < std::max(maxLevel, awake); ++i)
                w.Text(row, 13 + 3 * i, "x项目产出增加y倍")
                    .Text(row, 14 + 3 * i, "1，3")
                    .Text(row, 15 + 3 * i, "0.5");
        };
        // Rows 1 and 2 are headings and the data starts at row 3.
        w.Sheet("Giant").Text(1, 1, "id").Text(2, 1, "string");
        card(3, "1", 3, 3, "ByDraw");
        card(4, "2", 4, 6, "");
        // Row 5 stays empty, so the list ends there and this id must not become a third card.
        w.Text(6, 1, "3");  // past an empty first cell
        w.Sheet("GodCard").Text(1, 1, "id");
        card(3, "1", 5, 5, "ByDrawGod");
        // This writes over the 2 that card() put in column 4 of the god card, while the Giant
        // sheet before it stays valid.
        if (badNumber) w.Text(3, 4, "two");
        w.Sheet("Group").Text(1, 1, "id").Text(3, 1, "1").Text(3, 2, "组").Text(3, 3, "1，2");
        w.Text(3, 4, "总兵种上限增加x").Text(3, 5, "").Text(3, 6, "5");
        // Each cost heading starts a pair of columns, and the second of the pair holds the points.
        // Two headings give two upgrade tables, and each row below adds one star to both.
        w.Sheet("SuperCardUpgrade").Text(1, 2, "cost0").Text(1, 4, "cost1");
        for (int s = 1; s <= 2; ++s)
            w.Text(2 + s, 1, std::to_string(s)).Text(2 + s, 2, "2").Text(2 + s, 3, "100").Text(2 + s, 4, "3");
        w.Text(3, 5, "150").Text(4, 5, "160");
        w.Sheet("GodCardStarScore").Number(3, 1, 1).Number(3, 2, 100).Number(4, 1, 2).Number(4, 2, 200);
        w.Number(6, 1, 9).Number(6, 2, 900);  // past an empty (zero) first cell
        // The first cell is only a label here; the level comes from the row's position.
        w.Sheet("GiantCardRarityData").Text(3, 1, "x").Number(3, 2, 10).Number(3, 3, 20).Number(3, 4, 40);
        w.Number(3, 5, 80).Text(4, 1, "y").Number(4, 2, 11);
        // The 0 in the first cell of row 4 ends the list, so one row is read.
        w.Sheet("SuperCardConvert").Number(3, 1, 1).Number(3, 2, 5).Number(3, 3, 50).Number(4, 1, 0);
        ASSERT_TRUE(w.Close());
    }
};

TEST_F(SuperCardConfigImport, ReadsEverySheetInItsLayout) {
    Write();
    ::SuperCardConfig config;
    ASSERT_TRUE(config.ReadConfig());
    ASSERT_EQ(config.GiantCards.size(), 2u);
    const ::GodCard& second = config.GiantCards[1];
    EXPECT_EQ(second.name, "名2");
    EXPECT_EQ(second.funcType, 2);
    EXPECT_EQ(second.impactType, 3);
    EXPECT_EQ(second.costType, 1);
    EXPECT_EQ(second.maxAwakeLevel, 6);
    EXPECT_EQ(second.giantProp, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(second.GainWay, GainWay::None) << "an empty cell";
    EXPECT_FALSE(second.isGod);
    // Six skills show that the reader goes up to the awakened top and does not stop at maxLevel 4.
    ASSERT_EQ(second.Skills.size(), 6u);
    EXPECT_EQ(second.Skills[5].fixCode, (std::vector<int>{1, 3}));
    EXPECT_EQ(config.GiantCards[0].GainWay, GainWay::ByDraw);
    ASSERT_EQ(config.GodCards.size(), 1u);
    EXPECT_TRUE(config.GodCards[0].isGod);
    EXPECT_EQ(config.GodCards[0].GainWay, GainWay::ByDrawGod);
    ASSERT_EQ(config.CardGroups.size(), 1u);
    EXPECT_EQ(config.CardGroups[0].giantGroupId, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(config.CardGroups[0].Skills[0].skillParam, (std::vector<double>{5}));
    ASSERT_EQ(config.CardUpgrades.size(), 2u);
    ASSERT_EQ(config.CardUpgrades[1].itemList.size(), 2u);
    // Index 1 is the cost1 table and its second item is row 4, so the star is 2 and the points are
    // the 160 from column 5.
    EXPECT_EQ(config.CardUpgrades[1].itemList[1].star, 2);
    EXPECT_EQ(config.CardUpgrades[1].itemList[1].pointNum, 160);
    ASSERT_EQ(config.GodCardScoreData.starScoreData.size(), 2u);
    ASSERT_EQ(config.GiantCardScoreData.CardRarityDatas.size(), 2u);
    EXPECT_EQ(config.GiantCardScoreData.CardRarityDatas[1].level, 2) << "the row gives the level";
    EXPECT_EQ(config.GiantCardScoreData.CardRarityDatas[0].SSSR, 80);
    ASSERT_EQ(config.CardConverts.size(), 1u);
    EXPECT_EQ(config.CardConverts[0].pointNum, 50);
}

TEST_F(SuperCardConfigImport, ABadNumberAbortsAndChangesNothing) {
    Write(true);
    ::SuperCardConfig config;
    // Four blank cards stand for a table loaded earlier. A reader that filled the object sheet by
    // sheet could leave the two giants of the workbook here before it met the bad number.
    config.GiantCards.resize(4);
    EXPECT_FALSE(config.ReadConfig());
    EXPECT_EQ(config.GiantCards.size(), 4u);
    EXPECT_TRUE(config.GodCards.empty());
}

}  // namespace card_tables_test
