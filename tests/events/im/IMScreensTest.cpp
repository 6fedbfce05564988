// The IM event's other widgets and screens: the mission row's pulse, claim and flight, the prize
// cell's minutes and hours, the drawn card's turn and the owned card row's progress, the
// offline reward's amounts and single claim, and the Tindel card list's order and reused rows.
// A picture of the card list when SCREENSHOT_DIR is set.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "IMMainScreenFixture.h"
#include "core/Utils.h"
#include "data/LocalizationHelper.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PrefabLoader.h"
#include "events/im/IMMissionItemUI.h"
#include "events/im/IMRewardItem.h"
#include "events/im/IMTestSupport.h"
#include "events/im/IMTindelCardItem.h"
#include "events/im/UI_IMCardDetail.h"
#include "events/im/UI_IMTindelPanel.h"
#include "shop/ShoppingConfig.h"
#include "support/ShopRecord.h"

namespace im_screens_test {

// Makes a widget from its prefab and returns the wanted component, or null if the prefab or the
// component is missing. Callers assert on the result, since a function with a return value can't
// use ASSERT itself.
template <class T>
T* FromTemplate(const char* path) {
    engine::GameObject* go = engine::PrefabLoader::Instantiate(path);
    EXPECT_NE(go, nullptr) << path;
    return go ? go->GetComponent<T>() : nullptr;
}

// Empty fixtures like this one give each suite the name of the widget it tests. They hide that
// widget's class in this namespace, hence the leading "::" wherever the widget is meant.
class IMMissionItemUI : public imtest::IMScreenFixture {};

TEST_F(IMMissionItemUI, ADoneMissionPulsesAndItsClaimPaysAndFliesTenExperienceIcons) {
    ::UI_IMMainPanel* main = OpenMain();
    ASSERT_NE(main, nullptr);
    ASSERT_FALSE(main->missionItemList.empty());
    const std::string id = im->GetCurMissions().at(0).missionId;
    // Rewrites the table row behind the first board mission, so the test knows its type, target
    // and reward whatever the table held before: 100 to reach, and 30 minutes of experience to
    // earn.
    for (IMMissionItem& row : im->MissionConfig->itemList)
        if (row.missionId == id) {
            row.missionType = "c";
            row.missionValue = {100};
            row.rewardType = IMRewardType::ExpPoint;
            row.rewardValue = 30;
        }
    // One short of the target is the closest state that must still count as unfinished. Changing
    // the number alone doesn't redraw the row, so RefreshMissionItem follows.
    im->missionProgressDict[id] = BigNumber(99.0);
    main->RefreshMissionItem();
    ::IMMissionItemUI* row = main->missionItemList[0].get();
    ASSERT_EQ(row->curItem.missionId, id);
    EXPECT_FALSE(row->isTweening);
    EXPECT_TRUE(row->doing->activeSelf());
    EXPECT_EQ(row->progressTex->text(), "99/100");
    const int exp = record().expPoint;
    // The click area also reacts on an unfinished mission. The unchanged experience shows that the
    // click itself pays nothing.
    row->clickArea->onClick().Invoke();
    EXPECT_EQ(record().expPoint, exp) << "an unfinished mission pays nothing";

    im->missionProgressDict[id] = BigNumber(100.0);
    main->RefreshMissionItem();
    EXPECT_TRUE(row->isTweening);
    EXPECT_TRUE(row->finish->activeSelf());
    EXPECT_FALSE(row->doing->activeSelf());
    EXPECT_EQ(row->finishTex->text(), "x30" + LocalizationHelper::GetWord("分钟"));
    // The pulse is an animation over time, so the scale moves away from 1 only after some frames
    // have passed.
    Pass(0.3);
    EXPECT_LT(row->scaleRoot->localScale().x, 1.0f) << "pulsing";

    // Effects are counted from here, so that any started earlier don't matter.
    const size_t flights = root->AwardEffects().size();
    row->clickArea->onClick().Invoke();
    // The reward is 30 minutes times the current points a minute. The flight always carries 10
    // icons here, which is a matter of looks and not the amount paid.
    EXPECT_EQ(record().expPoint, exp + 30 * im->ExpPointPerMin());
    ASSERT_EQ(root->AwardEffects().size(), flights + 1);
    EXPECT_EQ(root->AwardEffects().back().num, 10);
    EXPECT_EQ(root->AwardEffects().back().templatePath, "Prefabs/RewardItem/ExpPoint");
    // The row object is the same as before, but it now holds the next mission. That one isn't
    // done, so the pulse must have stopped.
    EXPECT_NE(row->curItem.missionId, id) << "the main screen refilled the row";
    EXPECT_FALSE(row->isTweening);
}

class IMRewardItem : public imtest::IMScreenFixture {};

// Doubling comes before the choice of unit: 30 minutes doubled are 60 and read as 1 hour. 90 / 60
// gives 1.5 and 100 / 60 gives 1.666667, while 59 stays in minutes. Keys and tickets have no unit,
// so 90 tickets remain "90".
TEST_F(IMRewardItem, MinutesBelowAnHourHoursFromThereAndDoubledWithThePack) {
    ShoppingConfig* catalogue = testsupport::ShopCatalogue();
    ASSERT_NE(catalogue, nullptr);
    const ProductConfig* wheel = catalogue->getConfigByName(ShopProduct::双倍转盘奖励);
    ASSERT_NE(wheel, nullptr);
    const std::string minutes = LocalizationHelper::GetWord("分钟");
    const std::string hours = LocalizationHelper::GetWord("小时");
    struct Case {
        IMRewardType type;
        int count;
        bool doubled;
        std::string shown;
    } cases[] = {
        {IMRewardType::Gold, 90, false, "1.5" + hours},
        {IMRewardType::Gold, 90, true, "3" + hours},
        {IMRewardType::Gold, 59, false, "59" + minutes},
        {IMRewardType::ExpPoint, 30, true, "1" + hours},
        {IMRewardType::ExpPoint, 100, false, "1.666667" + hours},
        {IMRewardType::Key, 5, true, "10"},
        {IMRewardType::Ticket, 90, false, "90"},
    };
    for (const Case& c : cases) {
        // The pack counts as owned when its id is in the gift list. The list is emptied for each
        // case so that the doubling doesn't carry over into the next one.
        record().pGiftList.clear();
        if (c.doubled) record().pGiftList.push_back(wheel->getId());
        EXPECT_EQ(::IMRewardItem::CountText(c.type, c.count), c.shown)
            << c.count << (c.doubled ? " doubled" : "");
    }
    // The last cases must not leave the pack behind, or the cell below would show 118 minutes as
    // hours instead of "59".
    record().pGiftList.clear();
    auto* cell = FromTemplate<::IMRewardItem>("Prefabs/IMItem/IMRewardItem");
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->rewardIcon, nullptr);
    ASSERT_NE(cell->rewardCount, nullptr);
    cell->Init(IMRewardType::Gold, 59);
    EXPECT_EQ(cell->rewardCount->text(), "59" + minutes);
    EXPECT_FLOAT_EQ(cell->rewardIcon->transform()->localScale().x, 1.5f);
}

