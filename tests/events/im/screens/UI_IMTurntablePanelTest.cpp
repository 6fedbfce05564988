// The IM turntable and its reward popup: keys paid for 1 or 5, the prize granted in the click's
// frame before the wheel turns, where the wheel stops, the flights to the main screen's counters.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "IMScreenFixture.h"
#include "engine/base/Random.h"
#include "events/im/IMRewardItem.h"
#include "events/im/UI_IMRewardPanel.h"
#include "events/im/UI_IMStorePanel.h"
#include "events/im/UI_IMTurntablePanel.h"
#include "net/ApiService.h"
#include "net/ChangeJournal.h"
#include "ui/UI_GlobalMask.h"
#include "ui/UI_Message.h"

using nlohmann::ordered_json;

namespace imturntablescreentest {

// The fixture shares its name with the wheel's class, so the wheel is written with a leading ::
// here. SetUp fixes the mission and the power rate, OnlyPrize takes chance out of the draw, and
// the tests then open the wheel and read the record, the labels and the main screen.
class UI_IMTurntablePanel : public imscreentest::IMScreenFixture {
protected:
    void SetUp() override {
        IMScreenFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The main screen comes first, because the wheel's flights land on its counters and it is
        // the one that opens the store.
        main = MainScreen();
        // Mission "5" counts the keys spent ("c").
        record().curMissionIdList = {"5"};
        record().finishMissionIdList = {"done"};
        // Starting from zero lets KeysSpent give the keys spent in this test alone.
        im->missionProgressDict["5"] = BigNumber::Zero();
        im->GetCurMissions();
        // A round rate keeps gold prizes easy to check: one minute is worth 10 * 60 = 600.
        im->PowerPerSec = BigNumber(10.0);
    }
    // One prize on every slot: the kind and amount per key given, slot i at angle i.
    void OnlyPrize(IMRewardType type, int count) {
        // With the same prize on all 12 slots the result does not depend on the slot drawn. Call
        // it before OpenWheel, so that the labels are drawn from this table.
        auto table = std::make_shared<IMTurntableConfig>();
        for (int i = 0; i < 12; ++i) table->itemList.push_back({i + 1, type, count, i, 1, false});
        im->TurntableConfig = table;
    }
    ::UI_IMTurntablePanel* OpenWheel() { return Open<::UI_IMTurntablePanel>(); }
    BigNumber KeysSpent() {
        BigNumber value;
        im->GetMissionProgress("5", value);
        return value;
    }
    bool MaskShown() { return UIMgr::Instance()->ContainUI("UI_GlobalMask"); }

    // Not owned; set anew by SetUp for each test.
    UI_IMMainPanel* main = nullptr;
};

TEST_F(UI_IMTurntablePanel, FiveKeysAreRefusedWithThreeAndOneSpinLeavesTwo) {
    OnlyPrize(IMRewardType::Ticket, 1);
    record().keyCount = 3;
    ::UI_IMTurntablePanel* wheel = OpenWheel();
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->rotateCountTex->text(), "x3");
    EXPECT_EQ(wheel->rotateBtnTex->text(), "-1");
    // The button switches between 1 and 5, and the same press brings it back to 1 further down.
    wheel->multBtn->onClick().Invoke();
    EXPECT_EQ(wheel->rewardMult, 5);
    EXPECT_EQ(wheel->multBtnTex->text(), "x5");
    EXPECT_EQ(wheel->rotateBtnTex->text(), "-5");
    auto* label = wheel->rewardItemRoot->GetChild(0)->GetComponent<IMRewardItem>();
    EXPECT_EQ(label->rewardCount->text(), "5") << "labels show the multiplied amount";

