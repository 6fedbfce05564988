// The IM gifts on the manual server clock: ad gift claims left and cool-downs, claims with and
// without a video, unknown ids, the rewards by kind with their icons, and bought gifts per day.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/im/IMTestSupport.h"
#include "net/NetTime.h"

namespace im_gifts_test {

class IMGifts : public imtest::IMTest {
protected:
    void SetUp() override {
        IMTest::SetUp();
        record = LoadRecord();
        im = ::IMActivityManager::Instance();
    }
    const IMADGiftItem& Gift(const std::string& id) {
        for (const IMADGiftItem& gift : im->AdGiftConfig->itemList)
            if (gift.giftId == id) return gift;
        ADD_FAILURE() << "no ad gift " << id;
        return im->AdGiftConfig->itemList.front();
    }
    static void At(double seconds) {
        NetTime::SetNowForTests(gametest::kNow + engine::TimeSpan::FromSeconds(seconds));
    }
    static size_t Errors(const std::string& text) {
        size_t n = 0;
        for (const engine::LogEntry& line : engine::Debug::Captured())
            if (line.type == engine::LogType::Error && line.message.find(text) != std::string::npos) ++n;
        return n;
    }

    ::IMActivityManager* im = nullptr;
    std::shared_ptr<::IMActivityData> record;
};

TEST_F(IMGifts, TheDailyCountShrinksWithEachClaimAndTheDailyResetRefillsIt) {
    int maxCount = -1;
    EXPECT_EQ(im->GetAdGiftLeaveCount("1", maxCount), 3);
    EXPECT_EQ(maxCount, 3);
    const int tickets = record->ticketCount;
    im->BuyAdGift(Gift("1"), false);
    im->BuyAdGift(Gift("1"), false);
    EXPECT_EQ(im->GetAdGiftLeaveCount("1", maxCount), 1);
    EXPECT_EQ(maxCount, 3);
    EXPECT_EQ(record->ticketCount, tickets + 2);
    const int keys = record->keyCount;
    im->BuyAdGift(Gift("2"), true);
    EXPECT_EQ(record->keyCount, keys + 2);

    record->ResetDaily();
    EXPECT_EQ(im->GetAdGiftLeaveCount("1", maxCount), 3);
    EXPECT_EQ(im->GetAdGiftLeaveCount("2", maxCount), 3);
    EXPECT_EQ(record->ticketCount, tickets + 2) << "what was claimed stays";
}

TEST_F(IMGifts, TheCoolDownRunsOnTheServerClockAndOnlyAVideoStampsIt) {
    EXPECT_EQ(im->GetAdGiftColdTime("1"), 0) << "never claimed: ready";
    im->BuyAdGift(Gift("1"), false);
    At(100);
    EXPECT_DOUBLE_EQ(im->GetAdGiftColdTime("1"), 500);
    // A claim without a video leaves the stamp of the last video.
    im->BuyAdGift(Gift("1"), true);
    EXPECT_DOUBLE_EQ(im->GetAdGiftColdTime("1"), 500);
    At(600);
    EXPECT_LE(im->GetAdGiftColdTime("1"), 0);
    EXPECT_EQ(record->AdGiftDict.at("1").watchCount, 2);

    // A first claim without a video never started a cool-down.
    im->BuyAdGift(Gift("2"), true);
    EXPECT_LE(im->GetAdGiftColdTime("2"), 0);
    auto stored = Stored(*Reloaded());
    EXPECT_EQ(stored["AdGiftDict"]["1"]["watchCount"], 2);
    EXPECT_EQ(stored["AdGiftDict"]["1"]["watchTime"], std::to_string(gametest::kNow.Ticks()));
}

TEST_F(IMGifts, AnUnknownGiftReadsAsNoClaimsWithOneErrorLine) {
    engine::Debug::ClearCapture();
    int maxCount = 7;
    EXPECT_EQ(im->GetAdGiftLeaveCount("404", maxCount), 0);
    EXPECT_EQ(maxCount, 0);
    EXPECT_EQ(Errors("找不到对应礼包Id"), 1u);
    EXPECT_EQ(im->GetAdGiftColdTime("404"), 0);
    EXPECT_EQ(Errors("找不到对应礼包Id"), 2u);
}

TEST_F(IMGifts, RewardsGrantByKindAndExperienceCountsMinutes) {
    im->PowerPerSec = BigNumber(5, 12);
    ASSERT_EQ(im->ExpPointPerMin(), 12);
    record->expPoint = 0;
    im->GainReward({IMRewardType::ExpPoint, 3});
    EXPECT_EQ(record->expPoint, 3 * im->ExpPointPerMin());

    const int keys = record->keyCount;
    const int tickets = record->ticketCount;
    const BigNumber power = im->TotalPower;
    im->GainMultReward({{IMRewardType::Key, 2},
                        {IMRewardType::Ticket, 1},
                        {IMRewardType::Gold, 5},
                        {IMRewardType::Diamond, 9},
                        {IMRewardType::Key, 1}});
    EXPECT_EQ(record->keyCount, keys + 3);
    EXPECT_EQ(record->ticketCount, tickets + 1);
    EXPECT_EQ(im->TotalPower, power);
}

TEST_F(IMGifts, BoughtGiftsCountPerDay) {
    EXPECT_EQ(im->GetDailyBuyGiftCount("IMGift1"), 0);
    im->RecorderDailyBuyGift("IMGift1");
    im->RecorderDailyBuyGift("IMGift1");
    EXPECT_EQ(im->GetDailyBuyGiftCount("IMGift1"), 2);
    EXPECT_EQ(im->GetDailyBuyGiftCount("IMGift2"), 0);
    record->ResetDaily();
    EXPECT_EQ(im->GetDailyBuyGiftCount("IMGift1"), 0);
}

TEST_F(IMGifts, TheIconAndTemplateTablesByKind) {
    using T = IMRewardType;
    struct Row {
        T type;
        const char *icon, *gift, *prefab;
    };
    for (const Row& r :
         {Row{T::Key, "Sprites/IMRewardIcon/Key", "Sprites/IMRewardIcon/Gift_Key", "Prefabs/RewardItem/Key"},
          Row{T::ExpPoint, "Sprites/IMRewardIcon/ExpPoint", "Sprites/IMRewardIcon/Gift_ExpPoint",
              "Prefabs/RewardItem/ExpPoint"},
          Row{T::Ticket, "Sprites/IMRewardIcon/Ticket", "Sprites/IMRewardIcon/Gift_Ticket",
              "Prefabs/RewardItem/Ticket"},
          Row{T::Gold, "Sprites/IMRewardIcon/Gold", "", "Prefabs/RewardItem/Gold"},
          Row{T::Diamond, "", "", "Prefabs/RewardItem/Diamond"}, Row{static_cast<T>(9), "", "", ""}}) {
        const int kind = static_cast<int>(r.type);
        EXPECT_EQ(::IMActivityManager::GetRewardIconPath(r.type), r.icon) << kind;
        EXPECT_EQ(::IMActivityManager::GetGiftRewardIconPath(r.type), r.gift) << kind;
        EXPECT_EQ(::IMActivityManager::GetRewardItemPrefab(r.type), r.prefab) << kind;
        EXPECT_EQ(::IMActivityManager::GetRewardIcon(r.type) != nullptr, *r.icon != '\0') << kind;
        EXPECT_EQ(::IMActivityManager::GetGiftRewardIcon(r.type) != nullptr, *r.gift != '\0') << kind;
    }
    EXPECT_NE(::IMActivityManager::GetAdGiftIcon(Gift("1")), nullptr);
    EXPECT_NE(::IMActivityManager::GetAdGiftIcon(Gift("2")), nullptr);
    IMADGiftItem other = Gift("1");
    other.rewardType = "Gold";
    EXPECT_EQ(::IMActivityManager::GetAdGiftIcon(other), nullptr);
}

}  // namespace im_gifts_test
