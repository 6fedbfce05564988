// The double income screen on the manual clock (6 h a use, 48 h limit, 300 s button cool-down, no
// card bonus): the limit label, what a use adds, the free first use, a paid answer that arrives
// after the screen is gone, and the pay-instead toggle under the video button on the "dy" host.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "cards/CardData.h"
#include "cards/CardUtils.h"
#include "cards/GodCard.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "net/NetTime.h"
#include "platform/PlatformManager.h"
#include "platform/SdkMgr.h"
#include "platform/ads/AdsFixture.h"
#include "shop/AdFreeManager.h"
#include "shop/Item_MicroPayment.h"
#include "shop/MicroPaymentManager.h"
#include "shop/Purchaser.h"
#include "shop/UI_DoubleBenefit.h"
#include "support/PlayerMouse.h"
#include "support/Screenshot.h"
#include "ui/UIMgr.h"

namespace shoptest {
namespace {

// Each test puts a run, a cool-down stamp and a free-use flag into the player's record, opens the
// real screen over them and reads the result back from the record and the game root. Left writes
// the run, Open shows the screen, and Rest asks the root for the remaining seconds, so it still
// answers when no screen exists. Videos go to a scripted host set as the current platform, or are
// skipped by calling the screen's answer method directly. State has to be written before Open, and
// a test that opens the screen twice disposes of the first one and runs a frame in between.
class UI_DoubleBenefit : public ShopUiTest {
protected:
    // The base set-up comes first because record() reaches the player data through root, which the
    // lines below already write to.
    void SetUp() override {
        ShopUiTest::SetUp();
        // Ad and purchase state is static and outlives a test, so it is reset here and again in
        // TearDown.
        adstest::ResetAdStatics();
        ::Purchaser::ResetForTests();
        host = std::make_shared<adstest::ScriptedVideoHost>();
        // The platform manager gets the scripted host before any screen opens. The test keeps its
        // own typed pointer so it can change the steps and read the pending answer.
        Fennick::PlatformManager::Instance()->currentPlatform = host;
        // The free use counts as taken by default, so the video button is the one on show. Tests
        // of the free use set this back to false before they open the screen.
        record().getFreeDoubleBenefit = true;
        record().lastDoubleBenefitClickTime = "0";
    }
    void TearDown() override {
        // Statics are cleared while the base fixture is still up, the reverse of the order in
        // SetUp.
        adstest::ResetAdStatics();
        ::Purchaser::ResetForTests();
        ShopUiTest::TearDown();
    }
    PlayerData& record() { return *root->PlayerData; }
    // A run with that many seconds of double income left (none: no run).
    void Left(int seconds) {
        if (seconds <= 0) {
            record().lastDoubleBenefitTime = "0";
            record().cacheBenefitTime = 0;
            return;
        }
        // A run is stored as a start stamp and a length, and what is left is the length minus the
        // time since the start. Left(3600) puts the start 196400 s back, and 200000 - 196400 =
        // 3600. The length is above the largest value used here, 172800, so the start always lies
        // in the past.
        record().cacheBenefitTime = 200000;
        record().lastDoubleBenefitTime = PlayerData::Stamp(NetTime::Now().AddSeconds(seconds - 200000));
    }
    ::UI_DoubleBenefit* Open() {
        UIMgr::Instance()->OpenUI<::UI_DoubleBenefit>();
        Frames(1);
        auto* screen = UIMgr::Instance()->FindUI<::UI_DoubleBenefit>();
        // A fatal ASSERT cannot be used in a function that returns a value, so a missing screen is
        // reported here and null is returned. That is why the callers assert on the result again.
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    static std::string Label(::UI_DoubleBenefit* screen) {
        return screen->getObject->GetComponent<engine::Text>()->text();
    }
    // The icon is looked up by name as a child of the label object, so the template has to keep a
    // child called "Icon". activeSelf reads the icon's own switch, whatever its parents are.
    static bool LabelIcon(::UI_DoubleBenefit* screen) {
        return screen->getObject->transform()->Find("Icon")->gameObject()->activeSelf();
    }
    float Rest() { return root->GetDoubleBenefitRestTime(); }

    std::shared_ptr<adstest::ScriptedVideoHost> host;
};

TEST_F(UI_DoubleBenefit, TheLimitDisablesTheVideoButtonAndOneSecondLessEnablesItAgain) {
    // The limit is inclusive: 48 h is 48 * 3600 = 172800 s, which already disables the button,
    // while 172799 s still allows a use although that use adds 6 h more.
    struct Case {
        int left;
        bool enabled;
        const char* label;
        bool icon;
    } cases[] = {{172800, false, "已达上限", false}, {172799, true, "获得", true}, {0, true, "获得", true}};
    for (const Case& c : cases) {
        Left(c.left);
        ::UI_DoubleBenefit* screen = Open();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(::UI_DoubleBenefit::CheckTimeLimit(), c.left >= 172800) << c.left;
        EXPECT_EQ(screen->btnGetDouble->interactable(), c.enabled) << c.left;
        EXPECT_EQ(Label(screen), LocalizationHelper::GetWord(c.label)) << c.left;
        EXPECT_EQ(LabelIcon(screen), c.icon) << c.left;
        // Disposing and running one frame removes the screen, so the next case is drawn from its
        // own record and not from what the last case left on show.
        UIMgr::Instance()->DisposeUI(::UI_DoubleBenefit::kTypeName);
        Frames(1);
    }
    // The once-a-second refresh lifts the limit as the run goes down.
    Left(172800);
    ::UI_DoubleBenefit* screen = Open();
    ASSERT_NE(screen, nullptr);
    // Without this check the test could pass on a button that was never disabled.
    ASSERT_FALSE(screen->btnGetDouble->interactable());
    // One second on the clock turns 172800 into 172799, just under the limit. The 1.1 s that
    // follow are longer than the refresh period, so the open screen gets to notice it without
    // being reopened.
    At(1);
    Seconds(1.1);
    EXPECT_TRUE(screen->btnGetDouble->interactable());
    EXPECT_EQ(Label(screen), LocalizationHelper::GetWord("获得"));
    EXPECT_TRUE(LabelIcon(screen));
}

TEST_F(UI_DoubleBenefit, AVideoUseExtendsOrRestartsTheRunAndStampsTheCoolDownWithoutAnAdFreeCard) {
    // A use adds 21600 s to what is left: 3600 + 21600 = 25200 s, or 7 h. With nothing left the
    // run starts anew at 6 h. The ad-free card changes only the cool-down, not the time gained.
    struct Case {
        const char* name;
        int left;
        bool adFreeCard;
        float want;
    } cases[] = {{"1 h left", 3600, false, 7 * 3600},
                 {"nothing left", 0, false, 6 * 3600},
                 {"with an ad-free card", 3600, true, 7 * 3600}};
    for (const Case& c : cases) {
        Left(c.left);
        // The case before may have stamped a cool-down, which would leave the button resting from
        // the start, so the stamp and the cards are cleared for each case.
        record().lastDoubleBenefitClickTime = "0";
        ::Purchaser::activeCards.clear();
        if (c.adFreeCard) ::Purchaser::activeCards.insert(ShopCard::免广告卡);
        ::UI_DoubleBenefit* screen = Open();
        ASSERT_NE(screen, nullptr);
        // The answer is handed to the screen directly, which leaves the button and the video host
        // out of this test.
        screen->ADFinish(true);
        EXPECT_NEAR(Rest(), c.want, 0.5) << c.name;
        // The factor stays 2 even when a running benefit is extended; only the time adds up.
        EXPECT_NEAR(root->doubleBenefitEffect, 2, 1e-9) << c.name;
        // Without a card the use stamps a cool-down, so the button is off and its timer text is
        // on. With the card there is no stamp, and both checks below turn round.
        EXPECT_EQ(record().getDoubleBenefitClickResetTime() > 0, !c.adFreeCard) << c.name;
        EXPECT_EQ(screen->btnGetDouble->interactable(), c.adFreeCard) << c.name << ": the button rests";
        EXPECT_EQ(screen->tvResetTime->gameObject()->activeSelf(), !c.adFreeCard) << c.name;
        UIMgr::Instance()->DisposeUI(::UI_DoubleBenefit::kTypeName);
        Frames(1);
    }
    // A video that did not pay out changes nothing.
    Left(3600);
    ::UI_DoubleBenefit* screen = Open();
    ASSERT_NE(screen, nullptr);
    // Left has just set exactly one hour, so a use paid by mistake would show as 25200 s instead
    // of 3600.
    screen->ADFinish(false);
    EXPECT_NEAR(Rest(), 3600, 0.5);
}

TEST_F(UI_DoubleBenefit, TheFreeUseIsTakenOnceAndThenOnlyTheVideoButtonShows) {
    // This undoes the default from SetUp and must come before Open, since the checks right after
    // it expect the free button to be showing already.
    record().getFreeDoubleBenefit = false;
    Left(0);
    ::UI_DoubleBenefit* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->btnGetDoubleNoAD->gameObject()->activeSelf());
    EXPECT_FALSE(screen->btnGetDouble->gameObject()->activeSelf());
    testsupport::Shot(*runtime, "UI_DoubleBenefit_Free");
    // One press has to do four things at once: mark the free use as taken, start a 6 h run, swap
    // the two buttons and stamp the cool-down.
    screen->btnGetDoubleNoAD->onClick().Invoke();
    EXPECT_TRUE(record().getFreeDoubleBenefit);
    EXPECT_NEAR(Rest(), 6 * 3600, 0.5);
    EXPECT_FALSE(screen->btnGetDoubleNoAD->gameObject()->activeSelf());
    EXPECT_TRUE(screen->btnGetDouble->gameObject()->activeSelf());
    EXPECT_GT(record().getDoubleBenefitClickResetTime(), 0) << "the button rests after the free use too";
    // The free button is hidden by now, so the method is called directly to prove that it checks
    // the flag itself. A second grant would bring the run to 12 h.
    screen->FreeBenefit();
    EXPECT_NEAR(Rest(), 6 * 3600, 0.5) << "the free use only once";
}

// After the free use the video button rests with its count-down as its label, where "获得"
// stood; and the headline begins no line with its "！", though the leader's name is long enough
// to bring the mark to a line's end.
TEST_F(UI_DoubleBenefit, TheRestingButtonShowsItsCountDownAndTheHeadlineBeginsNoLineWithAMark) {
    root->CardData = std::make_shared<CardData>();
    std::string leader;
    // GetCardName is UTF-8, where a common Chinese character takes three bytes, so a size of 9
    // means three characters.
    for (const auto& [id, card] : CardUtils::Instance()->GetGiantCards())
        if (card.GetCardName().size() == 9) {  // three CJK characters
            // The chosen card becomes the only giant owned, which makes it the leader that the
            // headline names.
            root->CardData->giantStar = {{id, 1}};
            leader = card.GetCardName();
            break;
        }
    // An empty leader would let the headline search below match any name at all, so the test stops
    // here if no card fits.
    ASSERT_FALSE(leader.empty()) << "a giant of three characters";
    record().getFreeDoubleBenefit = false;
    Left(0);
    ::UI_DoubleBenefit* screen = Open();
    ASSERT_NE(screen, nullptr);
    screen->btnGetDoubleNoAD->onClick().Invoke();
    ASSERT_TRUE(screen->btnGetDouble->gameObject()->activeInHierarchy());

    const engine::Rect button = testsupport::DrawnRect(screen->btnGetDouble->gameObject());
    std::vector<std::string> labels;
    // The true argument also returns texts on inactive objects, so the loop drops hidden and empty
    // ones itself and keeps just what a player can read.
    for (engine::Text* text : screen->btnGetDouble->GetComponentsInChildren<engine::Text>(true)) {
        if (!text->gameObject()->activeInHierarchy() || text->text().empty()) continue;
        labels.push_back(text->text());
        EXPECT_TRUE(testsupport::Within(testsupport::DrawnRect(text->gameObject()), button))
            << text->text() << " lies outside the button";
    }
    // 300 s is 5 minutes and 0 seconds, hence "05:00". Comparing the whole list also proves that
    // no other label is still drawn on the button.
    EXPECT_EQ(labels, std::vector<std::string>{"05:00"}) << "the 300 s cool-down on the button";

    engine::Text* headline = screen->sign_txt.get();
    ASSERT_NE(headline->text().find(leader + "的带领下"), std::string::npos) << headline->text();
    const engine::TextLayout& layout = headline->layout();
    // With a single line the loop below would look at the headline's first character only and
    // prove nothing about wrapping.
    ASSERT_GE(layout.lineCount, 2) << "the headline wraps";
    float lineTop = -1;
    for (const engine::TextRun& run : layout.runs) {
        // Runs that share a y belong to one line, so only the first run of each line is tested.
        // This relies on the runs being listed line by line; the start value -1 lets the first
        // line through.
        if (run.y == lineTop) continue;
        lineTop = run.y;
        // rfind with position 0 can match only at the very start of the text, so a result of 0
        // means that the line begins with the mark.
        for (const char* mark : {"！", "，", "。", "!"})
            EXPECT_NE(run.text.rfind(mark, 0), 0u) << "a line begins with " << mark << ": " << run.text;
    }
    testsupport::Shot(*runtime, "UI_DoubleBenefit_Resting");
}

TEST_F(UI_DoubleBenefit, APaidVideoAnsweredAfterTheScreenClosedStillExtendsTheRun) {
    host->steps = {};  // the video stays open until the test ends it
    Left(3600);
    ::UI_DoubleBenefit* screen = Open();
    ASSERT_NE(screen, nullptr);
    screen->btnGetDouble->onClick().Invoke();
    // pending holds the host's open answer callback; the test keeps the video unfinished by not
    // calling it yet.
    ASSERT_TRUE(host->pending) << "the video was requested";
    EXPECT_FALSE(screen->btnGetDouble->interactable()) << "blocked until the answer";
    UIMgr::Instance()->DisposeUI(::UI_DoubleBenefit::kTypeName);
    Frames(1);
    ASSERT_EQ(UIMgr::Instance()->FindUI<::UI_DoubleBenefit>(), nullptr);
    // Both answers arrive after the screen is gone, and together they may pay for one use only: 1
    // h + 6 h = 7 h. Paying on each of them would give 13 h.
    host->pending({2, true, "{}"});
    host->pending({3, true, ""});
    Frames(1);
    EXPECT_NEAR(Rest(), 7 * 3600, 0.5) << "the paid use is not lost";
}

// The pay-instead toggle on the micro-payment host: shown under the video button with the offer's
// price, and chosen, the press orders the offer instead of playing a video.
class UI_DoubleBenefitMicroPayment : public UI_DoubleBenefit {
protected:
    void SetUp() override {
        UI_DoubleBenefit::SetUp();
        // emplace creates the remote config and returns it, so shopping is switched on in the same
        // statement. It has to be there before Load starts the micro-payment manager.
        Fennick::SdkMgr::Instance()->remotePublishCfg.emplace().isEnableShopping = true;
        ::AdFreeManager::ResetForTests();
        Shop::MicroPaymentManager::ResetForTests();
    }
    void TearDown() override {
        Shop::MicroPaymentManager::Instance()->DestroyInstance();
        ::AdFreeManager::Instance()->DestroyInstance();
        // The platform id is static, so the value set by Load is put back for the tests that
        // follow.
        Fennick::PlatformManager::currentPlatformId = "taptap";
        UI_DoubleBenefit::TearDown();
    }
    void Load(const char* platform) {
        // The id is set before OnEnterMain so that the manager starts up on the host under test;
        // the three frames give it time to load.
        Fennick::PlatformManager::currentPlatformId = platform;
        Shop::MicroPaymentManager::Instance()->OnEnterMain(nullptr);
        Frames(3);
    }
    static ::Item_MicroPayment* Toggle(::UI_DoubleBenefit* screen) {
        engine::Transform* t = screen->btnGetDouble->transform()->Find("MicroPayment");
        // A template without the row gives null, which lets the test fail with its own message.
        return t ? t->gameObject()->GetComponent<::Item_MicroPayment>() : nullptr;
    }
};

TEST_F(UI_DoubleBenefitMicroPayment, TheOfferShowsUnderTheVideoButtonOnTheDyHostOnly) {
    Load("dy");
    ASSERT_TRUE(Shop::MicroPaymentManager::Instance()->enabled());
    Left(3600);
    ::UI_DoubleBenefit* screen = Open();
    ASSERT_NE(screen, nullptr);
    ::Item_MicroPayment* item = Toggle(screen);
    ASSERT_NE(item, nullptr) << "the template's pay-instead row";
    EXPECT_TRUE(item->gameObject()->activeInHierarchy());
    engine::Transform* count = item->transform()->Find("Toggle/layout/textCount");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->gameObject()->GetComponent<engine::Text>()->text(), "6");
    testsupport::Shot(*runtime, "UI_DoubleBenefit");
    // Chosen: the press orders the offer, and no video is requested.
    item->transform()->Find("Toggle")->gameObject()->GetComponent<engine::Toggle>()->isOn(true);
    EXPECT_TRUE(Shop::MicroPaymentManager::Instance()->GetIsSelectById(MicroPaymentId::DoubleBenefit));
    screen->btnGetDouble->onClick().Invoke();
    // An empty pending shows that the host was never asked for a video, so the press really took
    // the other path.
    EXPECT_FALSE(host->pending) << "no video";
    EXPECT_NEAR(Rest(), 3600, 0.5) << "the failed order (no store here) pays nothing";
    UIMgr::Instance()->DisposeUI(::UI_DoubleBenefit::kTypeName);
    Frames(1);

    // The manager was started for "dy", so it is destroyed and Load starts a new one under the
    // other platform id.
    Shop::MicroPaymentManager::Instance()->DestroyInstance();
    Load("taptap");
    screen = Open();
    ASSERT_NE(screen, nullptr);
    // The row is still part of the template on this host; it is switched off, not removed.
    EXPECT_FALSE(Toggle(screen)->gameObject()->activeSelf()) << "no micro-payments on this host";
}

}  // namespace
}  // namespace shoptest