    wheel->rotateBtn->onClick().Invoke();
    Settled();
    EXPECT_EQ(record().keyCount, 3) << "nothing spent";
    EXPECT_FALSE(wheel->spinning);
    auto* box = UIMgr::Instance()->FindUI<UI_Message>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->gameObject()->activeSelf());
    EXPECT_EQ(box->tvMessage->text(), LocalizationHelper::GetWord("转盘券不足"));
    // The box is closed before the next spin, so that the wheel is used again as a player would
    // reach it.
    box->btnClose->onClick().Invoke();
    Settled();

    wheel->multBtn->onClick().Invoke();
    EXPECT_EQ(wheel->rewardMult, 1);
    const int tickets = record().ticketCount;
    wheel->rotateBtn->onClick().Invoke();
    // No frame has run since the click, so the key, the mission's count and the prize must all be
    // booked in the handler itself and not when the wheel stops.
    EXPECT_EQ(record().keyCount, 2);
    EXPECT_EQ(KeysSpent(), BigNumber(1.0));
    EXPECT_EQ(record().ticketCount, tickets + 1) << "granted in the click's frame";
    EXPECT_EQ(record().turntableCount, 1);
    EXPECT_TRUE(wheel->spinning);
    Settled();
    EXPECT_TRUE(MaskShown()) << "the mask covers the spin";
    // A spin takes half a second a turn and at most 5 turns, 2.5 s in all. The picture is
    // therefore taken with the wheel still turning, and the 2 s after it are enough to end the
    // spin.
    engine::Runtime::Current().RunSeconds(1.5);
    testsupport::Shot(engine::Runtime::Current(), "UI_IMTurntablePanel");
    engine::Runtime::Current().RunSeconds(2);
    Settled();
    EXPECT_FALSE(wheel->spinning);
    EXPECT_FALSE(MaskShown()) << "closed when the wheel stops";
    EXPECT_EQ(wheel->rotateCountTex->text(), "x2");
}

TEST_F(UI_IMTurntablePanel, TooFewKeysLeadToTheStore) {
    OnlyPrize(IMRewardType::Ticket, 1);
    record().keyCount = 0;
    ::UI_IMTurntablePanel* wheel = OpenWheel();
    ASSERT_NE(wheel, nullptr);
    wheel->rotateBtn->onClick().Invoke();
    Settled();
    auto* box = UIMgr::Instance()->FindUI<UI_Message>();
    ASSERT_NE(box, nullptr);
    // Passing true also searches inactive children. The label is asserted first because the next
    // check dereferences it.
    ASSERT_NE(box->btnConfirm->GetComponentInChildren<engine::Text>(true), nullptr);
    EXPECT_EQ(box->btnConfirm->GetComponentInChildren<engine::Text>(true)->text(),
              LocalizationHelper::GetWord("去补充"));
    // Confirming has to do three things: close the wheel, open the store and leave the key count
    // alone.
    box->btnConfirm->onClick().Invoke();
    Settled();
    auto* store = UIMgr::Instance()->FindUI<UI_IMStorePanel>();
    ASSERT_NE(store, nullptr) << "the main screen opened the store";
    EXPECT_TRUE(store->gameObject()->activeSelf());
    EXPECT_FALSE(wheel->gameObject()->activeSelf());
    EXPECT_EQ(record().keyCount, 0);
}

