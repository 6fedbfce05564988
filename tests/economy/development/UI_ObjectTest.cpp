// The development screen over a game root: every row state, buying by click in each buy step,
// the unlock through the evolution effect, the top row, the card fold-out and the medicine shop.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "../EconomyFixture.h"
#include "cards/AdditionData.h"
#include "cards/CardEffectManager.h"
#include "cards/CardManager.h"
#include "core/SaveDataMgr.h"
#include "core/Utils.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "data/player/GameTest.h"
#include "economy/GameManager.h"
#include "economy/MedicineItem.h"
#include "economy/MissionData.h"
#include "economy/ObjectCap.h"
#include "economy/ObjectItem.h"
#include "economy/ObjectItem_TindelPreview.h"
#include "economy/UI_Medicine.h"
#include "economy/UI_Object.h"
#include "engine/base/Debug.h"
#include "engine/render/ScreenTestSupport.h"
#include "engine/ui/RectTransform.h"
#include "hub/DailyMissionData.h"
#include "hub/UI_Main.h"
#include "net/NetTime.h"
#include "tutorial/GuideData.h"
#include "tutorial/GuideManager.h"
#include "ui/UIMgr.h"
#include "ui/UI_2DEffect.h"
#include "ui/UI_RewardPanel.h"

namespace ui_object_test {

using gametest::kNow;

// Opens the main screen and the development screen over a game root with real tables. A test sets
// levels, milestones and the buy step in the record, calls Coins to set the balance and redraw the
// ten rows, then presses a button and compares the record, the balance and the texts. Rows show
// what they read when last drawn, so a change to the record has to be followed by Coins or another
// redraw. The fixture shares its name with the screen class, so the screen is written ::UI_Object
// in here.
class UI_Object : public uitest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Static state left by an earlier test is cleared before anything is created that could
        // read it.
        gametest::ResetStatics();
        UI_RewardPanel::ResetForTests();
        GuideManager::ResetForTests();
        CardEffectManager::ResetForTests();
        // A fixed time, so that nothing depending on the clock differs from run to run.
        NetTime::SetNowForTests(kNow);
        tables = engine::GameObject::Create("ConfigManager")->AddComponent<::ConfigManager>();
        tables->LoadData();
        ConfigManager::GetConfig()->useGuide = false;  // the first forced guide would cover the screen
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->PlayerData = std::static_pointer_cast<PlayerData>(PlayerData().GetDefault());
        root->GuideData = std::make_shared<::GuideData>();
        root->DailyMissionData = std::make_shared<::DailyMissionData>();
        root->MissionData = std::make_shared<::MissionData>();
        // Balance and incomes have to be ready before the screens open, because the rows draw
        // both.
        root->ReadPowerFromRecord();
        root->RebuildEconomy();
        root->ReCalculatePower();
        main = UIMgr::Instance()->OpenUI<UI_Main>();
        ASSERT_NE(main, nullptr);
        screen = UIMgr::Instance()->OpenUI<::UI_Object>("", false);
        ASSERT_NE(screen, nullptr);
        // row() indexes this list without a check, so any other count has to stop the test here.
        ASSERT_EQ(screen->itemList.size(), 10u);
        Frames(2);  // laid out
    }
    void TearDown() override {
        gametest::ResetStatics();
        UI_RewardPanel::ResetForTests();
        GuideManager::ResetForTests();
        CardEffectManager::ResetForTests();
        ScreenTest::TearDown();
    }

    PlayerData& record() { return *root->PlayerData; }
    // Ids start at 1 and the lists at 0. The result is a reference, so tests write levels straight
    // into the record, without a redraw.
    int& level(int id) { return record().objectLevel[static_cast<size_t>(id - 1)]; }
    ObjectItem& row(int id) { return *screen->itemList[static_cast<size_t>(id - 1)]; }
    const ObjectCap& cap(int id) { return (*tables->ObjectCaps)[static_cast<size_t>(id - 1)]; }
    // The balance set and every row drawn again.
    void Coins(const BigNumber& coins) {
        // Levels, milestones and the buy step have to be set before this call: initView works out
        // each row's text, price and levelUp from them.
        root->curPower = coins;
        root->ReCalculatePower();
        for (auto& item : screen->itemList) item->initView();
    }
    // Looks at the object's own flag, not at whether its parents are shown. A missing component
    // counts as hidden.
    static bool On(const engine::Component* c) { return c && c->gameObject()->activeSelf(); }
    static std::string Text(const engine::Ref<engine::Text>& t) { return t ? t->text() : ""; }
    std::string Word(const char* id) { return LocalizationHelper::GetWord(id); }

    ::ConfigManager* tables = nullptr;
    GameManager* root = nullptr;
    UI_Main* main = nullptr;
    ::UI_Object* screen = nullptr;
};

