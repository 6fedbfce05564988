// The industry formulas: level costs, levels per purchase, income and labels; the research row's
// text form; and the editor import of the industry tables from a workbook.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/DevelopConfig.h"
#include "data/ExcelUtils.h"
#include "data/utils/XlsxWriter.h"
#include "economy/EconomyFixture.h"
#include "economy/Intensify.h"
#include "economy/ObjectCap.h"
#include "economy/ObjectConfig.h"
#include "engine/base/Debug.h"
#include "support/WorkbookFolder.h"

namespace object_cap_test {

// The tests build an industry by hand with Cap instead of taking it from the shipped tables, so
// the costs can be worked out on paper. The level is not part of the object: it lives in the
// player record and is read at each call.
class ObjectCap : public economytest::EconomyTest {
protected:
    // Industry 1 at `level` with a first level costing `costBase` and the rate table `adds`.
    ::ObjectCap Cap(int level, double costBase, std::vector<CostAdd> adds, double productBase = 1) {
        // Industry 1 is entry 0 of the levels. As they are shared, a second call to Cap also
        // changes the level that an earlier cap of the same test sees.
        record().objectLevel.at(0) = level;
        // Drops the cached cost bases. The cache wins over the table, so a value left from an
        // earlier cap would hide the new costBase.
        root->industryCost.reset();
        ::ObjectCap cap;
        cap.id = 1;
        cap.name = "人口";
        cap.costBase = costBase;
        cap.productBase = productBase;
        cap.levelLimit = 200;
        cap.costAdds = std::move(adds);
        return cap;
    }
};

// The cost of n levels is a geometric sum over the base B. With B = 150 and r = 1.5, two levels
// cost 150 × (1 + 1.5) = 375 and three cost 150 × (1 + 1.5 + 2.25) = 712.5.
TEST_F(ObjectCap, CostOfTheNextLevels) {
    // Level 1 at rate 1.5: the next level costs B = 100 × 1.5.
    ::ObjectCap cap = Cap(1, 100, {{1, 1.5f}});
    // A count of 0 is priced like 1.
    EXPECT_EQ(cap.getUpgradePower_New(0), BigNumber(150));
    EXPECT_EQ(cap.getUpgradePower_New(1), BigNumber(150));
    EXPECT_EQ(cap.getUpgradePower_New(2), BigNumber(150 * 2.5));  // B × (1 + r)
    EXPECT_EQ(cap.getUpgradePower_New(3), BigNumber(150 * 4.75));
    EXPECT_EQ(root->industryCost->at("project_1"), BigNumber(150)) << "the cost base is cached";

    // Below the first rate's level r is 1: every level costs the base, n levels n times it.
    ::ObjectCap flat = Cap(5, 100, {{10, 1.07f}});
    EXPECT_FLOAT_EQ(flat.GetCostAdd(5), 1.0f);
    // A rate of 1 needs its own path, since the closed form (r^n − 1) / (r − 1) has no value
    // there. The sum is simply n × 100.
    EXPECT_EQ(flat.getUpgradePower_New(1), BigNumber(100));
    EXPECT_EQ(flat.getUpgradePower_New(3), BigNumber(300));
    // A rate applies from its own level on, so level 10 already has 1.07.
    EXPECT_FLOAT_EQ(flat.GetCostAdd(10), 1.07f);

    // A base the record keeps wins over the table; the cache wins over both.
    ::ObjectCap stored = Cap(1, 100, {{1, 1.5f}});
    // The stored text is the finished base, with the growth already in it. Were it taken as
    // costBase, the result would be 1000 × 1.5 = 1500.
    record().industryCostData["project_1"] = "1e3";
    EXPECT_EQ(stored.getUpgradePower_New(1), BigNumber(1000));
    // The call above has filled the cache, so the entry exists for at(). The record still says
    // 1e3, yet 7 is returned.
    root->industryCost->at("project_1") = BigNumber(7);
    EXPECT_EQ(stored.getUpgradePower_New(1), BigNumber(7));
}

TEST_F(ObjectCap, CostsFollowTheResearchReductionsAndNeedARecord) {
    ::ObjectCap cap = Cap(3, 10, {});
    // The store keeps what is left after a reduction, not the reduction. Id 0 applies to every
    // industry and leaves 1 − 0.5 = 0.5; id 1 leaves 1 − 0.2 = 0.8. The price is 10 × 0.5 × 0.8 =
    // 4.
    root->intensifyAddMultiply("levelUpReduce", 0, 0.5);
    root->intensifyAddMultiply("levelUpReduce", 1, 0.2);
    EXPECT_EQ(cap.getUpgradePower_New(1), BigNumber(10) * BigNumber(0.5) * BigNumber(0.8));
    EXPECT_EQ(cap.getUpgradePowerForLevel(3), cap.getUpgradePower_New(1));

    // Without a player record the cost is zero instead of a crash. This comes last because the
    // checks above read the level from that record.
    root->PlayerData.reset();
    EXPECT_EQ(cap.getUpgradePower_New(5), BigNumber::Zero());
}

TEST_F(ObjectCap, PriceOfOneLevelAtATargetLevel) {
    ::ObjectCap cap = Cap(2, 100, {{1, 2.0f}});  // B = 100 × 2² = 400
    // The base of 400 belongs to the current level 2, and each step away from it multiplies or
    // divides by 2: level 4 costs 400 × 2² = 1600 and level 1 costs 400 / 2 = 200.
    EXPECT_EQ(cap.getUpgradePowerForLevel(2), BigNumber(400));
    EXPECT_EQ(cap.getUpgradePowerForLevel(4), BigNumber(1600));
    EXPECT_EQ(cap.getUpgradePowerForLevel(1), BigNumber(200));
    // Checked before the getUpgradePower calls, so it speaks for getUpgradePowerForLevel alone.
    // Cap dropped the cache, and these reads must not create it again.
    EXPECT_FALSE(root->industryCost) << "the single-level price only reads the base";
    // Here −1 stands for the current level.
    EXPECT_EQ(cap.getUpgradePower(-1), BigNumber(400));
    EXPECT_EQ(cap.getUpgradePower(0), BigNumber(400)) << "below the level counts as the level";
    EXPECT_EQ(cap.getUpgradePower(3), BigNumber(800));
}

TEST_F(ObjectCap, LevelsPerPurchase) {
    // Each level costs 1 (r = 1), and industry 1's next milestone after level 1 is at level 10:
    // from level 1 a Max purchase reaches at most 9 levels.
    struct Case {
        const char* what;
        UpgradeMode mode;
        double coins;
        int maxLevelUp;
        int levels;
    } cases[] = {
        {"one level", UpgradeMode::Single, 0, 2000, 1},
        {"ten levels, affordable or not", UpgradeMode::Ten, 0, 2000, 10},
        {"a hundred levels", UpgradeMode::Hundred, 1e9, 2000, 100},
        {"Max, coins for every level to the milestone", UpgradeMode::Max, 9, 2000, 9},
        {"Max stops at the milestone", UpgradeMode::Max, 100, 2000, 9},
        {"Max, coins for some of them", UpgradeMode::Max, 5.5, 2000, 5},
        {"Max, coins for less than one", UpgradeMode::Max, 0.5, 2000, 1},
        {"Max capped by maxLevelUp", UpgradeMode::Max, 100, 3, 3},
    };
    // With a base of 1 and no rates, the cost equals the number of levels, so one column checks
    // both results. Single and Ten ignore the balance, whereas Max takes what the coins allow, 5
    // for 5.5, but at least 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ::ObjectCap cap = Cap(1, 1, {});
        record().UpgradeMode = c.mode;
        settings().maxLevelUp = c.maxLevelUp;
        root->curPower = c.coins;
        BigNumber cost;
        EXPECT_EQ(cap.GetMaxLevelUp(cost), c.levels);
        EXPECT_EQ(cost, BigNumber(c.levels));
    }
    ::ObjectCap unbought = Cap(0, 4, {});
    BigNumber cost;
    // The last case above leaves Max with 100 coins, far more than the price of 4. The 0 therefore
    // comes from the level and not from the balance.
    EXPECT_EQ(unbought.GetMaxLevelUp(cost), 0);
    EXPECT_EQ(cost, BigNumber(4)) << "an industry not bought yet is priced at one level";
}