TEST_F(UI_IMTurntablePanel, AGoldPrizeCountsMinutesOfPowerAndTheWheelPackDoublesOnlyTheGrant) {
    // The count is in minutes: 2 a key times 5 keys is 10 minutes, or 600 s, at 10 a second.
    OnlyPrize(IMRewardType::Gold, 2);
    record().keyCount = 10;
    ::UI_IMTurntablePanel* wheel = OpenWheel();
    ASSERT_NE(wheel, nullptr);
    wheel->multBtn->onClick().Invoke();
    auto* label = wheel->rewardItemRoot->GetChild(0)->GetComponent<IMRewardItem>();
    EXPECT_EQ(label->rewardCount->text(), "10" + LocalizationHelper::GetWord("分钟"));

    const BigNumber before = im->TotalPower;
    wheel->rotateBtn->onClick().Invoke();
    EXPECT_EQ(im->TotalPower - before, BigNumber(10.0 * 600));
    // 3 s is longer than the longest spin of 2.5 s, so the wheel has stopped and can be pressed
    // again.
    engine::Runtime::Current().RunSeconds(3);
    Settled();
    ASSERT_FALSE(wheel->spinning);

    const ProductConfig* pack =
        ConfigManager::Instance()->ShoppingConfig->getConfigByName(ShopProduct::双倍转盘奖励);
    ASSERT_NE(pack, nullptr);
    record().AddPurchaserGift(pack->getId());
    ASSERT_TRUE(record().turntableDouble());
    // Recording the pack does not redraw the labels, so the redraw is asked for by hand. The
    // multiplier stays at 5 and the 10 minutes become 20.
    wheel->OnRewardMultChanged();
    EXPECT_EQ(label->rewardCount->text(), "20" + LocalizationHelper::GetWord("分钟"))
        << "labels show the double";
    const BigNumber middle = im->TotalPower;
    // A text no redraw would produce, so finding the real number later proves that the counter was
    // written again.
    main->expPointTex->text("stale");
    wheel->rotateBtn->onClick().Invoke();
    // Doubled, the grant is 20 minutes, 10 * 1200 = 12000, against 6000 in the floating text.
    EXPECT_EQ(im->TotalPower - middle, BigNumber(10.0 * 1200));
    engine::Runtime::Current().RunSeconds(3);
    Settled();
    // The flight's floating text shows the undoubled amount.
    EXPECT_EQ(wheel->addNumTex->text(), "+" + Utils::GetNumberString(BigNumber(6000.0), 1));
    ASSERT_FALSE(root->AwardEffects().empty());
    // The number of icons is not doubled either: 2 a key times 5 keys.
    EXPECT_EQ(root->AwardEffects().back().num, 10);
    EXPECT_EQ(root->AwardEffects().back().templatePath, "Prefabs/RewardItem/Gold");
    EXPECT_EQ(main->expPointTex->text(), std::to_string(record().expPoint)) << "the counters are redrawn";
}

// A diamond prize whose ledger reply stalls past the time-out, pressed again mid-spin, with the
// wheel closed before the answer; then a restart. Answered in this run, or killed while it stalls
// and resent at the next start: the ledger books the prize once and the reloaded record holds the
// keys and the spin spent once.
TEST_F(UI_IMTurntablePanel, ADiamondPrizeWhoseReplyStallsIsPaidOnceWithTheWheelClosed) {
    // Asks the server directly and not the game's mirror. A reply without the field gives -1,
    // which cannot pass for a balance.
    auto serverDiamonds = [this] {
        return Direct("GET", ApiService::GetUserInfo)["data"].value("diamond", -1LL);
    };
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed while it stalls" : "answered with the wheel closed");
        OnlyPrize(IMRewardType::Diamond, 8);
        // Both passes start from the same counts, because the second one finds the record reloaded
        // at the end of the first.
        record().keyCount = 3;
        record().turntableCount = 0;
        ::UI_IMTurntablePanel* wheel = OpenWheel();
        ASSERT_NE(wheel, nullptr);
        const long long before = serverDiamonds();
        const int hits = Hits(ApiService::UpdateUserInfo);
        ASSERT_NO_FATAL_FAILURE(
            Script(ApiService::UpdateUserInfo, ordered_json::array({{{"stallMs", 16000}}})));
        wheel->rotateBtn->onClick().Invoke();
        // Waits until the request has reached the server; before that the journal check and the
        // second press would not be testing a stalled reply.
        ASSERT_TRUE(testsupport::PumpUntil([&] { return Hits(ApiService::UpdateUserInfo) == hits + 1; }));
        ASSERT_EQ(::ChangeJournal::All().size(), 1u) << "the prize kept with the entry before it left";
        wheel->rotateBtn->onClick().Invoke();
        EXPECT_EQ(record().keyCount, 2) << "a press mid-spin takes nothing";
        ASSERT_EQ(::ChangeJournal::All().size(), 1u);
        // Counted before the wheel closes, so that AwaitSettledChange can tell a later read-back
        // from the earlier ones.
        const int readBacks = Hits(ApiService::GetUserInfo);
        HoldReadBack();
        wheel->backBtn->onClick().Invoke();
        if (killed) {
            // Stands for the kill: what was held in memory is gone, and the entry found next must
            // come from what the store committed.
            DropProcessMemory();
            ASSERT_EQ(::ChangeJournal::All().size(), 1u) << "committed, so the next start finds it";
            ::ChangeJournal::Instance()->ResendOpen();
        }
        // Until the settle's read-back took the held answer, or the reads below would.
        ASSERT_TRUE(AwaitSettledChange(readBacks));
        // One key was used, so the prize is 8 once, although the request went out twice.
        EXPECT_EQ(serverDiamonds(), before + 8);
        EXPECT_EQ(Hits(ApiService::UpdateUserInfo), hits + 2)
            << "the stalled try and its resend under one id";
        engine::Runtime::Current().RunFrames(2, 1.0 / 60.0);  // the save manager's fixed steps

        // The memory is dropped again so that the checks below read the saved record and not the
        // live one.
        DropProcessMemory();
        root->IMActivityData = SaveDataMgr::Instance()->LoadPlayerData<IMActivityData>();
        EXPECT_EQ(record().keyCount, 2);
        EXPECT_EQ(record().turntableCount, 1);
        ::ChangeJournal::Instance()->ResendOpen();
        // Waits for the network to fall idle, so a stray resend would have been counted by the
        // next check.
        ASSERT_TRUE(testsupport::PumpUntil([] { return engine::WebRequest::InFlight() == 0; }, 40));
        EXPECT_EQ(Hits(ApiService::UpdateUserInfo), hits + 2) << "nothing left to send";
        EXPECT_EQ(serverDiamonds(), before + 8);
    }
}