TEST_F(UI_Object, EveryRowStateIsDrawn) {
    level(1) = 60;  // the advance at 50 pending
    record().setIndustryUnlock(1, 25);
    level(2) = 20;  // buying
    record().setIndustryUnlock(2, 10);
    level(4) = 30;  // evolution pending
    record().inRevolution = true;
    record().RevolutionSucCache = {1, 2};
    // The balance equals the price exactly, which shows that a row can be bought at equality and
    // needs no surplus.
    Coins(cap(3).getUpgradePower_New(1));  // industry 3 at level 0 is just affordable, 5 as well

    // Rows 9 and 10 wait for a stage and not for coins, so their text names the stage. Row 9 hides
    // its price and cannot be pressed.
    ObjectItem& locked9 = row(9);
    EXPECT_EQ(Text(locked9.UpgradeText), "<size=28>" + Word("通过第一关可解锁") + "</size>");
    EXPECT_EQ(Text(row(10).UpgradeText), "<size=28>" + Word("通过第二关可解锁") + "</size>");
    EXPECT_FALSE(locked9.btnUpgrade->interactable());
    EXPECT_FALSE(On(locked9.PowerNeed.get()));
    EXPECT_EQ(Text(locked9.PowerPer), Word("未解锁"));
    EXPECT_EQ(locked9.UpgradeText->color(), locked9.lockTextColor);
    EXPECT_TRUE(locked9.LockCover->activeSelf());

    ObjectItem& unlock3 = row(3);
    EXPECT_EQ(Text(unlock3.UpgradeText), "<size=33>" + Word("解锁") + "</size>");
    EXPECT_EQ(Text(unlock3.PowerNeed), Utils::GetNumberString(cap(3).getUpgradePower_New(1), 2));
    EXPECT_TRUE(unlock3.btnUpgrade->interactable());
    EXPECT_EQ(static_cast<engine::RectTransform*>(unlock3.UpgradeText->transform())->anchoredPosition3D(),
              (engine::Vector3{0, -15, 0}));
    EXPECT_EQ(unlock3.UpgradeText->color(), unlock3.unlockTextColor);
    ObjectItem& short6 = row(6);  // dearer than industry 3
    EXPECT_EQ(Text(short6.UpgradeText), "<size=33>" + Word(ObjectItem::kShort) + "</size>");
    EXPECT_FALSE(short6.btnUpgrade->interactable());
    EXPECT_EQ(short6.UpgradeText->color(), short6.lockTextColor);

    ObjectItem& advance = row(1);
    EXPECT_TRUE(On(advance.TipText.get()));
    EXPECT_FALSE(On(advance.IndustryName.get())) << "the name moves to NameUnlockText";
    EXPECT_EQ(Text(advance.TipText), Word("进阶"));
    EXPECT_FALSE(On(advance.UpgradeText.get()));
    EXPECT_TRUE(advance.btnUpgrade->interactable());
    EXPECT_EQ(Text(advance.LevelText), LocalizationHelper::GetWord("x级", 60));
    // The slider runs from the milestone taken, 25, to the pending one, 50. Level 60 lies past
    // that end, so the value is held at 50.
    EXPECT_FLOAT_EQ(advance.progress->minValue(), 25);
    EXPECT_FLOAT_EQ(advance.progress->maxValue(), 50);
    EXPECT_FLOAT_EQ(advance.progress->value(), 50);

    ObjectItem& buying = row(2);
    EXPECT_TRUE(On(buying.UpgradeText.get()));
    EXPECT_FALSE(On(buying.TipText.get()));
    EXPECT_EQ(Text(buying.PowerPer),
              Utils::GetNumberString(root->powerObjectSec.at(2), 2) + "/" + Word("秒"));
    // The word follows the milestone that is due: 进化 for row 4, which has none taken, and 进阶 for
    // row 1, which has 25 taken.
    EXPECT_EQ(Text(row(4).TipText), Word("进化"));
    for (auto& item : screen->itemList) EXPECT_FALSE(item->TipADObject->activeSelf());

    // The breakthrough costs nothing and takes the milestone.
    const BigNumber coins = root->curPower;
    // While a milestone is pending, the buy button takes it instead of buying. Here 25 becomes 50;
    // level 60 is still below the next one at 100, so the row goes back to buying.
    advance.btnUpgrade->onClick().Invoke();
    EXPECT_EQ(record().getIndustryUnlock(1), 50);
    EXPECT_EQ(root->curPower, coins);
    EXPECT_TRUE(On(advance.UpgradeText.get())) << "buying again";
    Seconds(0.5);
    Shot("UI_Object");
}