TEST_F(ObjectCap, MaxWithTheTotalConfigEndsOnTheLastMilestoneWithinReach) {
    // Industry 1's milestones at 10 and 25 are no breakthroughs; the one at 50 is.
    settings().useMaxTotalConfig = true;
    ::ObjectCap cap = Cap(1, 1, {});
    record().UpgradeMode = UpgradeMode::Max;
    BigNumber cost;
    root->curPower = 30;
    // Thirty coins would reach level 31. The last milestone at or below that is 25, so 25 − 1 = 24
    // levels are bought and six coins stay.
    EXPECT_EQ(cap.GetMaxLevelUp(cost), 24);
    EXPECT_EQ(cost, BigNumber(24));
    root->curPower = 1000;
    // Coins are plentiful here, so the breakthrough at 50 sets the end: 50 − 1 = 49.
    EXPECT_EQ(cap.GetMaxLevelUp(cost), 49) << "coins for all of it: up to the breakthrough";
}

TEST_F(ObjectCap, IncomeIsTheProductOfTheFactors) {
    ::ObjectCap cap = Cap(0, 1, {}, 2.5);
    // Id 0 is a factor for all industries, while id 1 below is for this one alone. Both enter the
    // income.
    root->powerObjectAddMultiply(0, 2);
    EXPECT_EQ(cap.getPowerPerSec(), BigNumber::Zero()) << "an industry at level 0 earns nothing";

    // The base income is level × productBase, 4 × 2.5 = 10, and the factors below multiply it to
    // 900.
    record().objectLevel.at(0) = 4;
    root->powerObjectAddMultiply(1, 3);
    root->intensifyAddMultiply("product", 1, 1.5);
    record().industryMedicineAdd = 2;
    // This factor also counts below 1: at 0.5 it halves the income. The medicine and powerPerMult
    // are ignored there, as the second half shows.
    record().industryRate = 0.5;
    record().projectEvolve["project_1"] = 4;
    root->powerPerMult = 2;
    root->addCardMoreAdditionEffect(1, 1.25);
    EXPECT_EQ(cap.getPowerPerSec().ToDouble(), 10.0 * 2 * 3 * 1.5 * 2 * 0.5 * 4 * 2 * 1.25);

    // Factors of 1 or below that only count above 1 change nothing.
    root->powerPerMult = 0.5;
    record().industryMedicineAdd = 0;
    // Two factors of 2 drop out, so 900 becomes 225. A medicine value of 0 must not turn the
    // income into 0.
    EXPECT_EQ(cap.getPowerPerSec().ToDouble(), 10.0 * 2 * 3 * 1.5 * 0.5 * 4 * 1.25);
}