TEST_F(UI_IMTurntablePanel, TheWheelStopsInsideTheDrawnSlot) {
    auto table = std::make_shared<IMTurntableConfig>();
    // 5 and 12 share no factor, so each angle from 0 to 11 is used once. Index 1 sits at angle 5
    // and index 2 at angle 10, so a wheel that took the index for the angle would stop in the
    // wrong slot.
    for (int i = 0; i < 12; ++i)
        table->itemList.push_back({i + 1, IMRewardType::Ticket, 1, (i * 5) % 12, 1, false});
    im->TurntableConfig = table;
    record().keyCount = 1000;
    ::UI_IMTurntablePanel* wheel = OpenWheel();
    ASSERT_NE(wheel, nullptr);
    // A fixed seed makes the 200 draws the same on each run.
    engine::Random::InitState(7);
    // The stop must lie in a 19 degree band, with half a degree allowed for rounding. The target
    // rotation is negative and several turns long, while the wheel's own angle may be reduced to
    // one turn, so whole turns are added until one fits: for angle 5 the band is 110 to 129, and
    // -970 + 3 * 360 = 110 is inside.
    auto inSlot = [](float z, int angle) {
        const float lo = 30.f * angle - 40, hi = 30.f * angle - 21;
        for (int k = -20; k <= 20; ++k) {
            const float shifted = z + 360.f * k;
            if (shifted >= lo - 0.5f && shifted <= hi + 0.5f) return true;
        }
        return false;
    };
    for (int spin = 0; spin < 200; ++spin) {
        // Called directly, so the 200 spins need neither the button nor its checks.
        wheel->TurntableRotate();
        ASSERT_TRUE(wheel->spinning);
        const int angle = table->itemList[static_cast<size_t>(wheel->lastIndex)].angle;
        EXPECT_GE(wheel->lastTurns, 3);
        EXPECT_LE(wheel->lastTurns, 5);
        EXPECT_TRUE(inSlot(wheel->lastRotation, angle)) << wheel->lastRotation << " slot " << angle;
        // The least turning possible is three turns back plus the upper edge of slot 11: -1080 +
        // 309 = -771.
        EXPECT_LE(wheel->lastRotation, -360.f * 3 + 330 - 21) << "more than a full turn";
        // Every tenth spin runs to its end and the wheel is read where it stopped.
        if (spin % 10 == 0) {
            // Half a second a turn and a small margin: 1.7 s for 3 turns, 2.7 s for 5.
            engine::Runtime::Current().RunSeconds(0.5 * wheel->lastTurns + 0.2);
            EXPECT_FALSE(wheel->spinning);
            EXPECT_TRUE(inSlot(wheel->turnTable->localEulerAngles().z, angle))
                << wheel->turnTable->localEulerAngles().z << " slot " << angle;
        } else {
            // The flag is cleared by hand, so that finding it set on the next pass proves a new
            // spin began.
            wheel->spinning = false;
        }
    }
    // The last spin was not run to its end, so it gets time to finish before the fixture is taken
    // down.
    engine::Runtime::Current().RunSeconds(3);
    Settled();
}