TEST_F(UI_Object, BuyingByClickRaisesTheLevelLowersTheCoinsAndMovesTheSlider) {
    level(1) = 5;
    Coins(BigNumber(1, 9));
    ObjectItem& item = row(1);
    // Read before the click, because the row is drawn again after the purchase and then carries
    // the price of the next level.
    const BigNumber price = item.levelUpPower;
    const BigNumber before = root->curPower;
    Click(item.btnUpgrade->gameObject());
    EXPECT_EQ(level(1), 6);
    EXPECT_EQ(root->curPower, before - price);
    EXPECT_FLOAT_EQ(item.progress->value(), 6);
    EXPECT_EQ(root->MissionData->industryLevelUpCount, 1);
    EXPECT_EQ(Text(item.LevelText), LocalizationHelper::GetWord("x级", 6));
}

TEST_F(UI_Object, AHundredLevelsThirtyShortOfABreakthroughBuyAllHundred) {
    level(1) = 70;  // the breakthrough at 100, the advance at 50 taken
    record().setIndustryUnlock(1, 50);
    record().UpgradeMode = UpgradeMode::Hundred;
    Coins(BigNumber(1, 300));
    ObjectItem& item = row(1);
    // A fixed step is not cut short at a milestone: 70 + 100 = 170 goes past the one at 100, which
    // is then pending and shown as 突破.
    EXPECT_EQ(item.levelUp, 100);
    EXPECT_EQ(Text(item.UpgradeText), "<size=33>" + LocalizationHelper::GetWord("升x级", 100) + "</size>");
    item.btnUpgrade->onClick().Invoke();
    EXPECT_EQ(level(1), 170);
    EXPECT_TRUE(On(item.TipText.get()));
    EXPECT_EQ(Text(item.TipText), Word("突破"));
}

TEST_F(UI_Object, MaxModeBuysToTheNextMilestoneOrShowsOneLevelsPrice) {
    level(1) = 30;  // the next milestone at 50
    record().setIndustryUnlock(1, 25);
    record().UpgradeMode = UpgradeMode::Max;
    ObjectItem& item = row(1);
    // The coins pay for exactly 20 levels and the milestone is also 20 away (50 - 30), so both
    // limits give the same number.
    Coins(cap(1).getUpgradePower_New(20));
    EXPECT_EQ(item.levelUp, 20);
    EXPECT_EQ(Text(item.UpgradeText), "<size=33>" + LocalizationHelper::GetWord("升x级", 20) + "</size>");
    EXPECT_TRUE(item.btnUpgrade->interactable());

    // Half the price of one level buys nothing. The row then falls back to the price of a single
    // level, so the player sees what is needed, and the button is off.
    Coins(cap(1).getUpgradePower_New(1) * 0.5);
    // The word stands without a size tag here, while a locked row that is too dear wraps the same
    // word in one.
    EXPECT_EQ(Text(item.UpgradeText), Word(ObjectItem::kShort));
    EXPECT_EQ(Text(item.PowerNeed), Utils::GetNumberString(cap(1).getUpgradePower_New(1), 2));
    EXPECT_FALSE(item.btnUpgrade->interactable());
}

TEST_F(UI_Object, TheMainScreenOpensTheScreenAndCyclesTheStep) {
    // Closing hides the screen and keeps the object, so the pointer stays valid for the checks
    // below.
    UIMgr::Instance()->CloseUI<::UI_Object>();
    ASSERT_FALSE(screen->gameObject()->activeSelf());
    // The development button is the pressed one (not clickable); guides call it from code.
    main->OnDevelopButtonDown();
    Frames(2);
    EXPECT_TRUE(screen->gameObject()->activeSelf()) << "the development page opens it";

    level(1) = 30;
    record().setIndustryUnlock(1, 25);
    // A balance this large keeps the price from limiting what the steps can buy.
    Coins(BigNumber(1, 300));
    struct Step {
        const char* label;
        int levels;  // what row 1 buys after the redraw; 0 when not checked
    };
    // The order is the cycle itself, starting from the single step: ten, hundred, maximum and back
    // to one. At 最大 the number depends on the balance and the next milestone, so it is not
    // checked.
    for (Step step : {Step{"X10", 10}, Step{"X100", 100}, Step{"最大", 0}, Step{"X1", 1}}) {
        Click(main->btnUpgradeMode->gameObject());
        EXPECT_EQ(main->btnUpgradeMode->GetComponentInChildren<engine::Text>()->text(), Word(step.label));
        if (step.levels) {
            // Coins is not called inside the loop, so the click on the step button has to redraw
            // the rows itself.
            EXPECT_EQ(row(1).levelUp, step.levels) << step.label;
        }
    }
    EXPECT_EQ(record().UpgradeMode, UpgradeMode::Single);
}