// The steps build on each other, each adding one condition to the record left by the step before,
// so their order matters.
TEST_F(ObjectCap, LabelOfTheIndustryButton) {
    ::ObjectCap cap = Cap(9, 1, {});
    EXPECT_EQ(cap.getUpgradeLable(), static_cast<int>(AddLable::intensify)) << "below the milestone at 10";
    record().objectLevel.at(0) = 50;
    // The last unlocked breakthrough is 25 while the level is already 50, which makes the next one
    // due.
    record().industryUnlock.at(0) = 25;
    EXPECT_EQ(cap.getUpgradeLable(), static_cast<int>(AddLable::levelUp)) << "the breakthrough at 50 is due";
    record().inRevolution = true;
    EXPECT_EQ(cap.getUpgradeLable(), static_cast<int>(AddLable::evolution));
    // The cache lists industries by id, not by index, so 1 is the industry under test.
    record().RevolutionSucCache = {1};
    EXPECT_EQ(cap.getUpgradeLable(), static_cast<int>(AddLable::levelUp)) << "this industry has evolved";
}

TEST_F(ObjectCap, LevelLimitAddsTheEpochsPassed) {
    ::ObjectCap cap = Cap(1, 1, {});
    // Epoch 2 adds the limits of the first two rows to the industry's own 200.
    record().epoch = 2;
    const auto& evolves = tables->ObjectConfig->Evolves;
    EXPECT_EQ(cap.GetLevelLimit(), 200 + evolves.at(0).levelLimit + evolves.at(1).levelLimit);
    EXPECT_EQ(::ObjectCap::GetIndustryName(10), "科研");
    // An id past the last industry gives an empty name instead of reading out of range.
    EXPECT_EQ(::ObjectCap::GetIndustryName(11), "");
}

