// The game root's power economy: the balance and what reaches the player record, the multiplier
// stores with their neutral values, research intake, double income, revolution timing and the
// rebuild of the stores from the record.
#include <gtest/gtest.h>

#include <stdexcept>

#include "cards/CardEffectManager.h"
#include "cards/CardManager.h"
#include "core/SaveDataMgr.h"
#include "economy/EconomyFixture.h"
#include "economy/ObjectCap.h"
#include "engine/base/Debug.h"
#include "net/NetTime.h"

namespace power_economy_test {

// Drives the inherited root directly, without the normal start. The balance in memory and the
// texts in the record are therefore separate until a test calls ReadBalance.
class PowerEconomy : public economytest::EconomyTest {
protected:
    // The start has read the balance from the record, as its server-ready step does.
    void ReadBalance(const char* power, const char* total) {
        // The texts are set first, because ReadPowerFromRecord copies them into the root's
        // balance.
        record()._power = power;
        record()._totalPower = total;
        root->ReadPowerFromRecord();
    }
};

TEST_F(PowerEconomy, AFreshRecordReadsNeutral) {
    root->RebuildEconomy();
    // Id 0 is the entry shared by all industries, while 1 and 10 are the first and the last of
    // them.
    for (int id : {0, 1, 10}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(root->getPowerObjectAdd(id), BigNumber::One());
        EXPECT_EQ(root->getIntensifyAdd("product", id), BigNumber::One());
        EXPECT_EQ(root->getIntensifyAdd("levelUpReduce", id), BigNumber::One());
        // This kind is summed, not multiplied, so its neutral value is 0 where the others have 1.
        EXPECT_EQ(root->getIntensifyAdd("revolutionAdditon", id), BigNumber::Zero());
        EXPECT_EQ(root->getIntensifyAdd("None", id), BigNumber::One()) << "any other kind";
        EXPECT_EQ(root->getCardMoreAdditionEffect(id), BigNumber::One());
        EXPECT_EQ(root->GetRevIndustryAddition(id), BigNumber::One());
    }
    EXPECT_EQ(root->GetRevolutionBonus(), BigNumber::One());
    EXPECT_EQ(root->powerPerMult, BigNumber::One());
    EXPECT_EQ(root->GetDoubleBenefitRestTime(), 0.0f);
    root->ReCalculatePower();
    EXPECT_EQ(root->doubleBenefitEffect, 1.0);
    // A new record owns the first industry at level 1, earning its base.
    ASSERT_EQ(root->powerObjectSec.size(), 10u);
    // With neutral factors, level 1 × productBase is the whole income, and the other nine
    // industries at level 0 add nothing.
    EXPECT_EQ(root->powerPerSec, BigNumber((*tables->ObjectCaps)[0].productBase));
    EXPECT_EQ(root->industryCost->size(), 10u) << "every industry's next cost is cached";
}

// The limit is inclusive: 500 of 500 may be spent, 501 may not. A refused spend changes no
// balance, runs no action and tells no listener.
TEST_F(PowerEconomy, SpendingTheWholeBalanceLeavesZeroAndAnyMoreIsRefusedUntouched) {
    ReadBalance("500", "900");
    std::vector<std::string> told;
    root->OnPowerChangeCb.AddListener([&](const std::string& text) { told.push_back(text); });
    int actions = 0;
    auto action = [&] { ++actions; };

    EXPECT_FALSE(root->CostPower(BigNumber(501), action));
    EXPECT_EQ(root->curPower, BigNumber(500));
    EXPECT_EQ(actions, 0);
    EXPECT_TRUE(told.empty());

    // A save that is not immediate is requested first, so the count of 0 below is reached by the
    // spend itself.
    GameManager::Save(false);
    EXPECT_TRUE(root->CostPower(BigNumber(500), action));
    EXPECT_EQ(root->curPower, BigNumber::Zero());
    EXPECT_EQ(actions, 1);
    // One call with the new balance as text. The refused attempt has left nothing in the list.
    EXPECT_EQ(told, std::vector<std::string>{BigNumber::Zero().ToString()});
    EXPECT_EQ(GameManager::saveCount, 0) << "a granted spend makes the immediate save";
    EXPECT_EQ(record()._power, BigNumber::Zero().ToString());
    EXPECT_EQ(record()._totalPower, "900") << "the lifetime total never shrinks";
}

// Listeners run in the middle of a spend, so an exception that got out of them would skip the save
// and lose the deduction. CostPower logs it instead, still returns true and writes 10 − 4 = 6 to
// the record.
TEST_F(PowerEconomy, AListenerThatThrowsDuringASpendIsLoggedAndTheSaveStillHappens) {
    ReadBalance("10", "10");
    root->OnPowerChangeCb.AddListener([](const std::string&) { throw std::runtime_error("row gone"); });
    GameManager::Save(false);
    // The action is optional; a spend without one works the same way.
    EXPECT_TRUE(root->CostPower(BigNumber(4)));
    EXPECT_TRUE(engine::Debug::CaptureContains("row gone", engine::LogType::Error));
    EXPECT_EQ(GameManager::saveCount, 0);
    EXPECT_EQ(record()._power, BigNumber(6).ToString());
}

// Goes through the real save manager: load, spend, write, then load again with a new manager.
TEST_F(PowerEconomy, ASpendSurvivesAReloadOfTheRecord) {
    SaveDataMgr* saves = SaveDataMgr::Instance();
    // The root takes the record that the manager itself loaded, so the spend marks the record
    // which WriteDirtyNow then has to store.
    root->PlayerData = saves->LoadPlayerData<::PlayerData>();
    ReadBalance("1e6", "2e6");
    // The cost is 4 × 10^5, which leaves 6 × 10^5 of the million.
    ASSERT_TRUE(root->CostPower(BigNumber(4, 5)));
    saves->WriteDirtyNow();

    // With a fresh manager, the load below cannot hand back the object still held in memory.
    economytest::FreshSaveManager();
    std::shared_ptr<::PlayerData> again = SaveDataMgr::Instance()->LoadPlayerData<::PlayerData>();
    // Compared as numbers, since the same value can be written as text in more than one way.
    EXPECT_EQ(BigNumber::Parse(again->_power), BigNumber(6, 5)) << "a purchase then a quit keeps its cost";
    EXPECT_EQ(BigNumber::Parse(again->_totalPower), BigNumber(2, 6));
}

TEST_F(PowerEconomy, IncomeReachesTheRecordOnlyOnceTheStartHasReadIt) {
    record()._power = "777";
    record()._totalPower = "777";
    // Income before the read changes the balance in memory but must not touch the record, whose
    // 777 would otherwise be overwritten with 5.
    root->GetPower(BigNumber(5));
    EXPECT_EQ(record()._power, "777") << "before the read, the zero balance must not be written";
    // The read replaces the balance instead of adding to it: the 5 earned earlier is gone, and the
    // next 5 gives 782.
    root->ReadPowerFromRecord();
    record().ResetDirty();
    root->GetPower(BigNumber(5));
    EXPECT_EQ(root->curPower, BigNumber(782));
    EXPECT_EQ(record()._power, BigNumber(782).ToString());
    EXPECT_EQ(record()._totalPower, BigNumber(782).ToString());
    EXPECT_TRUE(record().IsDitty());
    EXPECT_EQ(GameManager::saveCount, 0) << "GetPower never asks for a save";

    root->powerPerSec = BigNumber(3);
    // Income per second times the seconds: 3 × 2.5 = 7.5 on top of 782.
    root->AddSecondPower(2.5);
    EXPECT_EQ(root->curPower, BigNumber(789.5));
}

// Reductions multiply what is left, 0.9 × 0.9 = 0.81, so two of 10% do not add up to 20%. Product
// factors multiply, 2 × 3 = 6, and the revolution addition sums, 0.5 + 0.25 = 0.75.
TEST_F(PowerEconomy, StoresCombineByKind) {
    struct Case {
        const char* kind;
        double first, second;
        double after1, after2;
    } cases[] = {
        {"levelUpReduce", 0.1, 0.1, 0.9, 0.81},
        {"product", 2, 3, 2, 6},
        {"revolutionAdditon", 0.5, 0.25, 0.5, 0.75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        root->intensifyAddMultiply(c.kind, 3, BigNumber(c.first));
        // A tolerance is used because 0.1 has no exact binary form.
        EXPECT_NEAR(root->getIntensifyAdd(c.kind, 3).ToDouble(), c.after1, 1e-12);
        root->intensifyAddMultiply(c.kind, 3, BigNumber(c.second));
        EXPECT_NEAR(root->getIntensifyAdd(c.kind, 3).ToDouble(), c.after2, 1e-12);
        // The neighbouring industry must keep its neutral value, so an entry under one id does not
        // spread.
        EXPECT_EQ(root->getIntensifyAdd(c.kind, 4),
                  c.kind == std::string("revolutionAdditon") ? BigNumber::Zero() : BigNumber::One());
    }
    root->powerObjectAddMultiply(2, BigNumber(70));
    root->powerObjectAddMultiply(2, BigNumber(2));
    EXPECT_EQ(root->getPowerObjectAdd(2), BigNumber(140));
    root->addCardMoreAdditionEffect(5, BigNumber(1.5));
    root->addCardMoreAdditionEffect(5, BigNumber(2));
    EXPECT_EQ(root->getCardMoreAdditionEffect(5), BigNumber(3));
    // The card store is mirrored in the record as text under "project_" and the id, whereas the
    // revolution store below uses "O" and the id. The prefixes have to match what the record is
    // read back with.
    EXPECT_EQ(record().CacheCardEffectAddition.at("project_5"), BigNumber(3).ToString());

    // The revolution stores go to the record at once.
    root->AddRevIndustryAddition(7, BigNumber(4));
    root->AddRevIndustryAddition(7, BigNumber(2));
    EXPECT_EQ(root->GetRevIndustryAddition(7), BigNumber(8));
    EXPECT_EQ(record().revIndustryAddition.at("O7"), BigNumber(8).ToString());
    root->AddRevolutionBonus(BigNumber(0.5));  // below 1: ignored
    root->AddRevolutionBonus(BigNumber(3));
    // The result is 3 and not 1.5, which shows that the 0.5 was left out instead of multiplied in.
    EXPECT_EQ(root->GetRevolutionBonus(), BigNumber(3));
    EXPECT_EQ(record().RevolutionBonus, BigNumber(3).ToString());
}

// Ids are expected in order. Taking 7 when the highest so far is 4 puts the skipped 5 and 6 on the
// open list and moves the highest to 7.
TEST_F(PowerEconomy, ResearchPassedOverStaysOpen) {
    record().maxIntensifyID = 4;
    root->getIntensify(7, false);
    EXPECT_EQ(record().maxIntensifyID, 7);
    EXPECT_EQ(record().lockIntensifyCache, (std::vector<int>{5, 6}));
    // Taking an open one closes it; its addition is counted like any other.
    const std::shared_ptr<Intensify> row = tables->getIntensifyById(5);
    ASSERT_TRUE(row);
    // Read before the intake, because the store is changed in place and the old value cannot be
    // had afterwards.
    const BigNumber before =
        root->getIntensifyAdd(EnumExtension::GetName(row->intensifyType), row->intensifyObject);
    root->getIntensify(5, false);
    EXPECT_EQ(record().lockIntensifyCache, std::vector<int>{6});
    EXPECT_NE(root->getIntensifyAdd(EnumExtension::GetName(row->intensifyType), row->intensifyObject),
              before);
    // Taking an older id must not lower the highest one. If it fell to 5, the list of open ids
    // would no longer fit.
    EXPECT_EQ(record().maxIntensifyID, 7);
}

// Two card additions feed this: the 1.5 under "22" lengthens each grant by 1.5 × 60 = 90, and the
// 0.5 under "23" raises the factor from 2 to 2.5.
TEST_F(PowerEconomy, DoubleIncomeStartsThenExtendsAndEntersIncomeOnTheNextRecalculation) {
    CardManager::Instance()->addition["22"] = {AdditionData{{}, {1.5}}};
    CardManager::Instance()->addition["23"] = {AdditionData{{}, {0.5}}};
    root->ReCalculatePower();
    // The income without the bonus, kept as the base for the last check.
    const BigNumber single = root->powerPerSec;
    root->SyncDoubleBenefitTime();
    EXPECT_EQ(record().cacheBenefitTime, 21600 + 90);
    EXPECT_EQ(record().lastDoubleBenefitTime, ::PlayerData::Stamp(NetTime::Now()));
    EXPECT_EQ(root->powerPerSec, single) << "only a recalculation applies it";
    // A second grant while the first still runs adds its full length instead of starting again.
    root->SyncDoubleBenefitTime();
    EXPECT_EQ(record().cacheBenefitTime, 2 * (21600 + 90));
    // At this size the float comparison allows about a hundredth of a second, so the check needs
    // the clock to stand nearly still since the grant.
    EXPECT_FLOAT_EQ(root->GetDoubleBenefitRestTime(), 2 * (21600 + 90));
    root->ReCalculatePower();
    EXPECT_EQ(root->doubleBenefitEffect, 2.5);
    EXPECT_EQ(root->powerPerSec, single * 2.5);
}

TEST_F(PowerEconomy, ARevolutionCountsStampsAndStartsItsCoolDown) {
    record().unlockTechnology = 2;
    // The 9 is a stale threshold. Clearing it to zero makes sure the old value is not used after
    // the count has gone up.
    root->revolutionPower = BigNumber(9);
    root->SyncTechnologyTime();
    EXPECT_EQ(record().unlockTechnology, 3);
    EXPECT_EQ(root->revolutionPower, BigNumber::Zero()) << "the threshold follows the new count";
    EXPECT_EQ(record().cacheTechnologyDuration, 10800);
    EXPECT_EQ(record().lastTechnologyTime, ::PlayerData::Stamp(NetTime::Now()));
}

TEST_F(PowerEconomy, TheEpochLevelLimitSumsThePassedEpochsOnce) {
    record().epoch = 2;
    const auto& evolves = tables->ObjectConfig->Evolves;
    ASSERT_GE(evolves.size(), 2u);
    EXPECT_EQ(root->GetEpochLevelLimit(), evolves[0].levelLimit + evolves[1].levelLimit);
    // A new epoch alone does not refresh the sum. Code that moves the epoch has to set epochLimit
    // to 0, as done below, or the old limit stays in force.
    record().epoch = 3;
    EXPECT_EQ(root->GetEpochLevelLimit(), evolves[0].levelLimit + evolves[1].levelLimit) << "cached";
    root->epochLimit = 0;
    EXPECT_EQ(root->GetEpochLevelLimit(),
              evolves[0].levelLimit + evolves[1].levelLimit + evolves[2].levelLimit);
}

// Saves the stores into the record's texts, empties the root and rebuilds from the same record.
// The income must come out equal, so a factor that is not written or not read back shows as a
// difference.
TEST_F(PowerEconomy, ARebuildFromTheSavedRecordKeepsTheIncome) {
    record().objectLevel = {40, 30, 20, 10, 5, 0, 0, 0, 0, 0};
    root->RebuildEconomy();
    root->powerObjectAddMultiply(0, BigNumber(2));
    root->powerObjectAddMultiply(3, BigNumber(70));
    root->intensifyAddMultiply("product", 2, BigNumber(1.5));
    root->addCardMoreAdditionEffect(1, BigNumber(1.25));
    root->powerPerMult = BigNumber(4);
    root->ReCalculatePower();
    const BigNumber income = root->powerPerSec;
    // Guards the comparison at the end, which would also pass if both incomes were zero.
    ASSERT_GT(income, BigNumber::Zero());
    GameManager::Save(true);  // the caches go into the record's texts

    // A fresh run of the chain over the same record.
    std::shared_ptr<::PlayerData> kept = root->PlayerData;
    root->clearGame();
    root->PlayerData = kept;
    // Shows that the clearing worked, so the income below comes from the rebuild and not from a
    // value left over.
    EXPECT_EQ(root->powerPerSec, BigNumber::Zero());
    root->RebuildEconomy();
    root->ReCalculatePower();
    EXPECT_EQ(root->powerPerSec, income);
    // Checks one store by itself, since the income is a sum over the industries and does not say
    // which factor came back.
    EXPECT_EQ(root->getPowerObjectAdd(3), BigNumber(70));
}

TEST_F(PowerEconomy, UnreadableGeneratedResearchIsSkippedOnRebuild) {
    record().maxIntensifyID = 15005;
    // The first text has the six fields Intensify::FromJson needs, the other two do not parse.
    // They are dropped one by one, so a damaged entry does not cost the player the good ones.
    record().CacheIntensifiesConfig = {"15003,8,1,7,30,12", "garbage", ""};
    root->RebuildEconomy();
    ASSERT_TRUE(root->CacheIntensifies);
    ASSERT_EQ(root->CacheIntensifies->size(), 1u);
    // The rebuilt rows are keyed by their own id, 15003, and not by their place in the list.
    EXPECT_EQ(root->CacheIntensifies->at(15003)->intensifyObject, 8);
}

}  // namespace power_economy_test