TEST_F(UI_Object, LowQualityShowsStillFramesAndKeepsTheLastWhenOneIsMissing) {
    // With this mark set, PlayGif shows one picture in StaticFrame and leaves Gif hidden.
    root->LowQualityMark = true;
    ObjectItem& item = row(1);
    item.PlayGif("epoch_2/1", true);
    Frames(3);
    EXPECT_FALSE(item.Gif->gameObject()->activeSelf());
    ASSERT_TRUE(item.StaticFrame->gameObject()->activeSelf());
    // Kept for the comparison at the end: a missing picture must be logged and leave this one in
    // place, not an empty frame.
    const auto shown = item.StaticFrame->texture();
    ASSERT_TRUE(shown);
    item.PlayGif("epoch_9/1", true);
    Frames(3);
    EXPECT_TRUE(engine::Debug::CaptureContains("Can't Find epoch_9/1"));
    EXPECT_EQ(item.StaticFrame->texture(), shown);
}

TEST_F(UI_Object, AmongEqualIncomesTheLaterRowIsTop) {
    // Rows 3 and 5 tie at 50 and the others have 7. Only the later of the two gets maxColor; the
    // other is drawn black. The incomes are written directly, so the search for the top row has to
    // be started by hand.
    for (int id = 1; id <= 10; ++id) root->powerObjectSec[id] = BigNumber(id == 3 || id == 5 ? 50 : 7);
    screen->RefreshFindTopItem();
    EXPECT_EQ(row(5).PowerPer->color(), row(5).maxColor);
    EXPECT_EQ(row(3).PowerPer->color(), engine::Color::black());
}

TEST_F(UI_Object, TheFoldOutShowsAtMostFourCards) {
    std::vector<AdditionData> entries;
    for (int i = 0; i < 5; ++i) {
        AdditionData entry;
        entry.fixedCoe = {1};
        // The factors 0.1, 0.2 and so on appear as 10%, 20% and so on, and the giant ids run from
        // 100 to 104 alongside them.
        entry.coe = {0.1 * (i + 1)};
        entry.giantId = std::to_string(100 + i);
        entries.push_back(entry);
    }
    AdditionData group;  // no giant: skipped
    group.fixedCoe = {1};
    group.coe = {0.9};
    // Placed between the giants 100 and 101: if it took a row, the ids checked below would shift
    // by one. With it skipped, five giants are left for four rows, and 104 is the one that drops
    // out.
    entries.insert(entries.begin() + 1, group);
    CardManager::Instance()->addition["64"] = entries;
    ObjectItem_TindelPreview& fold = *row(1).tindelPreview;
    fold.OnOpenBtnClick();
    EXPECT_TRUE(fold.isShow);
    EXPECT_FALSE(fold.canClick) << "while it opens";
    fold.OnOpenBtnClick();
    EXPECT_TRUE(fold.isShow) << "a press during the tween is ignored";
    // Long enough for the tween to end, after which presses count again.
    Seconds(0.5);
    EXPECT_TRUE(fold.canClick);
    Shot("ObjectItem_TindelPreview");
    // Each row is matched to its giant by id and to its factor by the percentage: row 2 must show
    // giant 102 with 30%.
    const auto rows = fold.Rows();
    ASSERT_EQ(rows.size(), 4u);
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_TRUE(rows[i]->gameObject()->activeSelf());
        EXPECT_EQ(rows[i]->header->giantId, std::to_string(100 + i));
        EXPECT_EQ(rows[i]->text->text(), "+" + Utils::GetNumberString(BigNumber(10.0 * (i + 1)), 2) + "%");
    }
    fold.OnOpenBtnClick();
    EXPECT_FALSE(fold.isShow);
}

