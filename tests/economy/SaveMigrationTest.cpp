// The save-data migrations: which steps an old version runs, the version stamp, the steps that
// repair the records, a step that throws, and a start killed after its migrations.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "cards/CardData.h"
#include "cards/CardUtils.h"
#include "cards/GodCard.h"
#include "core/PlayerPrefsExtend.h"
#include "core/SaveDataMgr.h"
#include "data/Config.h"
#include "economy/EconomyFixture.h"
#include "economy/EquipmentManager.h"
#include "economy/MainMissionUtils.h"
#include "economy/MiracleInfo.h"
#include "economy/MiracleSaveData.h"
#include "economy/MissionData.h"
#include "economy/SaveMigrationStep.h"
#include "engine/base/Debug.h"
#include "events/passes/BattlePassData.h"
#include "hub/ClueData.h"
#include "hub/ClueManager.h"
#include "shop/LinkGiftManager.h"
#include "shop/PurchaseData.h"
#include "shop/Purchaser.h"
#include "support/KilledProfile.h"
#include "support/ShopRecord.h"
#include "tutorial/GuideData.h"

namespace save_migration_test {

// Versions of the migration steps in the order they run, 20 in all. Tests name a tail of the list
// by index: 1.1.14 is at 8, 1.1.16 at 10 and 1.1.28 at 19, so a step added or removed shifts the
// indices written out below. Gaps count too: 1.1.23, 1.1.24 and 1.1.26 have no step, and a save
// from such a version starts at the next one listed.
const std::vector<std::string> kAllSteps = {
    "1.1.0",  "1.1.6",  "1.1.8",  "1.1.9",  "1.1.10", "1.1.11", "1.1.12", "1.1.13", "1.1.14", "1.1.15",
    "1.1.16", "1.1.17", "1.1.18", "1.1.19", "1.1.20", "1.1.21", "1.1.22", "1.1.25", "1.1.27", "1.1.28"};

// Runs migration steps against records held in memory. A test fills the fields that one step
// repairs, calls Migrate with the version just before that step, and reads the same records back.
// Migrate("1.1.13") runs 1.1.14 and every step after it, so the expectations have to hold after
// the later steps as well. Stored goes one stage further and answers what reached the store.
class SaveMigration : public economytest::EconomyTest {
protected:
    void SetUp() override {
        // The base comes first because root is used right after it. The two managers outlive a
        // test, and tests leave a check count in one and a skill pool in the other, so both are
        // cleared here and again in TearDown.
        EconomyTest::SetUp();
        LinkGiftManager::ResetForTests();
        ::EquipmentManager::ResetForTests();
        root->GuideData = std::make_shared<::GuideData>();
        root->MissionData = std::make_shared<::MissionData>();
        root->BattlePassData = std::make_shared<::BattlePassData>();
        root->PurchaseData = std::make_shared<::PurchaseData>();
        root->MiracleSaveData = std::make_shared<::MiracleSaveData>();
        root->CardData = std::make_shared<::CardData>();
    }
    // KillAndStartAgain also calls this in the middle of a test, so it has to leave the fixture
    // ready for another SetUp.
    void TearDown() override {
        LinkGiftManager::ResetForTests();
        ::EquipmentManager::ResetForTests();
        EconomyTest::TearDown();
    }
    // The versions of the steps that ran, in order.
    std::vector<std::string> Migrate(const std::string& from) { return Migrate(from, SaveMigrationSteps()); }
    // The list is read back from the log: the version stands between the mark and the next comma.
    // A step is logged before it runs, so one that throws is in the list too.
    std::vector<std::string> Migrate(const std::string& from, const std::vector<SaveMigrationStep>& steps) {
        // Without this, the lines of an earlier Migrate in the same test would be counted again.
        engine::Debug::ClearCapture();
        reached = root->RunSaveMigrations(from, SaveDataMgr::SAVE_DATA_VERSION, steps);
        std::vector<std::string> ran;
        // The trailing space keeps failure lines out: "存档迁移失败 1.1.14" has 失败 where the mark has
        // its space.
        const std::string mark = "存档迁移 ";
        for (const engine::LogEntry& line : engine::Debug::Captured()) {
            const size_t at = line.message.find(mark);
            if (at == std::string::npos) continue;
            const size_t from_ = at + mark.size();
            // From "存档迁移 1.1.9," this takes 1.1.9. With no comma, find gives npos and substr takes
            // the rest of the message.
            ran.push_back(line.message.substr(from_, line.message.find(',', from_) - from_));
        }
        return ran;
    }
    std::string reached;  ///< what the last Migrate answered
    // The player record as the store holds it, read by a new save manager.
    std::shared_ptr<PlayerData> Stored() {
        // Pending changes have to be written before the manager is replaced, or the load would
        // answer an older state. root keeps its old PlayerData object, so a test that goes on with
        // the stored record has to assign it.
        SaveDataMgr::Instance()->WriteDirtyNow();
        economytest::FreshSaveManager();
        return SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
    }
};

TEST_F(SaveMigration, AStepRunsOnlyForOlderVersions) {
    struct Case {
        const char* from;
        size_t first;  // index into kAllSteps of the first step run; kAllSteps.size() when none
    };
    // The step for the save's own version is already done, so 1.1.9 starts at 1.1.10. The parts
    // are compared as numbers: as text, "1.1.9" would sort after "1.1.28" and nothing would run.
    // 1.1.26 has no step and starts at 1.1.27, index 18. A version newer than the last step, a
    // malformed one and an empty one run nothing.
    for (Case c :
         {Case{"0.0.0", 0}, Case{"1.0.99", 0}, Case{"1.1.9", 4}, Case{"1.1.26", 18}, Case{"1.1.27", 19},
          Case{"1.1.28", 20}, Case{"1.2.0", 20}, Case{"1.1.x", 20}, Case{"", 20}}) {
        EXPECT_EQ(Migrate(c.from),
                  std::vector<std::string>(kAllSteps.begin() + static_cast<long>(c.first), kAllSteps.end()))
            << c.from;
        // The change is logged even when no step runs, with the old version printed as it was
        // given.
        EXPECT_TRUE(engine::Debug::CaptureContains(std::string("存档版本改变,旧版本(") + c.from +
                                                   ") => 新版本(1.1.28) "));
    }
}

TEST_F(SaveMigration, AStartedRecordWithoutAVersionRunsAllAndIsStamped) {
    economytest::FreshSaveManager();
    root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
    std::vector<std::string> seen;
    // The answer of this callback is what gets stamped as the version, so the lambda passes on
    // what onSaveVersionChnage returns and merely notes its arguments.
    auto migrate = [&](const std::string& from, const std::string& to) {
        seen = {from, to};
        return root->onSaveVersionChnage(from, to);
    };
    SaveDataMgr::Instance()->JudgeSaveVersionChange(migrate);
    // A missing version counts as 0.0.0, which is below the first step, so the whole list is due.
    EXPECT_EQ(seen, (std::vector<std::string>{"0.0.0", "1.1.28"}));
    EXPECT_TRUE(engine::Debug::CaptureContains("存档迁移 1.1.0"));
    EXPECT_TRUE(engine::Debug::CaptureContains("存档迁移 1.1.28"));

    // The new manager has nothing in memory, so the version it answers comes from the store.
    economytest::FreshSaveManager();
    EXPECT_EQ(SaveDataMgr::Instance()->GetVersion()->saveDataVersion, "1.1.28");
    // Emptied so that it stays empty only if the callback is not called at all.
    seen.clear();
    SaveDataMgr::Instance()->JudgeSaveVersionChange(migrate);
    EXPECT_TRUE(seen.empty()) << "a stamped record runs nothing";
}

// The steps after a failed one build on it: they wait, and the records are brought only as far
// as the last step before it, which is what the version is stamped with.
TEST_F(SaveMigration, AThrowingStepEndsTheListAndTheRecordsAreSavedAsFarAsTheStepBefore) {
    economytest::FreshSaveManager();
    root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
    SaveDataMgr::Instance()->WriteDirtyNow();
    // A copy of the real list: single steps can be swapped for throwing ones while the order and
    // the versions stay as they are.
    std::vector<SaveMigrationStep> steps = SaveMigrationSteps();
    // run is moved into the step that matches, so this relies on each version being in the list
    // once; a second match would get an emptied function.
    auto replace = [&](const std::string& version, std::function<void(GameManager&)> run) {
        for (SaveMigrationStep& step : steps)
            if (step.version == version) step.run = std::move(run);
    };
    replace("1.1.14", [](GameManager&) { throw std::runtime_error("damaged"); });
    // An int is no std::exception and has no message, so the runner must catch such a throw too
    // and log the version alone.
    replace("1.1.16", [](GameManager&) { throw 7; });
    record().unlockDevRank = true;

    // 1.1.14 is logged, then throws. Nothing after it runs, and the version reached falls back to
    // the one passed in.
    EXPECT_EQ(Migrate("1.1.13", steps), std::vector<std::string>{"1.1.14"});
    EXPECT_EQ(reached, "1.1.13") << "no step succeeded";
    EXPECT_TRUE(engine::Debug::CaptureContains("存档迁移失败 1.1.14: damaged", engine::LogType::Error));
    EXPECT_FALSE(record().isLower1410) << "the later steps wait";

    // Index 8 is 1.1.14, which gets its real work back. 1.1.16 still throws, so this run completes
    // 1.1.14 and 1.1.15.
    replace("1.1.14", SaveMigrationSteps()[8].run);
    EXPECT_EQ(Migrate("1.1.13", steps), (std::vector<std::string>{"1.1.14", "1.1.15", "1.1.16"}));
    EXPECT_EQ(reached, "1.1.15");
    EXPECT_TRUE(engine::Debug::CaptureContains("存档迁移失败 1.1.16", engine::LogType::Error));
    EXPECT_FALSE(record().unlockDevRank) << "the step that ran again did its work";
    EXPECT_FALSE(Stored()->unlockDevRank) << "and the closing save wrote it";

    // Goes on as the next start would, with the record from the store and the version reached. The
    // first step due is then 1.1.16, index 10.
    root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
    EXPECT_EQ(Migrate("1.1.15"), std::vector<std::string>(kAllSteps.begin() + 10, kAllSteps.end()));
    EXPECT_EQ(reached, "1.1.28");
    EXPECT_TRUE(Stored()->isLower1410);
}

TEST_F(SaveMigration, TheRevolutionCompensationSumsTheEpochsBeforeTheLast) {
    record().epoch = 3;
    root->MissionData->revCompensate = 7;
    Migrate("1.1.17");
    EXPECT_EQ(root->MissionData->revCompensate, 7) << "below epoch 4 nothing changes";

    record().epoch = 5;
    // For epoch 5 the sum covers epochs 1 to 3, that is, up to epoch minus 2. An epoch without a
    // RevolutionCount mission adds nothing. The sum replaces the old 7 and is not added to it.
    int sum = 0;
    for (int epoch = 1; epoch <= 3; ++epoch)
        if (const MainMissionReach* reach =
                MainMissionUtils::GetMainMissionReach(epoch, MainMissionType::RevolutionCount))
            sum += reach->reachCount;
    // With a sum of 0, a step that merely cleared the field would pass the check below.
    ASSERT_GT(sum, 0);
    Migrate("1.1.17");
    EXPECT_EQ(root->MissionData->revCompensate, sum);
}

TEST_F(SaveMigration, MilestonesAboveTheTableMoveOntoTheGeneratedGrid) {
    struct Case {
        int id, levelAbove, takenAbove, wantAbove;  // relative to the industry's table end
    };
    // The first industry's grid steps by 150, the others' by 300; a milestone still pending
    // inside the table stays.
    const Case cases[] = {{1, 500, 449, 300}, {2, 500, 449, 300}, {2, 400, 299, 0},
                          {3, 400, 300, 300}, {4, 10, -5, -5},    {5, -1, 200, 200}};
    // Stars gained before the giant-upgrade goal existed reach it with the same step.
    root->ClueData = std::make_shared<::ClueData>();
    // Called before the stars are set, so it cannot have counted them; the clue has to be reached
    // through the migration.
    ClueManager::Instance()->InitClueState();
    root->CardData->giantStar = {{"1", 11}, {"2", 11}};
    for (const Case& c : cases) {
        const int top = tables->getObjectMaxConfigLevel(c.id);
        ASSERT_GT(top, 0) << c.id;
        // Both lists are zeroed for each case, so only the industry under test has a level. Ids
        // start at 1 and the lists at 0, hence the id - 1.
        record().objectLevel = std::vector<int>(10, 0);
        record().industryUnlock = std::vector<int>(10, 0);
        record().objectLevel[static_cast<size_t>(c.id - 1)] = top + c.levelAbove;
        record().industryUnlock[static_cast<size_t>(c.id - 1)] = top + c.takenAbove;
        Migrate("1.1.19");
        EXPECT_EQ(record().industryUnlock[static_cast<size_t>(c.id - 1)], top + c.wantAbove)
            << c.id << " at " << c.takenAbove;
    }
    // One check for each Migrate: the counter is cleared in SetUp and adds up over the six cases.
    EXPECT_EQ(LinkGiftManager::Instance()->giftStateChecks, static_cast<int>(std::size(cases)));
    EXPECT_TRUE(ClueManager::Instance()->IsReached(ClueType::GiantUpgrade20));
}

TEST_F(SaveMigration, OldResearchIsCountedAgainAndTheGeneratedBlocksFromTheirIds) {
    // Ids 1 to 12 count as researched, except 4, which is in lockIntensifyCache.
    record().maxIntensifyID = 12;
    record().lockIntensifyCache = {4};
    Migrate("1.1.8");
    // Held aside, because the addition is now reset and built a second time by hand to get the
    // expected value.
    const auto migrated = root->intensifyAddition;

    root->intensifyAddition.reset();
    // The replay has to start from a record without research; getIntensify then adds the ids one
    // after another, leaving out 4.
    record().maxIntensifyID = 0;
    record().lockIntensifyCache.clear();
    for (int id = 1; id <= 12; ++id)
        if (id != 4) root->getIntensify(id, false);
    EXPECT_EQ(migrated, root->intensifyAddition);

    // The second half uses ids far beyond the first research. The test never sets
    // formulaGenerationCount, so the 3 has to be derived by the steps from 1.1.11 on.
    record().maxIntensifyID = 15031;
    record().lockIntensifyCache = {15020};
    record().CacheIntensifiesConfig = {"x"};
    Migrate("1.1.10");
    EXPECT_EQ(record().formulaGenerationCount, 3);
    EXPECT_TRUE(record().CacheIntensifiesConfig.empty());
}

TEST_F(SaveMigration, TheRevolutionSkipsAboveTheLimitBecomeCardUses) {
    // The highest count kept without the card. What lies above it moves to
    // techCardEffectUsedCount: base + 2 becomes base and 2 uses.
    const int base = settings().TechnologyCDLimit + CardEffectManager::Instance()->getRevolutionCDTime();
    struct Case {
        bool held;
        int count, wantCount, wantUsed;
    };
    // Holding 权益卡 raises the limit by 3: base + 2 is then within it and stays, while base + 5 is
    // cut to base + 3 with 2 uses. A count equal to the limit is not above it and loses nothing.
    for (Case c : {Case{false, base + 2, base, 2}, Case{true, base + 2, base + 2, 0},
                   Case{true, base + 5, base + 3, 2}, Case{false, base, base, 0}}) {
        // activeCards is static and carries over from case to case, so each one starts by emptying
        // it.
        Purchaser::activeCards.clear();
        if (c.held) Purchaser::activeCards.insert(ShopCard::权益卡);
        record().revolutionCDCount = c.count;
        record().techCardEffectUsedCount = 0;
        Migrate("1.1.12");
        EXPECT_EQ(record().revolutionCDCount, c.wantCount) << c.held << " " << c.count;
        EXPECT_EQ(record().techCardEffectUsedCount, c.wantUsed) << c.held << " " << c.count;
    }
}

TEST_F(SaveMigration, CardStarsAreClampedToTheirRarity) {
    CardUtils* cards = CardUtils::Instance();
    // The flag picks the kind of card: the id "1" names both a giant and a god, each with its own
    // maxLevel.
    const GodCard* giant = cards->GetCardByID("1", false);
    const GodCard* god = cards->GetCardByID("1", true);
    ASSERT_TRUE(giant && god);
    root->CardData->giantStar["1"] = giant->maxLevel + 2;
    root->CardData->giantStar["2"] = 1;
    root->CardData->giantStar["no such card"] = 99;
    // Two copies of the same card, one above the limit and one below, show that each copy is
    // clamped on its own.
    root->CardData->SuperCards = {SCard("1", god->maxLevel + 1), SCard("1", 1)};
    Migrate("1.1.14");
    EXPECT_EQ(root->CardData->giantStar["1"], giant->maxLevel);
    EXPECT_EQ(root->CardData->giantStar["2"], 1);
    EXPECT_EQ(root->CardData->giantStar["no such card"], 99) << "an unknown card is left alone";
    EXPECT_EQ(root->CardData->SuperCards[0].level, god->maxLevel);
    EXPECT_EQ(root->CardData->SuperCards[1].level, 1);
    EXPECT_TRUE(root->CardData->SuperCardDict.contains("1")) << "the later conversion saw the clamped copies";
}

TEST_F(SaveMigration, OldFramesArePickedUpByTheirPaths) {
    // Has to come before Migrate, so that the packs started by the steps are recorded for
    // StartedPacks.
    testsupport::HoldPackRecord();
    record().tindelPortraitFrame = {"frame_2", "no such frame", "frame_4"};
    record().portraitFramePath = "frame_4";
    record().purchaseCumulative = 6;
    Migrate("1.1.18");
    // The two known paths become the ids 2 and 4. The unknown one between them is skipped and does
    // not end the list.
    EXPECT_EQ(record().UnLockedAvatarFrame, (std::vector<int>{2, 4}));
    EXPECT_EQ(record().CurAvatarFrameId, 4);
    EXPECT_EQ(testsupport::StartedPacks(), std::vector<ShopProduct>{ShopProduct::雷霆之变Ⅰ});

    // This run is about the current frame and the pack. CurAvatarFrameId still holds 4 from the
    // first run, and the single pack counted below is that run's as well.
    record().UnLockedAvatarFrame.clear();
    record().portraitFramePath = "no such frame";
    record().purchaseCumulative = 0;
    Migrate("1.1.18");
    EXPECT_EQ(record().CurAvatarFrameId, 4) << "an unknown path keeps the frame";
    EXPECT_EQ(testsupport::StartedPacks().size(), 1u) << "nothing bought, no pack";
}

TEST_F(SaveMigration, ActivatedMiraclesGoBackToTheUnlockedOnes) {
    record().unlockEquipDic = {3};
    // 3 is in both lists and must come out once; 5 is only among the activated ones and has to be
    // added.
    record().equipmentDic = {3, 5};
    root->MiracleSaveData->MiracleEntities.push_back(MiracleEntity{});
    Migrate("1.1.26");
    EXPECT_EQ(record().unlockEquipDic, (std::vector<int>{3, 5}));
    EXPECT_TRUE(record().equipmentDic.empty());
    EXPECT_TRUE(root->MiracleSaveData->MiracleEntities.empty());
}

TEST_F(SaveMigration, MiracleTensFirstLineIsRedrawnOnlyAboveOne) {
    using E = EffectType;
    std::optional<MiracleSkillInfo> pool = MiracleSkillInfo::FromRow(
        EnumExtension::GetName(E::x兵种攻击增加百分之y), "1", "0.5", 2, false, 1, 1, "test");
    ASSERT_TRUE(pool);
    ::EquipmentManager::Instance()->SetSkillPoolForTests({*pool});
    // 1.5 is above 1 and is redrawn to 0.5; 1.0 is the limit itself and is kept.
    for (double coe : {1.5, 1.0}) {
        MiracleSKill first;
        first.type = static_cast<int>(E::x兵种攻击增加百分之y);
        first.fixCoe = {1};
        first.coe = {coe};
        MiracleSKill second = first;
        root->MiracleSaveData->MiracleEntities = {MiracleEntity{10, 2, {}, {first, second}}};
        // Starting at 1.1.27 leaves only 1.1.28 to run. The 1.1.27 step empties MiracleEntities,
        // so an earlier start would leave no miracle to look at.
        Migrate("1.1.27");
        const MiracleEntity* miracle = root->MiracleSaveData->GetMiracleEntity(10);
        ASSERT_NE(miracle, nullptr);
        EXPECT_EQ(miracle->SKills[0].coe, (std::vector<double>{coe > 1.0 ? 0.5 : coe})) << coe;
        EXPECT_EQ(miracle->SKills[0].fixCoe, (std::vector<int>{1}));
        EXPECT_EQ(miracle->SKills[1].coe, (std::vector<double>{coe})) << "only the first line";
    }
}

TEST_F(SaveMigration, ThePassAndTheCachedOrdersAreEmptied) {
    root->BattlePassData->missionMap["1"] = ::BattlePassData::EachMissionData{"1", 2, false, true};
    // PurchaseData keeps this entry among its unknown members, so the step has to find it there by
    // name.
    root->PurchaseData->JsonUnknownMembers().members()["cacheOrderAndPurchaseData"] = {{"o1", "p"}};
    Migrate("1.1.22");
    EXPECT_TRUE(root->BattlePassData->missionMap.empty());
    EXPECT_FALSE(root->BattlePassData->enterNewBP);
    EXPECT_TRUE(root->PurchaseData->JsonUnknownMembers().members()["cacheOrderAndPurchaseData"].empty());
    // Both records must also come out marked as changed, or the emptied state might stay in
    // memory.
    EXPECT_TRUE(root->BattlePassData->IsDitty());
    EXPECT_TRUE(root->PurchaseData->IsDitty());
}

// ---- two starts on one profile, the first killed after its migrations

class SaveMigrationOnDisk : public SaveMigration {
protected:
    // profile has to name the wanted directory before SetUp is called, since the options of a
    // start are taken from it.
    engine::RuntimeOptions Options() override {
        engine::RuntimeOptions o;
        o.profileDir = profile->str();
        return o;
    }
    // The next start on what a kill now leaves of this one's profile, or on an empty one.
    void KillAndStartAgain(bool onThisProfile = true) {
        auto next = std::make_unique<testsupport::TempDir>();
        // Copied while the start is still up: a kill writes nothing more, so whatever TearDown may
        // write must not get into the copy.
        if (onThisProfile) testsupport::CopyAsKilled(profile->path(), next->path());
        TearDown();
        // Moved aside rather than destroyed, so the earlier directory lasts as long as the
        // fixture. The new one has to be in place before SetUp.
        profiles.push_back(std::move(profile));
        profile = std::move(next);
        SetUp();
        root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
    }
    // The start's version check, migrating with `steps`; answers the version it migrated from,
    // empty when it ran none.
    std::string JudgeVersion(const std::vector<SaveMigrationStep>& steps) {
        // Stays empty if the callback is not called, which is how a start with nothing to migrate
        // is recognised.
        std::string ranFrom;
        SaveDataMgr::Instance()->JudgeSaveVersionChange([&](const std::string& from, const std::string& to) {
            ranFrom = from;
            return root->RunSaveMigrations(from, to, steps);
        });
        return ranFrom;
    }