class UI_IMRewardPanel : public imscreentest::IMScreenFixture {};

TEST_F(UI_IMRewardPanel, ShowsAmountsByKindAndFliesKeysToTheTurntableButton) {
    im->PowerPerSec = BigNumber(10.0);
    UI_IMMainPanel* main = MainScreen();
    struct Case {
        IMRewardType type;
        int count;
        std::string shown;
    };
    // Keys, tickets and diamonds show the plain count. Experience and gold are counted in minutes
    // and shown as what they yield: 2 minutes of gold at 10 a second is 1200.
    const std::vector<Case> cases = {
        {IMRewardType::Key, 3, "x3"},
        {IMRewardType::Ticket, 2, "x2"},
        {IMRewardType::ExpPoint, 4, std::to_string(4 * im->ExpPointPerMin())},
        {IMRewardType::Gold, 2, Utils::GetNumberString(BigNumber(1200.0), 1)},
        {IMRewardType::Diamond, 50, "x50"},
    };
    for (const Case& c : cases) {
        ::UI_IMRewardPanel::Show(c.type, c.count, main->transform(), true);
        Settled();
        auto* popup = UIMgr::Instance()->FindUI<::UI_IMRewardPanel>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->rewardCount->text(), c.shown) << static_cast<int>(c.type);
        // The experience given with a spin comes from the global config and is the same for each
        // kind of prize.
        EXPECT_EQ(popup->expCount->text(), "x" + std::to_string(im->GlobalConfig->turntableExpCount));
    }
    ::UI_IMRewardPanel::Show(IMRewardType::Key, 3, main->transform(), true);
    Settled();
    auto* popup = UIMgr::Instance()->FindUI<::UI_IMRewardPanel>();
    testsupport::Shot(engine::Runtime::Current(), "UI_IMRewardPanel");
    main->expPointTex->text("stale");
    // The number of flights is taken before the tap, and no frame runs until the popup is seen
    // closed, so the flight must start in the click itself.
    const size_t flights = root->AwardEffects().size();
    popup->clickBtn->onClick().Invoke();
    ASSERT_EQ(root->AwardEffects().size(), flights + 1);
    const GameManager::AwardEffect& flight = root->AwardEffects().back();
    EXPECT_EQ(flight.num, 3) << "rCount keys";
    EXPECT_EQ(flight.templatePath, "Prefabs/RewardItem/Key");
    EXPECT_EQ(flight.siblingIndex, 100);
    EXPECT_FLOAT_EQ(flight.duration, 0.5f);
    EXPECT_EQ(flight.targetPos, main->turntableBtn->transform()->position());
    // The flown icons land under the main screen too; the copy is found by its name.
    engine::Transform* copy = main->transform()->Find("turntableBtn(Clone)");
    // The flight aims at the real button's position, while a copy under the main screen's root
    // stands there to receive the icons. The copy must not react to taps, and it has to be gone
    // once the flight ends.
    ASSERT_NE(copy, nullptr) << "a copy of the button to land on";
    EXPECT_FALSE(copy->GetComponent<engine::Button>()->enabled()) << "the copy's button is off";
    EXPECT_EQ(main->expPointTex->text(), std::to_string(record().expPoint)) << "the counters are redrawn";
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    engine::Runtime::Current().RunSeconds(2);
    Settled();
    EXPECT_EQ(main->transform()->Find("turntableBtn(Clone)"), nullptr) << "the copy goes with the flight";
}

TEST_F(UI_IMRewardPanel, WithoutTheMainScreenTheTapOnlyCloses) {
    ::UI_IMRewardPanel::Show(IMRewardType::Ticket, 2, nullptr, true);
    Settled();
    auto* popup = UIMgr::Instance()->FindUI<::UI_IMRewardPanel>();
    ASSERT_NE(popup, nullptr);
    const size_t flights = root->AwardEffects().size();
    popup->clickBtn->onClick().Invoke();
    EXPECT_EQ(root->AwardEffects().size(), flights);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
}

}  // namespace imturntablescreentest
