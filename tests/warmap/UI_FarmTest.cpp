// The farm and the carrot pop-ups on a level of three carrots with the map screen open, on the
// manual clock: the farm's copies and diamond carrots, the offline ripening of diamond carrots
// and their order, the full field, the harvest's pay and the watering's price and effects.
#include <gtest/gtest.h>

#include "WarMapFixture.h"
#include "cards/CardManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "hub/UI_Main.h"
#include "warmap/Popups_DiamondCarrot.h"
#include "warmap/UI_DiamondCarrot.h"
#include "warmap/UI_Farm.h"
#include "warmap/UI_Food.h"
#include "warmap/UI_FoodPopups.h"
#include "warmap/UI_FoodPourPopups.h"
#include "warmap/UI_LuckyPopups.h"

namespace ui_farm_test {

// Plays the farm and its carrot pop-ups against a small level whose three carrots lie on 1-1, 1-3
// and 2-2, with the main and map screens really open. Saved times are written relative to this
// start and the clock is then moved, so growth, cool-downs and prices come out to the second.
// Tests change the war record directly, open a screen or tap a carrot, run a few frames and read
// the record back, in places from the save itself. The level has to be written before the map
// screen opens, because the map is built from it.
const engine::DateTime kStart(2026, 3, 1, 12, 0, 0);

// Shared ground of the four suites below: it opens the screens and offers shortcuts for the clock,
// the diamond slots and the card effects.
class FarmTest : public warmaptest::WarMapTest {
protected:
    void SetUp() override {
        WarMapTest::SetUp();
        // At this count the map's farm button is unlocked, and OpenFarm goes through that button.
        root->GuideData->unlockCount = 7;
        WriteLevel(1, Level({"1,1,land,food1", "1,2,land", "1,3,land,food2", "2,1,land", "2,2,land,food3",
                             "2,3,land", "3,1,land", "3,2,land", "3,3,land,enemy,Ecoph1_1,1,grass"}));
        root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
        root->PlayerData->epoch = 1;
        main = UIMgr::Instance()->OpenUI<UI_Main>();
        war = UIMgr::Instance()->OpenUI<::UI_War>();
        // The map is built over several frames; the tests may touch tiles and carrots only once
        // finishInit is set.
        Frames(4);
        ASSERT_TRUE(map()->finishInit);
    }
    void TearDown() override {
        // Effects live in the card singleton and would otherwise carry over into the next test.
        CardManager::ResetForTests();
        WarMapTest::TearDown();
    }
    ::WarManager* map() { return ::WarManager::Instance(); }
    std::shared_ptr<WarData> record() { return root->WarData; }
    void At(double seconds) { NetTime::SetNowForTests(kStart.AddSeconds(seconds)); }
    // Through the map screen's button, as a player opens it.
    UI_Farm* OpenFarm() {
        war->farm_btn->onClick().Invoke();
        Frames(2);
        UI_Farm* farm = UIMgr::Instance()->FindUI<UI_Farm>();
        if (farm) farm->OnView();
        Frames(1);
        return farm;
    }
    // Writes the diamond slots from scratch. Element 0 of ripe is slot 1, growing is likewise
    // counted from 1, and begunAgo is in seconds before kStart. Slots({true, false, false}, 2, 0)
    // means slot 1 ripe, slot 2 growing since this moment and slot 3 waiting.
    void Slots(std::vector<bool> ripe, int growing, double begunAgo) {
        record()->diamondCarrot_state.clear();
        for (size_t i = 0; i < ripe.size(); ++i)
            record()->diamondCarrot_state["DiamondCarrot_" + std::to_string(i + 1)] = ripe[i];
        record()->growingDiamondCarrotIndex = growing;
        record()->lastHavestDiamondCarrotTime = PlayerData::Stamp(kStart.AddSeconds(-begunAgo));
    }
    // Looking up a missing slot inserts it as unripe, so whether a slot exists has to be asked
    // with contains instead.
    bool SlotRipe(int n) { return record()->diamondCarrot_state["DiamondCarrot_" + std::to_string(n)]; }
    // Adds to the effects already present under this number; a test that wants another strength
    // clears the additions first.
    void Effect(int type, std::vector<double> coe) {
        AdditionData effect;
        effect.type = static_cast<EffectType>(type);
        effect.coe = std::move(coe);
        CardManager::Instance()->addition[std::to_string(type)].push_back(effect);
    }
    template <class T>
    T* Popup() {
        // A pop-up needs a moment after the tap before it can be found; null means none opened.
        Frames(2);
        return UIMgr::Instance()->FindUI<T>();
    }