class IMTindelCardItem : public imtest::IMScreenFixture {};

// The turn has two halves, and each Pass of 0.35 seconds ends just beyond one of them. The sound
// and the change of side belong to the first, the callback and the new click permission to the
// second.
TEST_F(IMTindelCardItem, ARare2CardPlaysItsSoundOnTheTurnAndItsDetailFrameEndsInSsr) {
    struct Case {
        const char* id;
        bool ssr;
    } cases[] = {{"8", true}, {"3", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ::SoundMgr::ResetForTests();
        auto* card = FromTemplate<::IMTindelCardItem>("Prefabs/IMItem/IMTindelCard");
        ASSERT_NE(card, nullptr);
        card->Init(c.id, false);
        EXPECT_FALSE(card->IsFront);
        EXPECT_TRUE(card->back->activeSelf());
        int after = 0;
        // The callback counts its calls, so a turn that reports its end twice would be noticed as
        // well as one that never does.
        card->AfterClickAct = [&after] { ++after; };
        card->ClickCard();
        // Clicks are blocked from the start of the turn until its end, which keeps a second click
        // from starting another turn halfway.
        EXPECT_FALSE(card->CanClick);
        Pass(0.35);
        EXPECT_EQ(Played("card_SSR_open"), c.ssr);
        // Halfway the back is already hidden, but IsFront stays false until the turn is complete,
        // so it can't be used to tell which side is visible.
        EXPECT_FALSE(card->back->activeSelf()) << "the back turned away";
        EXPECT_FALSE(card->IsFront);
        Pass(0.35);
        EXPECT_TRUE(card->IsFront);
        EXPECT_TRUE(card->CanClick);
        EXPECT_EQ(after, 1);
        EXPECT_TRUE(card->front->activeSelf());
    }
    const std::string base = "Sprites/Card/GiantList_Detail/giantdetail_frame_";
    EXPECT_EQ(IMCardDetailFace::FramePath(0), base + "r");
    EXPECT_EQ(IMCardDetailFace::FramePath(1), base + "sr");
    EXPECT_EQ(IMCardDetailFace::FramePath(2), base + "ssr");
    // Ties the sound to the rarity: card 8 played it above because its row in the table has rare
    // 2.
    ASSERT_NE(im->GetTindelItemById("8"), nullptr);
    EXPECT_EQ(im->GetTindelItemById("8")->rare, 2);
}

TEST_F(IMTindelCardItem, TheDrawnCardsPreviewFillsTheCardAtLevelOne) {
    // The preview is put together by hand with just the three labels this test reads. They have to
    // be assigned before ShowCard, which writes into them.
    auto* preview = engine::GameObject::Create("preview")->AddComponent<::UI_IMCardDetail_CardPanel>();
    auto text = [](const char* name) {
        return engine::Ref<engine::Text>(engine::GameObject::Create(name)->AddComponent<engine::Text>());
    };
    preview->effectName = text("effectName");
    preview->tindelLevel = text("tindelLevel");
    preview->addNum = text("addNum");
    preview->ShowCard("8");
    const IMTindelItem* row = im->GetTindelItemById("8");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(preview->effectName->text(), LocalizationHelper::GetWord(row->skillName));
    EXPECT_EQ(preview->tindelLevel->text(), LocalizationHelper::GetWord("等级{0}", 1));
    EXPECT_EQ(preview->addNum->text(),
              "x" + Utils::GetNumberString0(::IMActivityManager::GetTindelAddition(*row, 1)));
}

class IMTindelItemUI : public imtest::IMScreenFixture {};

// Follows one card through three states: too few copies, exactly enough, and the top level, where
// there is nothing left to collect.
TEST_F(IMTindelItemUI, CopiesShortOfTheNextLevelShowOnTheDisabledColourAndTheTopReadsMax) {
    // The price of a step is kept in the row of the level it leads to. Setting level 3 to 5 copies
    // is therefore what a level 2 card has to pay, as GetLevelUpCondition(2) confirms.
    for (IMTindelLevelUpItem& row : im->TindelLevelUpConfig->itemList)
        if (row.level == 3) row.cardCount = 5;
    ASSERT_EQ(im->GetLevelUpCondition(2).cardCount, 5);
    record().tindelCardList = {imtest::CardInfo("3", 2, 3)};
    auto* row = FromTemplate<::IMTindelItemUI>("Prefabs/IMItem/IMTindelItem");
    ASSERT_NE(row, nullptr);
    row->Init(record().tindelCardList[0]);
    EXPECT_EQ(row->tindelLevel->text(), "Lv.2");
    EXPECT_EQ(row->tindelCount->text(), "3/5");
    // 3 of 5 copies fill 0.6 of the bar.
    EXPECT_FLOAT_EQ(row->levelUpProgress->fillAmount(), 0.6f);
    EXPECT_EQ(row->levelUpProgress->color(), row->disableColor);

    // Having exactly the needed number is enough for the enabled colour. The row shows the new
    // count only after RefreshOnLevelUp.
    record().tindelCardList[0].cardCount = 5;
    row->RefreshOnLevelUp();
    EXPECT_EQ(row->levelUpProgress->color(), row->enableColor);
    EXPECT_EQ(row->tindelCount->text(), "5/5");

    // At the top level the count is replaced by "Max" and the bar is full, although the card still
    // holds 5 copies.
    record().tindelCardList[0].level = 3;  // the kind's top level
    row->RefreshOnLevelUp();
    EXPECT_EQ(row->tindelCount->text(), "Max");
    EXPECT_FLOAT_EQ(row->levelUpProgress->fillAmount(), 1);
}

class UI_IMOffline : public imtest::IMScreenFixture {
protected:
    ::UI_IMOffline* Show(double seconds, int& calls) {
        auto* offline = UIMgr::Instance()->OpenUI<::UI_IMOffline>();
        EXPECT_NE(offline, nullptr);
        // The callback keeps a reference to the caller's counter, so that counter has to live as
        // long as the panel might still call it.
        if (offline) offline->ShowMessage(seconds, [&calls] { ++calls; });
        return offline;
    }
};

// Power is paid for every second and experience only for whole minutes, so 59 seconds give 59
// seconds of power and no experience at all.
TEST_F(UI_IMOffline, PowerForEverySecondExperienceForWholeMinutesAndOneClaim) {
    Own(1, 10);
    // Set to a small number so that the later absence of three days lies far beyond it and still
    // has to be paid in full.
    im->GlobalConfig->offlineTime = 30;
    ASSERT_NE(OpenMain(), nullptr);
    const BigNumber perSec = im->PowerPerSec;
    const int perMin = im->ExpPointPerMin();
    ASSERT_GT(perMin, 0);

    int calls = 0;
    ::UI_IMOffline* offline = Show(59, calls);
    ASSERT_NE(offline, nullptr);
    EXPECT_LT(Off(offline->addNum, perSec * BigNumber(59.0)), 1e-9);
    EXPECT_EQ(offline->expAddNum, 0);
    EXPECT_EQ(offline->offlineExpPoint->text(), "0");
    const BigNumber power = im->TotalPower;
    const int exp = record().expPoint;
    const size_t flights = root->AwardEffects().size();
    // The first claim may close the panel. The reference tells whether it still exists, so the
    // second press is tried only on a living object.
    engine::Ref<::UI_IMOffline> held(offline);
    offline->Claim();
    if (held) held->Claim();
    EXPECT_LT(Off(im->TotalPower, power + perSec * BigNumber(59.0)), 1e-9) << "a second press grants nothing";
    EXPECT_EQ(record().expPoint, exp);
    // With no experience to pay there is just the gold flight; an empty reward must not start one
    // of its own.
    ASSERT_EQ(root->AwardEffects().size(), flights + 1) << "no experience flight";
    EXPECT_EQ(root->AwardEffects().back().templatePath, "Prefabs/RewardItem/Gold");
    EXPECT_EQ(root->AwardEffects().back().num, 10);
    EXPECT_EQ(calls, 1);
    Pass(0.1);

    // 3 × 86400 seconds are 3 × 24 × 60 = 4320 whole minutes, so experience is 4320 times the
    // rate, and power is again counted by the second.
    offline = Show(3 * 86400, calls);
    ASSERT_NE(offline, nullptr);
    EXPECT_LT(Off(offline->addNum, perSec * BigNumber(3.0 * 86400)), 1e-9) << "nothing caps the absence";
    EXPECT_EQ(offline->expAddNum, perMin * 3 * 24 * 60);
    EXPECT_EQ(offline->offlineBenefit->text(), Utils::GetNumberString(offline->addNum, 1));
}

// 659.9 seconds are 10 whole minutes and pay 7 × 10 = 70, the same as 600. INT_MAX / 2 times 60
// and 3 times 1e15 / 60 don't fit an int and stop at INT_MAX. A negative time pays 0.
TEST_F(UI_IMOffline, YearsOfExperienceHoldAtTheCountersTop) {
    struct Case {
        int perMinute;
        double seconds;
        int want;
    } cases[] = {{7, 59, 0},         {7, 600, 70}, {7, 659.9, 70}, {INT_MAX / 2, 3600, INT_MAX},
                 {3, 1e15, INT_MAX}, {5, -60, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(::UI_IMOffline::OfflineExp(c.perMinute, c.seconds), c.want)
            << c.perMinute << " × " << c.seconds;
}

class UI_IMTindelPanel : public imtest::IMScreenFixture {};

TEST_F(UI_IMTindelPanel, CardsAreOrderedByTheirItemStablyAndTheRowsAreReused) {
    // Eight kinds are used because the panel's prefab has only five rows, so the list must make
    // copies. 8 and 43 boost the same item to test the order of equals.
    auto kinds = std::make_shared<IMTindelConfig>();
    const std::vector<std::pair<std::string, int>> table{{"3", 2},  {"8", 3},  {"15", 4}, {"22", 5},
                                                         {"29", 6}, {"36", 1}, {"43", 3}, {"50", 9}};
    for (const auto& [id, item] : table) {
        IMTindelItem kind;
        kind.tindelId = id;
        kind.addObj = item;
        kind.rare = item % 3;
        kind.levelAdd = {1, 2, 3};
        kinds->itemList.push_back(kind);
    }
    im->TindelConfig = kinds;
    record().tindelCardList.clear();
    // The record order differs from the expected one, and 43 stands before 8 in it. Sorting by id
    // or by table order would put 8 first, so the result shows which order breaks the tie.
    for (const char* id : {"50", "43", "3", "8", "36", "29", "22", "15"})
        record().tindelCardList.push_back(imtest::CardInfo(id, 1, 1));
    record().expPoint = 42;
    ::UI_IMMainPanel* main = OpenMain();
    ASSERT_NE(main, nullptr);
    main->tindelBtn->onClick().Invoke();
    Pass(0.1);
    auto* panel = UIMgr::Instance()->FindUI<::UI_IMTindelPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->gameObject()->activeInHierarchy());
    ASSERT_EQ(panel->itemList.size(), 8u);
    // Counting the children of the root as well as the list makes sure that no spare row is left
    // in the layout.
    EXPECT_EQ(panel->cardItemRoot->childCount(), 8) << "five template rows and three copies";
    std::vector<std::string> order;
    for (const auto& row : panel->itemList) order.push_back(row->tindelInfo.tindelId);
    EXPECT_EQ(order, (std::vector<std::string>{"36", "3", "43", "8", "15", "22", "29", "50"}))
        << "43 before 8: both boost item 3 and keep their record order";
    EXPECT_EQ(panel->expPointTex->text(), "x" + std::to_string(record().expPoint));
    Shot("UI_IMTindelPanel");

    // Closing hides the list; showing it again reuses its rows.
    panel->closeBtn->onClick().Invoke();
    Pass(0.1);
    EXPECT_FALSE(panel->gameObject()->activeInHierarchy());
    // Opening again must return the same panel object. Its list then still holds 8 rows, where
    // adding a fresh set would have made the count grow.
    ASSERT_EQ(UIMgr::Instance()->OpenUI<::UI_IMTindelPanel>(), panel);
    Pass(0.1);
    EXPECT_EQ(panel->itemList.size(), 8u);
    EXPECT_EQ(panel->cardItemRoot->childCount(), 8) << "the copies are reused";
}

}  // namespace im_screens_test
