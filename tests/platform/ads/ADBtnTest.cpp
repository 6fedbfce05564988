// The ad buttons: the game root's ad state by source, and the icon and background of ADBtn and
// ADSprite following it on creation and on "NotifyAdState".
#include "platform/ADBtn.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/EventManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PrefabLoader.h"
#include "engine/ui/Screen.h"
#include "platform/ADSprite.h"
#include "platform/ads/AdsFixture.h"
#include "support/Screenshot.h"

namespace ad_btn_test {
namespace {

using Shop::VideoADName;

// The fixture hides the component of the same name in this namespace, so the tests write ::ADBtn
// for the component and plain ADBtn for the suite.
class ADBtn : public adstest::AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        engine::Screen::SetResolution(750, 1334);
    }
    // The test button, created and started.
    ::ADBtn* Make() {
        UIMgr::Instance();  // registers the template components
        engine::GameObject* go =
            engine::PrefabLoader::Instantiate("Prefabs/UI/Item_ADBtn", ui.canvas->transform());
        // One frame passes so the component has started before a test reads its references. If the
        // prefab did not load, go is null and Make returns null, which is why each caller asserts
        // on the result first.
        Frames(1);
        ::ADBtn* btn = go ? go->GetComponent<::ADBtn>() : nullptr;
        return btn;
    }
    // A missing image and an image without a sprite both read as "none", so a failed check prints
    // a name instead of dereferencing null.
    static std::string SpriteName(const engine::Image* image) {
        return image && image->sprite() ? image->sprite()->name() : std::string("none");
    }
    // The tests change cards or choices first and send this afterwards; the sprites are read right
    // after it, with no frame in between, so the listeners have to act within the dispatch.
    static void Notify() { Fennick::EventManager::Instance()->DispatchEvent("NotifyAdState"); }
    // The offers replace ads by number: the feature of the ad name's offer takes the choice.
    void Choose(VideoADName ad, bool pay) {
        auto* micro = Shop::MicroPaymentManager::Instance();
        // The offers are loaded on the first choice of a test; later calls find the list filled
        // and skip the two frames.
        if (micro->CfgList().empty()) {
            micro->OnEnterMain(nullptr);
            Frames(2);
        }
        // An offer names its ad by the enum's number written as decimal text. When no offer
        // carries that number, nothing is selected and the call has no effect.
        for (const MicroPaymentCfg& c : micro->CfgList())
            if (c.Param == std::to_string(static_cast<int>(ad))) micro->SetIsSelect(c.Id, pay);
    }
};

// The second value is the source of the answer: "1" for the new mode, "2" for the no-ad card and
// "3" for paying. In the new mode the card is ignored, as the row with a card but no uses gives
// false from "1". Outside it the card beats a pay choice, and with neither the answer is false
// from "2".
TEST_F(ADBtn, TheAdStateComesFromTheNewModeOrTheNoAdCardAndThePayChoice) {
    struct Case {
        const char* name;
        bool newMode;
        int adFreeUses;
        bool noAdCard;
        bool payChosen;
        VideoADName ad;
        std::pair<bool, std::string> expected;
    } cases[] = {
        {"new mode with uses", true, 2, false, false, VideoADName::DoubleBenefit, {true, "1"}},
        {"new mode without uses", true, 0, true, false, VideoADName::DoubleBenefit, {false, "1"}},
        {"no-ad card", false, 2, true, true, VideoADName::DoubleBenefit, {true, "2"}},
        {"nothing", false, 0, false, false, VideoADName::DoubleBenefit, {false, "2"}},
        {"paying instead", false, 0, false, true, VideoADName::DoubleBenefit, {true, "3"}},
        {"paying instead in the new mode", true, 0, false, true, VideoADName::SingleCardDraw, {true, "3"}},
        {"Common is never paid for", false, 0, false, true, VideoADName::Common, {false, "2"}},
    };
    for (const Case& c : cases) {
        // The rows share one fixture, so mode, uses, cards and choices are all set again for each
        // of them.
        AdFreeManager::Instance()->IsNewModeEnabled = c.newMode;
        record().cardAdFreeCount = c.adFreeUses;
        Purchaser::activeCards.clear();
        if (c.noAdCard) Purchaser::activeCards.insert(ShopCard::免广告卡);
        // Choose touches only the offer of its own ad, so a choice an earlier row made for another
        // ad would stay selected without this loop.
        for (const MicroPaymentCfg& offer : Shop::MicroPaymentManager::Instance()->CfgList())
            Shop::MicroPaymentManager::Instance()->SetIsSelect(offer.Id, false);
        Choose(c.ad, c.payChosen);
        std::vector<std::pair<bool, std::string>> heard;
        root->GetAdState([&](bool state, const std::string& source) { heard.emplace_back(state, source); },
                         c.ad);
        // The answer has to come within the call, since no frame runs before this check, and
        // exactly once.
        ASSERT_EQ(heard.size(), 1u) << c.name;
        EXPECT_EQ(heard[0], c.expected) << c.name;
    }
}