    // Made together with the fixture object, because the first SetUp already needs a directory.
    std::unique_ptr<testsupport::TempDir> profile = std::make_unique<testsupport::TempDir>();
    std::vector<std::unique_ptr<testsupport::TempDir>> profiles;  ///< the earlier starts'
};

TEST_F(SaveMigrationOnDisk, AStartKilledAfterItsMigrationsCommittedKeepsThemAndReRunsOnlyAFailedStep) {
    struct Case {
        const char* name;
        const char* failing;    ///< the step that throws in the first start; empty for none
        const char* rerunFrom;  ///< the version the second start migrates from; empty for none
    } cases[] = {
        {"every step succeeded", "", ""},
        {"a step failed", "1.1.25", "1.1.22"},
    };
    // The first start comes from 1.1.21, so 1.1.22, 1.1.25, 1.1.27 and 1.1.28 are due. If 1.1.25
    // throws, only 1.1.22 has succeeded, the stamp is 1.1.22 and the second start takes up at
    // 1.1.25. If none throws, the stamp is 1.1.28 and the second start migrates nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty profile for each case, so that the version and the record of the one before do
        // not carry over.
        KillAndStartAgain(false);
        PlayerPrefsExtend::SetString(SaveDataMgr::FILEPATH("SaveVersion.json"),
                                     R"(0{"saveDataVersion":"1.1.21"})");
        // Tells the saved record from a newly made one: the name has to come through both restarts
        // below.
        root->PlayerData->userName = "甲";
        GameManager::Save(true);
        SaveDataMgr::Instance()->WriteDirtyNow();
        PlayerPrefsExtend::Save();
        KillAndStartAgain();
        // The flag must be down before the migration, or finding it raised after the kill would
        // prove nothing. In the failing case only 1.1.22 completes, so it has to be raised by
        // then.
        ASSERT_FALSE(record().isLower1410);

        std::vector<SaveMigrationStep> steps = SaveMigrationSteps();
        // An empty failing matches no version, so the first case keeps all the real steps.
        for (SaveMigrationStep& step : steps)
            if (step.version == c.failing) step.run = [](GameManager&) { throw std::runtime_error("no"); };
        EXPECT_EQ(JudgeVersion(steps), "1.1.21");
        PlayerPrefsExtend::Save();  // the frame's commit; the kill comes before the next frame
        KillAndStartAgain();

        EXPECT_TRUE(record().isLower1410) << "the migrated record was committed with the version";
        EXPECT_EQ(record().userName, "甲");
        // The real steps run this time, so the one that threw can succeed and both cases end at
        // 1.1.28.
        EXPECT_EQ(JudgeVersion(SaveMigrationSteps()), c.rerunFrom);
        EXPECT_EQ(SaveDataMgr::Instance()->GetVersion()->saveDataVersion, "1.1.28");
    }
}

}  // namespace save_migration_test