TEST(Intensify, TextFormReadsBackAndBadTextsGiveNoRow) {
    std::shared_ptr<::Intensify> row = ::Intensify::FromJson("15003,8,1,7,30,12");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->id, 15003);
    EXPECT_EQ(row->intensifyObject, 8);
    EXPECT_EQ(row->intensifyType, IntensifyType::product);
    EXPECT_EQ(row->intensifyNum, "7");
    // The last two fields form the cost, and the sixth counts groups of three digits: 12 becomes
    // the exponent 36, so the cost is 30 × 10^36.
    EXPECT_EQ(row->getIntensifyCost(), BigNumber(30, 36));
    EXPECT_EQ(row->GetIntensifyNum(), BigNumber(7));
    EXPECT_EQ(::Intensify::FromJson(row->ToJson())->ToJson(), row->ToJson());
    // Exactly six fields are needed. The samples have none, too few, a type that is not a number,
    // and one too many.
    for (const char* bad : {"", "1,2,3", "1,2,x,4,5,6", "1,2,1,4,5,6,7"})
        EXPECT_FALSE(::Intensify::FromJson(bad)) << bad;
}

// The importer reads "Documents/Config.xlsx" under the working folder.
class ObjectConfig : public testsupport::WorkbookFolder {
protected:
    // Each flaw hits a different step of the import: a key used twice, a cell of the wrong kind,
    // and a sheet that is not there.
    enum Flaw { None, RepeatedLevel, TextCost, NoTechnologySheet };
    // Every sheet with its two header rows and a few rows, with one flaw or none.
    void Write(Flaw flaw = None) {
        XlsxWriter w("Documents/Config.xlsx");
        // Selects a sheet and writes its two header rows, then returns the writer so the caller
        // can go on in the same sheet. Later plain calls on w also land there until the next
        // headers call.
        auto headers = [&](const std::string& name) {
            w.Sheet(name).Text(1, 1, "id").Text(2, 1, "int");
            return &w;
        };
        headers("objectCAP")->Number(3, 1, 1).Text(3, 2, "人口").Text(3, 4, "1-1.07,100-1.09");
        if (flaw == TextCost)
            w.Text(3, 3, "cheap");
        else
            w.Number(3, 3, 4);
        w.Number(3, 5, 1).Number(3, 6, 200);
        w.Number(4, 1, 2).Text(4, 2, "农业").Number(4, 3, 48).Text(4, 4, "1-1.07").Number(4, 5, 15);
        w.Number(4, 6, 200).Number(5, 1, 0).Text(5, 2, "after the end");
        // The ten sheets share one layout, and column 3 holds the sheet's number, so a test can
        // tell which list a row ended up in. The label "Bogus" in sheet 2 is written with every
        // flaw and with none, since a bad label must not fail the import.
        for (int n = 1; n <= 10; ++n) {
            headers("objectLevelAdd_" + std::to_string(n))->Number(3, 1, 10).Text(3, 2, "intensify");
            w.Number(3, 3, n).Text(3, 4, "2").Text(4, 2, n == 2 ? "Bogus" : "levelUp");
            // With RepeatedLevel, sheet 4 gets level 10 twice instead of 10 and 50.
            w.Number(4, 1, flaw == RepeatedLevel && n == 4 ? 10 : 50).Number(4, 3, 0).Text(4, 4, "3");
        }
        headers("allLevelAdd")->Number(3, 1, 10).Number(3, 2, 0).Number(3, 3, 2);
        headers("projectEvolve")->Number(3, 1, 1).Number(3, 2, 1).Number(3, 3, 100);
        // Row 4 stays empty, so a reader that ends at the first empty row would find one epoch.
        w.Number(5, 1, 2).Number(5, 2, 1.5).Number(5, 3, 200);  // past an empty row
        headers("intensify")->Number(3, 1, 1).Number(3, 2, 0).Text(3, 3, "product").Text(3, 4, "2");
        w.Number(3, 5, 10).Number(3, 6, 1);
        // Rows 4 and 5 must both be left out, and the valid row 6 after them shows that the
        // reading goes on.
        w.Number(4, 1, 2).Number(4, 2, 3).Text(4, 3, "None").Text(4, 4, "1").Number(4, 5, 1).Number(4, 6, 0);
        w.Number(5, 1, 3).Number(5, 2, 3).Text(5, 3, "Nope").Text(5, 4, "1").Number(5, 5, 1).Number(5, 6, 0);
        w.Number(6, 1, 4).Number(6, 2, 5).Text(6, 3, "levelUpReduce").Text(6, 4, "0.1").Number(6, 5, 7);
        w.Number(6, 6, 2);
        if (flaw != NoTechnologySheet) headers("technology")->Number(3, 1, 1).Number(3, 2, 5).Number(3, 3, 2);
        // A failed ASSERT returns from Write only, not from the test that called it. It also needs
        // a function returning void.
        ASSERT_TRUE(w.Close());
    }
};