TEST_F(ADBtn, FillsItsReferencesAndShowsTheAdState) {
    ::ADBtn* btn = Make();
    ASSERT_NE(btn, nullptr);
    ASSERT_TRUE(btn->imgAD && btn->textAD && btn->imgBg);
    EXPECT_EQ(btn->imgAD->gameObject()->name(), "AD");
    EXPECT_EQ(btn->textAD->text(), "双倍收益");
    EXPECT_EQ(btn->imgBg->gameObject(), btn->gameObject());
    EXPECT_EQ(btn->videoADName, VideoADName::DoubleBenefit);
    EXPECT_EQ(SpriteName(btn->imgAD.get()), "ad_img");
    EXPECT_EQ(SpriteName(btn->imgBg.get()), "btn_green");
    // The pay background is already held here, although the normal one is showing.
    ASSERT_TRUE(btn->_toBgSprite);
    EXPECT_EQ(btn->_toBgSprite->name(), "ui_micro_payment_btn");

    // The no-ad card makes the player exempt: the no-ad icon, the normal background.
    Purchaser::activeCards.insert(ShopCard::免广告卡);
    Notify();
    EXPECT_EQ(SpriteName(btn->imgAD.get()), "noAD_icon");
    EXPECT_EQ(SpriteName(btn->imgBg.get()), "btn_green");
}

TEST_F(ADBtn, ThePayChoiceSwitchesIconAndBackgroundAndClearingItSwitchesBack) {
    ::ADBtn* btn = Make();
    ASSERT_NE(btn, nullptr);
    testsupport::Shot(*runtime, "ad_button_normal");
    Choose(VideoADName::DoubleBenefit, true);
    Notify();
    EXPECT_EQ(SpriteName(btn->imgAD.get()), "noAD_icon");
    EXPECT_EQ(SpriteName(btn->imgBg.get()), "ui_micro_payment_btn");
    testsupport::Shot(*runtime, "ad_button_pay");
    // A second notice while paying keeps the normal background remembered.
    Notify();
    // Had the second notice stored the pay sprite as the normal one, clearing the choice would
    // leave ui_micro_payment_btn in place of btn_green.
    Choose(VideoADName::DoubleBenefit, false);
    Notify();
    EXPECT_EQ(SpriteName(btn->imgAD.get()), "ad_img");
    EXPECT_EQ(SpriteName(btn->imgBg.get()), "btn_green");
}

TEST_F(ADBtn, ABackgroundChangedElsewhereBecomesTheNormalOne) {
    ::ADBtn* btn = Make();
    ASSERT_NE(btn, nullptr);
    // The sprite is swapped while the normal state shows, so the button has to remember what it
    // finds when it switches to paying, not the btn_green it was created with.
    btn->imgBg->sprite(engine::Sprite::Placeholder("btn_blue"));
    Choose(VideoADName::DoubleBenefit, true);
    Notify();
    EXPECT_EQ(SpriteName(btn->imgBg.get()), "ui_micro_payment_btn");
    Choose(VideoADName::DoubleBenefit, false);
    Notify();
    EXPECT_EQ(SpriteName(btn->imgBg.get()), "btn_blue");
}

TEST_F(ADBtn, ACommonButtonNeverShowsThePayBackground) {
    ::ADBtn* btn = Make();
    ASSERT_NE(btn, nullptr);
    // The prefab starts as DoubleBenefit, so the started button is turned into a Common one before
    // the notice.
    btn->videoADName = VideoADName::Common;
    Choose(VideoADName::Common, true);
    Notify();
    EXPECT_EQ(SpriteName(btn->imgAD.get()), "ad_img");
    EXPECT_EQ(SpriteName(btn->imgBg.get()), "btn_green");
}

// A suite name of its own with the same helpers; the lone icon is a child of the button prefab, so
// Make creates it too.
class ADSprite : public ADBtn {};

TEST_F(ADSprite, TheLoneIconFollowsTheStateOfEveryAd) {
    ::ADBtn* btn = Make();
    ASSERT_NE(btn, nullptr);
    engine::Transform* icon = btn->transform()->Find("ADSprite");
    ASSERT_NE(icon, nullptr);
    ::ADSprite* sprite = icon->gameObject()->GetComponent<::ADSprite>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->imgAD.get(), icon->gameObject()->GetComponent<engine::Image>());
    EXPECT_FALSE(sprite->_state);
    EXPECT_EQ(SpriteName(sprite->imgAD.get()), "ad_img");
    // The pay choice of one ad does not count for every ad.
    Choose(VideoADName::DoubleBenefit, true);
    Notify();
    EXPECT_FALSE(sprite->_state);
    Purchaser::activeCards.insert(ShopCard::免广告卡);
    Notify();
    EXPECT_TRUE(sprite->_state);
    EXPECT_EQ(SpriteName(sprite->imgAD.get()), "noAD_icon");
}

}  // namespace
}  // namespace ad_btn_test