TEST_F(UI_Object, AnUnlockChargesThePriceShownAndEndsWithClicksFree) {
    // With 36 frames the effect gets past its frame 33, where it shows the unlock; with 10 it ends
    // before that frame. Level, price and the release of clicks have to come out the same both
    // ways.
    for (int frames : {36, 10}) {
        SCOPED_TRACE(frames);
        const int id = 3;  // the first row still locked, in view
        level(id) = 0;
        screen->UIEffect->TotalFrameCount = frames;
        Coins(BigNumber(1, 12));
        ObjectItem& item = row(id);
        // Worked out before the click, while the row is at level 0; it has to match both the text
        // on the row and the coins taken.
        const BigNumber shown = cap(id).getUpgradePower_New(1);
        ASSERT_EQ(Text(item.PowerNeed), Utils::GetNumberString(shown, 2));
        const BigNumber before = root->curPower;
        ASSERT_TRUE(item.btnUpgrade->interactable());
        Click(item.btnUpgrade->gameObject());
        Seconds(3);
        EXPECT_EQ(level(id), 1);
        EXPECT_EQ(root->curPower, before - shown);
        // Both blocks on input must be lifted, the reward panel's and the main screen's, or the
        // player could press nothing after the effect.
        EXPECT_FALSE(UI_RewardPanel::IsBlockingClicks());
        EXPECT_FALSE(main->inUnlockItemAnima);
        // The guide record is not reset between the two runs, so the count goes on from 2 to 3,
        // one for each unlock.
        EXPECT_EQ(root->GuideData->unlockCount, frames == 36 ? 2 : 3);
    }
}

TEST_F(UI_Object, AFirstUnlockIsSavedWithItsPriceThoughTheScreenGoesBeforeTheEffectShowsIt) {
    // The fixture's own record comes from GetDefault. It is swapped for one loaded through the
    // save manager, because the test ends by reading back what was stored. The swap comes before
    // the level and the coins are set, so that both go into the new record.
    root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
    const int id = 3;
    level(id) = 0;
    screen->UIEffect->TotalFrameCount = 36;
    Coins(BigNumber(1, 12));
    ObjectItem& item = row(id);
    const BigNumber price = cap(id).getUpgradePower_New(1);
    Click(item.btnUpgrade->gameObject());
    EXPECT_EQ(level(id), 1) << "taken with the spend, long before frame 33";
    // The screen is gone before the effect's frame 33; a kill follows the next fixed step, which
    // two frames always hold.
    engine::Object::DestroyImmediate(screen->gameObject());
    // screen and item now refer to destroyed objects and must not be used again. The test asks for
    // no write of its own: the game's fixed step has to do the saving.
    Frames(2);
    economytest::FreshSaveManager();
    std::shared_ptr<PlayerData> again = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
    EXPECT_EQ(again->objectLevel[static_cast<size_t>(id - 1)], 1);
    // Level and balance are checked as a pair: if only one were stored, the player would have the
    // industry for free or have paid for nothing. The balance is kept as text in _power, hence the
    // parse.
    EXPECT_EQ(BigNumber::Parse(again->_power), BigNumber(1, 12) - price);
}

TEST_F(UI_Object, TheMedicineShopListsItsOffersAndBuysNothing) {
    // 60 lies between the two prices, so one offer can be pressed and the other cannot.
    record().diamond = 60;
    EXPECT_FALSE(main->btnMedicine->gameObject()->activeSelf()) << "a debug door";
    ConfigManager::GetConfig()->openCheatButton = true;
    // The button's visibility is settled when the main screen is shown, so changing the setting
    // needs another OnView.
    main->OnView();
    ASSERT_TRUE(main->btnMedicine->gameObject()->activeSelf());
    Click(main->btnMedicine->gameObject());
    Frames(3);
    auto* shop = UIMgr::Instance()->FindUI<UI_Medicine>();
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->Items().size(), 2u);
    EXPECT_EQ(shop->tvMedicineEffect->text(), "x1");
    const MedicineItem& first = *shop->Items()[0];
    EXPECT_EQ(first.Description->text(), LocalizationHelper::GetWord("*获取{0}小时收益", 2));
    EXPECT_TRUE(first.BtnBuy->interactable()) << "50 diamonds";
    EXPECT_FALSE(shop->Items()[1]->BtnBuy->interactable()) << "100 diamonds";
    EXPECT_FALSE(shop->Pop->activeSelf());
    Shot("UI_Medicine");
    Click(first.BtnBuy->gameObject());
    Seconds(1);
    // The offer costs 50 and its button could be pressed, yet the diamonds stay at 60.
    EXPECT_EQ(record().diamond, 60);
    // The pop-up is opened from code with the first offer's data; the confirm button then has to
    // close it.
    shop->OpenMedicinePop(first.info);
    EXPECT_TRUE(shop->Pop->activeSelf());
    Shot("UI_Medicine_Pop");
    Click(shop->btnConfirm->gameObject());
    EXPECT_FALSE(shop->Pop->activeSelf());
}

}  // namespace ui_object_test