// One call fills two objects from a single workbook: the industry tables and the research and
// technology lists.
TEST_F(ObjectConfig, ReadLocalConfigImportsEverySheet) {
    Write();
    ::ObjectConfig tables;
    DevelopConfig develop;
    ASSERT_TRUE(tables.ReadLocalConfig(develop));

    ASSERT_EQ(tables.ObjectCaps.size(), 2u) << "the rows end at a first cell of 0";
    EXPECT_EQ(tables.ObjectCaps[0].name, "人口");
    EXPECT_DOUBLE_EQ(tables.ObjectCaps[1].costBase, 48);
    // The cell "1-1.07,100-1.09" splits at commas into pairs of level and rate.
    ASSERT_EQ(tables.ObjectCaps[0].costAdds.size(), 2u);
    EXPECT_EQ(tables.ObjectCaps[0].costAdds[1].level, 100);
    EXPECT_FLOAT_EQ(tables.ObjectCaps[0].costAdds[1].add, 1.09f);
    ASSERT_EQ(tables.ObjectLevelAdd_3.size(), 2u);
    EXPECT_EQ(tables.ObjectLevelAdd_3[0].proAddType, 3);
    EXPECT_EQ(tables.ObjectLevelAdd_3[1].proAddLable, AddLable::levelUp);
    EXPECT_EQ(tables.ObjectLevelAdd_2[1].proAddLable, AddLable::Invalid)
        << "a label that does not parse stays";
    EXPECT_TRUE(engine::Debug::CaptureContains("50  Enum AddLable  转换失败:  "));
    ASSERT_EQ(tables.AllLevelUps.size(), 1u);
    EXPECT_FLOAT_EQ(tables.AllLevelUps[0].addNum, 2);
    ASSERT_EQ(tables.Evolves.size(), 2u) << "the epochs run past an empty row";
    EXPECT_EQ(tables.Evolves[1].levelLimit, 200);

    // None is skipped silently, an unknown kind with a log line.
    ASSERT_EQ(develop.Intensifies.size(), 2u);
    EXPECT_EQ(develop.Intensifies[1].id, 4);
    EXPECT_EQ(develop.Intensifies[1].intensifyType, IntensifyType::levelUpReduce);
    // The cost cells are 7 and 2, and the 2 counts thousands, which gives 7 × 10^6. The technology
    // below follows the same rule with 5 and 2.
    EXPECT_EQ(develop.Intensifies[1].getIntensifyCost(), BigNumber(7, 6));
    EXPECT_TRUE(engine::Debug::CaptureContains("Enum IntensifyType  转换失败:  "));
    ASSERT_EQ(develop.Technologies.size(), 1u);
    EXPECT_EQ(develop.Technologies[0].GetNeedPower(), BigNumber(5, 6));
}

TEST_F(ObjectConfig, ARepeatedKeyABadCellOrAMissingSheetFailsTheImportAndChangesNothing) {
    for (Flaw flaw : {RepeatedLevel, TextCost, NoTechnologySheet}) {
        SCOPED_TRACE(flaw);
        ::ExcelUtils::ResetForTests();
        Write(flaw);
        ::ObjectConfig tables;
        // The sizes 3 and 5 differ from the 2 and 2 that a good import gives, so a partial write
        // would be noticed in either object. A technology sheet that is missing must hold back the
        // industry rows too, although their own sheet is good.
        tables.ObjectCaps.resize(3);
        DevelopConfig develop;
        develop.Intensifies.resize(5);
        EXPECT_FALSE(tables.ReadLocalConfig(develop));
        EXPECT_EQ(tables.ObjectCaps.size(), 3u);
        EXPECT_EQ(develop.Intensifies.size(), 5u);
    }
}

}  // namespace object_cap_test