    UI_Main* main = nullptr;
    ::UI_War* war = nullptr;
};

// From here on the plain name means this test class, so the tests below write ::UI_Farm for the
// screen.
class UI_Farm : public FarmTest {};

TEST_F(UI_Farm, TheMapsButtonOpensTheFarmWithTheCarrotsCopiesAndATapOpensTheirPopup) {
    ::UI_Farm* farm = OpenFarm();
    ASSERT_NE(farm, nullptr);
    EXPECT_TRUE(farm->gameObject()->activeInHierarchy());
    ASSERT_EQ(farm->tempCoinCarrotList.size(), 3u);
    EXPECT_EQ(record()->farmData.size(), 3u);
    // A set drops duplicates, so three entries prove that no two carrots share a position.
    std::set<int> used;
    for (const auto& [tag, at] : record()->farmData) used.insert(at);
    EXPECT_EQ(used.size(), 3u) << "one position each";
    UI_Food* first = farm->tempCoinCarrotList[0]->GetComponent<UI_Food>();
    EXPECT_TRUE(first->inFarm);
    EXPECT_TRUE(first->IsGrowup);
    EXPECT_TRUE(first->transform()->Find("RedPoint_img")->gameObject()->activeSelf());
    Shot("UI_Farm");
    // The same tap leads to different pop-ups depending on the carrot: the ripe one on 1-1 opens
    // the harvest, the growing one on 1-3 opens the watering.
    first->GetComponent<engine::Button>()->onClick().Invoke();
    UI_FoodPopups* harvest = Popup<UI_FoodPopups>();
    ASSERT_NE(harvest, nullptr);
    EXPECT_TRUE(harvest->InFarm);
    EXPECT_EQ(harvest->FoodTransStr, "1-1");
    farm->tempCoinCarrotList[1]->GetComponent<engine::Button>()->onClick().Invoke();
    UI_FoodPourPopups* pour = Popup<UI_FoodPourPopups>();
    ASSERT_NE(pour, nullptr);
    EXPECT_TRUE(pour->inCutdown) << "carrot 2 grows";
    EXPECT_EQ(pour->foodTrans, "1-3");
}

TEST_F(UI_Farm, AtMostThreeCoinCarrotsAndSixDiamondCarrotsShow) {
    // A fourth coin carrot, ripe and on the map, still gets neither a copy nor a position in the
    // farm. Likewise eight diamond slots are recorded but only the first six are drawn and placed.
    map()->ShowObject(ObjectType::Food, 3, 2, "food4", 4);
    record()->foodStateDict["3-2"] = true;
    Slots({true, false, false, false, false, false, false, false}, 2, 0);
    ::UI_Farm* farm = OpenFarm();
    EXPECT_EQ(farm->tempCoinCarrotList.size(), 3u);
    EXPECT_EQ(farm->tempDiamondCarrotList.size(), 6u);
    EXPECT_EQ(farm->tempDiamondCarrotList[5]->name(), "DiamondCarrot_6");
    EXPECT_FALSE(record()->farmData.contains("food4"));
    EXPECT_EQ(record()->diamondCarrot_trans.size(), 6u);
}

TEST_F(UI_Farm, DiamondCarrotsRipenOfflineWithoutMovingTheStartAndTheLastInItsFirstFrame) {
    Slots({false, false, false}, 1, 2.5 * 7200);
    ::UI_Farm* farm = UIMgr::Instance()->OpenUI<::UI_Farm>();
    EXPECT_TRUE(SlotRipe(1));
    EXPECT_TRUE(SlotRipe(2));
    EXPECT_FALSE(SlotRipe(3));
    EXPECT_EQ(record()->growingDiamondCarrotIndex, 3);
    // The start stays five hours back even though two carrots were credited. In the next frame
    // those 18000 s exceed the 7200 s of slot 3 as well, which is why it ripens at once.
    EXPECT_EQ(record()->lastHavestDiamondCarrotTime, PlayerData::Stamp(kStart.AddSeconds(-2.5 * 7200)));
    Frames(1);
    EXPECT_TRUE(SlotRipe(3));
    EXPECT_EQ(farm->tempDiamondCarrotList.size(), 3u);
}

TEST_F(UI_Farm, SeededSlotsGrowInTurnAndWrapToTheLowestNumber) {
    Slots({true, false, false}, 2, 0);  // as the start-up seeding leaves them
    UIMgr::Instance()->OpenUI<::UI_Farm>();
    // A diamond carrot takes 7200 s. Slot 2 ripens exactly at that mark, and slot 3 then needs a
    // further 7200 s, reaching ripeness at 14400 s.
    At(7200);
    Frames(1);
    EXPECT_TRUE(SlotRipe(2));
    EXPECT_EQ(record()->growingDiamondCarrotIndex, 3);
    // Slot 1 has to be empty again, as it is the slot the growth is expected to wrap to after slot
    // 3.
    record()->diamondCarrot_state["DiamondCarrot_1"] = false;  // harvested meanwhile
    At(2 * 7200);
    Frames(1);
    EXPECT_TRUE(SlotRipe(3)) << "the last slot grows too";
    EXPECT_EQ(record()->growingDiamondCarrotIndex, 1) << "wraps to slot 1, no slot 0";
    EXPECT_FALSE(record()->diamondCarrot_state.contains("DiamondCarrot_0"));
    // The record read back from the save shows that the wrap was stored, not just held in memory.
    EXPECT_EQ(Reloaded()->growingDiamondCarrotIndex, 1);
}

TEST_F(UI_Farm, AFullFieldLeavesACarrotUnplaced) {
    // Positions 0 to 11 are all taken by invented names, so the draw for a free one gives -1. The
    // carrot's object is still made, but no position is recorded for it, nor for the coin carrots.
    for (int p = 0; p < 12; ++p) record()->diamondCarrot_trans["x" + std::to_string(p)] = p;
    Slots({true}, 1, 0);
    ::UI_Farm* farm = OpenFarm();
    EXPECT_EQ(farm->tempDiamondCarrotList.size(), 1u);
    EXPECT_FALSE(record()->diamondCarrot_trans.contains("DiamondCarrot_1"));
    EXPECT_TRUE(record()->farmData.empty());
    EXPECT_EQ(farm->GetRanTransIndex(-1), -1);
}

// OpenOnMap goes through the map's own tap handling, with a key of the form "row-column". A pop-up
// that exists but is hidden counts as not opened and gives null.
class UI_FoodPopups : public FarmTest {
protected:
    ::UI_FoodPopups* OpenOnMap(const std::string& key) {
        auto rc = ::WarManager::GetFoodTransPos(key);
        map()->SetFoodShow();
        map()->GetFood(rc->first, rc->second);
        ::UI_FoodPopups* pop = Popup<::UI_FoodPopups>();
        return pop && pop->gameObject()->activeSelf() ? pop : nullptr;
    }
};

// Income is 2 a second, so the cases pay 7200, 10800 and 8400. Effect 16 adds 30 minutes and shows
// them in the text. Effect 17 holds a chance and minutes: its 10 minutes are paid though the
// chance is 0, they do not appear in the text, and the lucky pop-up stays away.
TEST_F(UI_FoodPopups, TheAwardShowsItsBonusAndPaysItWithTheExtra) {
    root->powerPerSec = BigNumber(2);
    struct Case {
        std::vector<std::vector<double>> effect16, effect17;
        std::string sign;
        int paid;
    } cases[] = {{{}, {}, "可获得60分钟收益", 3600},
                 {{{30}}, {}, "可获得60<color=#FF0000>(+30)</color>分钟收益", 5400},
                 {{}, {{0, 10}}, "可获得60分钟收益", 4200}};
    for (const Case& c : cases) {
        CardManager::Instance()->addition.clear();
        for (auto& coe : c.effect16) Effect(16, coe);
        for (auto& coe : c.effect17) Effect(17, coe);
        // The harvest of the previous round left the carrot unripe and started the cool-down; both
        // are undone so that the button can be used again.
        record()->foodStateDict["1-1"] = true;
        record()->lastHavestCarrotTime.clear();
        ::UI_FoodPopups* pop = OpenOnMap("1-1");
        ASSERT_NE(pop, nullptr);
        EXPECT_EQ(pop->sign_txt->text(), c.sign);
        EXPECT_TRUE(pop->confirm_btn->interactable());
        const engine::Image* ad =
            pop->confirm_btn->transform()->Find("Ad_img")->GetComponent<engine::Image>();
        EXPECT_TRUE(ad->sprite() && ad->sprite()->hasPicture()) << "the video marker is a picture, not a box";
        if (c.paid == 3600) Shot("UI_FoodPopups");
        // Only the difference is compared, since the power keeps growing from round to round.
        const BigNumber before = root->curPower;
        pop->ADFinish(true);
        EXPECT_EQ(root->curPower - before, BigNumber(2.0 * c.paid)) << c.paid;
        EXPECT_FALSE(record()->foodStateDict["1-1"]);
        EXPECT_TRUE(record()->areaOccupyDict["1-1"]);
        Frames(2);
        EXPECT_EQ(UIMgr::Instance()->FindUI<UI_LuckyPopups>(), nullptr) << "no chance of effect 17";
    }
}

TEST_F(UI_FoodPopups, TheCoolDownBlocksTheNextHarvestAndAnAllRipeHarvestRestartsTheGrowth) {
    // With every carrot ripe nothing is growing, so the one harvested has to start the growth
    // anew. The record's foodIndex counts from 0: carrot 2 on 1-3 is index 1.
    for (const std::string& key : record()->foodTransList) record()->foodStateDict[key] = true;
    ::UI_FoodPopups* pop = OpenOnMap("1-3");
    ASSERT_NE(pop, nullptr);
    pop->ADFinish(true);
    EXPECT_EQ(record()->foodIndex, 1) << "the harvested carrot grows";
    EXPECT_EQ(record()->foodGrowupBeginTime, PlayerData::Stamp(kStart));
    EXPECT_EQ(record()->lastHavestCarrotTime, PlayerData::Stamp(kStart)) << "no ad-free card";
    // The cool-down belongs to all carrots together: 1-1 was not touched, yet its harvest is
    // blocked for the full 30 minutes.
    pop = OpenOnMap("1-1");
    ASSERT_NE(pop, nullptr);
    EXPECT_FALSE(pop->confirm_btn->interactable());
    EXPECT_EQ(pop->coolTime_txt->text(), "冷却中:30分0秒");
    std::shared_ptr<WarData> saved = Reloaded();
    EXPECT_FALSE(saved->foodStateDict["1-3"]);
    EXPECT_EQ(saved->foodIndex, 1);
}

TEST_F(UI_FoodPopups, ClosingOnTheMapOccupiesTheMarkersTile) {
    record()->foodStateDict["1-1"] = true;
    // Closing occupies the tile the marker stands on, so the marker is first put on the carrot's
    // own tile.
    map()->SetPlayerCurArea(1, 1);
    ::UI_FoodPopups* pop = OpenOnMap("1-1");
    ASSERT_NE(pop, nullptr);
    pop->OnCloseButtonDown();
    Frames(1);
    EXPECT_TRUE(record()->areaOccupyDict["1-1"]);
    EXPECT_EQ(UIMgr::Instance()->FindUI<::UI_FoodPopups>(), nullptr) << "destroyed";
    EXPECT_TRUE(record()->foodStateDict["1-1"]) << "still ripe";
}

TEST_F(UI_FoodPopups, ASureLuckyRollOpensThePopupNamingTheCardItShows) {
    // A chance of 1.0 makes the roll certain, which leaves nothing random in the test.
    Effect(17, {1.0, 10});
    record()->foodStateDict["1-1"] = true;
    ::UI_FoodPopups* pop = OpenOnMap("1-1");
    ASSERT_NE(pop, nullptr);
    pop->ADFinish(true);
    UI_LuckyPopups* lucky = Popup<UI_LuckyPopups>();
    ASSERT_NE(lucky, nullptr);
    // The text is emptied so that the call without a card can be seen to write nothing.
    lucky->sign_txt->text("");
    lucky->Refresh(600, 4200, std::nullopt);
    EXPECT_EQ(lucky->sign_txt->text(), "") << "no card, nothing set";
    // The amounts are in seconds and shown in minutes: 600 becomes 10 extra and 4200 becomes 70 in
    // all. The card's name lies between the two checked pieces and is left open.
    lucky->Refresh(600, 4200, CardCache{"1", false});
    const std::string text = lucky->sign_txt->text();
    EXPECT_EQ(text.rfind("在<color=#CE4204>", 0), 0u) << text;
    EXPECT_NE(text.find("</color>的协助下,胡萝卜收获额外获得10分钟收益，一共获得70分钟收益"),
              std::string::npos)
        << text;
}

TEST_F(UI_FoodPopups, InTheSecondEpochARipeningAndAHarvestMarkTheirCarrots) {
    root->PlayerData->epoch = 2;
    // A coin carrot grows for 3600 s, so carrot 2 is just ripe while carrot 3 has only begun.
    At(3600);
    Frames(1);
    EXPECT_TRUE(record()->havestStateInEpoch2["2"]) << "carrot 2 ripened";
    EXPECT_FALSE(record()->havestStateInEpoch2["3"]);
    ::UI_FoodPopups* pop = OpenOnMap("1-1");
    ASSERT_NE(pop, nullptr);
    // The pop-up counts carrots from 1, unlike the record's foodIndex, and the epoch's marks are
    // keyed by this number.
    EXPECT_EQ(pop->foodIndex, 1);
    pop->ADFinish(true);
    EXPECT_TRUE(Reloaded()->havestStateInEpoch2["1"]);
}

class Popups_DiamondCarrot : public FarmTest {};

TEST_F(Popups_DiamondCarrot, TheSharedCoolDownBlocksTheHarvestAndAnUnpaidVideoChangesNothing) {
    record()->SyncLastHavestCarrotTime();  // a coin carrot was harvested just now
    ::Popups_DiamondCarrot* pop = UIMgr::Instance()->OpenUI<::Popups_DiamondCarrot>();
    ASSERT_NE(pop, nullptr);
    pop->Refresh(1, 4);
    Frames(1);
    EXPECT_FALSE(pop->harvest_btn->interactable());
    EXPECT_EQ(pop->coolTime_txt->text(), "冷却中:30分0秒");
    // The wait is over at exactly 1800 s, not a second later.
    At(1800);
    Frames(1);
    EXPECT_TRUE(pop->harvest_btn->interactable());
    EXPECT_EQ(pop->coolTime_txt->text(), "");
    // The slot is made ripe first; otherwise the unpaid video would have nothing it could wrongly
    // harvest.
    Slots({true}, 1, 0);
    pop->ADFinish(false);
    EXPECT_TRUE(pop->harvest_btn->interactable());
    EXPECT_TRUE(SlotRipe(1));
}

class UI_FoodPourPopups : public FarmTest {
protected:
    ::UI_FoodPourPopups* OpenGrowing() {
        map()->GetFood(1, 3);  // carrot 2 grows
        return Popup<::UI_FoodPourPopups>();
    }
};

// The prices fit a full price for the day's row, scaled by the part of 3600 s still left and
// rounded up. Taking 40 for two pours, 1801 s left give 20.01 and so 21; taking 80 for three or
// more, 600 s left give 13.3 and so 14, and seven pours with half the growth left give 40.
TEST_F(UI_FoodPourPopups, ThePriceFollowsTheGrowthLeftAndTheDaysRowWithTheLastRepeating) {
    root->PlayerData->diamond = 100;
    struct Case {
        int pours;
        double elapsed;
        int price;
    } cases[] = {{0, 0, 10}, {1, 1800, 10}, {2, 1799, 21}, {7, 1800, 40}, {3, 3000, 14}};
    for (const Case& c : cases) {
        record()->dailyPourCounter_CoinCarrot = c.pours;
        // The clock stands still and the start is moved back instead, so elapsed is exact at the
        // moment the pop-up opens.
        record()->foodGrowupBeginTime = PlayerData::Stamp(kStart.AddSeconds(-c.elapsed));
        ::UI_FoodPourPopups* pop = OpenGrowing();
        ASSERT_NE(pop, nullptr);
        EXPECT_EQ(pop->needDimaond, c.price) << c.pours << " " << c.elapsed;
        EXPECT_EQ(pop->needDiamond_txt->text(), "<color=#000000>100</color>/" + std::to_string(c.price));
    }
    Shot("UI_FoodPourPopups");
    UIMgr::Instance()->FindUI<::UI_FoodPourPopups>()->OnCloseButtonDown();
    EXPECT_FALSE(main->transform()->Find("Mask_img")->gameObject()->activeSelf()) << "no dimming left";
}

TEST_F(UI_FoodPourPopups, AFreeCommonBucketShortensAndAGoldenOneRipensAndCounts) {
    Effect(18, {1.5});  // always free
    record()->commonBucketAmount = 2;
    record()->superBucketAmount = 1;
    ::UI_FoodPourPopups* pop = OpenGrowing();
    pop->OnSwitchBucketBtn();
    EXPECT_FALSE(pop->selectedSuperBucket);
    pop->OnUseBucketButton();
    EXPECT_EQ(record()->commonBucketAmount, 2) << "free";
    // A common bucket does not touch the clock; it moves the start of the growth 600 s into the
    // past.
    EXPECT_EQ(record()->foodGrowupBeginTime, PlayerData::Stamp(kStart.AddSeconds(-600)));
    EXPECT_EQ(record()->dailyPourCounter_CoinCarrot, 0) << "the growth goes on";
    EXPECT_FALSE(record()->foodStateDict["1-3"]);

    // Without the free effect the next bucket is really spent, taking the store from 2 to 1.
    CardManager::Instance()->addition.clear();
    pop->OnUseBucketButtonAction(false, false);
    EXPECT_EQ(record()->commonBucketAmount, 1);
    EXPECT_EQ(record()->dailyPourCounter_CoinCarrot, 0);
    // With 3000 s gone, the bucket's 600 s reach the full 3600 s. The day's counter rises here for
    // the first time: a pour that only shortens the growth is not counted, one that ends it is.
    record()->foodGrowupBeginTime = PlayerData::Stamp(kStart.AddSeconds(-3000));
    pop->OnUseBucketButtonAction(false, false);
    EXPECT_TRUE(record()->foodStateDict["1-3"]) << "the shortening ended the growth";
    EXPECT_EQ(record()->dailyPourCounter_CoinCarrot, 1);
    // The growth passes on to index 2, the carrot on 2-2.
    EXPECT_EQ(record()->foodIndex, 2);
    EXPECT_NE(Popup<::UI_FoodPopups>(), nullptr) << "the harvest opens in its place";

    pop = OpenGrowing();
    map()->GetFood(2, 2);  // carrot 3 grows now
    pop = Popup<::UI_FoodPourPopups>();
    // A golden bucket ripens the carrot outright, whatever time is left, and so counts as a
    // finished pour, bringing the day's counter to 2.
    pop->OnUseBucketButtonAction(false, true);
    EXPECT_EQ(record()->superBucketAmount, 0);
    EXPECT_TRUE(record()->foodStateDict["2-2"]);
    EXPECT_EQ(Reloaded()->dailyPourCounter_CoinCarrot, 2);
}

}  // namespace ui_farm_test
